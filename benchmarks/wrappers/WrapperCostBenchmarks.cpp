// What each plug-in format's wrapper costs: the built VST3 and LV2, loaded as
// a host loads them, play the glued busy groove (the host playing at
// 120 BPM, 48 kHz, 64-sample blocks). One benchmark renders through both in
// turn, so both see the same machine load, and reports each real-time factor
// and the LV2's cost over the VST3's.

#include "HostedKit.h"
#include "HostTransport.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
constexpr double kRate = 48000.0;
constexpr int kBlock = 64;
constexpr int kBlocksPerTurn = 256;

std::unique_ptr<kithost::HostedKit> loadBusy (const char* bundle, const juce::MemoryBlock& state)
{
    juce::String error;
    auto kit = kithost::HostedKit::load (juce::File (bundle), kRate, kBlock, error);
    if (kit == nullptr)
        return nullptr;
    kit->loadPluginBytes (state);
    return kit;
}

struct Player
{
    explicit Player (kithost::HostedKit& k)
        : kit (k), host (kithost::HostTransport::Settings { true, true, 120.0, 0.0, {}, false }),
          buffer (k.instance().getTotalNumOutputChannels(), kBlock)
    {
        kit.instance().setPlayHead (&host);
    }

    ~Player() { kit.instance().setPlayHead (nullptr); }

    // Seconds spent rendering one turn of blocks.
    double turn()
    {
        const auto start = std::chrono::steady_clock::now();
        for (int b = 0; b < kBlocksPerTurn; ++b)
        {
            midi.clear();
            kit.instance().processBlock (buffer, midi);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
            host.advance (kBlock, kRate);
        }
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    kithost::HostedKit& kit;
    kithost::HostTransport host;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
};

void BM_WrapperCostBusyKit (benchmark::State& state)
{
    juce::MemoryBlock busy;
    if (! juce::File (KIT_BUSY_STATE).loadFileAsData (busy))
    {
        state.SkipWithError ("no saved busy kit at " KIT_BUSY_STATE);
        return;
    }
    auto vst3 = loadBusy (KIT_VST3_BUNDLE, busy);
    auto lv2 = loadBusy (KIT_LV2_BUNDLE, busy);
    if (vst3 == nullptr || lv2 == nullptr)
    {
        state.SkipWithError ("a bundle did not load");
        return;
    }
    Player throughVst3 (*vst3);
    Player throughLv2 (*lv2);
    double vst3Seconds = 0.0;
    double lv2Seconds = 0.0;
    for (auto _ : state)
    {
        vst3Seconds += throughVst3.turn();
        lv2Seconds += throughLv2.turn();
    }
    const double audioSeconds = static_cast<double> (state.iterations()) * kBlocksPerTurn * kBlock / kRate;
    state.counters["vst3_realtime_x"] = audioSeconds / vst3Seconds;
    state.counters["lv2_realtime_x"] = audioSeconds / lv2Seconds;
    state.counters["lv2_over_vst3"] = lv2Seconds / vst3Seconds;
}
BENCHMARK (BM_WrapperCostBusyKit)->Unit (benchmark::kMillisecond)->MinTime (3.0);
} // namespace

int main (int argc, char** argv)
{
    kithost::HostSession session;
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
