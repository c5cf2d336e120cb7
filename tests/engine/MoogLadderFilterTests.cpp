#include "MoogLadderFilter.h"
#include "StressChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

constexpr double kRate = 48000.0;

MoogLadderFilter makeFilter (float cutoff, float resonance, bool highPass)
{
    MoogLadderFilter filter;
    filter.reset (kRate);
    filter.setCutoff (cutoff);
    filter.setResonance (resonance);
    filter.setHighPass (highPass);
    return filter;
}

// Steady-state gain for a sine, measured after the filter has settled.
double sineGain (MoogLadderFilter filter, double frequency)
{
    const int settle = 9600;
    const int measure = 9600;
    double peak = 0.0;
    for (int i = 0; i < settle + measure; ++i)
    {
        const auto x = static_cast<float> (0.1 * std::sin (2.0 * M_PI * frequency * i / kRate));
        const float y = filter.process (x);
        if (i >= settle)
            peak = std::max (peak, static_cast<double> (std::abs (y)));
    }
    return peak / 0.1;
}

} // namespace

TEST (MoogLadderFilter, StaysFiniteAndBoundedAtTheExtremes)
{
    struct Case { float cutoff; float resonance; bool highPass; };
    const Case cases[] = {
        { 5.0f, 1.0f, false }, { 20000.0f, 1.0f, false }, { 1.0e9f, 1.0f, false }, { 0.0f, 0.0f, false },
        { 5.0f, 1.0f, true }, { 20000.0f, 1.0f, true }, { 1.0e9f, 1.0f, true }, { 1000.0f, 0.95f, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "cutoff " << c.cutoff << " resonance " << c.resonance << " hp " << c.highPass);
        auto filter = makeFilter (c.cutoff, c.resonance, c.highPass);
        expectFiniteUnderStress ([&filter] (float x) { return filter.process (x); });

        // Bounded on full-scale input: the saturator keeps the ladder near
        // unity; the state-variable high-pass is linear and can peak at
        // 1 / damping, that is 50 at its least damping of 0.02.
        filter = makeFilter (c.cutoff, c.resonance, c.highPass);
        juce::Random random (7);
        float peak = 0.0f;
        for (int i = 0; i < 48000; ++i)
            peak = std::max (peak, std::abs (filter.process (2.0f * random.nextFloat() - 1.0f)));
        EXPECT_LT (peak, c.highPass ? 50.0f : 4.0f);
    }
}

TEST (MoogLadderFilter, NaNResetsTheFilterInsteadOfPropagating)
{
    for (const bool highPass : { false, true })
    {
        auto filter = makeFilter (800.0f, 0.5f, highPass);
        auto fresh = makeFilter (800.0f, 0.5f, highPass);
        for (int i = 0; i < 500; ++i)
            filter.process (std::sin (0.05f * static_cast<float> (i)));

        EXPECT_EQ (filter.process (std::numeric_limits<float>::quiet_NaN()), 0.0f);
        // From then on it behaves exactly like a cleared filter.
        for (int i = 0; i < 500; ++i)
        {
            const float x = std::sin (0.07f * static_cast<float> (i));
            ASSERT_EQ (filter.process (x), fresh.process (x)) << "hp " << highPass << " sample " << i;
        }
    }
}

TEST (MoogLadderFilter, PassesAndStopsBandsInBothModes)
{
    // Four poles: an octave and a half above a 1 kHz cutoff is far down; the
    // pass band is near unity without resonance.
    EXPECT_NEAR (sineGain (makeFilter (1000.0f, 0.0f, false), 100.0), 1.0, 0.05);
    EXPECT_LT (sineGain (makeFilter (1000.0f, 0.0f, false), 8000.0), 0.01);
    EXPECT_NEAR (sineGain (makeFilter (1000.0f, 0.0f, true), 8000.0), 1.0, 0.1);
    EXPECT_LT (sineGain (makeFilter (1000.0f, 0.0f, true), 50.0), 0.01);
    // Resonance lifts the cutoff region.
    EXPECT_GT (sineGain (makeFilter (1000.0f, 0.8f, false), 1000.0), 2.0 * sineGain (makeFilter (1000.0f, 0.0f, false), 1000.0));
}

TEST (MoogLadderFilter, SelfOscillatesOnSilenceOnlyAboveNinetyPercent)
{
    const auto ringsOnSilence = [] (float resonance)
    {
        auto filter = makeFilter (1000.0f, resonance, false);
        double energy = 0.0;
        for (int i = 0; i < 96000; ++i)
        {
            const float y = filter.process (0.0f);
            if (i >= 48000)
                energy += static_cast<double> (y) * y;
        }
        return std::sqrt (energy / 48000.0);
    };
    EXPECT_GT (ringsOnSilence (1.0f), 0.01);
    EXPECT_EQ (ringsOnSilence (0.9f), 0.0);
}
