#pragma once

#include "SimdLanes.h"
#include "WhiteNoise.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace kit
{

// Eight WhiteNoise generators side by side, drawing the same values: the
// bank's voices draw their noise together instead of one after the other.
struct NoiseLanes
{
    static constexpr int kLanes = 8;

    alignas (32) std::uint64_t state[kLanes] {};

    void load (const WhiteNoise& noise, int lane) noexcept { state[lane] = noise.state; }
    void store (WhiteNoise& noise, int lane) const noexcept { noise.state = state[lane]; }

    // The next value of one lane's generator.
    float next (size_t lane) noexcept { return WhiteNoise::draw (state[lane]); }

    // The next value of each generator whose bit is set in which, into
    // out (0 in the other lanes, whose generators stay where they are).
    KIT_LANE_INLINE void draw (std::uint32_t which, float* out) noexcept
    {
        using Words = std::uint64_t __attribute__ ((vector_size (32)));
        using WordMask = std::int64_t __attribute__ ((vector_size (32)));
        using Bits = std::int32_t __attribute__ ((vector_size (16)));
        for (int g = 0; g < kLanes; g += 4)
        {
            Words s;
            std::memcpy (&s, state + g, sizeof (s));
            // WhiteNoise::draw's step. The multiplier comes from memory: as
            // a constant the compiler builds the product from a long run of
            // shifts and additions instead of multiplications.
            const Words next = (s * multiplier + WhiteNoise::kIncrement) & WhiteNoise::kStateMask;
            const auto bits = static_cast<std::int64_t> (which >> g);
            const WordMask drawn = (WordMask { bits, bits, bits, bits } & WordMask { 1, 2, 4, 8 }) != 0;
            s = (next & reinterpret_cast<Words> (drawn)) | (s & ~reinterpret_cast<Words> (drawn));
            std::memcpy (state + g, &s, sizeof (s));

            // The top 32 bits as a float, rounded once as the conversion of
            // an unsigned number rounds it: both 16-bit halves convert
            // exactly, and so does scaling the upper one, which leaves the
            // sum as the only rounding.
            const auto top = __builtin_convertvector (next >> 16, Bits);
            const auto upper = __builtin_convertvector ((top >> 16) & 0xffff, lanes::Float4);
            const auto lower = __builtin_convertvector (top & 0xffff, lanes::Float4);
            const lanes::Float4 x = (upper * 65536.0f + lower) * 0x1p-32f;
            const lanes::Float4 below = lanes::select (x == 1.0f, lanes::broadcast (1.0f - std::numeric_limits<float>::epsilon()), x);
            const lanes::Float4 white = 2.0f * below - 1.0f;
            lanes::store (out + g, lanes::select (lanes::maskOfBits (which, g), white, lanes::broadcast (0.0f)));
        }
    }

private:
    using Multiplier = std::uint64_t __attribute__ ((vector_size (32)));
    Multiplier multiplier { WhiteNoise::kMultiplier, WhiteNoise::kMultiplier, WhiteNoise::kMultiplier, WhiteNoise::kMultiplier };
};

} // namespace kit
