/*
 * Keeps the per-sample decay coefficient matched to the sample rate and the decay time.
 */
#include "DecayEnvelope.h"

#include <cmath>

namespace kit
{

void DecayEnvelope::setSampleRate (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    setSeconds (seconds);
}

void DecayEnvelope::recompute (float newSeconds) noexcept
{
    seconds = newSeconds;
    coefficientSampleRate = sampleRate;
    // After s seconds the level has fallen to 1/e; a zero time or rate gives 0, which empties the
    // level on the next step.
    coefficient = (seconds > 0.0f && sampleRate > 0.0)
                      ? static_cast<float> (std::exp (-1.0 / (static_cast<double> (seconds) * sampleRate)))
                      : 0.0f;
}

} // namespace kit
