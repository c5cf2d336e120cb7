#include "VoiceMix.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

// The bank's run mixed into the main bus: every run length (the vector
// part and the samples left over), with voices left out for their direct
// outputs and voices that do not run at some samples (+0 there), must give
// the sums of the voices one after the other, bit for bit.
TEST (VoiceMix, SumsTheMainVoicesInOrderForEveryRunLength)
{
    juce::Random random (11);
    for (int samples = 1; samples <= 16; ++samples)
        for (const std::uint32_t voices : { 0xffu, 0x00u, 0x5au, 0x81u, 0x7fu })
        {
            SCOPED_TRACE (testing::Message() << samples << " samples, voices " << voices);
            std::vector<float> run (static_cast<size_t> (8 * samples));
            for (auto& x : run)
                x = random.nextInt (4) == 0 ? 0.0f : 2.0f * random.nextFloat() - 1.0f;
            float panLeft[8], panRight[8];
            for (int v = 0; v < 8; ++v)
            {
                panLeft[v] = random.nextFloat();
                panRight[v] = 1.0f - panLeft[v];
            }
            std::vector<float> left (static_cast<size_t> (samples), -9.0f), right (left), leftOnly (left);
            kit::mixVoices (run.data(), samples, voices, panLeft, panRight, left.data(), right.data());
            kit::mixVoices (run.data(), samples, voices, panLeft, panRight, leftOnly.data(), nullptr);
            for (int s = 0; s < samples; ++s)
            {
                float expectedLeft = 0.0f, expectedRight = 0.0f;
                for (int v = 0; v < 8; ++v)
                    if (((voices >> v) & 1u) != 0 && run[static_cast<size_t> (8 * s + v)] != 0.0f)
                    {
                        expectedLeft += run[static_cast<size_t> (8 * s + v)] * panLeft[v];
                        expectedRight += run[static_cast<size_t> (8 * s + v)] * panRight[v];
                    }
                ASSERT_EQ (std::bit_cast<std::uint32_t> (left[static_cast<size_t> (s)]), std::bit_cast<std::uint32_t> (expectedLeft)) << s;
                ASSERT_EQ (std::bit_cast<std::uint32_t> (right[static_cast<size_t> (s)]), std::bit_cast<std::uint32_t> (expectedRight)) << s;
                ASSERT_EQ (leftOnly[static_cast<size_t> (s)], left[static_cast<size_t> (s)]) << s;
            }
        }
}
