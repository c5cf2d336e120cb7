/*
 * Builds an undo entry by snapshot and comparison. readScope copies the patterns in range, every
 * voice's sound, preset mark and mix, the chain, the playback fields and the host values.
 * closeEdit later rereads the same range and adds one record per thing that differs. The two calls
 * bracket a gesture, and the scope is read unchanged in between.
 */
#include "EditScope.h"

#include <algorithm>
#include <memory>

namespace kit::edit
{
namespace
{

bool sameMark (const KitState::PresetMark& a, const KitState::PresetMark& b)
{
    return a.label == b.label && a.source == b.source && a.dirty == b.dirty && a.fingerprint == b.fingerprint;
}

// Compares each macro default, then each engine control through its table getter, so patch fields
// that no control row reads never make two sounds differ.
bool sameSound (const VoiceSound& a, const VoiceSound& b)
{
    for (int m = 0; m < kMacroCount; ++m)
        if (! (a.macroDefaults[m] == b.macroDefaults[m]))
            return false;
    for (const auto& row : controls::kEngineControls)
        if (! (row.get (a.patch) == row.get (b.patch)))
            return false;
    return true;
}

bool sameMix (const MixSettings& a, const MixSettings& b)
{
    return a.vol == b.vol && a.pan == b.pan && a.routing == b.routing && a.clamp == b.clamp;
}

// The index must be 0..3; the array order glue, drive, output, swing gives the numbering that
// GlobalChange stores.
float globalValue (const HostValues& host, int which)
{
    const float values[kGlobalCount] = { host.glue, host.drive, host.output, host.swing };
    return values[which];
}

void addPatternChanges (EditEntry& entry, int pattern, const PatternContent& before, const PatternContent& after)
{
    struct Cell
    {
        int voice;
        int step;
    };
    std::vector<Cell> differing;
    for (int v = 0; v < kVoiceCount; ++v)
        for (int s = 0; s < kStepCount; ++s)
            if (! sameContent (before.steps[v][s], after.steps[v][s]))
                differing.push_back ({ v, s });

    // Whichever is smaller: a record per changed step, or the whole pattern.
    if (differing.size() * sizeof (StepChange) >= sizeof (PatternChange))
    {
        // Every differing cell is dropped in favour of one record holding both whole contents,
        // lane lengths included, so no LengthChange is added on this path.
        entry.changes.push_back (std::make_unique<PatternChange> (pattern, before, after));
        return;
    }
    for (const auto& cell : differing)
        entry.changes.push_back (std::make_unique<StepChange> (pattern, cell.voice, cell.step, before.steps[cell.voice][cell.step],
                                                               after.steps[cell.voice][cell.step]));
    // The differing list covers step cells only, so lengths are compared here; a pattern whose
    // only change is a lane length gets just LengthChange records.
    for (int v = 0; v < kVoiceCount; ++v)
        if (before.lengths[v] != after.lengths[v])
            entry.changes.push_back (std::make_unique<LengthChange> (pattern, v, before.lengths[v], after.lengths[v]));
}

} // namespace

EditScope readScope (const KitState& state, int firstPattern, int count, const HostValues& host)
{
    EditScope scope;
    // Both ends are clamped to 0..kPatternCount and last never drops below first. An out-of-range
    // start or a negative count therefore yields an empty patterns vector, not an error. If
    // kPatternCount were 16, start 14 with count 5 would give first 14, last 16 and two patterns.
    const int first = std::clamp (firstPattern, 0, kPatternCount);
    const int last = std::clamp (firstPattern + std::max (count, 0), first, kPatternCount);
    scope.firstPattern = first;
    for (int p = first; p < last; ++p)
        scope.patterns.push_back (state.getPatternContent (p));
    for (int v = 0; v < kVoiceCount; ++v)
    {
        scope.sounds[v].patch = state.getEnginePatch (v);
        for (int m = 0; m < kMacroCount; ++m)
            scope.sounds[v].macroDefaults[m] = state.getVoiceDefault (v, m);
        scope.marks[v] = state.getPresetMark (v);
        scope.mix[v] = { state.getVol (v), state.getPan (v), state.getRouting (v), state.getClamp (v) };
    }
    scope.chain = state.getChain();
    scope.currentPattern = state.currentPattern;
    scope.chainEnabled = state.chainEnabled;
    scope.hostSync = state.hostSync;
    scope.host = host;
    // Every scope starts out owning all four globals; clearing a flag afterwards stops closeEdit
    // from recording that global. takesPlayback stays false.
    scope.ownsGlobal.fill (true);
    return scope;
}

EditEntry closeEdit (const KitState& state, const EditScope& scope, const HostValues& host)
{
    // Rereading from scope.firstPattern over scope.patterns.size() gives the same clamped range,
    // so both vectors cover the same patterns.
    const EditScope present = readScope (state, scope.firstPattern, static_cast<int> (scope.patterns.size()), host);
    EditEntry entry;

    for (std::size_t i = 0; i < scope.patterns.size() && i < present.patterns.size(); ++i)
        addPatternChanges (entry, scope.firstPattern + static_cast<int> (i), scope.patterns[i], present.patterns[i]);

    for (int v = 0; v < kVoiceCount; ++v)
    {
        if (! sameSound (scope.sounds[v], present.sounds[v]) || ! sameMark (scope.marks[v], present.marks[v]))
            entry.changes.push_back (std::make_unique<VoiceChange> (v, scope.sounds[v], present.sounds[v], scope.marks[v],
                                                                    present.marks[v]));
        if (! sameMix (scope.mix[v], present.mix[v]))
            entry.changes.push_back (std::make_unique<MixChange> (v, scope.mix[v], present.mix[v]));
    }

    if (scope.chain != present.chain)
        entry.changes.push_back (std::make_unique<ChainChange> (scope.chain, present.chain));

    for (int g = 0; g < kGlobalCount; ++g)
    {
        const float before = globalValue (scope.host, g);
        const float after = globalValue (host, g);
        // The after value comes from the host argument, not the kit, and a global the scope does
        // not own is skipped even if it moved.
        if (scope.ownsGlobal[g] && ! (before == after))
            entry.changes.push_back (std::make_unique<GlobalChange> (g, before, after));
    }

    // Playback is read straight from state and is recorded only when the scope takes it.
    if (scope.takesPlayback && (scope.currentPattern != state.currentPattern || scope.chainEnabled != state.chainEnabled))
        entry.changes.push_back (
            std::make_unique<PlaybackChange> (scope.currentPattern, scope.chainEnabled, state.currentPattern, state.chainEnabled));

    if (scope.hostSync != state.hostSync)
        entry.changes.push_back (std::make_unique<HostSyncChange> (scope.hostSync, state.hostSync));

    // Name, init flag and groove tempo go into one record when any of the three differs.
    if (scope.host.kitName != host.kitName || scope.host.initKit != host.initKit || scope.host.grooveTempo != host.grooveTempo)
        entry.changes.push_back (std::make_unique<KitNameChange> (scope.host.kitName, scope.host.initKit, host.kitName,
                                                                  host.initKit, scope.host.grooveTempo, host.grooveTempo));
    return entry;
}

} // namespace kit::edit
