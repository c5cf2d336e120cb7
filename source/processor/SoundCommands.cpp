// Commands that change one voice's sound or mix, and the host change
// gestures around knob drags. A knob that edits a selected step's lock never
// touches a host parameter; one that edits the base sound pushes it at once.

#include "PluginProcessor.h"

#include <string_view>

namespace
{

// Looked up once on first call; the function-local static spares later calls the token search.
int gainControlIndex()
{
    static const int index = kit::controls::indexForToken ("gain");
    return index;
}
} // namespace

// The mark records whether this parameter's host gesture is open. A begin goes out only when none
// is open, and an end only when one is. A repeated begin or end, or a null parameter, sends
// nothing and leaves the mark as it was.
void KitProcessor::toggleGesture (juce::RangedAudioParameter* parameter, bool& mark, bool open)
{
    if (parameter == nullptr || mark == open)
        return;
    mark = open;
    if (open)
        parameter->beginChangeGesture();
    else
        parameter->endChangeGesture();
}

void KitProcessor::setEngineControl (int voice, int control, double value)
{
    if (! kit::isVoiceIndex (voice) || ! kit::isEngineControlIndex (control))
        return;
    // With a step selected, the value becomes that step's lock only, so no host parameter or
    // gesture is touched.
    if (kitState.hasSelectedStep (voice))
    {
        kitState.setEngineControlFromEditor (voice, control, value);
        publishSnapshot();
        return;
    }

    // A switch or choice change reaches the host as one complete gesture; a
    // continuous knob's drag opens and closes its own.
    const bool stepped = kit::controls::kEngineControls[control].kind != 0;
    auto* parameter = handles.engineParameters[voice][control];
    bool& mark = engineGestureOpen[voice][control];
    // If a drag or MIDI gesture is already open, this open sends nothing, and the close below
    // still ends that gesture.
    if (stepped)
        toggleGesture (parameter, mark, true);

    kitState.setEngineControlBase (voice, control, value);
    // All forty are offered: sanitising may have moved other controls too.
    pushEngineControls (voice, false);
    publishSnapshot();

    if (stepped)
        toggleGesture (parameter, mark, false);
}

// Gain is one of the engine controls, so it follows the same lock-or-base split; the float widens
// to double.
void KitProcessor::setGain (int voice, float value)
{
    setEngineControl (voice, gainControlIndex(), value);
}

// Out-of-range indices fall through to setEngineControl, which ignores them. For a stepped control
// with no step selected, the open here makes setEngineControl's own open send nothing and its
// close end the gesture, so the close below finds the mark cleared and sends nothing.
void KitProcessor::setEngineControlFromMidi (int voice, int control, double value)
{
    if (! kit::isVoiceIndex (voice) || ! kit::isEngineControlIndex (control))
    {
        setEngineControl (voice, control, value);
        return;
    }
    if (! kitState.hasSelectedStep (voice))
        toggleGesture (handles.engineParameters[voice][control], engineGestureOpen[voice][control], true);
    setEngineControl (voice, control, value);
    toggleGesture (handles.engineParameters[voice][control], engineGestureOpen[voice][control], false);
}

// Volume ignores step selection and always edits the base value. lastSeen keeps what kitState
// holds after the set, not the argument, and that stored value is what gets pushed.
void KitProcessor::setVol (int voice, float value)
{
    if (! kit::isVoiceIndex (voice))
        return;
    kitState.setVol (voice, value);
    lastSeen.volumes[voice] = kitState.getVol (voice);
    pushValue (handles.volumeParameters[voice], lastSeen.volumes[voice], kMacroChangeThreshold);
    publishSnapshot();
}

// As with engine controls, a selected step takes the value as a lock with no host push. Otherwise
// the voice default is stored, read back into lastSeen and pushed.
void KitProcessor::setPerformance (int voice, int macro, float value)
{
    if (! kit::isVoiceIndex (voice) || ! kit::isMacroIndex (macro))
        return;
    if (kitState.hasSelectedStep (voice))
        kitState.setFromKnob (voice, macro, value);
    else
    {
        kitState.setVoiceDefault (voice, macro, value);
        lastSeen.macros[voice][macro] = kitState.getVoiceDefault (voice, macro);
        pushValue (handles.macroParameters[voice][macro], lastSeen.macros[voice][macro], kMacroChangeThreshold);
    }
    publishSnapshot();
}

// Pan, clamp and routing commands check no voice index here and touch no host parameter; each only
// updates kitState and republishes.
void KitProcessor::setPan (int voice, float value)
{
    kitState.setPanFromKnob (voice, value);
    publishSnapshot();
}

void KitProcessor::setClamp (int voice, bool on)
{
    kitState.setClamp (voice, on);
    publishSnapshot();
}

void KitProcessor::setRouting (int voice, kit::Output output)
{
    kitState.setRouting (voice, output);
    publishSnapshot();
}

void KitProcessor::cycleRouting (int voice)
{
    kitState.cycleRouting (voice);
    publishSnapshot();
}

void KitProcessor::setEnginePatch (int voice, const kit::EnginePatch& patch)
{
    if (! kit::isVoiceIndex (voice))
        return;
    // Forty parameters change at once: the render loop keeps to the snapshot
    // until they all stand.
    enterSoundChangeGuard();
    kitState.setEnginePatch (voice, patch);
    pushEngineControls (voice, false);
    publishSnapshot();
    // Leaving follows the publish, and this path always reaches it once the index check has
    // passed, so every enter is paired.
    leaveSoundChangeGuard();
}

// No gesture opens while a step is selected, because the knob then edits a lock. The end has no
// such check, so a gesture opened before a step was selected still closes; the engine pair below
// keeps the same rule.
void KitProcessor::beginPerformanceGesture (int voice, int macro)
{
    if (! kit::isVoiceIndex (voice) || ! kit::isMacroIndex (macro) || kitState.hasSelectedStep (voice))
        return;
    toggleGesture (handles.macroParameters[voice][macro], performanceGestureOpen[voice][macro], true);
}

void KitProcessor::endPerformanceGesture (int voice, int macro)
{
    if (! kit::isVoiceIndex (voice) || ! kit::isMacroIndex (macro))
        return;
    toggleGesture (handles.macroParameters[voice][macro], performanceGestureOpen[voice][macro], false);
}

void KitProcessor::beginEngineGesture (int voice, int control)
{
    if (! kit::isVoiceIndex (voice) || ! kit::isEngineControlIndex (control) || kitState.hasSelectedStep (voice))
        return;
    toggleGesture (handles.engineParameters[voice][control], engineGestureOpen[voice][control], true);
}

void KitProcessor::endEngineGesture (int voice, int control)
{
    if (! kit::isVoiceIndex (voice) || ! kit::isEngineControlIndex (control))
        return;
    toggleGesture (handles.engineParameters[voice][control], engineGestureOpen[voice][control], false);
}

// Volume gestures keep no open mark and do not depend on step selection, matching setVol, which
// always edits the base value.
void KitProcessor::beginVolGesture (int voice)
{
    if (kit::isVoiceIndex (voice) && handles.volumeParameters[voice] != nullptr)
        handles.volumeParameters[voice]->beginChangeGesture();
}

void KitProcessor::endVolGesture (int voice)
{
    if (kit::isVoiceIndex (voice) && handles.volumeParameters[voice] != nullptr)
        handles.volumeParameters[voice]->endChangeGesture();
}
