/*
 * Works out the coefficients of the two-pole state-variable sections, and clears or flushes the
 * eight lane states that process advances on every sample. prepare sets both coefficient sets
 * before zeroing the state, so it must run again whenever the sample rate changes. snapToZero can
 * run between samples without touching the coefficients.
 */
#include "GlueCrossovers.h"

#include <cmath>
#include <initializer_list>

namespace kit
{
namespace
{

using lanes::Float4;

Float4 snapped (Float4 v) noexcept
{
    const Float4 limit = lanes::broadcast (1.0e-8f);
    // Lanes beyond ±1e-8 are kept and the rest become 0, so 5e-9 becomes 0 and -2e-8 stays; a NaN
    // fails both tests and becomes 0 too.
    return lanes::select ((v < -limit) | (v > limit), v, lanes::broadcast (0.0f));
}

} // namespace

GlueCrossovers::Coefficients GlueCrossovers::coefficientsFor (float frequency, double sampleRate) noexcept
{
    Coefficients c;
    // The integrator gain of the trapezoidal section, tan(pi f / fs): 1660 Hz at 48000 Hz gives
    // tan(0.1087), about 0.109.
    c.g = static_cast<float> (std::tan (3.141592653589793 * frequency / sampleRate));
    c.r2 = static_cast<float> (std::sqrt (2.0));
    c.h = static_cast<float> (1.0 / (1.0 + c.r2 * c.g + c.g * c.g));
    return c;
}

void GlueCrossovers::prepare (double sampleRate) noexcept
{
    upper = coefficientsFor (kUpperFrequency, sampleRate);
    lower = coefficientsFor (kLowerFrequency, sampleRate);
    reset();
}

void GlueCrossovers::reset() noexcept
{
    for (auto* state : { &upperS1, &upperS2, &upperS3, &upperS4, &lowerS1, &lowerS2, &lowerS3, &lowerS4 })
        *state = lanes::broadcast (0.0f);
}

void GlueCrossovers::snapToZero() noexcept
{
    for (auto* state : { &upperS1, &upperS2, &upperS3, &upperS4, &lowerS1, &lowerS2, &lowerS3, &lowerS4 })
        *state = snapped (*state);
}

} // namespace kit
