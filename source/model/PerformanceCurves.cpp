#include "PerformanceCurves.h"

#include "EnginePatch.h"

#include <algorithm>
#include <cmath>

namespace kit
{
namespace
{

// A non-finite knob position is treated as the knob at rest (mid travel).
double usablePosition (double position)
{
    if (! std::isfinite (position))
        return 0.5;
    return std::clamp (position, 0.0, 1.0);
}

} // namespace

double tuneCurve (double position)
{
    return (usablePosition (position) - 0.5) * 2.0 * 12.0;
}

double decayCurve (double position)
{
    const double x = usablePosition (position);
    if (x < 0.5)
        return 0.25 * std::exp2 (4.0 * x);
    return std::exp2 (4.0 * (x - 0.5));
}

float tuneSemitones (float position)
{
    return static_cast<float> (tuneCurve (position));
}

float decayMultiplier (float position)
{
    return static_cast<float> (decayCurve (position));
}

} // namespace kit
