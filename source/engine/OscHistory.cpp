#include "OscHistory.h"

#include "SimdLanes.h"

#include <algorithm>

namespace kit
{
namespace
{

// The taps padded to 32 with a leading zero, so the sum splits into four
// blocks of eight that vectorise.
constexpr std::array<float, 32> makePaddedTaps()
{
    std::array<float, 32> taps {};
    for (size_t i = 0; i < kOscDecimatorTaps.size(); ++i)
        taps[i + 1] = kOscDecimatorTaps[i];
    return taps;
}

constexpr auto kPaddedTaps = makePaddedTaps();

} // namespace

float OscHistory::decimate() noexcept
{
    float* newest = samples.data() + kSubSamples * slot;
    std::copy (newest, newest + kSubSamples, newest + kFrames * kSubSamples);
    slot = slot == kFrames - 1 ? 0 : slot + 1;

    // The oldest frame starts at the next slot; the newest is the copy of
    // this one. Eight running sums, sum l over taps l, l + 8, l + 16, l + 24,
    // kept as two vectors, then added pairwise in a fixed order.
    const float* window = samples.data() + kSubSamples * slot;
    lanes::Float4 low {}, high {};
    for (int block = 0; block < 32; block += 8)
    {
        low += lanes::load (kPaddedTaps.data() + block) * lanes::load (window + block);
        high += lanes::load (kPaddedTaps.data() + block + 4) * lanes::load (window + block + 4);
    }
    const lanes::Float4 pairs = low + high;
    return (pairs[0] + pairs[1]) + (pairs[2] + pairs[3]);
}

} // namespace kit
