// Commands the editor calls for every edit. Each changes the kit or the mute
// and solo switches on the message thread and publishes the result; the
// audio thread sees the change from its next block on.

#include "PluginProcessor.h"

void KitProcessor::selectCell (int voice, int step)
{
    kitState.selectStep (voice, step);
    publishSnapshot();
}

void KitProcessor::clearSelection()
{
    kitState.clearSelection();
    publishSnapshot();
}

void KitProcessor::setEngineControl (int voice, int control, double value)
{
    if (! kit::isVoiceIndex (voice) || ! kit::isEngineControlIndex (control))
        return;
    // With a step of this voice selected the knob edits that step's lock;
    // otherwise it edits the voice's own sound.
    if (kitState.hasSelectedStep (voice))
        kitState.setEngineControlFromEditor (voice, control, value);
    else
        kitState.setEngineControlBase (voice, control, value);
    publishSnapshot();
}

void KitProcessor::setPerformance (int voice, int macro, float value)
{
    if (! kit::isVoiceIndex (voice) || ! kit::isMacroIndex (macro))
        return;
    if (kitState.hasSelectedStep (voice))
        kitState.setFromKnob (voice, macro, value);
    else
        kitState.setVoiceDefault (voice, macro, value);
    publishSnapshot();
}

void KitProcessor::auditionStep (int voice, int step)
{
    if (! kit::isVoiceIndex (voice) || ! kit::isStepIndex (step))
        return;
    publishSnapshot();
    stepAuditions.push ({ kitState.currentPattern, voice, step, true });
}

void KitProcessor::toggleTrig (int voice, int step)
{
    kitState.toggleTrig (kitState.currentPattern, voice, step);
    publishSnapshot();
}

void KitProcessor::toggleAccent (int voice, int step)
{
    kitState.toggleAccent (kitState.currentPattern, voice, step);
    publishSnapshot();
}

void KitProcessor::setLength (int voice, int length)
{
    kitState.setLength (kitState.currentPattern, voice, length);
    publishSnapshot();
}

void KitProcessor::setPattern (int pattern)
{
    if (! kit::isPatternIndex (pattern))
        return;
    // Choosing a pattern turns the chain off and always counts as a new
    // request, even for the pattern already playing.
    kitState.chainEnabled = false;
    kitState.setPattern (pattern);
    ++patternRequestSerial;
    publishSnapshot();
}

void KitProcessor::setChainEnabled (bool on)
{
    kitState.chainEnabled = on;
    publishSnapshot();
}

bool KitProcessor::appendChainPattern (int pattern)
{
    if (! kitState.appendChainPattern (pattern))
        return false;
    publishSnapshot();
    return true;
}

void KitProcessor::clearChain()
{
    kitState.setChain ({});
    publishSnapshot();
}

void KitProcessor::setVol (int voice, float value)
{
    if (! kit::isVoiceIndex (voice))
        return;
    kitState.setVol (voice, value);
    publishSnapshot();
}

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

void KitProcessor::setMute (int voice, bool on)
{
    if (! kit::isVoiceIndex (voice))
        return;
    const auto v = static_cast<size_t> (voice);
    liveState.mutes[v] = on;
    if (on)
        liveState.solos[v] = false;
    publishSnapshot();
}

void KitProcessor::setSolo (int voice, bool on)
{
    if (! kit::isVoiceIndex (voice))
        return;
    const auto v = static_cast<size_t> (voice);
    if (on)
    {
        // The solo is exclusive.
        liveState.solos.fill (false);
        liveState.solos[v] = true;
        liveState.mutes[v] = false;
    }
    else
        liveState.solos[v] = false;
    publishSnapshot();
}
