#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kit
{

// 2^x to within a few float ulps, without a library call: the nearest whole
// power goes straight into the exponent bits and a Taylor polynomial of
// degree 7 covers the remaining -0.5..0.5 (truncation error below 1e-8). The
// polynomial is split into independent pairs (Estrin's scheme), which halves
// the length of its dependency chain compared with Horner's.
// Inputs are limited to -126..126, the normal float range.
inline float fastExp2 (float x) noexcept
{
    x = x > -126.0f ? (x < 126.0f ? x : 126.0f) : -126.0f;
    const int whole = static_cast<int> (x + (x >= 0.0f ? 0.5f : -0.5f));
    const float f = x - static_cast<float> (whole);
    const float f2 = f * f;
    const float f4 = f2 * f2;
    const float low = (1.0f + 0.693147180559945f * f) + f2 * (0.240226506959101f + 0.0555041086648216f * f);
    const float high = (0.00961812910762848f + 0.00133335581464284f * f) + f2 * (0.000154035303933816f + 0.0000152527338040598f * f);
    const float poly = low + f4 * high;
    const auto bits = static_cast<std::uint32_t> (whole + 127) << 23;
    float scale;
    std::memcpy (&scale, &bits, sizeof (scale));
    return poly * scale;
}

// tanh to within a few float ulps: an odd Taylor polynomial near 0 (where
// the exponential form would cancel) and 1 - 2 / (e^2|x| + 1) beyond.
inline float fastTanh (float x) noexcept
{
    const float a = std::abs (x);
    if (a < 0.25f)
    {
        const float x2 = x * x;
        return x * (1.0f + x2 * (-0.333333333333333f + x2 * (0.133333333333333f + x2 * (-0.0539682539682540f + x2 * (0.0218694885361552f + x2 * (-0.00886323552990220f + x2 * 0.00359212803657248f))))));
    }
    if (a >= 9.0f)
        return std::copysign (1.0f, x);
    const float e = fastExp2 (2.885390081777927f * a);
    return std::copysign (1.0f - 2.0f / (e + 1.0f), x);
}

} // namespace kit
