// Real-time factor of the whole processor: audio seconds rendered per CPU
// second at 48 kHz in 64-sample blocks.

#include "CostliestPatch.h"
#include "PluginProcessor.h"
#include "RealTimeFactor.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double kRate = 48000.0;
constexpr int kBlock = 64;

struct BenchProcessor
{
    BenchProcessor()
    {
        processor.setRateAndBufferSizeDetails (kRate, kBlock);
        processor.prepareToPlay (kRate, kBlock);
        buffer.setSize (processor.getTotalNumOutputChannels(), kBlock);
    }

    KitProcessor processor;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
};

// Eight voices at their costliest settings, all retriggered every 250 ms.
void BM_ProcessorEightCostliestVoices (benchmark::State& state)
{
    BenchProcessor b;
    for (int v = 0; v < kit::kVoiceCount; ++v)
        b.processor.setEnginePatch (v, costliestPatch());

    // Every 250 ms (12000 samples) the block that contains the boundary gets
    // the eight notes; building both MIDI buffers up front keeps the loop free
    // of allocation.
    juce::MidiBuffer hits;
    for (int note = 36; note <= 43; ++note)
        hits.addEvent (juce::MidiMessage::noteOn (1, note, static_cast<juce::uint8> (110)), 0);
    juce::MidiBuffer none;

    long blocks = 0;
    long sample = 0;
    for (auto _ : state)
    {
        juce::MidiBuffer& midi = (sample % 12000) < kBlock ? hits : none;
        b.processor.processBlock (b.buffer, midi);
        benchmark::DoNotOptimize (b.buffer.getReadPointer (0));
        sample += kBlock;
        ++blocks;
    }
    reportRealTime (state, static_cast<double> (blocks) * kBlock / kRate);
}
BENCHMARK (BM_ProcessorEightCostliestVoices);

// Nothing playing: the cost of a block when every voice is idle.
void BM_ProcessorAtRest (benchmark::State& state)
{
    BenchProcessor b;
    long blocks = 0;
    for (auto _ : state)
    {
        b.processor.processBlock (b.buffer, b.midi);
        benchmark::DoNotOptimize (b.buffer.getReadPointer (0));
        ++blocks;
    }
    reportRealTime (state, static_cast<double> (blocks) * kBlock / kRate);
}
BENCHMARK (BM_ProcessorAtRest);
} // namespace
