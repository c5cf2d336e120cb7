// The busy groove of BusyKit (glued and driven), the host playing at
// 120 BPM. Real-time factor at 48 kHz in 64-sample blocks.

#include "BusyKit.h"
#include "RealTimeFactor.h"
#include "ScriptedPlayHead.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr double kRate = 48000.0;
constexpr int kBlock = 64;

void BM_ProcessorBusyKitPattern (benchmark::State& state)
{
    auto processor = std::make_unique<KitProcessor>();
    processor->setRateAndBufferSizeDetails (kRate, kBlock);
    processor->prepareToPlay (kRate, kBlock);
    loadBusyKit (*processor, true);

    ScriptedPlayHead host;
    processor->setPlayHead (&host);
    juce::AudioBuffer<float> buffer (processor->getTotalNumOutputChannels(), kBlock);
    juce::MidiBuffer midi;
    long blocks = 0;
    for (auto _ : state)
    {
        processor->processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        host.advance (kBlock, kRate);
        ++blocks;
    }
    processor->setPlayHead (nullptr);
    reportRealTime (state, static_cast<double> (blocks) * kBlock / kRate);
}
BENCHMARK (BM_ProcessorBusyKitPattern);
} // namespace
