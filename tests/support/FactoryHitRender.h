#pragma once

#include "HitLength.h"
#include "KitState.h"
#include "PluginProcessor.h"
#include "PresetDocuments.h"

#include <vector>

// A session whose first voice is the voice preset, marked as loaded from
// the factory library, and whose other voices are silent, restored into a
// fresh processor as a host restores a project; then two velocity-127 hits
// on that voice, each as long as it needs. The second is returned (MAIN
// left, from its note on): it is what a pattern plays, while the first hit
// after a load still glides in from the slot's previous volume.
inline std::vector<float> renderFactoryHit (const kit::VoiceDocument& voice, double sampleRate)
{
    constexpr int kBlock = 512;
    KitProcessor processor;
    processor.setRateAndBufferSizeDetails (sampleRate, kBlock);
    processor.prepareToPlay (sampleRate, kBlock);

    kit::KitState session;
    kit::applyVoiceDocument (session, 0, voice);
    session.markPresetClean (0, kit::PresetSource::KitFactory);
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    auto document = juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
    if (document == nullptr || document->getChildByName ("KIT") == nullptr)
        return {};
    auto* kit = document->getChildByName ("KIT");
    kit->deleteAllTextElements();
    kit->addTextElement (session.serialize());
    juce::MemoryBlock changed;
    juce::AudioProcessor::copyXmlToBinary (*document, changed);
    processor.setStateInformation (changed.getData(), static_cast<int> (changed.getSize()));

    juce::AudioBuffer<float> buffer (processor.getTotalNumOutputChannels(), kBlock);
    juce::MidiBuffer note, none;
    note.addEvent (juce::MidiMessage::noteOn (1, 36, static_cast<juce::uint8> (127)), 0);
    const int blocks = static_cast<int> (hitSeconds (voice.patch, voice.macroDefaults[1]) * sampleRate / kBlock) + 1;
    std::vector<float> samples;
    samples.reserve (static_cast<size_t> (blocks * kBlock));
    for (int b = 0; b < 2 * blocks; ++b)
    {
        buffer.clear();
        processor.processBlock (buffer, b == 0 || b == blocks ? note : none);
        if (b >= blocks)
            samples.insert (samples.end(), buffer.getReadPointer (0), buffer.getReadPointer (0) + kBlock);
    }
    return samples;
}
