#include "GlueCrossovers.h"

#include <cmath>
#include <initializer_list>

namespace kit
{
namespace
{

using lanes::Float4;

Float4 snapped (Float4 v) noexcept
{
    const Float4 limit = lanes::broadcast (1.0e-8f);
    return lanes::select ((v < -limit) | (v > limit), v, lanes::broadcast (0.0f));
}

} // namespace

GlueCrossovers::Coefficients GlueCrossovers::coefficientsFor (float frequency, double sampleRate) noexcept
{
    Coefficients c;
    c.g = static_cast<float> (std::tan (3.141592653589793 * frequency / sampleRate));
    c.r2 = static_cast<float> (std::sqrt (2.0));
    c.h = static_cast<float> (1.0 / (1.0 + c.r2 * c.g + c.g * c.g));
    return c;
}

void GlueCrossovers::prepare (double sampleRate) noexcept
{
    upper = coefficientsFor (kUpperFrequency, sampleRate);
    lower = coefficientsFor (kLowerFrequency, sampleRate);
    reset();
}

void GlueCrossovers::reset() noexcept
{
    for (auto* state : { &upperS1, &upperS2, &upperS3, &upperS4, &lowerS1, &lowerS2, &lowerS3, &lowerS4 })
        *state = lanes::broadcast (0.0f);
}

void GlueCrossovers::snapToZero() noexcept
{
    for (auto* state : { &upperS1, &upperS2, &upperS3, &upperS4, &lowerS1, &lowerS2, &lowerS3, &lowerS4 })
        *state = snapped (*state);
}

KIT_LANE_CLONES GlueCrossovers::Split GlueCrossovers::process (float left, float right) noexcept
{
    const Float4 input { left, right, 0.0f, 0.0f };

    // 1660 Hz: low-pass twice for the lower half; the all-pass of the first
    // section minus the lower half for the upper half.
    Float4 g = lanes::broadcast (upper.g);
    Float4 r2 = lanes::broadcast (upper.r2);
    Float4 h = lanes::broadcast (upper.h);
    Float4 damping = lanes::broadcast (upper.r2 + upper.g);
    const Float4 yH = (input - damping * upperS1 - upperS2) * h;
    const Float4 yB = g * yH + upperS1;
    upperS1 = g * yH + yB;
    const Float4 yL = g * yB + upperS2;
    upperS2 = g * yB + yL;
    const Float4 yH2 = (yL - damping * upperS3 - upperS4) * h;
    const Float4 yB2 = g * yH2 + upperS3;
    upperS3 = g * yH2 + yB2;
    const Float4 yL2 = g * yB2 + upperS4;
    upperS4 = g * yB2 + yL2;
    const Float4 lowerHalf = yL2;
    const Float4 upperHalf = yL - r2 * yB + yH - yL2;

    // 98.3 Hz on the lower halves (lanes 0, 1) and the upper halves (2, 3).
    const Float4 halves = __builtin_shufflevector (lowerHalf, upperHalf, 0, 1, 4, 5);
    g = lanes::broadcast (lower.g);
    r2 = lanes::broadcast (lower.r2);
    h = lanes::broadcast (lower.h);
    damping = lanes::broadcast (lower.r2 + lower.g);
    const Float4 zH = (halves - damping * lowerS1 - lowerS2) * h;
    const Float4 zB = g * zH + lowerS1;
    lowerS1 = g * zH + zB;
    const Float4 zL = g * zB + lowerS2;
    lowerS2 = g * zB + zL;
    const Float4 allPass = zL - r2 * zB + zH;
    // The second section only serves the crossover's lanes; the all-pass
    // lanes keep zero state there.
    const lanes::Mask4 crossoverLanes { -1, -1, 0, 0 };
    const Float4 zH2 = (zL - damping * lowerS3 - lowerS4) * h;
    const Float4 zB2 = g * zH2 + lowerS3;
    lowerS3 = lanes::select (crossoverLanes, g * zH2 + zB2, lanes::broadcast (0.0f));
    const Float4 zL2 = g * zB2 + lowerS4;
    lowerS4 = lanes::select (crossoverLanes, g * zB2 + zL2, lanes::broadcast (0.0f));
    const Float4 mid = allPass - zL2;

    const Float4 zero = lanes::broadcast (0.0f);
    Split split;
    const Float4 lowMid = __builtin_shufflevector (zL2, mid, 0, 4, 1, 5);
    const Float4 highs = __builtin_shufflevector (allPass, zero, 2, 4, 3, 5);
    split.bands[0] = __builtin_shufflevector (lowMid, highs, 0, 1, 4, 5);
    split.bands[1] = __builtin_shufflevector (lowMid, highs, 2, 3, 6, 7);
    const lanes::Mask4 quiet = (halves == zero) & (__builtin_shufflevector (zL2, mid, 0, 1, 4, 5) == zero)
                               & (__builtin_shufflevector (allPass, zero, 2, 3, 4, 5) == zero);
    split.silent = lanes::all (quiet);
    return split;
}

} // namespace kit
