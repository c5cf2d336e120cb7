/*
 * Performs single undoable writes. Each validates its indices, reads the old content, writes
 * through KitState, then reads the content again. It records a one-record entry only when the
 * reread differs, and returns Rejected, Unchanged or Changed accordingly.
 */
#include "EditWrites.h"

#include <memory>

namespace kit::edit
{

EditResult writeStep (KitState& state, EditHistory& history, int pattern, int voice, int step, const StepContent& content)
{
    if (! isPatternIndex (pattern) || ! isVoiceIndex (voice) || ! isStepIndex (step))
        return EditResult::Rejected;
    const StepContent before = state.getStepContent (pattern, voice, step);
    state.setStepContent (pattern, voice, step, content);
    // The after value is reread rather than taken from content, so whatever the setter adjusts is
    // what gets compared and recorded.
    const StepContent after = state.getStepContent (pattern, voice, step);
    if (sameContent (before, after))
        return EditResult::Unchanged;
    EditEntry entry;
    entry.changes.push_back (std::make_unique<StepChange> (pattern, voice, step, before, after));
    history.record (std::move (entry));
    return EditResult::Changed;
}

EditResult writePattern (KitState& state, EditHistory& history, int pattern, const PatternContent& content)
{
    if (! isPatternIndex (pattern))
        return EditResult::Rejected;
    // The record is built before the write so that it captures the old pattern. Its after field is
    // replaced by the reread, and the record is dropped unrecorded when nothing changed.
    auto change = std::make_unique<PatternChange> (pattern, state.getPatternContent (pattern), content);
    state.setPatternContent (pattern, content);
    change->after = state.getPatternContent (pattern);
    if (sameContent (change->before, change->after))
        return EditResult::Unchanged;
    EditEntry entry;
    entry.changes.push_back (std::move (change));
    history.record (std::move (entry));
    return EditResult::Changed;
}

} // namespace kit::edit
