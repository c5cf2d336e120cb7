// The floor the engine's voices are judged against: the work eight voices
// at their costliest settings cannot skip, written with the engine's own
// vector building blocks and nothing around them. Per voice and output
// sample: VCO1's six metal partials and VCO2's additive triangle over a
// frame of eight sub-samples, both pitch-swept by an envelope, mixed at
// their envelopes' levels and brought down to the output rate by the
// decimation filter; then the ladder following a cutoff that the filter
// envelope sweeps, and the amplitude envelope. Work is done in runs of
// sixteen samples, as the bank does, and every voice is retriggered every
// 250 ms. No noise, click, LFO, FM, sync, drives or mixing: the engine's
// costliest-voices benchmark divided by this one is how far it is from
// the floor. Real-time factor at 48 kHz in 64-sample blocks.

#include "EnginePatch.h"
#include "LadderLanes.h"
#include "LaneMath.h"
#include "MoogLadderFilter.h"
#include "OscHistory.h"
#include "OscillatorShapes.h"
#include "PhaseLanes.h"
#include "RealTimeFactor.h"
#include "SimdLanes.h"

#include <benchmark/benchmark.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cmath>
#include <memory>

namespace
{
constexpr double kRate = 48000.0;
constexpr int kBlock = 64;
constexpr int kRetriggerSamples = 12000;
constexpr int kVoices = kit::LadderLanes::kLanes;
constexpr int kRun = kit::OscHistory::kMaxRunFrames;
static_assert (kBlock % kRun == 0 && kRetriggerSamples % kRun == 0, "hits land on the start of a run");

// The envelopes every costliest voice runs, in lanes of eight voices.
enum Envelope
{
    kAmplitude,
    kFilter,
    kVco1Level,
    kVco2Level,
    kPitch,
    kEnvelopes
};
constexpr std::array<float, kEnvelopes> kDecaySeconds { 0.6f, 0.5f, 0.3f, 0.3f, 0.3f };

struct FloorVoices
{
    FloorVoices()
    {
        MoogLadderFilter filter;
        filter.reset (kRate);
        filter.setResonance (0.8f);
        for (int v = 0; v < kVoices; ++v)
            ladders.load (filter, v);
        for (int e = 0; e < kEnvelopes; ++e)
            for (int v = 0; v < kVoices; ++v)
                coefficients[e][v] = static_cast<float> (std::exp (-1.0 / (kDecaySeconds[static_cast<size_t> (e)] * kRate)));
    }

    void hit() noexcept
    {
        for (auto& envelope : levels)
            std::fill (std::begin (envelope), std::end (envelope), 1.0f);
    }

    alignas (32) float levels[kEnvelopes][kVoices] {};
    alignas (32) float coefficients[kEnvelopes][kVoices] {};
    std::array<std::array<float, 6>, kVoices> metalPhases {};
    std::array<float, kVoices> trianglePhases {};
    std::array<kit::OscHistory, kVoices> histories;
    kit::LadderLanes ladders;

    // One run's values, sample s of voice v at [s][v] unless named otherwise.
    alignas (32) float increments1[kRun][kVoices];
    alignas (32) float increments2[kRun][kVoices];
    alignas (32) float level1[kRun][kVoices];
    alignas (32) float level2[kRun][kVoices];
    alignas (32) float amplitude[kRun][kVoices];
    alignas (32) float cutoff[kRun][kVoices];
    alignas (32) float decimated[kVoices][kRun];
};

template <typename V>
KIT_LANE_INLINE float renderRun (FloorVoices& f) noexcept
{
    namespace lanes = kit::lanes;
    constexpr int width = lanes::widthOf<V>;
    constexpr float oversampledPeriod = static_cast<float> (1.0 / (kit::kSubSamples * kRate));

    // The envelopes, and the pitches and cutoffs they sweep, for the run.
    for (int s = 0; s < kRun; ++s)
        for (int o = 0; o < kVoices; o += width)
        {
            V level[kEnvelopes];
            for (int e = 0; e < kEnvelopes; ++e)
            {
                level[e] = lanes::load<V> (f.levels[e] + o) * lanes::load<V> (f.coefficients[e] + o);
                lanes::store (f.levels[e] + o, level[e]);
            }
            lanes::store (f.increments1[s] + o, (180.0f * oversampledPeriod) * lanes::exp2 (2.0f * level[kPitch]));
            lanes::store (f.increments2[s] + o, (110.0f * oversampledPeriod) * lanes::exp2 (level[kPitch]));
            lanes::store (f.level1[s] + o, level[kVco1Level]);
            lanes::store (f.level2[s] + o, level[kVco2Level]);
            lanes::store (f.amplitude[s] + o, level[kAmplitude]);
            lanes::store (f.cutoff[s] + o, lanes::clamp (2500.0f + (0.49f * 8500.0f) * level[kFilter], lanes::broadcast<V> (20.0f),
                                                         lanes::broadcast<V> (20000.0f)));
        }

    // The oscillators voice by voice at eight sub-samples per sample.
    alignas (32) float metal[kRun * kit::kSubSamples];
    alignas (32) float trianglePhases[kRun * kit::kSubSamples];
    alignas (32) float triangleIncrements[kRun * kit::kSubSamples];
    alignas (32) float triangle[kRun * kit::kSubSamples];
    for (int v = 0; v < kVoices; ++v)
    {
        float phase = f.trianglePhases[static_cast<size_t> (v)];
        for (int s = 0; s < kRun; ++s)
        {
            float* frame = trianglePhases + kit::kSubSamples * s;
            const auto phases = kit::advancePhases<V> (phase, f.increments2[s][v]);
            for (int p = 0; p < phases.kParts; ++p)
            {
                lanes::store (frame + width * p, phases.parts[p]);
                lanes::store (triangleIncrements + kit::kSubSamples * s + width * p, lanes::broadcast<V> (f.increments2[s][v]));
            }
            kit::metalLanes<V> (f.metalPhases[static_cast<size_t> (v)], f.increments1[s][v], metal + kit::kSubSamples * s);
        }
        f.trianglePhases[static_cast<size_t> (v)] = phase;
        kit::oscillatorLanes<V> (kit::kWaveTriangle, trianglePhases, triangleIncrements, triangle, kRun);

        auto& history = f.histories[static_cast<size_t> (v)];
        for (int s = 0; s < kRun; ++s)
        {
            kit::SubSampleFrame<V> mixed;
            const V l1 = lanes::broadcast<V> (f.level1[s][v]);
            const V l2 = lanes::broadcast<V> (f.level2[s][v]);
            for (int p = 0; p < mixed.kParts; ++p)
            {
                const int at = kit::kSubSamples * s + width * p;
                mixed.parts[p] = l1 * lanes::load<V> (metal + at) + l2 * lanes::load<V> (triangle + at);
            }
            history.write (s, mixed);
        }
        history.decimate<V> (kRun, f.decimated[v]);
    }

    // The ladders of all voices side by side, following their cutoffs.
    float mix = 0.0f;
    for (int s = 0; s < kRun; ++s)
    {
        alignas (32) float input[kVoices];
        alignas (32) float filtered[kVoices];
        for (int v = 0; v < kVoices; ++v)
            input[v] = f.decimated[v][s];
        f.ladders.setCutoffs<V> (f.cutoff[s], (1u << kVoices) - 1);
        f.ladders.process<V> (input, (1u << kVoices) - 1, filtered);
        V out = lanes::broadcast<V> (0.0f);
        for (int o = 0; o < kVoices; o += width)
            out += lanes::load<V> (filtered + o) * lanes::load<V> (f.amplitude[s] + o);
        for (int l = 0; l < width; ++l)
            mix += out[l];
    }
    return mix;
}

float renderRunNarrow (FloorVoices& f) noexcept { return renderRun<kit::lanes::Float4> (f); }
#if KIT_WIDE_LANES
KIT_LANE_WIDE float renderRunWide (FloorVoices& f) noexcept { return renderRun<kit::lanes::Float8> (f); }
#endif

void BM_VoiceFloorEightCostliest (benchmark::State& state)
{
    auto floor = std::make_unique<FloorVoices>();
    const bool wide = kit::lanes::wideLanesAvailable();
    state.SetLabel (wide ? "8 lanes" : "4 lanes");
    const juce::ScopedNoDenormals noDenormals;
    long long samples = 0;
    for (auto _ : state)
    {
        float mix = 0.0f;
        for (int run = 0; run < kBlock; run += kRun)
        {
            if (samples % kRetriggerSamples == 0)
                floor->hit();
#if KIT_WIDE_LANES
            mix += wide ? renderRunWide (*floor) : renderRunNarrow (*floor);
#else
            mix += renderRunNarrow (*floor);
#endif
            samples += kRun;
        }
        benchmark::DoNotOptimize (mix);
    }
    reportRealTime (state, static_cast<double> (samples) / kRate);
}
BENCHMARK (BM_VoiceFloorEightCostliest);
} // namespace
