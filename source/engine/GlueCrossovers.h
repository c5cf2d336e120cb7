#pragma once

#include "SimdLanes.h"

namespace kit
{

// The band split of one glue stage. A Linkwitz-Riley crossover at 1660 Hz
// splits each channel into a lower and an upper half; a second crossover at
// 98.3 Hz splits the lower half into low and mid, while an all-pass at
// 98.3 Hz gives the upper half the same phase turn, so the three bands sum
// back to an all-pass. Left and right run side by side in vector lanes. The
// 98.3 Hz crossover and all-pass share their lanes too (lower halves in
// lanes 0 and 1, upper halves in 2 and 3): their first section is the same
// filter. Each filter is the usual pair of two-pole state-variable sections.
class GlueCrossovers
{
public:
    static constexpr float kUpperFrequency = 1660.0f;
    static constexpr float kLowerFrequency = 98.3f;

    // The three bands of one sample, band b of channel c in split[c][b].
    struct Split
    {
        // Per channel, the low, mid and high bands in lanes 0 to 2 (lane 3
        // is 0), ready for the detectors' lanes.
        lanes::Float4 bands[2];
        // True when both halves and all three bands came out exactly 0.
        bool silent;
    };

    void prepare (double sampleRate) noexcept;
    void reset() noexcept;
    // Rounds vanishing states (below 1e-8) to zero.
    void snapToZero() noexcept;

    Split process (float left, float right) noexcept;

private:
    struct Coefficients
    {
        float g = 0.0f;
        float r2 = 0.0f;
        float h = 0.0f;
    };
    static Coefficients coefficientsFor (float frequency, double sampleRate) noexcept;

    Coefficients upper, lower;
    // Upper crossover: both sections, channels in lanes 0 and 1.
    lanes::Float4 upperS1 {}, upperS2 {}, upperS3 {}, upperS4 {};
    // Lower crossover (lanes 0 and 1) and all-pass (lanes 2 and 3); only the
    // crossover has a second section.
    lanes::Float4 lowerS1 {}, lowerS2 {}, lowerS3 {}, lowerS4 {};
};

} // namespace kit
