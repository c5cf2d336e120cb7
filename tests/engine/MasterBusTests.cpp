#include "GlueCrossovers.h"
#include "MasterBus.h"
#include "ThreeBandGlueCompressor.h"

#include <juce_dsp/juce_dsp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
constexpr double kRate = 48000.0;

// Runs a stereo sine (same on both sides) through a prepared bus and returns
// the RMS of the left output over the second half of the run, after the
// detectors have settled.
double settledRms (kit::MasterBus& bus, float amplitude, double frequency, double seconds = 1.0)
{
    const int n = static_cast<int> (seconds * kRate);
    double sum = 0.0;
    int counted = 0;
    for (int i = 0; i < n; ++i)
    {
        float left = amplitude * static_cast<float> (std::sin (2.0 * std::numbers::pi * frequency * i / kRate));
        float right = left;
        bus.processSample (left, &right);
        EXPECT_TRUE (std::isfinite (left) && std::isfinite (right));
        if (i >= n / 2)
        {
            sum += static_cast<double> (left) * left;
            ++counted;
        }
    }
    return std::sqrt (sum / counted);
}

double db (double ratio) { return 20.0 * std::log10 (ratio); }

std::unique_ptr<kit::MasterBus> preparedBus (float glue, float drive = 0.0f, float outputGain = 1.05f)
{
    auto bus = std::make_unique<kit::MasterBus>();
    bus->prepare (kRate, { glue, drive, outputGain });
    return bus;
}
} // namespace

TEST (GlueCompressor, KnobSplitsOverTheTwoStages)
{
    struct Case
    {
        float glue, a, b;
    };
    for (const auto c : { Case { 0, 0, 0 }, Case { 25, 50, 0 }, Case { 50, 100, 0 }, Case { 75, 100, 50 }, Case { 100, 100, 100 },
                          Case { -5, 0, 0 }, Case { 140, 100, 100 } })
    {
        EXPECT_FLOAT_EQ (kit::TwoStageGlueCompressor::stageAAmount (c.glue), c.a) << c.glue;
        EXPECT_FLOAT_EQ (kit::TwoStageGlueCompressor::stageBAmount (c.glue), c.b) << c.glue;
    }
}

TEST (GlueCompressor, SoftKneeGainComputer)
{
    using C = kit::ThreeBandGlueCompressor;
    EXPECT_FLOAT_EQ (C::staticReduction (-30.0f), 0.0f);
    EXPECT_FLOAT_EQ (C::staticReduction (-10.375f), 0.0f);
    EXPECT_NEAR (C::staticReduction (0.0f), 1.077, 1.0e-3); // middle of the knee
    EXPECT_NEAR (C::staticReduction (10.375f), 0.415204704 * 10.375, 1.0e-4);
    EXPECT_NEAR (C::staticReduction (24.0f), 0.415204704 * 24.0, 1.0e-4);
}

TEST (MasterBus, SteadyTonesAtSetLevels)
{
    struct Case
    {
        const char* what;
        float glue;
        float amplitude;
        double frequency;
        double expectedGainDb; // output level over input level
        double toleranceDb;
    };
    const Case cases[] = {
        // Glue 0: the crossover network is flat in magnitude; only the output gain acts.
        { "glue 0, loud mid tone", 0.0f, 0.9f, 440.0, db (1.05), 0.1 },
        { "glue 0, low tone", 0.0f, 0.5f, 60.0, db (1.05), 0.1 },
        { "glue 0, high tone", 0.0f, 0.5f, 5000.0, db (1.05), 0.1 },
        // Quiet signals sit below every knee: both stages add their full make-up of 6 dB each.
        { "glue 100, quiet tone", 100.0f, 0.001f, 440.0, 12.0 + db (1.05), 0.1 },
        { "glue 50, quiet tone", 50.0f, 0.001f, 440.0, 6.0 + db (1.05), 0.1 },
    };
    for (const auto& c : cases)
    {
        auto bus = preparedBus (c.glue);
        const double inputRms = c.amplitude / std::sqrt (2.0);
        EXPECT_NEAR (db (settledRms (*bus, c.amplitude, c.frequency) / inputRms), c.expectedGainDb, c.toleranceDb) << c.what;
    }
}

TEST (MasterBus, LoudTonesAreReducedBelowTheirMakeUp)
{
    // At full scale the mid band sits ~23 dB above its threshold: stage A
    // takes back ~9.7 dB against its 6 dB of make-up.
    auto bus = preparedBus (50.0f);
    const double gainDb = db (settledRms (*bus, 1.0f, 440.0) / (1.0 / std::sqrt (2.0)));
    EXPECT_LT (gainDb, db (1.05) - 2.0);
    EXPECT_GT (gainDb, db (1.05) - 6.0);

    auto both = preparedBus (100.0f);
    EXPECT_LT (db (settledRms (*both, 1.0f, 440.0) / (1.0 / std::sqrt (2.0))), gainDb + 6.0 - 1.0)
        << "the second stage must reduce further, not just add make-up";
}

TEST (MasterBus, SilenceStaysSilentAndBurstsStayFinite)
{
    auto bus = preparedBus (100.0f, 1.0f, 1.5f);
    for (int i = 0; i < 4800; ++i)
    {
        float l = 0.0f, r = 0.0f;
        bus->processSample (l, &r);
        ASSERT_EQ (l, 0.0f);
        ASSERT_EQ (r, 0.0f);
    }
    for (int i = 0; i < 48000; ++i)
    {
        float l = (i / 100) % 2 == 0 ? 1.0f : -1.0f;
        float r = i % 3 == 0 ? 1.0e6f : -1.0e6f;
        bus->processSample (l, &r);
        ASSERT_TRUE (std::isfinite (l) && std::isfinite (r)) << i;
        ASSERT_LE (std::abs (l), 1.5f * 1.0001f);
    }
}

TEST (MasterBus, DriveMapsFullScaleToFullScale)
{
    for (const float drive : { 0.02f, 0.5f, 1.0f })
    {
        auto bus = preparedBus (0.0f, drive, 1.0f);
        float l = 0.0f;
        for (int i = 0; i < 24000; ++i)
        {
            l = 1.0f;
            float r = 1.0f;
            bus->processSample (l, &r);
        }
        EXPECT_NEAR (l, 1.0f, 1.0e-3f) << "drive " << drive;
    }
}

TEST (MasterBus, DriveAtOrBelowOnePercentPassesUntouched)
{
    auto plain = preparedBus (0.0f, 0.0f);
    auto barely = preparedBus (0.0f, 0.01f);
    for (int i = 0; i < 4800; ++i)
    {
        const float x = 0.8f * static_cast<float> (std::sin (i * 0.05));
        float l1 = x, r1 = x, l2 = x, r2 = x;
        plain->processSample (l1, &r1);
        barely->processSample (l2, &r2);
        ASSERT_EQ (l1, l2);
    }
}

TEST (MasterBus, BlocksOfAnySizeMatchSampleBySample)
{
    // The bus works through a block in passes (bands, then detectors, then
    // drive), so every sample must still see the knob values, the ramps and
    // the silence shortcut exactly as one-at-a-time processing does. The
    // signal has a loud burst, a silence long enough for the stages to
    // settle, and a second burst; knobs move half way through the first.
    juce::ScopedNoDenormals noDenormals;
    auto input = [] (int i) -> float
    {
        if (i >= 12000 && i < 40000)
            return 0.0f;
        return 0.9f * static_cast<float> (std::sin (i * 0.031) + 0.4 * std::sin (i * 0.0023));
    };
    for (const bool stereo : { true, false })
        for (const int blockSize : { 1, 3, 64, 65, 200, 1024 })
        {
            SCOPED_TRACE (testing::Message() << "block " << blockSize << (stereo ? " stereo" : " mono"));
            auto blocked = preparedBus (30.0f);
            auto reference = preparedBus (30.0f);
            std::vector<float> left (static_cast<size_t> (blockSize)), right (left.size());
            for (int start = 0; start < 52000; start += blockSize)
            {
                if (start <= 6000 && start + blockSize > 6000)
                    for (auto* bus : { blocked.get(), reference.get() })
                        bus->setTargets ({ 90.0f, 0.6f, 1.3f });
                for (int i = 0; i < blockSize; ++i)
                    left[static_cast<size_t> (i)] = right[static_cast<size_t> (i)] = input (start + i);
                blocked->processBlock (left.data(), stereo ? right.data() : nullptr, blockSize);
                blocked->endBlock();
                for (int i = 0; i < blockSize; ++i)
                {
                    float l = input (start + i), r = l;
                    reference->processSample (l, stereo ? &r : nullptr);
                    ASSERT_EQ (left[static_cast<size_t> (i)], l) << "sample " << start + i;
                    if (stereo)
                        ASSERT_EQ (right[static_cast<size_t> (i)], r) << "sample " << start + i;
                }
                reference->endBlock();
            }
        }
}

TEST (GlueCompressor, TwoSamplesToAVectorGiveTheBitsOfOne)
{
    // Where the processor has 256-bit vectors, a stage works out the
    // logarithms and powers of ten of two samples at once; held to one, it
    // must give the same bits, with the amount moving from sample to
    // sample (it sets each sample's depth) and resting at 0.
    if (! kit::lanes::wideLanesAvailable())
        GTEST_SKIP() << "no 256-bit vectors here";
    juce::ScopedNoDenormals noDenormals;
    for (const bool stereo : { true, false })
    {
        SCOPED_TRACE (stereo ? "stereo" : "mono");
        kit::ThreeBandGlueCompressor wide, narrow;
        narrow.useWideLanes (false);
        for (auto* stage : { &wide, &narrow })
            stage->prepare (kRate, 0.0f);
        std::vector<float> leftWide (64), rightWide (64), leftNarrow (64), rightNarrow (64), amounts (64);
        for (int start = 0; start < 24000; start += 64)
        {
            for (size_t i = 0; i < 64; ++i)
            {
                const int n = start + static_cast<int> (i);
                leftWide[i] = leftNarrow[i] = 0.9f * static_cast<float> (std::sin (n * 0.029) + 0.5 * std::sin (n * 0.0031));
                rightWide[i] = rightNarrow[i] = 0.7f * static_cast<float> (std::sin (n * 0.017));
                // Rests at 0, climbs to 150 and back, one step per sample.
                amounts[i] = n < 4000 ? 0.0f : std::min (150.0f, 0.01f * static_cast<float> (n % 30000 - 4000));
            }
            wide.processBlock (leftWide.data(), stereo ? rightWide.data() : nullptr, 64, amounts.data());
            narrow.processBlock (leftNarrow.data(), stereo ? rightNarrow.data() : nullptr, 64, amounts.data());
            for (size_t i = 0; i < 64; ++i)
            {
                ASSERT_EQ (leftWide[i], leftNarrow[i]) << "sample " << start + static_cast<int> (i);
                if (stereo)
                    ASSERT_EQ (rightWide[i], rightNarrow[i]) << "sample " << start + static_cast<int> (i);
            }
        }
    }
}

TEST (MasterBus, MonoBusRunsOnTheLeftAlone)
{
    auto bus = preparedBus (100.0f);
    for (int i = 0; i < 4800; ++i)
    {
        float l = 0.5f * static_cast<float> (std::sin (i * 0.06));
        bus->processSample (l, nullptr);
        ASSERT_TRUE (std::isfinite (l));
    }
}

TEST (MasterBus, GlueChangeGlidesOverTwentyFiveMilliseconds)
{
    kit::TwoStageGlueCompressor glue;
    glue.prepare (kRate, 0.0f);
    glue.setGlueTarget (100.0f);
    const int rampSamples = static_cast<int> (0.025 * kRate);
    for (int i = 0; i < rampSamples / 2; ++i)
    {
        float l = 0.0f, r = 0.0f;
        glue.processSample (l, &r);
    }
    EXPECT_NEAR (glue.stageA().getAmount(), 100.0f, 1.0f); // glue ~50 at half way
    EXPECT_NEAR (glue.stageB().getAmount(), 0.0f, 1.0f);
    for (int i = rampSamples / 2; i < rampSamples; ++i)
    {
        float l = 0.0f, r = 0.0f;
        glue.processSample (l, &r);
    }
    EXPECT_FLOAT_EQ (glue.stageB().getAmount(), 100.0f);
}

TEST (GlueCompressor, SilenceShortcutDecaysDetectorsLikeTheFullPath)
{
    // One stage hears a loud burst, then true silence (which lets it skip its
    // filters), then the burst again. The other hears a whisper far below
    // float resolution instead of the silence, so it never skips. Their
    // outputs on the second burst must agree: the skipped samples have to
    // release the gain reduction exactly as processing them would.
    // Denormals are flushed as in the render loop, which is what lets the
    // filter states reach exact zero.
    juce::ScopedNoDenormals noDenormals;
    for (const double pause : { 0.05, 0.5, 3.0 })
    {
        SCOPED_TRACE (pause);
        kit::ThreeBandGlueCompressor skipping, reference;
        skipping.prepare (kRate, 100.0f);
        reference.prepare (kRate, 100.0f);
        auto burst = [] (int i) { return 0.9f * static_cast<float> (std::sin (i * 0.07) + 0.3 * std::sin (i * 0.011)); };
        const int burstLength = 9600;
        for (int i = 0; i < burstLength; ++i)
        {
            float a = burst (i), b = a, c = a, d = a;
            skipping.processSample (a, &b);
            reference.processSample (c, &d);
        }
        for (int i = 0; i < static_cast<int> (pause * kRate); ++i)
        {
            float a = 0.0f, b = 0.0f, c = 1.0e-30f, d = -1.0e-30f;
            skipping.processSample (a, &b);
            reference.processSample (c, &d);
            if (i % 64 == 63)
            {
                skipping.snapToZero();
                reference.snapToZero();
            }
        }
        double worst = 0.0;
        for (int i = 0; i < burstLength; ++i)
        {
            float a = burst (i), b = a, c = a, d = a;
            skipping.processSample (a, &b);
            reference.processSample (c, &d);
            worst = std::max (worst, static_cast<double> (std::abs (a - c)));
        }
        EXPECT_LT (worst, 1.0e-5);
    }
}

TEST (GlueCrossovers, MatchTheFrameworksLinkwitzRileyFiltersExactly)
{
    // The same split built from the framework's filters, one channel at a
    // time: the lane version must give the very same bits, in stereo and with
    // a silent right side, at the rates a host may run.
    for (const double rate : { 44100.0, 48000.0, 96000.0 })
    {
        SCOPED_TRACE (rate);
        const juce::dsp::ProcessSpec spec { rate, 64, 2 };
        juce::dsp::LinkwitzRileyFilter<float> upper, lower, allPass;
        for (auto* filter : { &upper, &lower, &allPass })
            filter->prepare (spec);
        upper.setCutoffFrequency (kit::GlueCrossovers::kUpperFrequency);
        lower.setCutoffFrequency (kit::GlueCrossovers::kLowerFrequency);
        allPass.setType (juce::dsp::LinkwitzRileyFilterType::allpass);
        allPass.setCutoffFrequency (kit::GlueCrossovers::kLowerFrequency);

        kit::GlueCrossovers crossovers;
        crossovers.prepare (rate);
        juce::Random random (7);
        int mismatches = 0;
        for (int i = 0; i < 20000; ++i)
        {
            const float input[2] { random.nextFloat() * 2.0f - 1.0f, i < 10000 ? random.nextFloat() - 0.5f : 0.0f };
            const auto split = crossovers.process (input[0], input[1]);
            for (int c = 0; c < 2; ++c)
            {
                float lowerHalf = 0.0f, upperHalf = 0.0f, low = 0.0f, mid = 0.0f;
                upper.processSample (c, input[c], lowerHalf, upperHalf);
                lower.processSample (c, lowerHalf, low, mid);
                const float high = allPass.processSample (c, upperHalf);
                mismatches += split.bands[c][0] != low || split.bands[c][1] != mid || split.bands[c][2] != high;
            }
        }
        EXPECT_EQ (mismatches, 0);
    }
}

TEST (GlueCrossovers, BandsSumToUnityGainAndFallSilent)
{
    // Low + mid + high is an all-pass: a steady tone keeps its level in every
    // band region. After the tone, silence and a snap of the states bring
    // exact zeros and the silent flag.
    for (const double frequency : { 40.0, 98.3, 500.0, 1660.0, 8000.0 })
    {
        SCOPED_TRACE (frequency);
        kit::GlueCrossovers crossovers;
        crossovers.prepare (kRate);
        double in = 0.0, out = 0.0;
        for (int i = 0; i < 48000; ++i)
        {
            const float x = static_cast<float> (std::sin (2.0 * std::numbers::pi * frequency * i / kRate));
            const auto split = crossovers.process (x, x);
            const float sum = split.bands[0][0] + split.bands[0][1] + split.bands[0][2];
            if (i >= 24000)
            {
                in += static_cast<double> (x) * x;
                out += static_cast<double> (sum) * sum;
            }
        }
        EXPECT_NEAR (db (std::sqrt (out / in)), 0.0, 0.01);

        juce::ScopedNoDenormals noDenormals;
        bool silent = false;
        for (int i = 0; i < 48000 && ! silent; ++i)
        {
            silent = crossovers.process (0.0f, 0.0f).silent;
            if (i % 64 == 63)
                crossovers.snapToZero();
        }
        EXPECT_TRUE (silent);
    }
}
