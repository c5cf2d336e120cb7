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

// History of the 8x oscillator signal for the decimator: the last four
// frames of sub-samples, which is the 31-tap window plus one. The frames sit
// in a ring of four slots that is stored twice over, one copy behind the
// other, so the window always reads one contiguous block without moving the
// history each frame. Inline: every sounding voice pushes and decimates a
// frame on every sample.
class OscHistory
{
public:
    static constexpr int kFrames = 4;
    static_assert ((kFrames & (kFrames - 1)) == 0, "the ring wraps by masking");

    // Writes the newest frame of sub-samples into both copies of its slot
    // and returns the decimated output sample for it; then makes room for
    // the next frame.
    template <typename V>
    KIT_LANE_INLINE float push (const SubSampleFrame<V>& frame) noexcept
    {
        constexpr int width = lanes::widthOf<V>;
        // The slot is read once: the vector stores below may alias it.
        const int current = slot;
        const int next = (current + 1) & (kFrames - 1);
        slot = next;
        float* newest = samples.data() + kSubSamples * current;
        for (int p = 0; p < SubSampleFrame<V>::kParts; ++p)
        {
            lanes::store (newest + width * p, frame.parts[p]);
            lanes::store (newest + kFrames * kSubSamples + width * p, frame.parts[p]);
        }

        // The oldest frame starts at the next slot; the newest is the copy
        // of this one. Eight running sums, sum l over taps l, l + 8, l + 16,
        // l + 24 (in two vectors of four or one of eight), then added
        // pairwise in a fixed order.
        const float* window = samples.data() + kSubSamples * next;
        lanes::Float4 pairs;
        if constexpr (width == 4)
        {
            lanes::Float4 sumLow {}, sumHigh {};
            for (int block = 0; block < 32; block += 8)
            {
                sumLow += lanes::load (kPaddedDecimatorTaps.data() + block) * lanes::load (window + block);
                sumHigh += lanes::load (kPaddedDecimatorTaps.data() + block + 4) * lanes::load (window + block + 4);
            }
            pairs = sumLow + sumHigh;
        }
        else
        {
            V sums {};
            for (int block = 0; block < 32; block += 8)
                sums += lanes::load<V> (kPaddedDecimatorTaps.data() + block) * lanes::load<V> (window + block);
            pairs = __builtin_shufflevector (sums, sums, 0, 1, 2, 3) + __builtin_shufflevector (sums, sums, 4, 5, 6, 7);
        }
        return (pairs[0] + pairs[1]) + (pairs[2] + pairs[3]);
    }

    void clear() noexcept
    {
        samples.fill (0.0f);
        slot = 0;
    }

private:
    // Aligned to whole frames: a frame's vector loads and stores then never
    // straddle two cache lines.
    alignas (32) std::array<float, 2 * kFrames * kSubSamples> samples {};
    int slot = 0;
};

} // namespace kit
