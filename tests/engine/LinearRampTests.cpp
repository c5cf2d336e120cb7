#include "ChannelLanes.h"
#include "ParameterRamp.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <gtest/gtest.h>

#include <array>

// The channel's ramps must move exactly as the framework's linear smoothed
// value does, and the bank's lanes exactly as the ramps: random targets,
// jumps, new lengths (including none) and values read every sample.
TEST (LinearRamp, MovesAsTheFrameworkRampAndTheLanesAsTheRamp)
{
    using Reference = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;
    constexpr int kLanes = kit::kChannelLanes;

    juce::Random random (11);
    std::array<Reference, kLanes> reference;
    std::array<kit::LinearRamp, kLanes> ramps;
    kit::LinearRampLanes lanes;
    for (int l = 0; l < kLanes; ++l)
    {
        reference[static_cast<size_t> (l)].reset (441);
        ramps[static_cast<size_t> (l)].reset (441);
        lanes.load (ramps[static_cast<size_t> (l)], l);
    }

    for (int i = 0; i < 20000; ++i)
    {
        for (int l = 0; l < kLanes; ++l)
        {
            auto& ramp = ramps[static_cast<size_t> (l)];
            auto& framework = reference[static_cast<size_t> (l)];
            const int event = random.nextInt (1000);
            if (event >= 12)
                continue;
            lanes.store (ramp, l);
            const float value = 20.0f * random.nextFloat() - 10.0f;
            if (event < 8)
            {
                framework.setTargetValue (value);
                ramp.setTargetValue (value);
            }
            else if (event < 10)
            {
                framework.setCurrentAndTargetValue (value);
                ramp.setCurrentAndTargetValue (value);
            }
            else
            {
                const int steps = event == 10 ? 0 : random.nextInt (2000);
                framework.reset (steps);
                ramp.reset (steps);
            }
            lanes.load (ramp, l);
        }

        // Some lanes sit out a sample: they must neither move nor count down.
        const auto running = static_cast<std::uint32_t> (random.nextInt (256)) | 0x81u;
        alignas (16) float values[kLanes];
        lanes.next (running, values);
        for (int l = 0; l < kLanes; ++l)
        {
            if ((running & (1u << l)) == 0)
                continue;
            const float expected = reference[static_cast<size_t> (l)].getNextValue();
            ASSERT_EQ (ramps[static_cast<size_t> (l)].getNextValue(), expected) << "lane " << l << " sample " << i;
            ASSERT_EQ (values[l], expected) << "lane " << l << " sample " << i;
        }
    }
}
