#pragma once

#include "LaneMath.h"

namespace kit::ladder
{

// The ladder's arithmetic, written once for one filter (float) and for
// filters side by side in lanes (lanes::Float4 or Float8): MoogLadderFilter
// and LadderLanes both run it, so a lone voice and a bank voice compute the
// same bits. Inlined into each copy of the cloned lane routines.

// Odd rational tanh-like curve, exactly +-1 (with zero slope) at +-3.
KIT_LANE_INLINE float saturate (float v) noexcept
{
    if (v > 3.0f)
        return 1.0f;
    if (v < -3.0f)
        return -1.0f;
    const float v2 = v * v;
    return v * (v2 + 27.0f) / (9.0f * v2 + 27.0f);
}

template <typename V>
KIT_LANE_INLINE V saturate (V v) noexcept
{
    return lanes::saturate (v);
}

// The one-pole stage gain g and the loop's compensation for a cutoff of w
// radians per oversampled step.
template <typename T>
KIT_LANE_INLINE T stageCoefficient (T w) noexcept
{
    const T w2 = w * w;
    return 0.9892f * w - 0.4324f * w2 + 0.1381f * w2 * w - 0.0202f * w2 * w2;
}

template <typename T>
KIT_LANE_INLINE T feedbackCompensation (T w) noexcept
{
    const T w2 = w * w;
    return 1.006f + 0.0536f * w - 0.095f * w2 - 0.05f * w2 * w2;
}

// The feedback k of a resonance r in 0..1.
template <typename T>
KIT_LANE_INLINE T resonanceFeedback (T r) noexcept
{
    const T r2 = r * r;
    return 4.0f * r + 0.4f * r2 * r2;
}

// Derived once per coefficient change: each one-pole stage is
//   s += g (10/13 in + 3/13 in_prev - s)  =  a in + b in_prev + (1 - g) s,
// with a's powers for stage 4 formed straight from the stage input, and the
// loop gain k x compensation.
template <typename T>
struct StageGains
{
    T a, a2, a3, a4, b, keep, loop;
};

template <typename T>
KIT_LANE_INLINE StageGains<T> stageGains (T g, T k, T compensation) noexcept
{
    const T a = g * (10.0f / 13.0f);
    const T a2 = a * a;
    return { a, a2, a2 * a, a2 * a2, g * (3.0f / 13.0f), 1.0f - g, k * compensation };
}

// One sample of the ladder: four sub-steps at 4x, the input blended from
// the previous sample's to this one's. in and s are the stages' last inputs
// and outputs, carried over to the next sample; returns the sum of stage 4
// over the sub-steps. inputFeedback is the x part of
// v = u - k c (s4 - x / 2), which does not depend on the loop.
template <typename T>
KIT_LANE_INLINE T runSubSteps (T x, T previous, T inputFeedback, const StageGains<T>& gains, T* in, T* s) noexcept
{
    T sum {};
    for (int j = 0; j < 4; ++j)
    {
        const float blend = 0.25f * static_cast<float> (j);
        const T u = (1.0f - blend) * x + blend * previous;
        const T t = saturate (u + inputFeedback - gains.loop * s[3]);

        // Everything each stage keeps from the previous sub-step is known
        // before t; the chain of stages is linear in t, so stage 4 can be
        // formed straight from t while stages 1 to 3 update alongside. That
        // keeps the feedback loop's critical path to the saturator plus one
        // multiply-add.
        const T carry1 = gains.keep * s[0] + gains.b * in[0];
        const T carry2 = gains.keep * s[1] + gains.b * in[1];
        const T carry3 = gains.keep * s[2] + gains.b * in[2];
        const T carry4 = gains.keep * s[3] + gains.b * in[3];
        const T stage4 = gains.a4 * t + ((gains.a3 * carry1 + gains.a2 * carry2) + (gains.a * carry3 + carry4));
        const T stage1 = gains.a * t + carry1;
        const T stage2 = gains.a * stage1 + carry2;
        const T stage3 = gains.a * stage2 + carry3;

        in[0] = t;
        in[1] = stage1;
        in[2] = stage2;
        in[3] = stage3;
        s[0] = stage1;
        s[1] = stage2;
        s[2] = stage3;
        s[3] = stage4;
        sum += stage4;
    }
    return sum;
}

} // namespace kit::ladder
