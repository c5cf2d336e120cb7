#pragma once

#include <cstdint>
#include <limits>

namespace kit
{

// White noise from -1 to 1: 2 x - 1 for each x that juce::Random with the
// same seed gives from nextFloat, drawn inline. Every sounding voice draws
// on every sample, and a call into the framework's out-of-line generator
// cost more than the draw itself.
class WhiteNoise
{
public:
    explicit constexpr WhiteNoise (std::int64_t seed) noexcept : state (static_cast<std::uint64_t> (seed)) {}

    float next() noexcept { return draw (state); }

    // The framework's 48-bit linear congruential step.
    static constexpr std::uint64_t kMultiplier = 0x5deece66dULL;
    static constexpr std::uint64_t kIncrement = 11;
    static constexpr std::uint64_t kStateMask = 0xffffffffffffULL;

    // One step of a generator's state, and the value of its top 32 bits.
    static float draw (std::uint64_t& state) noexcept
    {
        state = (state * kMultiplier + kIncrement) & kStateMask;
        const auto bits = static_cast<std::uint32_t> (state >> 16);
        // Scaling by 2^-32 is exact, so it rounds as the division by 2^32 does.
        const float x = static_cast<float> (bits) * 0x1p-32f;
        return 2.0f * (x == 1.0f ? 1.0f - std::numeric_limits<float>::epsilon() : x) - 1.0f;
    }

private:
    // The bank's voices draw side by side from this state.
    friend struct NoiseLanes;
    std::uint64_t state;
};

} // namespace kit
