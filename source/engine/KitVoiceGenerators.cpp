#include "KitVoice.h"

#include "EnginePatch.h"
#include "LaneMath.h"
#include "PhaseLanes.h"

namespace
{

// Adds or subtracts whole cycles until the phase lies in 0..1.
float wrapPhase (float phase) noexcept
{
    while (phase >= 1.0f)
        phase -= 1.0f;
    while (phase < 0.0f)
        phase += 1.0f;
    return phase;
}

// VCO1's core runs up and down between 0 and 1 rather than wrapping; the
// wave is read forwards on the way up and mirrored on the way down, so one
// trip up and down holds two cycles of the wave. A step that reaches the top
// is where a hard-synced VCO2 restarts: it returns true and gives the
// fraction of the step taken before the top.
bool stepTriangleCore (float& phase, float& direction, float increment, float& syncFraction) noexcept
{
    const float next = phase + increment * direction;
    if (next >= 1.0f) [[unlikely]]
    {
        syncFraction = std::clamp ((1.0f - phase) / std::max (increment * direction, 1.0e-12f), 0.0f, 1.0f);
        phase = 2.0f - next;
        direction = -direction;
        return true;
    }
    if (next < 0.0f) [[unlikely]]
    {
        phase = -next;
        direction = -direction;
        return false;
    }
    phase = next;
    return false;
}

// Eight sub-sample values worked out one at a time, stored as whole vectors
// of V: the shapes and the decimator read them as such straight away, and a
// vector load over single stores waits for them to retire.
template <typename V>
KIT_LANE_INLINE void storeSubSamples (float* destination, const float* values) noexcept
{
    if constexpr (kit::lanes::widthOf<V> == 4)
    {
        kit::lanes::store (destination, kit::lanes::Float4 { values[0], values[1], values[2], values[3] });
        kit::lanes::store (destination + 4, kit::lanes::Float4 { values[4], values[5], values[6], values[7] });
    }
    else
    {
        kit::lanes::store (destination, kit::lanes::Float8 { values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7] });
    }
}

// A frame of eight values, the same in every sub-sample.
template <typename V>
KIT_LANE_INLINE void fillSubSamples (float* destination, float value) noexcept
{
    for (int j = 0; j < kit::kSubSamples; j += kit::lanes::widthOf<V>)
        kit::lanes::store (destination + j, kit::lanes::broadcast<V> (value));
}

} // namespace

template <typename V>
KIT_LANE_INLINE bool KitVoice::renderVco1Core (float increment, bool rendered, float* out, bool* syncEvent, float* syncFraction) noexcept
{
    // The core runs on locals: the members would be reloaded after every
    // store to the output arrays, which might alias them.
    float phase = vco1Phase;
    float direction = vco1Direction;
    // The event arrays arrive cleared; only sub-samples that reach the top
    // write to them.
    alignas (32) float phases[kit::kSubSamples];
    alignas (32) float directions[kit::kSubSamples];
    bool restarted = false;
    // Between the ends the core moves by the same signed step each
    // sub-sample, so a frame that stays inside 0..1 is the start plus whole
    // steps; only a frame that reaches an end needs the reflections, one
    // sub-sample after the other.
    constexpr int width = kit::lanes::widthOf<V>;
    const auto steps = kit::stepsFrom<V> (phase, increment * direction);
    const auto zero = kit::lanes::broadcast<V> (0.0f);
    const auto one = kit::lanes::broadcast<V> (1.0f);
    auto inside = (steps.parts[0] >= zero) & (steps.parts[0] < one);
    for (int p = 1; p < steps.kParts; ++p)
        inside &= (steps.parts[p] >= zero) & (steps.parts[p] < one);
    if (kit::lanes::all (inside))
    {
        for (int p = 0; p < steps.kParts; ++p)
            kit::lanes::store (phases + width * p, steps.parts[p]);
        fillSubSamples<V> (directions, direction);
        vco1Phase = steps.last();
    }
    else
    {
        float stepped[kit::kSubSamples], signs[kit::kSubSamples];
        for (int j = 0; j < kit::kSubSamples; ++j)
        {
            float fraction = 0.0f;
            if (stepTriangleCore (phase, direction, increment, fraction))
            {
                syncEvent[j] = true;
                syncFraction[j] = fraction;
                restarted = true;
            }
            stepped[j] = phase;
            signs[j] = direction;
        }
        vco1Phase = phase;
        vco1Direction = direction;
        storeSubSamples<V> (phases, stepped);
        storeSubSamples<V> (directions, signs);
    }

    if (! rendered)
    {
        fillSubSamples<V> (out, 0.0f);
        return restarted;
    }

    alignas (32) float increments[kit::kSubSamples];
    fillSubSamples<V> (increments, increment);
    kit::oscillatorLanes<V> (base.vco1Wave, phases, increments, out);
    for (int j = 0; j < kit::kSubSamples; j += width)
        kit::lanes::store (out + j, kit::lanes::load<V> (out + j) * kit::lanes::load<V> (directions + j));
    return restarted;
}

template <typename V>
KIT_LANE_INLINE void KitVoice::renderVco2 (float f2, float baseFrequency2, float fm, float level2, const float* vco1, bool restarted,
                                           const bool* syncEvent, const float* syncFraction, float* out) noexcept
{
    constexpr int width = kit::lanes::widthOf<V>;
    const float top = highestFrequency;
    const bool sync = base.hardSync;
    const bool silent = level2 == 0.0f;

    // A silent VCO2 only keeps its phase, for the moment its level comes
    // up; without FM or a restart that is one step of eight increments.
    if (silent && fm == 0.0f && ! (sync && restarted))
    {
        const float increment = std::clamp (f2, -top, top) * oversampledPeriod;
        lastVco2Increment = increment;
        vco2Phase = kit::skipPhases (vco2Phase, increment);
        fillSubSamples<V> (out, 0.0f);
        return;
    }

    // The frequency of every sub-sample, through FM. Without FM the term
    // added to f2 is a zero, so every sub-sample has f2's increment.
    alignas (32) float modulatedIncrements[kit::kSubSamples];
    if (fm == 0.0f)
    {
        fillSubSamples<V> (modulatedIncrements, std::clamp (f2, -top, top) * oversampledPeriod);
    }
    else
    {
        const auto depth = kit::lanes::broadcast<V> (2.0f * fm * baseFrequency2);
        const auto highest = kit::lanes::broadcast<V> (top);
        for (int j = 0; j < kit::kSubSamples; j += width)
            kit::lanes::store (modulatedIncrements + j,
                               kit::lanes::clamp (f2 + depth * kit::lanes::load<V> (vco1 + j), -highest, highest) * oversampledPeriod);
    }

    // Phases first, then all shapes in one go.
    alignas (32) float phases[kit::kSubSamples];
    lastVco2Increment = modulatedIncrements[kit::kSubSamples - 1];

    if (! (sync && restarted))
    {
        const auto stepped = kit::advancePhases<V> (vco2Phase, modulatedIncrements);
        if (silent)
        {
            fillSubSamples<V> (out, 0.0f);
            return;
        }
        for (int p = 0; p < stepped.kParts; ++p)
            kit::lanes::store (phases + width * p, stepped.parts[p]);
        kit::oscillatorLanes<V> (base.vco2Wave, phases, modulatedIncrements, out);
        return;
    }

    // A hard-sync restart inside a sub-sample needs a second evaluation for
    // the part before the restart; those go in their own lanes.
    float phase = vco2Phase;
    float increments[kit::kSubSamples];
    float preSyncPhases[kit::kSubSamples] {}, preSyncIncrements[kit::kSubSamples] {};
    int preSyncLane[kit::kSubSamples];
    int preSyncCount = 0;

    for (int j = 0; j < kit::kSubSamples; ++j)
    {
        const float increment = modulatedIncrements[j];
        if (syncEvent[j])
        {
            const float fraction = syncFraction[j];
            preSyncPhases[preSyncCount] = wrapPhase (phase + increment * fraction);
            preSyncIncrements[preSyncCount] = increment * fraction;
            preSyncLane[preSyncCount++] = j;
            phase = wrapPhase ((1.0f - fraction) * increment);
            increments[j] = (1.0f - fraction) * increment;
        }
        else
        {
            phase = wrapPhase (phase + increment);
            increments[j] = increment;
        }
        phases[j] = phase;
    }
    vco2Phase = phase;

    if (silent)
    {
        fillSubSamples<V> (out, 0.0f);
        return;
    }

    kit::oscillatorLanes<V> (base.vco2Wave, phases, increments, out);

    if (preSyncCount > 0)
    {
        float preSync[kit::kSubSamples];
        kit::oscillatorLanes<V> (base.vco2Wave, preSyncPhases, preSyncIncrements, preSync);
        for (int e = 0; e < preSyncCount; ++e)
        {
            const int j = preSyncLane[e];
            const float fraction = syncFraction[j];
            out[j] = fraction * preSync[e] + (1.0f - fraction) * out[j];
        }
    }
}

template <typename V>
KIT_LANE_INLINE void KitVoice::renderOscillatorFrame (int index, float f1, float f2, float baseFrequency2, float fm, float level1, float level2,
                                                      kit::VoiceFrame& frame) noexcept
{
    constexpr int width = kit::lanes::widthOf<V>;
    const float increment1 = f1 * oversampledPeriod;
    const bool renderVco1 = fm != 0.0f || level1 != 0.0f;

    alignas (32) float vco1[kit::kSubSamples];
    alignas (32) float vco2[kit::kSubSamples];
    bool syncEvent[kit::kSubSamples] {};
    float syncFraction[kit::kSubSamples] {};
    bool restarted = false;

    if (base.vco1Wave == kit::kWaveMetal)
    {
        // Metal partials never produce a sync event.
        if (renderVco1)
        {
            kit::metalLanes<V> (metalPhases, increment1, vco1);
        }
        else
        {
            kit::advanceMetalPhases (metalPhases, increment1);
            fillSubSamples<V> (vco1, 0.0f);
        }
    }
    else
    {
        restarted = renderVco1Core<V> (increment1, renderVco1, vco1, syncEvent, syncFraction);
    }

    renderVco2<V> (f2, baseFrequency2, fm, level2, vco1, restarted, syncEvent, syncFraction, vco2);

    kit::SubSampleFrame<V> mixed;
    for (int p = 0; p < mixed.kParts; ++p)
        mixed.parts[p] = level1 * kit::lanes::load<V> (vco1 + width * p) + level2 * kit::lanes::load<V> (vco2 + width * p);
    mainHistory.write (index, mixed);

    if (tailRemaining > 0)
    {
        alignas (32) float tailSamples[kit::kSubSamples];
        for (int j = 0; j < kit::kSubSamples; ++j)
            tailSamples[j] = renderTailSample();
        kit::SubSampleFrame<V> tailFrame;
        for (int p = 0; p < tailFrame.kParts; ++p)
            tailFrame.parts[p] = kit::lanes::loadSingles<V> (tailSamples + width * p);
        frame.tail = tailHistory.push (tailFrame);

        const int remaining = tailRemaining--;
        const float x = 1.0f - static_cast<float> (remaining) / static_cast<float> (tailLength);
        frame.tailGain = (2.0f * x + 1.0f) * (1.0f - x) * (1.0f - x) * tailAmplitude;
    }

    lastVco1Increment = increment1;
    renderedVco1Wave = base.vco1Wave;
    renderedVco2Wave = base.vco2Wave;
    renderedVco1Level = level1;
    renderedVco2Level = level2;
}

// Flattened: the oscillators' parts are called from here on every sample,
// and their calls would cost a tenth of the voice.
template <typename V>
[[gnu::flatten]] float KitVoice::renderOscillators (float f1, float f2, float frequency2, float fm, float level1, float level2,
                                                   kit::VoiceFrame& frame) noexcept
{
    renderOscillatorFrame<V> (0, f1, f2, frequency2, fm, level1, level2, frame);
    float output;
    mainHistory.decimate<V> (1, &output);
    return output;
}

float KitVoice::renderTailSample() noexcept
{
    float vco1 = 0.0f;
    float vco2 = 0.0f;

    float unusedFraction = 0.0f;
    stepTriangleCore (tail.vco1Phase, tail.vco1Direction, tail.vco1Increment, unusedFraction);
    if (tail.vco1Level > 0.0f)
        vco1 = renderOscillatorSample (tail.vco1Wave, tail.vco1Phase, tail.vco1Increment) * tail.vco1Direction;

    tail.vco2Phase = wrapPhase (tail.vco2Phase + tail.vco2Increment);
    if (tail.vco2Level > 0.0f)
        vco2 = renderOscillatorSample (tail.vco2Wave, tail.vco2Phase, tail.vco2Increment);

    return tail.vco1Level * vco1 + tail.vco2Level * vco2;
}

float KitVoice::renderClick() noexcept
{
    if (! pulseActive)
        return 0.0f;

    if (effective.clickDecay != clickStepDecay)
    {
        clickStepDecay = effective.clickDecay;
        clickStep = static_cast<float> (1.0 / (std::max (static_cast<double> (clickStepDecay), 0.001) * sampleRate));
    }

    pulsePosition += clickStep;
    if (pulsePosition >= 1.0f)
    {
        pulsePosition = 1.0f;
        pulseActive = false;
    }

    if (effective.clickLevel <= 0.0f)
        return 0.0f;

    const float envelope = std::exp (-10.0f * pulsePosition);
    const float white = 2.0f * noiseRandom.nextFloat() - 1.0f;
    const float coefficient = std::clamp (static_cast<float> (juce::MathConstants<double>::twoPi * effective.clickTune / sampleRate), 0.0f, 0.99f);
    clickState += coefficient * (white - clickState);
    return 2.0f * clickState * effective.clickLevel * envelope * velocity * pulseAmplitude;
}

template <typename V>
KIT_LANE_INLINE void KitVoice::renderOscillatorRunOf (KitVoice* voices, kit::OscillatorSample* samples, int count) noexcept
{
    std::uint32_t running = 0;
    for (int k = 0; k < count; ++k)
        running |= samples[k].running;
    kit::lanes::forEachBit (running, [&] (size_t v)
    {
        auto& voice = voices[v];
        const std::uint32_t bit = 1u << v;
        // The frames of consecutive sounding samples are decimated together
        // once the voice stops sounding or the run ends.
        int first = 0, frames = 0;
        auto decimateFrames = [&]
        {
            alignas (16) float outputs[kit::OscHistory::kMaxRunFrames];
            voice.mainHistory.decimate<V> (frames, outputs);
            for (int i = 0; i < frames; ++i)
                samples[first + i].oscillators[v] = outputs[i];
            frames = 0;
        };
        for (int k = 0; k < count; ++k)
        {
            auto& s = samples[k];
            if ((s.sounding & bit) != 0)
            {
                if (frames == 0)
                    first = k;
                kit::VoiceFrame generated;
                voice.renderOscillatorFrame<V> (frames++, s.f1[v], s.f2[v], s.frequency2[v], s.fm[v], s.vco1Level[v], s.vco2Level[v], generated);
                s.tailInput[v] = generated.tail;
                s.tailGain[v] = generated.tailGain;
                if (generated.tailGain > 0.0f)
                    s.tails |= bit;
                continue;
            }
            if (frames > 0)
                decimateFrames();
            if ((s.running & bit) != 0)
                voice.silenceOscillators();
        }
        if (frames > 0)
            decimateFrames();
    });
}

template float KitVoice::renderOscillators<kit::lanes::Float4> (float, float, float, float, float, float, kit::VoiceFrame&) noexcept;

template <>
KIT_LANE_CLONES [[gnu::flatten]] void KitVoice::renderOscillatorRun<kit::lanes::Float4> (KitVoice* voices, kit::OscillatorSample* samples, int count) noexcept
{
    renderOscillatorRunOf<kit::lanes::Float4> (voices, samples, count);
}

#if KIT_WIDE_LANES
template <>
KIT_LANE_WIDE [[gnu::flatten]] void KitVoice::renderOscillatorRun<kit::lanes::Float8> (KitVoice* voices, kit::OscillatorSample* samples, int count) noexcept
{
    renderOscillatorRunOf<kit::lanes::Float8> (voices, samples, count);
}
#endif
