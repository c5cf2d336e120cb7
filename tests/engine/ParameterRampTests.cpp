/*
 * Checks that kit::ParameterRamp and its lane form reproduce juce::SmoothedValue exactly, for both
 * ramp shapes. driveThreeWays keeps a framework ramp, a scalar ramp and one lane per voice,
 * applies the same random events to all three, and compares every produced sample. The lanes hold
 * the live state, so any direct change to a scalar ramp is bracketed by store and load.
 */
#include "ParameterRamp.h"
#include "RampLanes.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <gtest/gtest.h>

#include <array>

namespace
{

// The linear lane count serves both shapes; this assumes both lane types have the same width.
constexpr int kLanes = kit::RampLanes<kit::RampShape::Linear>::kLanes;

// Picks the framework smoothing type that matches each ramp shape, so one template can drive
// either.
template <kit::RampShape Shape>
using FrameworkRamp = juce::SmoothedValue<float, std::conditional_t<Shape == kit::RampShape::Linear, juce::ValueSmoothingTypes::Linear,
                                                                     juce::ValueSmoothingTypes::Multiplicative>>;

// Eight ramps of one shape driven at random (targets, jumps, new lengths
// including none, lanes sitting out samples) three ways: the framework's
// smoothed value, our ramp, and our ramps in lanes. All three must give the
// same values bit for bit. Linear lanes take their new targets in the lanes
// themselves; multiplicative ones (set only at hits) through load and store.
template <kit::RampShape Shape>
void driveThreeWays (juce::int64 seed)
{
    const bool multiplicative = Shape == kit::RampShape::Multiplicative;
    juce::Random random (seed);
    std::array<FrameworkRamp<Shape>, kLanes> reference;
    std::array<kit::ParameterRamp<Shape>, kLanes> ramps;
    kit::RampLanes<Shape> lanes;
    // Multiplicative values lie in 20..2020 and stay positive; linear values lie in -10..10.
    const auto randomValue = [&] { return multiplicative ? 20.0f + 2000.0f * random.nextFloat() : 20.0f * random.nextFloat() - 10.0f; };
    for (int l = 0; l < kLanes; ++l)
    {
        const float start = randomValue();
        reference[static_cast<size_t> (l)].setCurrentAndTargetValue (start);
        // All three start with a ramp length of 441 steps.
        reference[static_cast<size_t> (l)].reset (441);
        ramps[static_cast<size_t> (l)].setCurrentAndTargetValue (start);
        ramps[static_cast<size_t> (l)].reset (441);
        lanes.load (ramps[static_cast<size_t> (l)], l);
    }

    for (int i = 0; i < 20000; ++i)
    {
        alignas (16) float targets[kLanes] {};
        std::uint32_t retargeted = 0;
        for (int l = 0; l < kLanes; ++l)
        {
            auto& ramp = ramps[static_cast<size_t> (l)];
            auto& framework = reference[static_cast<size_t> (l)];
            const int event = random.nextInt (1000);
            // Out of 1000: 0..7 set a new target, 8..9 jump, 10 resets to no ramp length, 11 to a
            // random one. That is about a 1.2% chance per lane per sample.
            if (event >= 12)
                continue;
            const float value = randomValue();
            if (event < 8)
            {
                framework.setTargetValue (value);
                if constexpr (Shape == kit::RampShape::Linear)
                {
                    targets[l] = value;
                    retargeted |= 1u << l;
                }
                else
                {
                    lanes.store (ramp, l);
                    ramp.setTargetValue (value);
                    lanes.load (ramp, l);
                }
                continue;
            }
            // The lane's state is written into the ramp before the ramp is changed, then reloaded,
            // so the lane keeps its progress.
            lanes.store (ramp, l);
            if (event < 10)
            {
                framework.setCurrentAndTargetValue (value);
                ramp.setCurrentAndTargetValue (value);
            }
            else
            {
                // A length of 0 up to 1999 steps.
                const int steps = event == 10 ? 0 : random.nextInt (2000);
                framework.reset (steps);
                ramp.reset (steps);
            }
            lanes.load (ramp, l);
        }
        if constexpr (Shape == kit::RampShape::Linear)
        {
            // The linear lanes take every masked target in one call after the loop; the scalar
            // ramps are retargeted one by one.
            lanes.setTargets (targets, retargeted);
            for (int l = 0; l < kLanes; ++l)
                if ((retargeted & (1u << l)) != 0)
                    ramps[static_cast<size_t> (l)].setTargetValue (targets[l]);
        }

        // ORing in 0x81 keeps lanes 0 and 7 running every sample. Resting lanes advance on none of
        // the three sides, so they stay in step.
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

} // namespace

TEST (ParameterRamp, MovesAsTheFrameworkRampAndTheLanesAsTheRamp)
{
    for (const juce::int64 seed : { 11, 12 })
    {
        SCOPED_TRACE (seed);
        driveThreeWays<kit::RampShape::Linear> (seed);
        driveThreeWays<kit::RampShape::Multiplicative> (seed);
    }
}
