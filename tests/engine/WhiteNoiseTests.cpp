#include "NoiseLanes.h"
#include "WhiteNoise.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <bit>
#include <vector>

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

// The bank draws its voices' noise eight at a time: each lane must give
// what its own generator gives, draw only when asked, and keep its place
// when not, including the draw that rounds up to 1.
TEST (WhiteNoise, LanesDrawWhatEachGeneratorDraws)
{
    constexpr std::int64_t seeds[kit::NoiseLanes::kLanes] = { 0, 1, -1, 0x6e9735062aa9, 0x7fffffffffffffff, 0x4d4f4f47, 12345, 0x6e9735062aa9 };
    kit::NoiseLanes lanes;
    std::vector<kit::WhiteNoise> generators;
    for (int l = 0; l < kit::NoiseLanes::kLanes; ++l)
    {
        generators.emplace_back (seeds[l]);
        lanes.load (generators.back(), l);
    }
    juce::Random pattern (7);
    for (int i = 0; i < 50000; ++i)
    {
        // Every lane draws on the first step, where two lanes round up to 1.
        const auto which = i == 0 ? 0xffu : static_cast<std::uint32_t> (pattern.nextInt (256));
        float drawn[kit::NoiseLanes::kLanes];
        lanes.draw (which, drawn);
        for (int l = 0; l < kit::NoiseLanes::kLanes; ++l)
        {
            const float expected = ((which >> l) & 1u) != 0 ? generators[static_cast<size_t> (l)].next() : 0.0f;
            ASSERT_EQ (std::bit_cast<std::uint32_t> (drawn[l]), std::bit_cast<std::uint32_t> (expected)) << "step " << i << " lane " << l;
        }
    }
    // One lane drawn alone, then every state handed back.
    for (int l = 0; l < kit::NoiseLanes::kLanes; ++l)
        ASSERT_EQ (lanes.next (static_cast<size_t> (l)), generators[static_cast<size_t> (l)].next());
    for (int l = 0; l < kit::NoiseLanes::kLanes; ++l)
    {
        kit::WhiteNoise handedBack (0);
        lanes.store (handedBack, l);
        EXPECT_EQ (handedBack.next(), generators[static_cast<size_t> (l)].next()) << l;
    }
}
