/*
 * Renders a voice's two oscillators at kSubSamples sub-samples per output sample, writes their
 * level-weighted mix into mainHistory and decimates that to one value per frame. VCO1 is either a
 * reflecting triangle core or metal partials. VCO2 is a wrapping phase that VCO1's top crossings
 * can restart when hard sync is on. renderOscillatorRun handles many voices: it packs each voice's
 * sounding and running bits, uses restVco2Lanes to advance silent unsynced VCO2 phases across
 * lanes, then renders each stretch of consecutive sounding samples of a voice in one
 * renderOscillatorFrames call. renderOscillators is the single-sample path. Phases and increments
 * live in voice members, so every run carries on from the previous one.
 */
#include "KitVoice.h"

#include "EnginePatch.h"
#include "LaneMath.h"
#include "PhaseLanes.h"

#include <algorithm>
#include <bit>

namespace
{

// Adds or subtracts whole cycles until the phase lies in 0..1.
float wrapPhase (float phase) noexcept
{
    // For example, 1.25 becomes 0.25 and -0.1 becomes 0.9.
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
    // Example: phase 0.9, increment 0.2, direction 1 gives next = 1.1. The fraction is 0.1 / 0.2 =
    // 0.5, the phase reflects to 0.9 and the direction becomes -1. A reflection at the bottom,
    // such as phase 0.1 going down by 0.2 to 0.1 going up, reports no sync event.
    const float next = phase + increment * direction;
    if (next >= 1.0f) [[unlikely]]
    {
        // The max keeps a zero step from dividing by zero, and the clamp keeps the fraction within
        // 0..1.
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
    // Both branches take kSubSamples as eight: two 4-wide stores or one 8-wide store.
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

// Frames of eight values, the same in every sub-sample.
template <typename V>
KIT_LANE_INLINE void fillSubSamples (float* destination, float value, int frames = 1) noexcept
{
    // Covers kSubSamples * frames floats in steps of the vector width.
    for (int j = 0; j < kit::kSubSamples * frames; j += kit::lanes::widthOf<V>)
        kit::lanes::store (destination + j, kit::lanes::broadcast<V> (value));
}

// The shapes of the frames marked in which: all of them in one call where
// every frame is marked, else frame by frame.
template <typename V>
KIT_LANE_INLINE void shapeFrames (int wave, const float* phases, const float* increments, float* out, const bool* which, int frames) noexcept
{
    // Shaping all frames in one call is the fast path. Unmarked frames are skipped and their
    // output is left as it was.
    if (std::all_of (which, which + frames, [] (bool marked) { return marked; }))
    {
        kit::oscillatorLanes<V> (wave, phases, increments, out, frames);
        return;
    }
    for (int i = 0; i < frames; ++i)
        if (which[i])
            kit::oscillatorLanes<V> (wave, phases + kit::kSubSamples * i, increments + kit::kSubSamples * i, out + kit::kSubSamples * i);
}

} // namespace

template <typename V>
KIT_LANE_INLINE void KitVoice::renderVco1Cores (const OscillatorRun& run, const float* increments, const bool* rendered, float* out,
                                                SyncEvents& sync) noexcept
{
    constexpr int width = kit::lanes::widthOf<V>;
    const int frames = run.frames;
    // The core runs on locals: the members would be reloaded after every
    // store to the output arrays, which might alias them.
    float phase = vco1Phase;
    float direction = vco1Direction;
    alignas (32) float phases[kRunSubSamples];
    alignas (32) float directions[kRunSubSamples];
    alignas (32) float frameIncrements[kRunSubSamples];
    const auto zero = kit::lanes::broadcast<V> (0.0f);
    const auto one = kit::lanes::broadcast<V> (1.0f);
    for (int i = 0; i < frames; ++i)
    {
        const float increment = increments[i];
        const int offset = kit::kSubSamples * i;
        // Only the sub-sample-by-sub-sample path below can set restarted, and only that path
        // writes event and fraction. renderVco2s reads those two arrays only for frames marked
        // restarted.
        sync.restarted[i] = false;
        // Between the ends the core moves by the same signed step each
        // sub-sample, so a frame that stays inside 0..1 is the start plus
        // whole steps; only a frame that reaches an end needs the
        // reflections, one sub-sample after the other.
        const auto steps = kit::stepsFrom<V> (phase, increment * direction);
        // Every sub-sample's stepped phase must lie in [0, 1) for the frame to take the vector
        // path.
        auto inside = (steps.parts[0] >= zero) & (steps.parts[0] < one);
        for (int p = 1; p < steps.kParts; ++p)
            inside &= (steps.parts[p] >= zero) & (steps.parts[p] < one);
        if (kit::lanes::all (inside))
        {
            for (int p = 0; p < steps.kParts; ++p)
                kit::lanes::store (phases + offset + width * p, steps.parts[p]);
            fillSubSamples<V> (directions + offset, direction);
            // The phase after the frame's last step carries on into the next frame.
            phase = kit::lastStepFrom (phase, increment * direction);
        }
        else
        {
            float stepped[kit::kSubSamples], signs[kit::kSubSamples];
            for (int j = 0; j < kit::kSubSamples; ++j)
            {
                float fraction = 0.0f;
                const bool top = stepTriangleCore (phase, direction, increment, fraction);
                sync.event[offset + j] = top;
                sync.fraction[offset + j] = fraction;
                sync.restarted[i] |= top;
                stepped[j] = phase;
                signs[j] = direction;
            }
            storeSubSamples<V> (phases + offset, stepped);
            storeSubSamples<V> (directions + offset, signs);
        }
        // The frame's increment is repeated for each sub-sample, because the wave shapes take one
        // increment per sub-sample.
        fillSubSamples<V> (frameIncrements + offset, increment);
    }
    vco1Phase = phase;
    vco1Direction = direction;

    shapeFrames<V> (base.vco1Wave, phases, frameIncrements, out, rendered, frames);
    for (int i = 0; i < frames; ++i)
    {
        float* frameOut = out + kit::kSubSamples * i;
        // Frames that are not heard still had their phase advanced above, so the core stays in
        // step, but their output is zeroed.
        if (! rendered[i])
        {
            fillSubSamples<V> (frameOut, 0.0f);
            continue;
        }
        // Multiplying by the direction flips the wave's sign on the downward half of the core,
        // which is the mirroring described above.
        for (int j = 0; j < kit::kSubSamples; j += width)
            kit::lanes::store (frameOut + j, kit::lanes::load<V> (frameOut + j) * kit::lanes::load<V> (directions + kit::kSubSamples * i + j));
    }
}

template <typename V>
KIT_LANE_INLINE void KitVoice::renderVco2s (const OscillatorRun& run, const float* vco1, const SyncEvents& sync, float* out) noexcept
{
    constexpr int width = kit::lanes::widthOf<V>;
    const int frames = run.frames;
    const float top = highestFrequency;
    const bool hardSync = base.hardSync;
    alignas (32) float phases[kRunSubSamples];
    alignas (32) float increments[kRunSubSamples];
    // The frames whose shapes are still to be worked out.
    bool shaped[kRunFrames];
    // The phase runs on a local, as VCO1's core does.
    float phase = vco2Phase;
    float lastIncrement = lastVco2Increment;

    for (int i = 0; i < frames; ++i)
    {
        const int offset = kit::kSubSamples * i;
        float* frameOut = out + offset;
        float* framePhases = phases + offset;
        float* modulatedIncrements = increments + offset;
        const float f2 = run.f2 (i);
        const float fm = run.fm (i);
        const bool silent = run.level2 (i) == 0.0f;
        // A restart happens only with hard sync on and VCO1 having reached its top somewhere in
        // this frame.
        const bool restart = hardSync && sync.restarted[i];
        shaped[i] = false;

        // A silent VCO2 only keeps its phase, for the moment its level
        // comes up; without FM or a restart that is one step of eight
        // increments.
        if (silent && fm == 0.0f && ! restart)
        {
            // The clamp limits the frequency to ±highestFrequency, and oversampledPeriod turns
            // hertz into cycles per sub-sample. skipPhases moves the phase on by all eight
            // increments at once.
            const float increment = std::clamp (f2, -top, top) * oversampledPeriod;
            lastIncrement = increment;
            phase = kit::skipPhases (phase, increment);
            fillSubSamples<V> (frameOut, 0.0f);
            continue;
        }

        // The frequency of every sub-sample, through FM. Without FM the
        // term added to f2 is a zero, so every sub-sample has f2's
        // increment.
        if (fm == 0.0f)
        {
            fillSubSamples<V> (modulatedIncrements, std::clamp (f2, -top, top) * oversampledPeriod);
        }
        else
        {
            // Example: fm 0.5, frequency2 100 and a VCO1 sub-sample of 1 add 2 * 0.5 * 100 * 1 =
            // 100 to f2. An f2 of 100 Hz therefore becomes 200 Hz before clamping.
            const auto depth = kit::lanes::broadcast<V> (2.0f * fm * run.frequency2 (i));
            const auto highest = kit::lanes::broadcast<V> (top);
            for (int j = 0; j < kit::kSubSamples; j += width)
                kit::lanes::store (modulatedIncrements + j,
                                   kit::lanes::clamp (f2 + depth * kit::lanes::load<V> (vco1 + offset + j), -highest, highest) * oversampledPeriod);
        }
        // The last sub-sample's increment is kept in lastVco2Increment for later calls.
        lastIncrement = modulatedIncrements[kit::kSubSamples - 1];

        if (! restart)
        {
            const auto stepped = kit::advancePhases<V> (phase, modulatedIncrements);
            // A silent VCO2 with FM still steps through the modulated increments, so its phase
            // matches what it would have been if heard.
            if (silent)
            {
                fillSubSamples<V> (frameOut, 0.0f);
                continue;
            }
            for (int p = 0; p < stepped.kParts; ++p)
                kit::lanes::store (framePhases + width * p, stepped.parts[p]);
            // The wave shape is left for the single shapeFrames call after the loop.
            shaped[i] = true;
            continue;
        }

        // A hard-sync restart inside a sub-sample needs a second evaluation
        // for the part before the restart; those go in their own lanes.
        alignas (32) float syncedIncrements[kit::kSubSamples];
        float preSyncPhases[kit::kSubSamples] {}, preSyncIncrements[kit::kSubSamples] {};
        int preSyncLane[kit::kSubSamples];
        int preSyncCount = 0;

        for (int j = 0; j < kit::kSubSamples; ++j)
        {
            const float increment = modulatedIncrements[j];
            if (sync.event[offset + j])
            {
                const float fraction = sync.fraction[offset + j];
                // The part of the step before VCO1's top is taken from the old phase. After the
                // restart the phase begins at zero and moves the remaining share of the step.
                // Example: phase 0.5, increment 0.04 and fraction 0.25 give a pre-restart phase of
                // 0.51, and the new phase is 0.03.
                preSyncPhases[preSyncCount] = wrapPhase (phase + increment * fraction);
                preSyncIncrements[preSyncCount] = increment * fraction;
                preSyncLane[preSyncCount++] = j;
                phase = wrapPhase ((1.0f - fraction) * increment);
                syncedIncrements[j] = (1.0f - fraction) * increment;
            }
            else
            {
                phase = wrapPhase (phase + increment);
                syncedIncrements[j] = increment;
            }
            framePhases[j] = phase;
        }

        if (silent)
        {
            fillSubSamples<V> (frameOut, 0.0f);
            continue;
        }

        kit::oscillatorLanes<V> (base.vco2Wave, framePhases, syncedIncrements, frameOut);

        if (preSyncCount > 0)
        {
            float preSync[kit::kSubSamples];
            kit::oscillatorLanes<V> (base.vco2Wave, preSyncPhases, preSyncIncrements, preSync);
            for (int e = 0; e < preSyncCount; ++e)
            {
                const int j = preSyncLane[e];
                const float fraction = sync.fraction[offset + j];
                // The sub-sample is blended by time share: with fraction 0.25, a quarter comes
                // from the old wave and three quarters from the restarted one.
                frameOut[j] = fraction * preSync[e] + (1.0f - fraction) * frameOut[j];
            }
        }
    }

    vco2Phase = phase;
    lastVco2Increment = lastIncrement;

    // Shapes only the frames marked in shaped. Restart frames were shaped in the loop, and silent
    // frames were already zeroed.
    shapeFrames<V> (base.vco2Wave, phases, increments, out, shaped, frames);
}

template <typename V>
KIT_LANE_INLINE void KitVoice::renderOscillatorFrames (const OscillatorRun& run, bool vco2Rested) noexcept
{
    constexpr int width = kit::lanes::widthOf<V>;
    const int frames = run.frames;

    alignas (32) float vco1[kRunSubSamples];
    alignas (32) float vco2[kRunSubSamples];
    float increments[kRunFrames];
    bool rendered[kRunFrames];
    for (int i = 0; i < frames; ++i)
    {
        // Each frame's VCO1 increment in cycles per sub-sample.
        increments[i] = run.f1 (i) * oversampledPeriod;
        rendered[i] = run.vco1Heard (i);
    }

    SyncEvents sync;
    // Metal partials keep their own phases in metalPhases, and frames that are not heard still
    // advance them.
    if (base.vco1Wave == kit::kWaveMetal)
    {
        // Metal partials never produce a sync event.
        for (int i = 0; i < frames; ++i)
        {
            sync.restarted[i] = false;
            if (rendered[i])
            {
                kit::metalLanes<V> (metalPhases, increments[i], vco1 + kit::kSubSamples * i);
            }
            else
            {
                kit::advanceMetalPhases (metalPhases, increments[i]);
                fillSubSamples<V> (vco1 + kit::kSubSamples * i, 0.0f);
            }
        }
    }
    else
    {
        renderVco1Cores<V> (run, increments, rendered, vco1, sync);
    }

    // Rested voices had their VCO2 phase advanced in restVco2Lanes, so here they only need
    // silence.
    if (vco2Rested)
        fillSubSamples<V> (vco2, 0.0f, frames);
    else
        renderVco2s<V> (run, vco1, sync, vco2);

    for (int i = 0; i < frames; ++i)
    {
        const float level1 = run.level1 (i);
        const float level2 = run.level2 (i);
        kit::SubSampleFrame<V> mixed;
        for (int p = 0; p < mixed.kParts; ++p)
        {
            const int j = kit::kSubSamples * i + width * p;
            mixed.parts[p] = level1 * kit::lanes::load<V> (vco1 + j) + level2 * kit::lanes::load<V> (vco2 + j);
        }
        mainHistory.write (i, mixed);
    }

    // The tail fades over tailLength frames with gain (2x + 1)(1 - x)^2 * tailAmplitude. x = 0
    // gives full gain, x = 0.5 gives half and x = 1 gives zero. remaining is the count before the
    // decrement.
    for (int i = 0; i < frames && tailRemaining > 0; ++i)
    {
        alignas (32) float tailSamples[kit::kSubSamples];
        for (int j = 0; j < kit::kSubSamples; ++j)
            tailSamples[j] = renderTailSample();
        kit::SubSampleFrame<V> tailFrame;
        for (int p = 0; p < tailFrame.kParts; ++p)
            tailFrame.parts[p] = kit::lanes::loadSingles<V> (tailSamples + width * p);
        const float input = tailHistory.push (tailFrame);

        const int remaining = tailRemaining--;
        const float x = 1.0f - static_cast<float> (remaining) / static_cast<float> (tailLength);
        run.setTail (i, input, (2.0f * x + 1.0f) * (1.0f - x) * (1.0f - x) * tailAmplitude);
    }

    // The last frame's increment, waves and levels are remembered in voice members after each run.
    lastVco1Increment = increments[frames - 1];
    renderedVco1Wave = base.vco1Wave;
    renderedVco2Wave = base.vco2Wave;
    renderedVco1Level = run.level1 (frames - 1);
    renderedVco2Level = run.level2 (frames - 1);
}

// Flattened: the oscillators' parts are called from here on every sample,
// and their calls would cost a tenth of the voice.
template <typename V>
[[gnu::flatten]] float KitVoice::renderOscillators (float f1, float f2, float frequency2, float fm, float level1, float level2,
                                                   kit::VoiceFrame& frame) noexcept
{
    kit::OscillatorSample sample;
    sample.f1[0] = f1;
    sample.f2[0] = f2;
    sample.frequency2[0] = frequency2;
    sample.fm[0] = fm;
    sample.vco1Level[0] = level1;
    sample.vco2Level[0] = level2;
    // VCO1 is rendered when either it is heard or it modulates VCO2 through FM.
    sample.vco1Heard = fm != 0.0f || level1 != 0.0f ? 1u : 0u;
    sample.tails = 0;
    // A run of one frame, using lane 0 of the sample.
    renderOscillatorFrames<V> ({ &sample, 1, 0 }, false);
    // The frame takes tail values only when the run reported one.
    if (sample.tails != 0)
    {
        frame.tail = sample.tailInput[0];
        frame.tailGain = sample.tailGain[0];
    }
    float output;
    mainHistory.decimate<V> (1, &output);
    return output;
}

float KitVoice::renderTailSample() noexcept
{
    float vco1 = 0.0f;
    float vco2 = 0.0f;

    float unusedFraction = 0.0f;
    // The triangle core is stepped even at zero level so its phase keeps moving. The tail's VCO2
    // is not synced, so the fraction is discarded.
    stepTriangleCore (tail.vco1Phase, tail.vco1Direction, tail.vco1Increment, unusedFraction);
    if (tail.vco1Level > 0.0f)
        vco1 = renderOscillatorSample (tail.vco1Wave, tail.vco1Phase, tail.vco1Increment) * tail.vco1Direction;

    tail.vco2Phase = wrapPhase (tail.vco2Phase + tail.vco2Increment);
    if (tail.vco2Level > 0.0f)
        vco2 = renderOscillatorSample (tail.vco2Wave, tail.vco2Phase, tail.vco2Increment);

    return tail.vco1Level * vco1 + tail.vco2Level * vco2;
}

float KitVoice::renderPulse (float white) noexcept
{
    // The step is recomputed only when the decay changes, as 1 / (decay * sampleRate), with the
    // decay held at no less than 0.001. A 0.01 s decay at 48000 Hz gives 1/480, so the pulse lasts
    // 480 samples.
    if (effective.clickDecay != clickStepDecay)
    {
        clickStepDecay = effective.clickDecay;
        clickStep = static_cast<float> (1.0 / (std::max (static_cast<double> (clickStepDecay), 0.001) * sampleRate));
    }

    // The position advances even at zero click level, so the pulse ends on time whatever the
    // level.
    pulsePosition += clickStep;
    if (pulsePosition >= 1.0f)
    {
        pulsePosition = 1.0f;
        pulseActive = false;
    }

    if (effective.clickLevel <= 0.0f)
        return 0.0f;

    const float envelope = std::exp (-10.0f * pulsePosition);
    // A one-pole lowpass on white noise with coefficient 2π·clickTune/sampleRate, capped at 0.99.
    // For example, 1000 Hz at 48000 Hz gives about 0.131.
    const float coefficient = std::clamp (static_cast<float> (juce::MathConstants<double>::twoPi * effective.clickTune / sampleRate), 0.0f, 0.99f);
    clickState += coefficient * (white - clickState);
    return 2.0f * clickState * effective.clickLevel * envelope * velocity * pulseAmplitude;
}

template <typename V>
KIT_LANE_INLINE std::uint32_t KitVoice::restVco2Lanes (KitVoice* voices, const kit::OscillatorSample* samples, int count,
                                                       std::uint32_t running) noexcept
{
    constexpr int lanes = kit::OscillatorSample::kLanes;
    std::uint32_t resting = 0;
    // The candidates are running voices without hard sync, because a sync restart needs VCO2
    // rendered.
    kit::lanes::forEachBit (running, [&] (size_t v)
    {
        if (! voices[v].base.hardSync)
            resting |= 1u << v;
    });
    const V zero = kit::lanes::broadcast<V> (0.0f);
    for (int k = 0; k < count; ++k)
        for (int o = 0; o < lanes; o += kit::lanes::widthOf<V>)
        {
            // A voice stays resting only if, in every sample that sounds it, both its VCO2 level
            // and its FM are zero.
            const auto heard = (kit::lanes::load<V> (samples[k].vco2Level + o) != zero) | (kit::lanes::load<V> (samples[k].fm + o) != zero);
            resting &= ~(kit::lanes::bitsOfMask (heard, o) & samples[k].sounding);
        }
    if (resting == 0)
        return 0;

    alignas (32) float phases[lanes], increments[lanes], tops[lanes], periods[lanes];
    // All lanes are gathered, so whole vectors can load them, but only resting voices are written
    // back.
    for (int v = 0; v < lanes; ++v)
    {
        phases[v] = voices[v].vco2Phase;
        increments[v] = voices[v].lastVco2Increment;
        tops[v] = voices[v].highestFrequency;
        periods[v] = voices[v].oversampledPeriod;
    }
    for (int o = 0; o < lanes; o += kit::lanes::widthOf<V>)
    {
        V phase = kit::lanes::load<V> (phases + o);
        V increment = kit::lanes::load<V> (increments + o);
        const V top = kit::lanes::load<V> (tops + o);
        const V period = kit::lanes::load<V> (periods + o);
        for (int k = 0; k < count; ++k)
        {
            // For each sample that sounds a resting voice, the increment is replaced and the phase
            // is skipped by eight steps. Other lanes and samples keep their values.
            const auto on = kit::lanes::maskOfBits<V> (resting & samples[k].sounding, o);
            const V stepped = kit::lanes::clamp (kit::lanes::load<V> (samples[k].f2 + o), -top, top) * period;
            increment = kit::lanes::select (on, stepped, increment);
            phase = kit::lanes::select (on, kit::skipPhases (phase, stepped), phase);
        }
        kit::lanes::store (phases + o, phase);
        kit::lanes::store (increments + o, increment);
    }
    kit::lanes::forEachBit (resting, [&] (size_t v)
    {
        voices[v].vco2Phase = phases[v];
        voices[v].lastVco2Increment = increments[v];
    });
    return resting;
}

template <typename V>
KIT_LANE_INLINE void KitVoice::renderOscillatorRunOf (KitVoice* voices, kit::OscillatorSample* samples, int count) noexcept
{
    // Each voice's samples of the run as bits (sample k in bit k): those
    // that sound it, and those that run it.
    constexpr int lanes = kit::OscillatorSample::kLanes;
    alignas (32) std::int32_t soundingSamples[lanes], runningSamples[lanes];
    for (int o = 0; o < lanes; o += kit::lanes::widthOf<V>)
    {
        kit::lanes::MaskOf<V> sounds {}, runs {};
        for (int k = 0; k < count; ++k)
        {
            sounds |= kit::lanes::maskOfBits<V> (samples[k].sounding, o) & (1 << k);
            runs |= kit::lanes::maskOfBits<V> (samples[k].running, o) & (1 << k);
        }
        kit::lanes::storeMask (soundingSamples + o, sounds);
        kit::lanes::storeMask (runningSamples + o, runs);
    }

    std::uint32_t running = 0;
    for (int k = 0; k < count; ++k)
        running |= samples[k].running;
    // Runs before any rendering, so renderOscillatorFrames can be told which voices skip VCO2.
    const std::uint32_t rested = restVco2Lanes<V> (voices, samples, count, running);
    kit::lanes::forEachBit (running, [&] (size_t v)
    {
        auto& voice = voices[v];
        const auto sounds = static_cast<std::uint32_t> (soundingSamples[v]);
        const auto runs = static_cast<std::uint32_t> (runningSamples[v]);
        // The frames of consecutive sounding samples are rendered together;
        // a sample that runs the voice without sounding it between them
        // clears its oscillators.
        for (int k = 0; k < count;)
        {
            // Example: sounding bits 0b0111 from k = 0 give a run of three frames.
            const std::uint32_t ahead = sounds >> k;
            if ((ahead & 1u) != 0)
            {
                const int frames = std::countr_one (ahead);
                voice.renderOscillatorFrames<V> ({ samples + k, frames, static_cast<int> (v) }, (rested & (1u << v)) != 0);
                alignas (16) float outputs[kRunFrames];
                voice.mainHistory.decimate<V> (frames, outputs);
                for (int i = 0; i < frames; ++i)
                    samples[k + i].oscillators[v] = outputs[i];
                k += frames;
                continue;
            }
            // Example: sounds 0b1001 at k = 1 give ahead = 0b100, so next = 3. The voice's running
            // bits for samples 1 and 2 then decide whether to silence it.
            const int next = ahead != 0 ? k + std::countr_zero (ahead) : count;
            if (((runs >> k) & ((1u << (next - k)) - 1u)) != 0)
                voice.silenceOscillators();
            k = next;
        }
    });
}

// Single-sample path instantiated for 4-wide lanes, as used by processFrame.
template float KitVoice::renderOscillators<kit::lanes::Float4> (float, float, float, float, float, float, kit::VoiceFrame&) noexcept;

template <>
KIT_LANE_CLONES [[gnu::flatten]] void KitVoice::renderOscillatorRun<kit::lanes::Float4> (KitVoice* voices, kit::OscillatorSample* samples, int count) noexcept
{
    // Forwards to the shared body at 4-wide lanes.
    renderOscillatorRunOf<kit::lanes::Float4> (voices, samples, count);
}

#if KIT_WIDE_LANES
template <>
KIT_LANE_WIDE [[gnu::flatten]] void KitVoice::renderOscillatorRun<kit::lanes::Float8> (KitVoice* voices, kit::OscillatorSample* samples, int count) noexcept
{
    // The same body at 8-wide lanes, built only when KIT_WIDE_LANES is set.
    renderOscillatorRunOf<kit::lanes::Float8> (voices, samples, count);
}
#endif
