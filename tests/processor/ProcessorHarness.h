#pragma once

#include "CostliestPatch.h"
#include "PluginProcessor.h"

#include <memory>
#include <vector>

// A processor driven directly, the way the plug-in wrapper drives it, with
// every output bus enabled.
struct ProcessorHarness
{
    explicit ProcessorHarness (double rate = 48000.0, int block = 64) : sampleRate (rate), blockSize (block)
    {
        processor = std::make_unique<KitProcessor>();
        processor->setRateAndBufferSizeDetails (rate, block);
        processor->prepareToPlay (rate, block);
        buffer.setSize (processor->getTotalNumOutputChannels(), block);
    }

    // Renders one block of n samples; notes are (sample, note number, velocity).
    void renderBlock (int n, std::initializer_list<std::tuple<int, int, int>> notes = {})
    {
        midi.clear();
        for (const auto& [sample, note, velocity] : notes)
            midi.addEvent (juce::MidiMessage::noteOn (1, note, static_cast<juce::uint8> (velocity)), sample);
        buffer.setSize (processor->getTotalNumOutputChannels(), n, false, false, true);
        processor->processBlock (buffer, midi);
    }

    float peak (int channel) const { return buffer.getNumSamples() > 0 ? buffer.getMagnitude (channel, 0, buffer.getNumSamples()) : 0.0f; }

    double sampleRate;
    int blockSize;
    std::unique_ptr<KitProcessor> processor;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
};

// The raw value a host parameter holds now.
inline float rawValue (KitProcessor& p, const juce::String& id)
{
    return p.parameterTree().getRawParameterValue (id)->load();
}

// Counts what the processor tells its host.
struct HostNotifications final : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++parameterChanges; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (details.nonParameterStateChanged)
            ++sessionChanges;
    }
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { begins.push_back (index); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { ends.push_back (index); }

    int parameterChanges = 0;
    int sessionChanges = 0;
    std::vector<int> begins, ends;
};
