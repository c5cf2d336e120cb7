/*
 * Runs the master output chain: a two-stage glue compressor over the whole block, then an optional
 * tanh drive, then output gain. Glue, drive gain, drive normalisation and output gain each follow
 * a ramp that prepare sizes and snaps and setTargets moves. processBlock works in chunks of
 * kChunk, drawing one ramp value per sample before applying it, and the two channels share those
 * values. processSilence lets a silent block skip all work once both compressor stages report
 * settled, advancing the ramps by the block length so they stay in step.
 */
#include "MasterBus.h"

#include "LaneMath.h"

#include <algorithm>
#include <cmath>

namespace kit
{

float TwoStageGlueCompressor::stageAAmount (float glue) noexcept
{
    // Glue 30 gives 60; glue 50 or more gives the full 100.
    return std::clamp (2.0f * glue, 0.0f, 100.0f);
}

float TwoStageGlueCompressor::stageBAmount (float glue) noexcept
{
    // Stage B stays at 0 up to glue 50, then rises twice as fast: glue 75 gives 50; with glue
    // capped at 100 it reaches at most 100.
    return std::clamp (2.0f * (std::min (glue, 100.0f) - 50.0f), 0.0f, 150.0f);
}

void TwoStageGlueCompressor::prepare (double sampleRate, float glue)
{
    // A rate of 1 or below falls back to 44100.
    const double sr = sampleRate > 1.0 ? sampleRate : 44100.0;
    const float g = std::clamp (glue, 0.0f, 100.0f);
    a.prepare (sr, stageAAmount (g));
    b.prepare (sr, stageBAmount (g));
    // The glue ramp lasts 25 ms: 1200 steps at 48000 Hz.
    glueRamp.reset (static_cast<int> (std::floor (0.025 * sr)));
    glueRamp.setCurrentAndTargetValue (g);
}

void TwoStageGlueCompressor::reset (float glue)
{
    const float g = std::clamp (glue, 0.0f, 100.0f);
    glueRamp.setCurrentAndTargetValue (g);
    // Stage state is cleared first, then both amounts are set from the snapped glue.
    a.resetState();
    b.resetState();
    a.setAmount (stageAAmount (g));
    b.setAmount (stageBAmount (g));
}

void TwoStageGlueCompressor::setGlueTarget (float glue)
{
    glueRamp.setTargetValue (std::clamp (glue, 0.0f, 100.0f));
}

void TwoStageGlueCompressor::processBlock (float* left, float* right, int samples) noexcept
{
    // Stage B works on stage A's output, so A runs over a stretch first;
    // the glue ramp gives both their amount for every sample of it.
    for (int start = 0; start < samples; start += kChunk)
    {
        const int count = std::min (kChunk, samples - start);
        // count never exceeds kChunk, so these arrays hold one chunk's amounts.
        float amountsA[kChunk], amountsB[kChunk];
        for (int i = 0; i < count; ++i)
        {
            const float g = glueRamp.getNextValue();
            amountsA[i] = stageAAmount (g);
            amountsB[i] = stageBAmount (g);
        }
        float* l = left + start;
        // right may be null for a single channel, and both stages are handed null then.
        float* r = right != nullptr ? right + start : nullptr;
        a.processBlock (l, r, count, amountsA);
        // Both stages work in place over the same stretch, B on what A just wrote.
        b.processBlock (l, r, count, amountsB);
    }
}

void TwoStageGlueCompressor::snapToZero() noexcept
{
    a.snapToZero();
    b.snapToZero();
}

bool TwoStageGlueCompressor::processSilence (int samples) noexcept
{
    // Nothing advances when either stage is unsettled; the caller must then process the block
    // normally.
    if (! a.isSettled() || ! b.isSettled())
        return false;
    // The ramp is skipped ahead so the amounts match where it would have been after these samples.
    glueRamp.skip (samples);
    const float g = glueRamp.getCurrentValue();
    a.setAmount (stageAAmount (g));
    b.setAmount (stageBAmount (g));
    a.decaySilence (samples);
    b.decaySilence (samples);
    return true;
}

bool MasterBus::processSilence (int samples) noexcept
{
    // Silence stays silence through drive and output gain; only the ramps move on.
    if (! compressor.processSilence (samples))
        return false;
    driveGain.skip (samples);
    driveNormalisation.skip (samples);
    outputGain.skip (samples);
    return true;
}

float MasterBus::driveNormalisationFor (float drive) noexcept
{
    // Drive 0.1 gives 1 / tanh (1.7), about 1.069; at 0.01 or below no normalisation is applied.
    return drive > 0.01f ? 1.0f / std::tanh (1.0f + 7.0f * drive) : 1.0f;
}

void MasterBus::prepare (double sampleRate, const Knobs& knobs)
{
    compressor.prepare (sampleRate, knobs.glue);
    // Drive and output ramps last 10 ms; a negative result is held at 0 below.
    const int steps = static_cast<int> (std::floor (0.01 * sampleRate));
    for (auto* ramp : { &driveGain, &driveNormalisation, &outputGain })
        ramp->reset (std::max (steps, 0));
    driveGain.setCurrentAndTargetValue (driveGainFor (knobs.drive));
    driveNormalisation.setCurrentAndTargetValue (driveNormalisationFor (knobs.drive));
    outputGain.setCurrentAndTargetValue (knobs.outputGain);
    // Uses the same 0.01 threshold as driveNormalisationFor.
    driveEngaged = knobs.drive > 0.01f;
}

void MasterBus::resetGlue (float glue)
{
    compressor.reset (glue);
}

void MasterBus::setTargets (const Knobs& knobs)
{
    compressor.setGlueTarget (knobs.glue);
    driveGain.setTargetValue (driveGainFor (knobs.drive));
    driveNormalisation.setTargetValue (driveNormalisationFor (knobs.drive));
    outputGain.setTargetValue (knobs.outputGain);
    // driveEngaged switches at once, while drive gain and normalisation ramp.
    driveEngaged = knobs.drive > 0.01f;
}

void MasterBus::processBlock (float* left, float* right, int samples) noexcept
{
    compressor.processBlock (left, right, samples);
    for (int start = 0; start < samples; start += kChunk)
    {
        const int count = std::min (kChunk, samples - start);
        // Seven zeroed floats of padding let a full vector load of gains and normalisations at a
        // partial last group stay inside the arrays.
        alignas (32) float gains[kChunk + 7] {}, normalisations[kChunk + 7] {}, outputs[kChunk];
        for (int i = 0; i < count; ++i)
        {
            gains[i] = driveGain.getNextValue();
            normalisations[i] = driveNormalisation.getNextValue();
            outputs[i] = outputGain.getNextValue();
        }
        // The ramps advanced once per sample above, so both channels get the same per-sample
        // values.
        for (float* channel : { left, right })
        {
            if (channel == nullptr)
                continue;
            float* x = channel + start;
            if (driveEngaged)
            {
#if KIT_WIDE_LANES
                if (wideLanes)
                    driveSamples<lanes::Float8> (x, count, gains, normalisations);
                else
#endif
                    driveSamples<lanes::Float4> (x, count, gains, normalisations);
            }
            // Output gain applies whether or not drive is engaged.
            for (int i = 0; i < count; ++i)
                x[i] *= outputs[i];
        }
    }
}

namespace
{

// Several samples through one lane tanh (a few ulps from the library's); a
// last partial vector is padded.
template <typename V>
KIT_LANE_INLINE void driveLanes (float* x, int count, const float* gains, const float* normalisations) noexcept
{
    constexpr int width = lanes::widthOf<V>;
    // A full vector is driven in place; a shorter tail takes the padded path below.
    for (int i = 0; i < count; i += width)
    {
        if (i + width <= count)
        {
            lanes::store (x + i, lanes::tanh (lanes::load<V> (gains + i) * lanes::load<V> (x + i)) * lanes::load<V> (normalisations + i));
            continue;
        }
        // The tail is copied into a zeroed group so loads and stores never touch x past count;
        // only n values are copied back.
        alignas (32) float group[width] {};
        const int n = count - i;
        std::copy_n (x + i, n, group);
        lanes::store (group, lanes::tanh (lanes::load<V> (gains + i) * lanes::load<V> (group)) * lanes::load<V> (normalisations + i));
        std::copy_n (group, n, x + i);
    }
}

} // namespace

// Forwards to the inline lane routine under the clone attribute; the Float8 version exists only
// with KIT_WIDE_LANES.
template <>
KIT_LANE_CLONES void MasterBus::driveSamples<lanes::Float4> (float* x, int count, const float* gains, const float* normalisations) noexcept
{
    driveLanes<lanes::Float4> (x, count, gains, normalisations);
}

#if KIT_WIDE_LANES
template <>
KIT_LANE_WIDE void MasterBus::driveSamples<lanes::Float8> (float* x, int count, const float* gains, const float* normalisations) noexcept
{
    driveLanes<lanes::Float8> (x, count, gains, normalisations);
}
#endif

} // namespace kit
