#pragma once

namespace kit
{

// An exponential decay that multiplies its level by a fixed coefficient each
// sample. The coefficient costs one exp, so it is recomputed only when the
// decay time or the sample rate actually changes; the LFO rewrites decay times
// on every sample and must not pay for that.
struct DecayEnvelope
{
    double sampleRate = 44100.0;
    float seconds = 0.0f;
    float coefficient = 0.0f;
    double coefficientSampleRate = -1.0;
    float level = 0.0f;

    void setSampleRate (double newSampleRate) noexcept;
    // Inline, so the common call with an unchanged time costs a comparison.
    void setSeconds (float newSeconds) noexcept
    {
        if (newSeconds != seconds || sampleRate != coefficientSampleRate)
            recompute (newSeconds);
    }

    void recompute (float newSeconds) noexcept;

    float step() noexcept
    {
        level *= coefficient;
        return level;
    }
};

} // namespace kit
