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

    // Inline: the glue stages run it on every sample, in their own copies
    // for each processor.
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

KIT_LANE_INLINE GlueCrossovers::Split GlueCrossovers::process (float left, float right) noexcept
{
    const lanes::Float4 input { left, right, 0.0f, 0.0f };

    // 1660 Hz: low-pass twice for the lower half; the all-pass of the first
    // section minus the lower half for the upper half.
    lanes::Float4 g = lanes::broadcast (upper.g);
    lanes::Float4 r2 = lanes::broadcast (upper.r2);
    lanes::Float4 h = lanes::broadcast (upper.h);
    lanes::Float4 damping = lanes::broadcast (upper.r2 + upper.g);
    const lanes::Float4 yH = (input - damping * upperS1 - upperS2) * h;
    const lanes::Float4 yB = g * yH + upperS1;
    upperS1 = g * yH + yB;
    const lanes::Float4 yL = g * yB + upperS2;
    upperS2 = g * yB + yL;
    const lanes::Float4 yH2 = (yL - damping * upperS3 - upperS4) * h;
    const lanes::Float4 yB2 = g * yH2 + upperS3;
    upperS3 = g * yH2 + yB2;
    const lanes::Float4 yL2 = g * yB2 + upperS4;
    upperS4 = g * yB2 + yL2;
    const lanes::Float4 lowerHalf = yL2;
    const lanes::Float4 upperHalf = yL - r2 * yB + yH - yL2;

    // 98.3 Hz on the lower halves (lanes 0, 1) and the upper halves (2, 3).
    const lanes::Float4 halves = __builtin_shufflevector (lowerHalf, upperHalf, 0, 1, 4, 5);
    g = lanes::broadcast (lower.g);
    r2 = lanes::broadcast (lower.r2);
    h = lanes::broadcast (lower.h);
    damping = lanes::broadcast (lower.r2 + lower.g);
    const lanes::Float4 zH = (halves - damping * lowerS1 - lowerS2) * h;
    const lanes::Float4 zB = g * zH + lowerS1;
    lowerS1 = g * zH + zB;
    const lanes::Float4 zL = g * zB + lowerS2;
    lowerS2 = g * zB + zL;
    const lanes::Float4 allPass = zL - r2 * zB + zH;
    // The second section only serves the crossover's lanes; the all-pass
    // lanes keep zero state there.
    const lanes::Mask4 crossoverLanes { -1, -1, 0, 0 };
    const lanes::Float4 zH2 = (zL - damping * lowerS3 - lowerS4) * h;
    const lanes::Float4 zB2 = g * zH2 + lowerS3;
    lowerS3 = lanes::select (crossoverLanes, g * zH2 + zB2, lanes::broadcast (0.0f));
    const lanes::Float4 zL2 = g * zB2 + lowerS4;
    lowerS4 = lanes::select (crossoverLanes, g * zB2 + zL2, lanes::broadcast (0.0f));
    const lanes::Float4 mid = allPass - zL2;

    const lanes::Float4 zero = lanes::broadcast (0.0f);
    Split split;
    const lanes::Float4 lowMid = __builtin_shufflevector (zL2, mid, 0, 4, 1, 5);
    const lanes::Float4 highs = __builtin_shufflevector (allPass, zero, 2, 4, 3, 5);
    split.bands[0] = __builtin_shufflevector (lowMid, highs, 0, 1, 4, 5);
    split.bands[1] = __builtin_shufflevector (lowMid, highs, 2, 3, 6, 7);
    const lanes::Mask4 quiet = (halves == zero) & (__builtin_shufflevector (zL2, mid, 0, 1, 4, 5) == zero)
                               & (__builtin_shufflevector (allPass, zero, 2, 3, 4, 5) == zero);
    split.silent = lanes::all (quiet);
    return split;
}

} // namespace kit
