/*
 * Per-voice getters and setters for KitState: knob values, pan, engine controls, gain, volume,
 * routing and preset marks. The knob and editor setters write a lock on the selected step of the
 * current pattern when hasSelectedStep is true for that voice. Otherwise they change the voice's
 * base values. Changes to the base patch, gain or macro defaults set presetDirty, but step locks,
 * volume, pan, clamp and routing do not. markPresetClean stores the source, clears the dirty flag
 * and records a fingerprint of the patch and macro defaults.
 */
#include "KitState.h"

#include "ClampOrKeep.h"
#include "EngineControlValue.h"
#include "PrintableText.h"
#include "VoiceFingerprint.h"

#include <cmath>

namespace kit
{
namespace
{

bool knownSource (PresetSource source)
{
    // The unsigned cast makes a negative enum value fail the range check too.
    return static_cast<unsigned> (source) < static_cast<unsigned> (kPresetSourceCount);
}

} // namespace

bool KitState::hasSelectedStep (int voice) const
{
    // Also requires a valid currentPattern, so the setters below can dereference currentBlock()
    // without a null check.
    return isVoiceIndex (voice) && selectedVoice == voice && isStepIndex (selectedStep) && isPatternIndex (currentPattern);
}

KitState::Pattern* KitState::currentBlock()
{
    return isPatternIndex (currentPattern) ? &patterns[currentPattern] : nullptr;
}

float KitState::getKnobValue (int voice, int macro) const
{
    if (! isVoiceIndex (voice) || ! isMacroIndex (macro))
        return 0.0f;
    if (hasSelectedStep (voice))
        return effectiveMacro (currentPattern, voice, selectedStep, macro);
    return macroDefaults[voice][macro];
}

void KitState::setFromKnob (int voice, int macro, float value)
{
    // NaN is rejected up front because std::clamp returns a NaN argument unchanged.
    if (! isVoiceIndex (voice) || ! isMacroIndex (macro) || std::isnan (value))
        return;
    value = std::clamp (value, 0.0f, 1.0f);
    // A locked value goes into the current pattern's block and does not mark the preset dirty.
    // Only the base default below does.
    if (hasSelectedStep (voice))
    {
        auto& block = *currentBlock();
        block.macroLockValues[voice][selectedStep][macro] = value;
        block.macroLocked[voice][selectedStep][macro] = true;
        return;
    }
    macroDefaults[voice][macro] = value;
    presetDirty[voice] = true;
}

float KitState::getKnobPan (int voice) const
{
    if (! isVoiceIndex (voice))
        return 0.0f;
    return hasSelectedStep (voice) ? effectivePan (currentPattern, voice, selectedStep) : pan[voice];
}

// Returns true only when a step lock was written. It returns false both for a base pan change and
// for rejected input.
bool KitState::setPanFromKnob (int voice, float value)
{
    if (! isVoiceIndex (voice) || std::isnan (value))
        return false;
    value = std::clamp (value, -1.0f, 1.0f);
    if (hasSelectedStep (voice))
    {
        auto& block = *currentBlock();
        block.panLockValues[voice][selectedStep] = value;
        block.panLocked[voice][selectedStep] = true;
        return true;
    }
    pan[voice] = value;
    return false;
}

double KitState::getEngineControlValue (int voice, int control) const
{
    if (! isVoiceIndex (voice) || ! isEngineControlIndex (control))
        return 0.0;
    if (hasSelectedStep (voice))
        return effectiveEngineControlValue (currentPattern, voice, selectedStep, control);
    return controls::kEngineControls[control].get (patches[voice]);
}

void KitState::setEngineControlBase (int voice, int control, double value)
{
    if (! isVoiceIndex (voice) || ! isEngineControlIndex (control) || std::isnan (value))
        return;
    const auto& row = controls::kEngineControls[control];
    // The change is made on a copy, so patches[voice] is replaced only after quantiseEngineValue
    // and sanitiseEnginePatch have been applied.
    EnginePatch patch = patches[voice];
    row.set (patch, quantiseEngineValue (row, value));
    sanitiseEnginePatch (patch);
    patches[voice] = patch;
    presetDirty[voice] = true;
}

void KitState::setEngineControlFromEditor (int voice, int control, double value)
{
    if (! isVoiceIndex (voice) || ! isEngineControlIndex (control) || std::isnan (value))
        return;
    if (! hasSelectedStep (voice))
    {
        setEngineControlBase (voice, control, value);
        return;
    }
    auto& block = *currentBlock();
    // The lock value comes from heldEngineValue applied to the voice's base patch and is stored as
    // a float.
    block.engineLockValues[voice][selectedStep][control] = static_cast<float> (heldEngineValue (patches[voice], control, value));
    block.engineLocked[voice][selectedStep][control] = true;
}

EnginePatch KitState::editorEnginePatch (int voice) const
{
    if (! isVoiceIndex (voice))
        return {};
    return hasSelectedStep (voice) ? effectiveEnginePatch (currentPattern, voice, selectedStep) : patches[voice];
}

const EnginePatch& KitState::getEnginePatch (int voice) const
{
    // A function-local static gives out-of-range voices a reference that stays valid after the
    // call returns.
    static const EnginePatch none;
    return isVoiceIndex (voice) ? patches[voice] : none;
}

void KitState::setEnginePatch (int voice, const EnginePatch& patch)
{
    if (! isVoiceIndex (voice))
        return;
    EnginePatch stored = patch;
    sanitiseEnginePatch (stored);
    patches[voice] = stored;
    presetDirty[voice] = true;
}

float KitState::getVoiceDefault (int voice, int macro) const
{
    return isVoiceIndex (voice) && isMacroIndex (macro) ? macroDefaults[voice][macro] : 0.0f;
}

void KitState::setVoiceDefault (int voice, int macro, float value)
{
    if (! isVoiceIndex (voice) || ! isMacroIndex (macro) || std::isnan (value))
        return;
    macroDefaults[voice][macro] = std::clamp (value, 0.0f, 1.0f);
    presetDirty[voice] = true;
}

float KitState::getGain (int voice) const
{
    return isVoiceIndex (voice) ? patches[voice].gain : 0.0f;
}

void KitState::setGain (int voice, float value)
{
    if (! isVoiceIndex (voice) || std::isnan (value))
        return;
    patches[voice].gain = std::clamp (value, 0.0f, 2.0f);
    presetDirty[voice] = true;
}

float KitState::getVol (int voice) const
{
    return isVoiceIndex (voice) ? vol[voice] : 0.0f;
}

void KitState::setVol (int voice, float value)
{
    // clampOrKeep receives the current volume as its fallback value.
    if (isVoiceIndex (voice))
        vol[voice] = clampOrKeep (value, 0.0f, 2.0f, vol[voice]);
}

float KitState::getPan (int voice) const
{
    return isVoiceIndex (voice) ? pan[voice] : 0.0f;
}

void KitState::setPan (int voice, float value)
{
    if (isVoiceIndex (voice))
        pan[voice] = clampOrKeep (value, -1.0f, 1.0f, pan[voice]);
}

bool KitState::getClamp (int voice) const
{
    return isVoiceIndex (voice) && clamp[voice];
}

void KitState::setClamp (int voice, bool on)
{
    if (isVoiceIndex (voice))
        clamp[voice] = on;
}

Output KitState::getRouting (int voice) const
{
    return isVoiceIndex (voice) ? routing[voice] : Output::Main;
}

void KitState::setRouting (int voice, Output output)
{
    // Values cast from other integers are ignored, so routing only ever holds Main or Direct.
    if (isVoiceIndex (voice) && (output == Output::Main || output == Output::Direct))
        routing[voice] = output;
}

void KitState::cycleRouting (int voice)
{
    if (isVoiceIndex (voice))
        routing[voice] = routing[voice] == Output::Main ? Output::Direct : Output::Main;
}

const std::string& KitState::getPresetLabel (int voice) const
{
    static const std::string none;
    return isVoiceIndex (voice) ? presetLabels[voice] : none;
}

void KitState::setPresetLabel (int voice, std::string_view text)
{
    if (isVoiceIndex (voice))
        presetLabels[voice] = withoutControlBytes (text);
}

PresetSource KitState::getPresetSource (int voice) const
{
    return isVoiceIndex (voice) ? presetSources[voice] : PresetSource::None;
}

bool KitState::isPresetDirty (int voice) const
{
    return isVoiceIndex (voice) && presetDirty[voice];
}

void KitState::markPresetDirty (int voice)
{
    if (isVoiceIndex (voice))
        presetDirty[voice] = true;
}

void KitState::markPresetClean (int voice, PresetSource source)
{
    if (! isVoiceIndex (voice))
        return;
    presetSources[voice] = knownSource (source) ? source : PresetSource::None;
    presetDirty[voice] = false;
    // The fingerprint is taken from the patch and macro defaults as they are at this moment.
    // fingerprintOf returns 0 for an invalid voice.
    presetFingerprints[voice] = fingerprintOf (voice);
}

std::uint64_t KitState::fingerprintOf (int voice) const
{
    return isVoiceIndex (voice) ? voiceFingerprint (patches[voice], macroDefaults[voice]) : 0;
}

KitState::PresetMark KitState::getPresetMark (int voice) const
{
    if (! isVoiceIndex (voice))
        return {};
    return { presetLabels[voice], presetSources[voice], presetDirty[voice], presetFingerprints[voice] };
}

void KitState::setPresetMark (int voice, const PresetMark& mark)
{
    if (! isVoiceIndex (voice))
        return;
    // The label is filtered through withoutControlBytes and the source is range-checked. The dirty
    // flag and fingerprint are stored exactly as given, not recomputed.
    presetLabels[voice] = withoutControlBytes (mark.label);
    presetSources[voice] = knownSource (mark.source) ? mark.source : PresetSource::None;
    presetDirty[voice] = mark.dirty;
    presetFingerprints[voice] = mark.fingerprint;
}

} // namespace kit
