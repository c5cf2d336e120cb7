#pragma once

#include "EditHistory.h"
#include "KitState.h"

#include <cstdint>

namespace kit
{

// The outcome of an undoable write.
enum class EditResult : std::int32_t
{
    Rejected = 0,  // nothing was done (invalid arguments)
    Unchanged = 1, // the write ran but the kit did not change
    Changed = 2    // the kit changed and an undo entry was recorded
};

namespace edit
{

// Writes one step's content as one undo step of its own; nothing is
// recorded when the step does not change.
EditResult writeStep (KitState& state, EditHistory& history, int pattern, int voice, int step, const StepContent& content);

// Writes a whole pattern, lane lengths included, as one undo step.
EditResult writePattern (KitState& state, EditHistory& history, int pattern, const PatternContent& content);

} // namespace edit
} // namespace kit
