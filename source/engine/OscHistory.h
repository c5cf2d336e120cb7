#pragma once

#include "OscillatorShapes.h"
#include "PhaseLanes.h"
#include "SimdLanes.h"

#include <array>

namespace kit
{

// The 31 taps of the symmetric low-pass filter that brings the 8x
// oscillator signal down to the output rate (they sum to 1).
inline constexpr std::array<float, 31> kOscDecimatorTaps {
    -0.000647960405f, -0.00144397910f, -0.00270225806f, -0.00444074487f, -0.00619148463f,
    -0.00695915939f, -0.00537067605f, 0.0f, 0.0102068186f, 0.0255224463f,
    0.0451695882f, 0.0672889128f, 0.0891803950f, 0.107780635f, 0.120271318f,
    0.124672294f,
    0.120271318f, 0.107780635f, 0.0891803950f, 0.0672889128f, 0.0451695882f,
    0.0255224463f, 0.0102068186f, 0.0f, -0.00537067605f, -0.00695915939f,
    -0.00619148463f, -0.00444074487f, -0.00270225806f, -0.00144397910f, -0.000647960405f
};

// The taps padded to 32 with a leading zero, so the sum splits into four
// blocks of eight that vectorise.
inline constexpr std::array<float, 32> kPaddedDecimatorTaps = []
{
    std::array<float, 32> taps {};
    for (size_t i = 0; i < kOscDecimatorTaps.size(); ++i)
        taps[i + 1] = kOscDecimatorTaps[i];
    return taps;
}();

// History of the 8x oscillator signal for the decimator: the three frames
// of sub-samples that the 31-tap window reaches back, followed by the new
// frames of a run (up to kMaxRunFrames) in one contiguous block, so every
// output's window is one read. A run is written frame by frame and then
// decimated in one go: the outputs' sums are independent of one another,
// and their final additions are done four outputs at a time. Inline: every
// sounding voice writes and decimates its frames on every sample.
class OscHistory
{
public:
    static constexpr int kKeptFrames = 3;
    static constexpr int kMaxRunFrames = 16;

    // Writes frame number index of the run.
    template <typename V>
    KIT_LANE_INLINE void write (int index, const SubSampleFrame<V>& frame) noexcept
    {
        float* destination = samples.data() + kSubSamples * (kKeptFrames + index);
        for (int p = 0; p < SubSampleFrame<V>::kParts; ++p)
            lanes::store (destination + lanes::widthOf<V> * p, frame.parts[p]);
    }

    // The output samples of the run's first count frames into out; their
    // last three frames are then kept for the next run.
    template <typename V>
    KIT_LANE_INLINE void decimate (int count, float* out) noexcept
    {
        const float* window = samples.data();
        int n = 0;
        for (; n + 4 <= count; n += 4)
            lanes::store (out + n, sumsOfPairs (pairedSums<V> (window + kSubSamples * n), pairedSums<V> (window + kSubSamples * (n + 1)),
                                                pairedSums<V> (window + kSubSamples * (n + 2)), pairedSums<V> (window + kSubSamples * (n + 3))));
        for (; n < count; ++n)
        {
            const lanes::Float4 pairs = pairedSums<V> (window + kSubSamples * n);
            out[n] = (pairs[0] + pairs[1]) + (pairs[2] + pairs[3]);
        }

        // Front to back: each store lands below everything still to be read.
        for (int i = 0; i < kKeptFrames * kSubSamples; i += lanes::widthOf<V>)
            lanes::store (samples.data() + i, lanes::load<V> (samples.data() + kSubSamples * count + i));
    }

    // One frame, decimated.
    template <typename V>
    KIT_LANE_INLINE float push (const SubSampleFrame<V>& frame) noexcept
    {
        write (0, frame);
        float output;
        decimate<V> (1, &output);
        return output;
    }

    void clear() noexcept { samples.fill (0.0f); }

private:
    // Eight running sums over the window of one output, sum l over taps l,
    // l + 8, l + 16, l + 24 (in two vectors of four or one of eight), added
    // pairwise: lane l of the result holds sums l and l + 4.
    template <typename V>
    KIT_LANE_INLINE static lanes::Float4 pairedSums (const float* window) noexcept
    {
        if constexpr (lanes::widthOf<V> == 4)
        {
            lanes::Float4 sumLow {}, sumHigh {};
            for (int block = 0; block < 32; block += 8)
            {
                sumLow += lanes::load (kPaddedDecimatorTaps.data() + block) * lanes::load (window + block);
                sumHigh += lanes::load (kPaddedDecimatorTaps.data() + block + 4) * lanes::load (window + block + 4);
            }
            return sumLow + sumHigh;
        }
        else
        {
            V sums {};
            for (int block = 0; block < 32; block += 8)
                sums += lanes::load<V> (kPaddedDecimatorTaps.data() + block) * lanes::load<V> (window + block);
            return __builtin_shufflevector (sums, sums, 0, 1, 2, 3) + __builtin_shufflevector (sums, sums, 4, 5, 6, 7);
        }
    }

    // The outputs of four windows' pairs, each (p0 + p1) + (p2 + p3) as for
    // one window, the four windows side by side.
    KIT_LANE_INLINE static lanes::Float4 sumsOfPairs (lanes::Float4 a, lanes::Float4 b, lanes::Float4 c, lanes::Float4 d) noexcept
    {
        const lanes::Float4 ab = __builtin_shufflevector (a, b, 0, 2, 4, 6) + __builtin_shufflevector (a, b, 1, 3, 5, 7);
        const lanes::Float4 cd = __builtin_shufflevector (c, d, 0, 2, 4, 6) + __builtin_shufflevector (c, d, 1, 3, 5, 7);
        return __builtin_shufflevector (ab, cd, 0, 2, 4, 6) + __builtin_shufflevector (ab, cd, 1, 3, 5, 7);
    }

    // Aligned to whole frames: a frame's vector loads and stores then never
    // straddle two cache lines.
    alignas (32) std::array<float, (kKeptFrames + kMaxRunFrames) * kSubSamples> samples {};
};

} // namespace kit
