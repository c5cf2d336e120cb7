/*
 * Implements the kit's per-step data: trigs, accents, the macro, engine and pan locks, lane
 * lengths, and whole-step or whole-pattern copies. Every entry point first checks its pattern,
 * voice and step indexes; on failure getters return a neutral value and setters do nothing. Each
 * lock is a flag array paired with a value array. The effective value is the lock value when the
 * flag is set and otherwise the voice's own setting (macroDefaults, pan or patches). Clearing a
 * lock resets its flag and most of its value, so a later lock starts from the voice's defaults.
 */
#include "KitState.h"

#include "ClampOrKeep.h"
#include "EngineControlValue.h"
#include "VoiceFingerprint.h"

#include <cmath>

namespace kit
{
namespace
{

bool validStep (int pattern, int voice, int step)
{
    return isPatternIndex (pattern) && isVoiceIndex (voice) && isStepIndex (step);
}

} // namespace

KitState::KitState()
{
    // Delegates to reset so that construction and a later reset produce the same kit.
    reset();
}

void KitState::reset()
{
    for (auto& block : patterns)
    {
        // Pattern {} leaves every length at 0, so the full length is written back right after it.
        block = Pattern {};
        for (int v = 0; v < kVoiceCount; ++v)
        {
            block.lengths[v] = kStepCount;
            for (auto& values : block.macroLockValues[v])
                values = { 0.5f, 0.5f, kVelDefaults[v] };
        }
    }
    for (int v = 0; v < kVoiceCount; ++v)
    {
        macroDefaults[v] = { 0.5f, 0.5f, kVelDefaults[v] };
        routing[v] = Output::Main;
        pan[v] = 0.0f;
        vol[v] = 1.0f;
        clamp[v] = false;
        presetLabels[v] = v == 0 ? "Init" : "Empty";
        patches[v] = v == 0 ? makeZantorik16InitPatch() : makeEmptyVoicePatch();
        presetSources[v] = PresetSource::None;
        presetDirty[v] = false;
        // The fingerprint is taken from the sound just installed, so it matches the clean,
        // unsourced mark set beside it.
        presetFingerprints[v] = voiceFingerprint (patches[v], macroDefaults[v]);
    }
    chain.clear();
    chainEnabled = false;
    hostSync = true;
    currentPattern = 0;
    // -1 for both voice and step means no step is selected.
    selectedVoice = -1;
    selectedStep = -1;
    editMode = EditMode::Trig;
}

// Engine lock values are left in place; only their flags are cleared. clearVoicePattern zeroes
// them separately.
void KitState::clearLocksOf (Pattern& block, int voice, int step)
{
    block.macroLocked[voice][step] = {};
    block.engineLocked[voice][step] = {};
    block.panLocked[voice][step] = false;
    block.panLockValues[voice][step] = 0.0f;
    block.macroLockValues[voice][step] = macroDefaults[voice];
}

void KitState::removeTrig (Pattern& block, int voice, int step)
{
    block.trigs[voice][step] = false;
    block.accents[voice][step] = false;
    clearLocksOf (block, voice, step);
}

bool KitState::getTrig (int pattern, int voice, int step) const
{
    return validStep (pattern, voice, step) && patterns[pattern].trigs[voice][step];
}

bool KitState::getAccent (int pattern, int voice, int step) const
{
    return validStep (pattern, voice, step) && patterns[pattern].accents[voice][step];
}

void KitState::setTrig (int pattern, int voice, int step, bool on)
{
    if (! validStep (pattern, voice, step))
        return;
    if (on)
        patterns[pattern].trigs[voice][step] = true;
    else
        removeTrig (patterns[pattern], voice, step);
}

void KitState::toggleTrig (int pattern, int voice, int step)
{
    // The toggle goes through setTrig, so switching a trig off also clears its accent and locks.
    setTrig (pattern, voice, step, ! getTrig (pattern, voice, step));
}

void KitState::setAccent (int pattern, int voice, int step, bool on)
{
    if (validStep (pattern, voice, step))
        patterns[pattern].accents[voice][step] = on;
}

void KitState::toggleAccent (int pattern, int voice, int step)
{
    setAccent (pattern, voice, step, ! getAccent (pattern, voice, step));
}

bool KitState::isStepLocked (int pattern, int voice, int step, int macro) const
{
    return validStep (pattern, voice, step) && isMacroIndex (macro) && patterns[pattern].macroLocked[voice][step][macro];
}

void KitState::clearPerformanceLock (int pattern, int voice, int step, int macro)
{
    if (validStep (pattern, voice, step) && isMacroIndex (macro))
        patterns[pattern].macroLocked[voice][step][macro] = false;
}

float KitState::effectiveMacro (int pattern, int voice, int step, int macro) const
{
    if (! validStep (pattern, voice, step) || ! isMacroIndex (macro))
        return 0.0f;
    const auto& block = patterns[pattern];
    // An unlocked step follows the voice's current default, so later changes to that default reach
    // every unlocked step.
    return block.macroLocked[voice][step][macro] ? block.macroLockValues[voice][step][macro] : macroDefaults[voice][macro];
}

bool KitState::isEngineControlLocked (int pattern, int voice, int step, int control) const
{
    return validStep (pattern, voice, step) && isEngineControlIndex (control)
           && patterns[pattern].engineLocked[voice][step][control];
}

void KitState::clearEngineControlLock (int pattern, int voice, int step, int control)
{
    if (validStep (pattern, voice, step) && isEngineControlIndex (control))
        patterns[pattern].engineLocked[voice][step][control] = false;
}

double KitState::effectiveEngineControlValue (int pattern, int voice, int step, int control) const
{
    if (! validStep (pattern, voice, step) || ! isEngineControlIndex (control))
        return 0.0;
    const auto& block = patterns[pattern];
    if (block.engineLocked[voice][step][control])
        return block.engineLockValues[voice][step][control];
    // Without a lock the value is read from the voice's patch through the control row's getter, so
    // it always reflects the patch as it is now.
    return controls::kEngineControls[control].get (patches[voice]);
}

bool KitState::isPanLocked (int pattern, int voice, int step) const
{
    return validStep (pattern, voice, step) && patterns[pattern].panLocked[voice][step];
}

void KitState::clearPanLock (int pattern, int voice, int step)
{
    if (! validStep (pattern, voice, step))
        return;
    patterns[pattern].panLocked[voice][step] = false;
    patterns[pattern].panLockValues[voice][step] = 0.0f;
}

float KitState::effectivePan (int pattern, int voice, int step) const
{
    if (! validStep (pattern, voice, step))
        return 0.0f;
    const auto& block = patterns[pattern];
    return block.panLocked[voice][step] ? block.panLockValues[voice][step] : pan[voice];
}

// Only locks count as edits; a trig or an accent alone leaves the step unedited.
bool KitState::isStepEdited (int pattern, int voice, int step) const
{
    if (! validStep (pattern, voice, step))
        return false;
    const auto& block = patterns[pattern];
    if (block.panLocked[voice][step])
        return true;
    for (const bool locked : block.macroLocked[voice][step])
        if (locked)
            return true;
    for (const bool locked : block.engineLocked[voice][step])
        if (locked)
            return true;
    return false;
}

void KitState::clearStepLocks (int pattern, int voice, int step)
{
    if (validStep (pattern, voice, step))
        clearLocksOf (patterns[pattern], voice, step);
}

EnginePatch KitState::effectiveEnginePatch (int pattern, int voice, int step) const
{
    // An invalid index gives a default-constructed patch, which is not the init patch.
    if (! validStep (pattern, voice, step))
        return {};
    const auto& block = patterns[pattern];
    EnginePatch patch = patches[voice];
    for (int c = 0; c < controls::kEngineControlCount; ++c)
        if (block.engineLocked[voice][step][c])
        {
            const auto& row = controls::kEngineControls[c];
            // Each locked control is written through its row's setter after quantiseEngineValue,
            // and the whole patch is sanitised once after every lock has been applied.
            row.set (patch, quantiseEngineValue (row, block.engineLockValues[voice][step][c]));
        }
    sanitiseEnginePatch (patch);
    return patch;
}

void KitState::clearVoicePattern (int pattern, int voice)
{
    if (! isPatternIndex (pattern) || ! isVoiceIndex (voice))
        return;
    auto& block = patterns[pattern];
    for (int s = 0; s < kStepCount; ++s)
    {
        removeTrig (block, voice, s);
        block.engineLockValues[voice][s] = {};
    }
    // The selection is dropped when it is on this voice in the current pattern, whichever step it
    // points at.
    if (pattern == currentPattern && selectedVoice == voice)
        clearSelection();
}

// Runs across every pattern but touches only macro and engine locks; trigs, accents, pan locks and
// engine lock values stay.
void KitState::clearVoiceLocks (int voice)
{
    if (! isVoiceIndex (voice))
        return;
    for (auto& block : patterns)
        for (int s = 0; s < kStepCount; ++s)
        {
            block.macroLocked[voice][s] = {};
            block.engineLocked[voice][s] = {};
            block.macroLockValues[voice][s] = macroDefaults[voice];
        }
}

int KitState::getLength (int pattern, int voice) const
{
    if (! isPatternIndex (pattern) || ! isVoiceIndex (voice))
        return kStepCount;
    return patterns[pattern].lengths[voice];
}

void KitState::setLength (int pattern, int voice, int length)
{
    if (isPatternIndex (pattern) && isVoiceIndex (voice))
        patterns[pattern].lengths[voice] = std::clamp (length, 1, kStepCount);
}

StepContent KitState::getStepContent (int pattern, int voice, int step) const
{
    StepContent content;
    if (! validStep (pattern, voice, step))
        return content;
    const auto& block = patterns[pattern];
    content.trig = block.trigs[voice][step];
    content.accent = block.accents[voice][step];
    // Value arrays are copied whatever their flags, so a copy restored with setStepContent keeps
    // even unlocked values.
    content.macroValues = block.macroLockValues[voice][step];
    content.macroLocked = block.macroLocked[voice][step];
    content.engineValues = block.engineLockValues[voice][step];
    content.engineLocked = block.engineLocked[voice][step];
    content.panLocked = block.panLocked[voice][step];
    content.pan = block.panLockValues[voice][step];
    return content;
}

void KitState::setStepContent (int pattern, int voice, int step, const StepContent& content)
{
    if (! validStep (pattern, voice, step))
        return;
    auto& block = patterns[pattern];
    block.trigs[voice][step] = content.trig;
    block.accents[voice][step] = content.accent;
    for (int m = 0; m < kMacroCount; ++m)
    {
        auto& stored = block.macroLockValues[voice][step][m];
        // clampOrKeep receives the stored value as its fallback, so the step's previous value
        // serves when the given one is not used.
        stored = clampOrKeep (content.macroValues[m], 0.0f, 1.0f, stored);
    }
    block.macroLocked[voice][step] = content.macroLocked;
    // A lock value the kit holds is always one the voice's patch could hold,
    // so whatever is pasted or restored here is written out and read back
    // like a lock set from a knob.
    for (int c = 0; c < controls::kEngineControlCount; ++c)
    {
        auto& stored = block.engineLockValues[voice][step][c];
        // A NaN in the content keeps the stored value rather than overwriting it.
        const float given = std::isnan (content.engineValues[c]) ? stored : content.engineValues[c];
        // Locked values pass through heldEngineValue for the voice's current patch, while unlocked
        // values are stored as given; values are written before the flags.
        stored = content.engineLocked[c] ? static_cast<float> (heldEngineValue (patches[voice], c, given)) : given;
    }
    block.engineLocked[voice][step] = content.engineLocked;
    block.panLocked[voice][step] = content.panLocked;
    block.panLockValues[voice][step] = clampOrKeep (content.pan, -1.0f, 1.0f, block.panLockValues[voice][step]);
}

StepContent KitState::emptyStepContent (int voice) const
{
    StepContent content;
    if (isVoiceIndex (voice))
        content.macroValues = macroDefaults[voice];
    return content;
}

PatternContent KitState::getPatternContent (int pattern) const
{
    PatternContent content;
    if (! isPatternIndex (pattern))
        return content;
    for (int v = 0; v < kVoiceCount; ++v)
        for (int s = 0; s < kStepCount; ++s)
            content.steps[v][s] = getStepContent (pattern, v, s);
    content.lengths = patterns[pattern].lengths;
    return content;
}

// Goes through setStepContent and setLength for each lane, so pasted content gets the same
// clamping as single edits.
void KitState::setPatternContent (int pattern, const PatternContent& content)
{
    if (! isPatternIndex (pattern))
        return;
    for (int v = 0; v < kVoiceCount; ++v)
    {
        for (int s = 0; s < kStepCount; ++s)
            setStepContent (pattern, v, s, content.steps[v][s]);
        setLength (pattern, v, content.lengths[v]);
    }
}

PatternContent KitState::emptyPatternContent() const
{
    PatternContent content;
    for (int v = 0; v < kVoiceCount; ++v)
    {
        for (auto& step : content.steps[v])
            step = emptyStepContent (v);
        // An empty pattern gives every lane the full length, matching what reset produces.
        content.lengths[v] = kStepCount;
    }
    return content;
}

} // namespace kit
