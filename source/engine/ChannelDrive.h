#pragma once

#include "FastMath.h"

#include <cmath>

namespace kit
{

// 1 / tanh (amount), kept with the amount it was computed for: drives move
// only on ramps and LFO changes, so the library tanh runs rarely.
inline float driveNormalisation (float amount, float& normalisedFor, float& normalisation) noexcept
{
    if (amount != normalisedFor)
    {
        normalisedFor = amount;
        normalisation = 1.0f / std::tanh (amount);
    }
    return normalisation;
}

// tanh (d x) / tanh (d): unity gain at full scale, softer the harder it is
// driven. Below 1.01 the curve is left out and the stage is a plain gain.
inline float drive (float x, float amount, float& normalisedFor, float& normalisation) noexcept
{
    if (amount <= 1.01f)
        return amount * x;
    return fastTanh (amount * x) * driveNormalisation (amount, normalisedFor, normalisation);
}

} // namespace kit
