#include "OscHistory.h"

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
    slot = (slot + 1) % kFrames;

    // The oldest frame starts at the next slot; the newest is the copy of this one.
    const float* window = samples.data() + kSubSamples * slot;
    float partial[8] {};
    for (int block = 0; block < 32; block += 8)
        for (int l = 0; l < 8; ++l)
            partial[l] += kPaddedTaps[static_cast<size_t> (block + l)] * window[block + l];

    return ((partial[0] + partial[4]) + (partial[1] + partial[5])) + ((partial[2] + partial[6]) + (partial[3] + partial[7]));
}

} // namespace kit
