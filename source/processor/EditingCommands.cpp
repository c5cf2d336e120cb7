// Commands the editor calls for the pattern grid: edit mode and selection,
// steps and lanes, auditions, patterns and the chain, mute and solo. Each
// runs on the message thread, keeps the host parameters in step where the
// kit's base sound may change, and publishes the result.

#include "PluginProcessor.h"

bool KitProcessor::anyStepSelected() const
{
    // A selection needs both a voice and a step of 0 or above.
    return kitState.selectedVoice >= 0 && kitState.selectedStep >= 0;
}

bool KitProcessor::stepOfAnotherVoiceSelected (int voice) const
{
    // True when a step is selected on a voice other than the given one; commands that move focus
    // to a voice use it to drop that selection.
    return anyStepSelected() && kitState.selectedVoice != voice;
}

bool KitProcessor::selectionIs (int voice, int step) const
{
    return kitState.selectedVoice == voice && kitState.selectedStep == step;
}

// The request carries the pattern on screen at the time it is queued.
void KitProcessor::queueStepAudition (int voice, int step, bool forced)
{
    // A full queue drops the audition: the editor never waits for the audio thread.
    stepAuditions.push ({ kitState.currentPattern, voice, step, forced });
}

void KitProcessor::setEditMode (kit::EditMode mode)
{
    // Setting the current mode again does nothing. Any mode but Lock drops the selection. The
    // knobs are pulled before the change and pushed after it, so pending host changes are kept
    // rather than overwritten.
    if (mode == kitState.editMode)
        return;
    pullKnobsIntoState();
    kitState.editMode = mode;
    if (mode != kit::EditMode::Lock)
        kitState.clearSelection();
    pushStateIntoKnobs (false);
    publishSnapshot();
}

void KitProcessor::selectEditTool (kit::EditMode mode)
{
    pullKnobsIntoState();
    // Choosing the active tool again returns to plain trig editing.
    if (mode != kit::EditMode::Trig && mode != kitState.editMode)
    {
        kitState.editMode = mode;
        // Of the other tools only Accent drops the selection, so switching from Trig to Lock keeps
        // it.
        if (mode == kit::EditMode::Accent)
            kitState.clearSelection();
    }
    else
    {
        kitState.editMode = kit::EditMode::Trig;
        kitState.clearSelection();
    }
    pushStateIntoKnobs (false);
    publishSnapshot();
}

void KitProcessor::setSelectedSlot (int slot)
{
    // Out-of-range slots are clamped, so -3 gives 0. Nothing happens when the slot is unchanged
    // and no other voice holds the selection.
    slot = std::clamp (slot, 0, kit::kVoiceCount - 1);
    if (slot == selectedSlot && ! stepOfAnotherVoiceSelected (slot))
        return;
    pullKnobsIntoState();
    if (stepOfAnotherVoiceSelected (slot))
        kitState.clearSelection();
    selectedSlot = slot;
    pushStateIntoKnobs (false);
    publishSnapshot();
}

void KitProcessor::selectCell (int voice, int step)
{
    pullKnobsIntoState();
    kitState.selectStep (voice, step);
    pushStateIntoKnobs (false);
    publishSnapshot();
}

void KitProcessor::clearSelection()
{
    pullKnobsIntoState();
    kitState.clearSelection();
    pushStateIntoKnobs (false);
    publishSnapshot();
}

void KitProcessor::cellClicked (int voice, int step)
{
    if (! kit::isVoiceIndex (voice) || ! kit::isStepIndex (step))
        return;

    // Clicking a step key also shows its voice in the sound section.
    if (stepOfAnotherVoiceSelected (voice) || selectedSlot != voice)
    {
        pullKnobsIntoState();
        if (stepOfAnotherVoiceSelected (voice))
            kitState.clearSelection();
        selectedSlot = voice;
        pushStateIntoKnobs (false);
        publishSnapshot();
    }

    bool audition = false;
    // In Lock mode the click is wrapped in a pull and a push, and it auditions only if the click
    // left this step selected.
    if (kitState.editMode == kit::EditMode::Lock)
    {
        pullKnobsIntoState();
        if (! kitState.applyCellClick (voice, step))
            return;
        pushStateIntoKnobs (false);
        publishSnapshot();
        audition = selectionIs (voice, step);
    }
    else
    {
        // Trigs and accents are not host parameters: no pull or push.
        if (! kitState.applyCellClick (voice, step))
            return;
        publishSnapshot();
        // In Trig mode the hit is heard only when the click left a trig on the step; other modes
        // never audition here.
        audition = kitState.editMode == kit::EditMode::Trig && kitState.getTrig (kitState.currentPattern, voice, step);
    }

    // Click auditions need step listening on and the sequencer stopped; auditionStep queues with
    // forced set instead.
    if (audition && stepListen && ! transport.sequencerRunning.load (std::memory_order_relaxed))
        queueStepAudition (voice, step, false);
}

void KitProcessor::cellDoubleClicked (int voice, int step)
{
    if (! kit::isVoiceIndex (voice) || ! kit::isStepIndex (step))
        return;
    pullKnobsIntoState();
    // A double click that changes nothing returns before any push or publish.
    if (! kitState.applyCellDoubleClick (voice, step))
        return;
    pushStateIntoKnobs (false);
    publishSnapshot();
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

void KitProcessor::nudgeLength (int voice, int delta)
{
    const int pattern = kitState.currentPattern;
    // The delta is added to the current length, so 16 with -1 asks for 15; any limit is left to
    // setLength.
    kitState.setLength (pattern, voice, kitState.getLength (pattern, voice) + delta);
    publishSnapshot();
}

void KitProcessor::clearPerformanceLock (int voice, int step, int macro)
{
    pullKnobsIntoState();
    kitState.clearPerformanceLock (kitState.currentPattern, voice, step, macro);
    pushStateIntoKnobs (false);
    publishSnapshot();
}

// Unlike the other lock-clearing commands, this one neither pulls nor pushes the knobs.
void KitProcessor::clearEngineControlLock (int voice, int step, int control)
{
    kitState.clearEngineControlLock (kitState.currentPattern, voice, step, control);
    publishSnapshot();
}

void KitProcessor::clearStepLocks (int voice, int step)
{
    pullKnobsIntoState();
    kitState.clearStepLocks (kitState.currentPattern, voice, step);
    pushStateIntoKnobs (false);
    publishSnapshot();
}

void KitProcessor::clearVoicePattern (int voice)
{
    pullKnobsIntoState();
    kitState.clearVoicePattern (kitState.currentPattern, voice);
    pushStateIntoKnobs (false);
    publishSnapshot();
}

// Auditions pull and publish first, so the hit sounds as the kit stands now,
// host changes the timer has not taken yet included.
void KitProcessor::auditionStep (int voice, int step)
{
    if (! kit::isVoiceIndex (voice) || ! kit::isStepIndex (step))
        return;
    pullKnobsIntoState();
    publishSnapshot();
    queueStepAudition (voice, step, true);
}

void KitProcessor::auditionVoice (int voice)
{
    if (! kit::isVoiceIndex (voice))
        return;
    pullKnobsIntoState();
    publishSnapshot();
    voiceAuditions.push (voice);
}

void KitProcessor::setPattern (int pattern)
{
    if (! kit::isPatternIndex (pattern))
        return;
    // Choosing a pattern turns the chain off and always counts as a new
    // request, even for the pattern already playing.
    pullKnobsIntoState();
    kitState.chainEnabled = false;
    kitState.setPattern (pattern);
    ++patternRequestSerial;
    pushStateIntoKnobs (false);
    publishSnapshot();
}

void KitProcessor::startChainFromCurrentPattern()
{
    // Replaces any chain with the current pattern alone.
    kitState.setChain ({ kitState.currentPattern });
    kitState.chainEnabled = true;
    ++patternRequestSerial;
    publishSnapshot();
}

void KitProcessor::resumeOrStartChain()
{
    // An existing chain is kept and resumed; only an empty one is seeded with the current pattern.
    if (kitState.getChain().empty())
        kitState.appendChainPattern (kitState.currentPattern);
    kitState.chainEnabled = true;
    ++patternRequestSerial;
    publishSnapshot();
}

void KitProcessor::setChainEnabled (bool on)
{
    // Unlike starting or resuming, switching the chain on here sends no new pattern request.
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

bool KitProcessor::removeLastChainPattern (int pattern)
{
    if (! kitState.removeLastChainPattern (pattern))
        return false;
    publishSnapshot();
    return true;
}

bool KitProcessor::removeChainPattern (int pattern)
{
    if (! kitState.removeChainPattern (pattern))
        return false;
    publishSnapshot();
    return true;
}

void KitProcessor::clearChain()
{
    // The chain is emptied, but chainEnabled is left as it was.
    kitState.setChain ({});
    publishSnapshot();
}

void KitProcessor::setMute (int voice, bool on)
{
    if (kit::isVoiceIndex (voice))
    {
        const auto v = static_cast<size_t> (voice);
        // Muting a voice also ends its solo; an invalid voice still publishes.
        liveState.mutes[v] = on;
        if (on)
            liveState.solos[v] = false;
    }
    publishSnapshot();
}

void KitProcessor::setSolo (int voice, bool on)
{
    if (kit::isVoiceIndex (voice))
    {
        const auto v = static_cast<size_t> (voice);
        if (on)
        {
            // At most one voice is ever soloed.
            liveState.solos.fill (false);
            liveState.solos[v] = true;
            // A soloed voice is unmuted as well.
            liveState.mutes[v] = false;
        }
        else
            liveState.solos[v] = false;
    }
    publishSnapshot();
}
