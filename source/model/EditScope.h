#pragma once

#include "EditChange.h"
#include "EditHistory.h"
#include "KitState.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kit::edit
{

// How many patterns a gesture's scope covers.
enum class Reach : std::int32_t
{
    CurrentPattern = 0,
    AllPatterns = 1
};

// Everything a gesture may touch, taken when it starts. The chain switch,
// the current pattern, the selection and the edit mode are not part of it
// and are never recorded.
struct EditScope
{
    std::int32_t firstPattern = 0;
    std::vector<PatternContent> patterns; // consecutive from firstPattern
    std::array<VoiceSound, kVoiceCount> sounds {};
    std::array<KitState::PresetMark, kVoiceCount> marks {};
    std::array<MixSettings, kVoiceCount> mix {};
    std::vector<int> chain;
    HostValues host;
    // A global's change is recorded only when the scope owns it, so host
    // automation of a global during a gesture is never recorded.
    std::array<bool, kGlobalCount> ownsGlobal {};
    // The pattern that plays and the chain switch, recorded only when the
    // scope takes them (a groove load replaces the whole session).
    std::int32_t currentPattern = 0;
    bool chainEnabled = false;
    bool takesPlayback = false;
    bool hostSync = true;
};

// Snapshots the patterns firstPattern .. firstPattern + count - 1 (those of
// them that exist), every voice's sound, mark and mix, the chain and the
// host values. The scope owns all four globals.
EditScope readScope (const KitState& state, int firstPattern, int count, const HostValues& host);

// The changes between the scope and the present kit and host values. Per
// pattern, the differing steps are recorded one by one while that is
// smaller than one whole-pattern record, otherwise as the whole pattern.
// Float comparisons are exact; a NaN always counts as a difference.
EditEntry closeEdit (const KitState& state, const EditScope& scope, const HostValues& host);

} // namespace kit::edit
