// Real-time factor of the voice channel (audio seconds rendered per CPU
// second at 48 kHz in 64-sample blocks, every voice retriggered every 250 ms):
// one voice at its costliest settings, and eight of them as a full kit plays.

#include "CostliestPatch.h"
#include "KitVoice.h"
#include "MoogLadderFilter.h"
#include "RealTimeFactor.h"
#include "VoiceBank.h"
#include "VoiceChannel.h"
#include "VoiceHit.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace
{
constexpr double kRate = 48000.0;
constexpr int kBlock = 64;
constexpr int kRetriggerSamples = 12000;

struct VoiceRig
{
    KitVoice voice;
    MoogLadderFilter filter;
    kit::VoiceRuntime runtime;
};

// Both oscillators on the additive triangle: VCO1 out of metal mode, which
// is where the per-harmonic work is.
kit::EnginePatch costliestTrianglePatch()
{
    auto patch = costliestPatch();
    patch.vco1Wave = kit::kWaveTriangle;
    return patch;
}

void renderVoices (benchmark::State& state, const kit::EnginePatch& patch, int voiceCount)
{
    // Voices live on the heap only because the fixture is built before timing.
    std::vector<VoiceRig> rigs (static_cast<size_t> (voiceCount));
    for (auto& rig : rigs)
    {
        kit::resetVoiceChannel (rig.voice, rig.filter, rig.runtime, kRate);
        rig.voice.setTempo (120.0);
    }

    const float macros[3] = { 0.5f, 0.5f, 1.0f };
    const double beatsPerSample = 120.0 / (60.0 * kRate);
    double beat = 0.0;
    int sampleInCycle = 0;
    long long samples = 0;

    // As in the processor's render call: decaying filters and envelopes
    // would otherwise spend their time in denormals.
    const juce::ScopedNoDenormals noDenormals;

    for (auto _ : state)
    {
        float mix = 0.0f;
        for (int i = 0; i < kBlock; ++i)
        {
            for (auto& rig : rigs)
                rig.voice.advanceLfo (beat);
            if (sampleInCycle == 0)
                for (auto& rig : rigs)
                    kit::startHit (rig.voice, rig.filter, rig.runtime, patch, macros, false, kRate);
            for (auto& rig : rigs)
                mix += kit::renderVoiceChannel (rig.voice, rig.filter, rig.runtime);

            beat += beatsPerSample;
            sampleInCycle = sampleInCycle + 1 == kRetriggerSamples ? 0 : sampleInCycle + 1;
        }
        benchmark::DoNotOptimize (mix);
        samples += kBlock;
    }

    reportRealTime (state, static_cast<double> (samples) / kRate);
}

// The same eight voices rendered side by side through the processor's bank,
// working eight lanes to an instruction where the processor can (as the
// plug-in does) or held to four, in runs of samples as the render loop has
// it: a run ends when it is full, before a hit and with the block.
void renderBank (benchmark::State& state, const kit::EnginePatch& patch, bool wideLanes)
{
    auto bank = std::make_unique<kit::VoiceBank>();
    bank->useWideLanes (wideLanes);
    state.SetLabel (bank->usesWideLanes() ? "8 lanes" : "4 lanes");
    for (size_t v = 0; v < kit::kBankVoices; ++v)
    {
        const auto channel = bank->channel (v);
        kit::resetVoiceChannel (channel.voice, channel.filter, channel.runtime, kRate);
        channel.voice.setTempo (120.0);
    }

    const float macros[3] = { 0.5f, 0.5f, 1.0f };
    const double beatsPerSample = 120.0 / (60.0 * kRate);
    double beat = 0.0;
    int sampleInCycle = 0;
    long long samples = 0;
    const juce::ScopedNoDenormals noDenormals;

    for (auto _ : state)
    {
        float mix = 0.0f;
        float out[kit::VoiceBank::kMaxPendingSamples * kit::kBankVoices];
        int started = 0;
        auto finishRun = [&]
        {
            const int finished = bank->finishSamples (out);
            for (int k = 0; k < finished * kit::kBankVoices; ++k)
                mix += out[k];
            started = 0;
        };
        for (int i = 0; i < kBlock; ++i)
        {
            for (size_t v = 0; v < kit::kBankVoices; ++v)
                bank->voice (v).advanceLfo (beat);
            if (sampleInCycle == 0)
            {
                finishRun();
                for (size_t v = 0; v < kit::kBankVoices; ++v)
                {
                    const auto channel = bank->channel (v);
                    kit::startHit (channel.voice, channel.filter, channel.runtime, patch, macros, false, kRate);
                }
            }
            bank->startSample (0xff);
            if (++started == kit::VoiceBank::kMaxPendingSamples)
                finishRun();

            beat += beatsPerSample;
            sampleInCycle = sampleInCycle + 1 == kRetriggerSamples ? 0 : sampleInCycle + 1;
        }
        finishRun();
        benchmark::DoNotOptimize (mix);
        samples += kBlock;
    }

    reportRealTime (state, static_cast<double> (samples) / kRate);
}

void oneVoiceMetal (benchmark::State& state) { renderVoices (state, costliestPatch(), 1); }
void oneVoiceTriangles (benchmark::State& state) { renderVoices (state, costliestTrianglePatch(), 1); }
void eightVoicesMetal (benchmark::State& state) { renderVoices (state, costliestPatch(), 8); }
void eightVoicesTriangles (benchmark::State& state) { renderVoices (state, costliestTrianglePatch(), 8); }
void eightVoicesMetalInBank (benchmark::State& state) { renderBank (state, costliestPatch(), true); }
void eightVoicesTrianglesInBank (benchmark::State& state) { renderBank (state, costliestTrianglePatch(), true); }
void eightVoicesMetalInBankFourLanes (benchmark::State& state) { renderBank (state, costliestPatch(), false); }
void eightVoicesTrianglesInBankFourLanes (benchmark::State& state) { renderBank (state, costliestTrianglePatch(), false); }

} // namespace

BENCHMARK (oneVoiceMetal);
BENCHMARK (oneVoiceTriangles);
BENCHMARK (eightVoicesMetal);
BENCHMARK (eightVoicesTriangles);
BENCHMARK (eightVoicesMetalInBank);
BENCHMARK (eightVoicesTrianglesInBank);
BENCHMARK (eightVoicesMetalInBankFourLanes);
BENCHMARK (eightVoicesTrianglesInBankFourLanes);
