// The plug-in state the host saves with its project: the parameter tree, the
// session text and the editor's settings in one XML document. A restore is
// all or nothing: a document that fails any check changes nothing at all.

#include "PluginProcessor.h"

#include <cmath>

namespace
{
const char* const kRootTag = "ZANTORIK_KIT_SESSION";
const char* const kKitTag = "KIT";
constexpr double kGluePercentRange = 100.0;

// Older documents stored glue as 0..1; the percent-range attribute marks the
// documents that store 0..100.
void migrateGlue (juce::XmlElement& tree, bool storedAsPercent)
{
    for (auto* child : tree.getChildIterator())
    {
        if (child->getStringAttribute ("id") != "glue")
            continue;
        const double stored = child->getDoubleAttribute ("value");
        double glue = storedAsPercent ? std::min (stored, kGluePercentRange) : std::min (stored, 1.0) * kGluePercentRange;
        if (! (glue >= 0.0))
            glue = 0.0;
        child->setAttribute ("value", glue);
        return;
    }
}

// A stored value that is not a finite number is dropped, so the parameter
// takes its default instead of carrying the damage into the sound.
void dropNonFiniteValues (juce::XmlElement& tree)
{
    for (auto* child : tree.getChildIterator())
        if (child->hasAttribute ("value") && ! std::isfinite (child->getDoubleAttribute ("value")))
            child->removeAttribute ("value");
}

// The framework restores a parameter only when its value, rounded to the
// parameter's steps, differs from the restored one. Continuous parameters and
// choices hold nothing finer than that, but a switch keeps whatever a host
// wrote: one left at 0.248 (which reads as off) would still show 0.248 after
// a restore of "off". Stepped parameters are therefore set to exactly the
// restored value, or to their default when the document has none.
void settleSteppedParameters (juce::AudioProcessorValueTreeState& parameters)
{
    for (const auto& child : parameters.state)
    {
        auto* parameter = parameters.getParameter (child.getProperty ("id").toString());
        if (parameter == nullptr || ! parameter->isDiscrete())
            continue;
        const auto& stored = child.getProperty ("value");
        const float value = stored.isVoid() ? parameter->getDefaultValue() : parameter->convertTo0to1 (static_cast<float> (stored));
        if (parameter->getValue() != value)
            parameter->setValueNotifyingHost (value);
    }
}
} // namespace

void KitProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const juce::ScopedLock turn (stateTurn);
    pullKnobsIntoState();

    juce::XmlElement root (kRootTag);
    if (auto tree = parameters.copyState().createXml())
        root.addChildElement (tree.release());
    auto kitText = kitState.serialize();
    root.createNewChildElement (kKitTag)->addTextElement (juce::String::fromUTF8 (kitText.c_str(), static_cast<int> (kitText.size())));

    root.setAttribute ("editorWidth", editorWidth);
    root.setAttribute ("liveState", juce::String (liveState.serialize()));
    root.setAttribute ("selectedSlot", selectedSlot);
    root.setAttribute ("stepListen", stepListen ? 1 : 0);
    root.setAttribute ("valueReadout", valueReadout ? 1 : 0);
    root.setAttribute ("kitName", kitName);
    root.setAttribute ("initKit", kitIsInit ? 1 : 0);
    if (grooveTempoBpm > 0.0)
        root.setAttribute ("grooveTempo", grooveTempoBpm);
    root.setAttribute ("gluePercentRange", static_cast<int> (kGluePercentRange));
    copyXmlToBinary (root, destData);

    // What the host just saved is the new unchanged state.
    lastSessionFingerprint = sessionFingerprint (std::move (kitText));
    sessionChangePending = false;
}

void KitProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto document = getXmlFromBinary (data, sizeInBytes);
    if (document == nullptr || ! document->hasTagName (kRootTag))
        return;
    auto* treeXml = document->getChildByName (parameters.state.getType());
    const auto* kitXml = document->getChildByName (kKitTag);
    if (treeXml == nullptr || kitXml == nullptr)
        return;
    // Parsed into a scratch kit first, on the heap: hosts may call this on
    // threads with small stacks.
    auto restored = std::make_unique<kit::KitState>();
    if (! restored->deserialize (kitXml->getAllSubText().toStdString()))
        return;

    dropNonFiniteValues (*treeXml);
    migrateGlue (*treeXml, document->hasAttribute ("gluePercentRange"));
    const auto tree = juce::ValueTree::fromXml (*treeXml);

    const juce::ScopedLock turn (stateTurn);
    enterSoundChangeGuard();
    parameters.replaceState (tree);
    settleSteppedParameters (parameters);
    kitState = std::move (*restored);
    discardPreview();
    soundSerial++;
    // Undo never reaches across a restore.
    editHistory.clear();
    openScope.reset();
    // The restored transport switch is not a request to start or stop.
    ++patternRequestSerial;
    transport.runChanged.store (false, std::memory_order_relaxed);

    editorWidth = document->getIntAttribute ("editorWidth", 0);
    selectedSlot = std::clamp (document->getIntAttribute ("selectedSlot", 0), 0, kit::kVoiceCount - 1);
    if (stepOfAnotherVoiceSelected (selectedSlot))
        kitState.clearSelection();
    stepListen = document->getBoolAttribute ("stepListen", true);
    valueReadout = document->getBoolAttribute ("valueReadout", false);

    liveState = {};
    liveState.deserialize (document->getStringAttribute ("liveState").toStdString());

    kitName = document->getStringAttribute ("kitName");
    kitIsInit = document->hasAttribute ("initKit") ? document->getBoolAttribute ("initKit") : kitName.isEmpty();
    if (kitName.isEmpty())
        kitName = "Init Kit";
    const double tempo = document->getDoubleAttribute ("grooveTempo", 0.0);
    grooveTempoBpm = std::isfinite (tempo) && tempo >= kit::kGrooveSlowestTempo && tempo <= kit::kGrooveFastestTempo ? tempo : 0.0;

    // The session text is the truth for every voice's sound; the globals keep
    // the tree's values.
    pushStateIntoKnobs (true);
    publishSnapshot();
    lastSessionFingerprint = sessionFingerprint();
    sessionChangePending = false;
    leaveSoundChangeGuard();
}
