// The fast oscillator and math routines against their direct formulas on
// random inputs. Tolerances are a few float ulps of the output scale: the
// inputs are exact floats and both sides differ only in rounding.

#include "FastMath.h"
#include "LaneMath.h"
#include "KitVoice.h"
#include "EnginePatch.h"
#include "OscillatorShapes.h"
#include "PhaseLanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{

// The square as written: PolyBLEP corrections with t / dt, in double. The
// half-cycle shift is taken on the float phase grid, as any float phase
// would be; what is compared is everything after it.
double directSquare (float phase, float increment)
{
    const double p = phase;
    const double dt = std::min (static_cast<double> (std::abs (increment)), 0.5);
    const auto blep = [dt] (double t)
    {
        if (t < dt)
        {
            const double x = t / dt;
            return 2.0 * x - x * x - 1.0;
        }
        if (t > 1.0 - dt)
        {
            const double x = (t - 1.0) / dt;
            return x * x + 2.0 * x + 1.0;
        }
        return 0.0;
    };
    double value = p < 0.5 ? 1.0 : -1.0;
    if (dt > 0.0)
    {
        const double shifted = phase >= 0.5f ? static_cast<double> (phase - 0.5f) : static_cast<double> (phase + 0.5f);
        value += blep (p) - blep (shifted);
    }
    return value;
}

} // namespace

TEST (FastMath, SineAndCosineOfTurnsMatchLibrary)
{
    std::mt19937 rng (1);
    std::uniform_real_distribution<float> turns (-0.5f, 1.5f);
    double worstSine = 0.0, worstCosine = 0.0;
    for (int i = 0; i < 200000; ++i)
    {
        const float p = turns (rng);
        const double angle = 2.0 * M_PI * static_cast<double> (p);
        worstSine = std::max (worstSine, std::abs (kit::sinTurns (p) - std::sin (angle)));
        worstCosine = std::max (worstCosine, std::abs (kit::cosTurns (p) - std::cos (angle)));
    }
    // Four ulps at 1.0.
    EXPECT_LT (worstSine, 2.4e-7);
    EXPECT_LT (worstCosine, 2.4e-7);
}

TEST (FastMath, Exp2AndTanhMatchLibrary)
{
    std::mt19937 rng (2);
    std::uniform_real_distribution<float> exponent (-40.0f, 40.0f);
    std::uniform_real_distribution<float> argument (-12.0f, 12.0f);
    double worstExp2 = 0.0, worstTanh = 0.0;
    for (int i = 0; i < 200000; ++i)
    {
        const float x = exponent (rng);
        const double exact = std::exp2 (static_cast<double> (x));
        worstExp2 = std::max (worstExp2, std::abs (kit::fastExp2 (x) - exact) / exact);

        const float y = (i % 2 == 0) ? argument (rng) : argument (rng) / 40.0f;
        const double exactTanh = std::tanh (static_cast<double> (y));
        worstTanh = std::max (worstTanh, std::abs (kit::fastTanh (y) - exactTanh) / std::max (std::abs (exactTanh), 1.0e-3));
    }
    // exp2: a few ulps relative. tanh: the 1 - 2 / (e + 1) form loses two
    // bits to cancellation just above 0.25, so eight ulps relative.
    EXPECT_LT (worstExp2, 4.0e-7);
    EXPECT_LT (worstTanh, 1.0e-6);
}

TEST (FastMath, PairMemoGivesExactlyTheScalarPowers)
{
    // Arguments that hold, move one at a time or move together, as the two
    // pitches do: every result must carry the very bits of fastExp2.
    std::mt19937 rng (6);
    std::uniform_real_distribution<float> argument (-5.0f, 5.0f);
    std::uniform_int_distribution<int> change (0, 3);
    kit::lanes::Exp2PairMemo memo;
    float first = 0.0f, second = 0.0f;
    int mismatches = 0;
    for (int i = 0; i < 20000; ++i)
    {
        const int what = change (rng);
        if (what & 1)
            first = argument (rng);
        if (what & 2)
            second = argument (rng);
        const auto powers = memo (first, second);
        mismatches += powers.first != kit::fastExp2 (first) || powers.second != kit::fastExp2 (second);
    }
    EXPECT_EQ (mismatches, 0);
}

TEST (FastMath, LaneLog2MatchesLibrary)
{
    // Levels from far below the glue's floor of 1e-12 to far above full
    // scale, and the points where the mantissa folds (powers of two and
    // their square roots).
    std::mt19937 rng (3);
    std::uniform_real_distribution<float> exponent (-45.0f, 12.0f);
    std::vector<float> inputs { 1.0f, 2.0f, 0.5f, 1.41421356f, 1.41421366f, 0.70710677f, 1.0e-12f, 3.0e38f, 1.1754944e-38f };
    for (int i = 0; i < 100000; ++i)
        inputs.push_back (std::exp2 (exponent (rng)));
    double worst = 0.0;
    for (size_t i = 0; i + 4 <= inputs.size(); i += 4)
    {
        const auto fast = kit::lanes::log2 (kit::lanes::load (inputs.data() + i));
        for (size_t l = 0; l < 4; ++l)
        {
            const double exact = std::log2 (static_cast<double> (inputs[i + l]));
            // Absolute where log2 is below 1 in size, relative beyond.
            worst = std::max (worst, std::abs (fast[l] - exact) / std::max (std::abs (exact), 1.0));
        }
    }
    EXPECT_LT (worst, 3.0e-7);
}

TEST (OscillatorShapes, HarmonicLimitFollowsIncrement)
{
    struct Case { float increment; int harmonics; };
    // Odd harmonics k <= min (0.5 / |increment|, 31).
    const Case cases[] = {
        { 0.0f, 16 }, { 1.0e-6f, 16 }, { 0.5f / 31.5f, 16 }, { 0.5f / 30.5f, 15 }, { 0.5f / 7.5f, 4 },
        { 0.5f / 6.5f, 3 }, { 0.25f, 1 }, { 0.5f, 1 }, { -0.5f, 1 }, { 0.6f, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (kit::triangleHarmonicCount (c.increment), c.harmonics) << c.increment;
}

TEST (OscillatorShapes, FastTriangleMatchesHarmonicSum)
{
    std::mt19937 rng (3);
    std::uniform_real_distribution<float> phase (0.0f, 1.0f);
    std::uniform_real_distribution<float> logIncrement (-14.0f, 0.0f);
    double worstScalar = 0.0, worstLanes = 0.0;

    for (int i = 0; i < 20000; ++i)
    {
        float phases[kit::kSubSamples], increments[kit::kSubSamples], lanes[kit::kSubSamples];
        for (int l = 0; l < kit::kSubSamples; ++l)
        {
            phases[l] = phase (rng);
            // Spread over every harmonic count, both signs (FM can run VCO2
            // backwards); every other frame stays below 1/62, where all
            // sixteen harmonics play and the tabulated waveform is used.
            const float scale = i % 2 == 0 ? 1.0f : 1.0f / 64.0f;
            increments[l] = scale * std::exp2 (logIncrement (rng)) * (l % 3 == 0 ? -1.0f : 1.0f);
        }
        kit::oscillatorLanes (kit::kWaveTriangle, phases, increments, lanes);
        for (int l = 0; l < kit::kSubSamples; ++l)
        {
            const double direct = kit::triangleDirect (phases[l], increments[l]);
            worstScalar = std::max (worstScalar, std::abs (kit::triangleFast (phases[l], increments[l]) - direct));
            worstLanes = std::max (worstLanes, std::abs (lanes[l] - direct));
        }
    }
    // Sixteen rounded terms and eight rotations per chain: a handful of ulps
    // of full scale, what summing the terms in float would give as well.
    EXPECT_LT (worstScalar, 4.8e-7);
    EXPECT_LT (worstLanes, 4.8e-7);
}

TEST (OscillatorShapes, TriangleLanesKeepTheHarmonicCountAtItsEdge)
{
    // Around the increment where the sixteenth harmonic drops out, a frame
    // whose lanes all sit just inside the edge takes the fixed-waveform path,
    // one with a lane just beyond it the harmonic sum; both must play exactly
    // the harmonics the direct sum plays (one harmonic more or less errs by
    // about 6e-4).
    const float edge = 0.5f / 31.0f;
    for (int offset = -40; offset <= 40; ++offset)
    {
        float increment = edge;
        for (int step = 0; step < std::abs (offset); ++step)
            increment = std::nextafter (increment, offset < 0 ? 0.0f : 1.0f);
        for (const int beyondLane : { -1, 0, 5 })
        {
            float phases[kit::kSubSamples], increments[kit::kSubSamples], lanes[kit::kSubSamples];
            for (int l = 0; l < kit::kSubSamples; ++l)
            {
                phases[l] = 0.05f + 0.11f * static_cast<float> (l);
                increments[l] = (l == beyondLane ? 1.5f * edge : increment) * (l % 2 == 0 ? 1.0f : -1.0f);
            }
            kit::oscillatorLanes (kit::kWaveTriangle, phases, increments, lanes);
            for (int l = 0; l < kit::kSubSamples; ++l)
                EXPECT_NEAR (lanes[l], kit::triangleDirect (phases[l], increments[l]), 4.8e-7) << offset << " lane " << l;
        }
    }
}

TEST (OscillatorShapes, SquareAndSineLanesMatchDirectFormulas)
{
    std::mt19937 rng (4);
    std::uniform_real_distribution<float> phase (0.0f, 1.0f);
    std::uniform_real_distribution<float> increment (-0.7f, 0.7f);
    double worstSquare = 0.0, worstSine = 0.0;
    for (int i = 0; i < 20000; ++i)
    {
        float phases[kit::kSubSamples], increments[kit::kSubSamples], square[kit::kSubSamples], sine[kit::kSubSamples];
        for (int l = 0; l < kit::kSubSamples; ++l)
        {
            phases[l] = phase (rng);
            increments[l] = i % 4 == 0 ? 0.0f : increment (rng);
        }
        kit::oscillatorLanes (kit::kWaveSquare, phases, increments, square);
        kit::oscillatorLanes (kit::kWaveSine, phases, increments, sine);
        for (int l = 0; l < kit::kSubSamples; ++l)
        {
            worstSquare = std::max (worstSquare, std::abs (square[l] - directSquare (phases[l], increments[l])));
            worstSine = std::max (worstSine, std::abs (sine[l] - std::sin (2.0 * M_PI * phases[l])));
            EXPECT_EQ (KitVoice::renderOscillatorSample (kit::kWaveSquare, phases[l], increments[l]), square[l]);
        }
    }
    EXPECT_LT (worstSquare, 1.0e-6);
    EXPECT_LT (worstSine, 2.4e-7);
}

TEST (OscillatorShapes, MetalFrameMatchesTheDirectPartialSum)
{
    std::mt19937 rng (5);
    std::uniform_real_distribution<float> phase (0.0f, 1.0f);
    std::uniform_real_distribution<float> increment (0.0f, 0.26f);
    for (int i = 0; i < 5000; ++i)
    {
        std::array<float, 6> framePhases, advancedPhases;
        for (auto& p : framePhases)
            p = phase (rng);
        // A partial parked on an edge, where the corrections start.
        if (i % 7 == 0)
            framePhases[static_cast<size_t> (i % 6)] = i % 2 == 0 ? 0.5f : 0.0f;
        const auto start = framePhases;
        advancedPhases = framePhases;
        // Small increments mostly leave every partial clear of its edges for
        // a whole frame (the constant path), large ones cross edges.
        const float inc = i % 10 == 0 ? 0.0f : increment (rng) * (i % 2 == 0 ? 1.0f / 64.0f : 1.0f);

        float frame[kit::kSubSamples];
        kit::metalLanes (framePhases, inc, frame);
        kit::advanceMetalPhases (advancedPhases, inc);
        for (int j = 0; j < kit::kSubSamples; ++j)
        {
            // Each partial (j + 1) increments past its start, wrapped into
            // 0..1, and its band-limited square taken directly.
            double sum = 0.0;
            for (size_t k = 0; k < start.size(); ++k)
            {
                const float step = kit::kMetalPartialRatios[k] * inc;
                float p = start[k] + step * static_cast<float> (j + 1);
                p -= std::floor (p);
                sum += directSquare (p, std::min (step, 0.5f));
            }
            ASSERT_NEAR (frame[j], sum / 3.0, 1.0e-6) << i << " sub-sample " << j;
        }

        // The silent path keeps the partials exactly where rendering leaves
        // them, and both land where the last sub-sample was.
        EXPECT_EQ (advancedPhases, framePhases);
        for (size_t k = 0; k < start.size(); ++k)
        {
            const float last = start[k] + kit::kMetalPartialRatios[k] * inc * 8.0f;
            EXPECT_EQ (framePhases[k], last - std::floor (last));
        }
    }
}

// The frame phases against the exact running sum, in double, over runs of
// many frames: steady increments up and down (small ones, where a running
// float sum drifts furthest, and the largest the oscillators reach) and
// increments that change every sub-sample, as FM makes them.
TEST (OscillatorShapes, FramePhasesFollowTheExactRunningSum)
{
    struct Case
    {
        const char* name;
        float increment;
        float modulation;
    };
    const Case cases[] = {
        { "slow", 52.0f / 384000.0f, 0.0f },     { "slow downwards", -52.0f / 384000.0f, 0.0f },
        { "mid", 0.0173f, 0.0f },                { "highest", 0.5f, 0.0f },
        { "lowest", -0.5f, 0.0f },               { "modulated", 0.01f, 0.02f },
        { "modulated through zero", 0.0f, 0.3f }, { "still", 0.0f, 0.0f },
    };
    std::mt19937 rng (6);
    std::uniform_real_distribution<float> wobble (-1.0f, 1.0f);
    for (const auto& c : cases)
    {
        float phase = 0.37f, skipped = 0.37f;
        double exact = 0.37;
        double worst = 0.0;
        for (int frame = 0; frame < 12000; ++frame)
        {
            alignas (16) float increments[kit::kSubSamples];
            for (auto& increment : increments)
                increment = c.modulation == 0.0f ? c.increment : c.increment + c.modulation * wobble (rng);
            const auto phases = c.modulation == 0.0f ? kit::advancePhases (phase, c.increment) : kit::advancePhases (phase, increments);
            if (c.modulation == 0.0f)
                skipped = kit::skipPhases (skipped, c.increment);
            for (int j = 0; j < kit::kSubSamples; ++j)
            {
                exact += increments[j];
                const float value = j < 4 ? phases.parts[0][j] : phases.parts[1][j - 4];
                ASSERT_GE (value, 0.0f) << c.name;
                ASSERT_LT (value, 1.0f) << c.name;
                const double error = std::abs (value - (exact - std::floor (exact)));
                worst = std::max (worst, std::min (error, 1.0 - error));
            }
            // A silent oscillator lands where a sounding one would.
            if (c.modulation == 0.0f)
                ASSERT_EQ (skipped, phase) << c.name;
        }
        // A float phase stepped one increment at a time drifts by about
        // 4e-4 of a cycle over these frames at the slow increment.
        EXPECT_LT (worst, 1.0e-4) << c.name;
    }
}
