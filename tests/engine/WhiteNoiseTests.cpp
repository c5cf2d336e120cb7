#include "WhiteNoise.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <bit>

// The voices' noise must stay the framework generator's sequence: a change
// there would change every noisy sound of every saved session.
TEST (WhiteNoise, DrawsTheFrameworkGeneratorsSequenceBitForBit)
{
    // 0x6e9735062aa9 steps to a state whose top 32 bits round up to 1.0f,
    // the one value the framework moves down to just under 1.
    for (const juce::int64 seed : { juce::int64 { 0 }, juce::int64 { 1 }, juce::int64 { -1 }, juce::int64 { 0x6e9735062aa9 },
                                    juce::int64 { 0x7fffffffffffffff }, juce::int64 { 0x4d4f4f47 } })
    {
        SCOPED_TRACE (seed);
        juce::Random framework (seed);
        kit::WhiteNoise noise (seed);
        for (int i = 0; i < 200000; ++i)
        {
            const float expected = 2.0f * framework.nextFloat() - 1.0f;
            const float drawn = noise.next();
            ASSERT_EQ (std::bit_cast<std::uint32_t> (drawn), std::bit_cast<std::uint32_t> (expected)) << "draw " << i;
            ASSERT_GE (drawn, -1.0f);
            ASSERT_LT (drawn, 1.0f);
        }
    }
}
