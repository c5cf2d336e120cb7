#pragma once

#include <algorithm>
#include <cmath>

namespace kit
{

// The value clamped to low..high; a NaN is not a value, so it yields the
// value already stored. Infinities clamp to the nearer bound.
inline float clampOrKeep (float value, float low, float high, float stored)
{
    return std::isnan (value) ? stored : std::clamp (value, low, high);
}

} // namespace kit
