// Tells the host when the part of the session that is not a parameter (the
// patterns, the mix, the editor's settings) changed, so it can mark the
// project as modified. Only real changes count: the fingerprint filters out
// edits that were undone by hand and the tick's own publications.

#include "PluginProcessor.h"

std::string KitProcessor::sessionFingerprint() const
{
    return sessionFingerprint (kitState.serialize());
}

std::string KitProcessor::sessionFingerprint (std::string kitText) const
{
    std::string text = std::move (kitText);
    text += "\nLIVE " + liveState.serialize();
    text += "\nSLOT " + std::to_string (selectedSlot);
    text += stepListen ? "\nLISTEN 1" : "\nLISTEN 0";
    text += valueReadout ? "\nREADOUT 1" : "\nREADOUT 0";
    text += "\nKIT " + kitName.toStdString() + (kitIsInit ? " 1" : " 0");
    return text;
}

void KitProcessor::reportSessionChanges()
{
    if (takeSessionChange())
        markSessionChanged();
}

bool KitProcessor::takeSessionChange()
{
    if (! sessionChangePending)
        return false;
    sessionChangePending = false;
    auto fingerprint = sessionFingerprint();
    if (fingerprint == lastSessionFingerprint)
        return false;
    lastSessionFingerprint = std::move (fingerprint);
    return true;
}

void KitProcessor::markSessionChanged()
{
    updateHostDisplay (ChangeDetails().withNonParameterStateChanged (true));

    // Audio Unit hosts only notice state changes through a parameter, so
    // there the hidden marker flips; VST3 hosts read the flag above.
    if (wrapperType == wrapperType_AudioUnit && handles.session != nullptr)
    {
        handles.session->beginChangeGesture();
        handles.session->setValueNotifyingHost (handles.session->getValue() < 0.5f ? 1.0f : 0.0f);
        handles.session->endChangeGesture();
    }
}

void KitProcessor::toggleStepListen()
{
    stepListen = ! stepListen;
    sessionChangePending = true;
}

void KitProcessor::toggleValueReadout()
{
    valueReadout = ! valueReadout;
    sessionChangePending = true;
}
