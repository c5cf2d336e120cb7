#pragma once

#include "OscillatorShapes.h"
#include "SimdLanes.h"

#include <cmath>

namespace kit
{

// One frame of sub-samples in vectors of V: sub-samples 0..3 and 4..7 in
// two Float4, or all eight in one Float8.
template <typename V = lanes::Float4>
struct SubSampleFrame
{
    static constexpr int kParts = kSubSamples / lanes::widthOf<V>;
    V parts[kParts];

    float last() const noexcept { return parts[kParts - 1][lanes::widthOf<V> - 1]; }
};

// A frame's phases, each wrapped into 0..1.
template <typename V = lanes::Float4>
using FramePhases = SubSampleFrame<V>;

namespace lanes
{

// Wraps turns into 0..1 by subtracting whole turns. The difference of a
// float and a whole number near it is exact, so this wraps without adding
// rounding; only a value a hair below a whole number can round up to the
// next one, and that is taken as 0.
template <typename V>
KIT_LANE_INLINE V wrapTurns (V turns) noexcept
{
    const V one = broadcast<V> (1.0f);
    const V whole = truncate (turns);
    const V below = select (whole > turns, whole - one, whole);
    const V wrapped = turns - below;
    return select (wrapped >= one, broadcast<V> (0.0f), wrapped);
}

// Lane l holds the sum of lanes 0..l of its group of four; eight lanes are
// two such groups, the second then raised by the first one's total, which
// keeps the additions of two groups of four.
KIT_LANE_INLINE Float4 runningSum (Float4 v) noexcept
{
    const Float4 zero = broadcast (0.0f);
    v = v + __builtin_shufflevector (zero, v, 0, 4, 5, 6);
    return v + __builtin_shufflevector (zero, v, 0, 1, 4, 5);
}

template <typename V>
    requires (widthOf<V> == 8)
KIT_LANE_INLINE V runningSum (V v) noexcept
{
    const V zero = broadcast<V> (0.0f);
    v = v + __builtin_shufflevector (zero, v, 0, 8, 9, 10, 0, 12, 13, 14);
    v = v + __builtin_shufflevector (zero, v, 0, 1, 8, 9, 0, 1, 12, 13);
    const Mask8 secondGroup { 0, 0, 0, 0, -1, -1, -1, -1 };
    return select (secondGroup, v + __builtin_shufflevector (zero, v, 0, 0, 0, 0, 11, 11, 11, 11), v);
}

} // namespace lanes

// A frame's phases at a steady step, before any wrapping: the start plus
// one to eight whole steps.
template <typename V = lanes::Float4>
KIT_LANE_INLINE SubSampleFrame<V> stepsFrom (float start, float step) noexcept
{
    const V origin = lanes::broadcast<V> (start);
    const V steps = lanes::broadcast<V> (step);
    if constexpr (lanes::widthOf<V> == 4)
        return { { origin + steps * lanes::Float4 { 1.0f, 2.0f, 3.0f, 4.0f }, origin + steps * lanes::Float4 { 5.0f, 6.0f, 7.0f, 8.0f } } };
    else
        return { { origin + steps * lanes::Float8 { 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f } } };
}

// Advances a phase through one frame at a steady increment. Each sub-sample
// is the frame's start plus a whole number of increments rather than the
// previous sub-sample plus one: the sub-samples no longer wait for each
// other, and the phase picks up one rounding per sub-sample instead of a
// running sum of them.
template <typename V = lanes::Float4>
KIT_LANE_INLINE FramePhases<V> advancePhases (float& phase, float increment) noexcept
{
    FramePhases<V> phases = stepsFrom<V> (phase, increment);
    for (auto& part : phases.parts)
        part = lanes::wrapTurns (part);
    phase = phases.last();
    return phases;
}

// The same with an increment per sub-sample (frequency modulation): each
// sub-sample adds the running sum of the increments up to it.
template <typename V = lanes::Float4>
KIT_LANE_INLINE FramePhases<V> advancePhases (float& phase, const float* increments) noexcept
{
    const V start = lanes::broadcast<V> (phase);
    FramePhases<V> phases;
    if constexpr (lanes::widthOf<V> == 4)
    {
        const lanes::Float4 low = lanes::runningSum (lanes::load (increments));
        const lanes::Float4 high = lanes::runningSum (lanes::load (increments + 4)) + lanes::broadcast (low[3]);
        phases = { { lanes::wrapTurns (start + low), lanes::wrapTurns (start + high) } };
    }
    else
    {
        phases = { { lanes::wrapTurns (start + lanes::runningSum (lanes::load<V> (increments))) } };
    }
    phase = phases.last();
    return phases;
}

// The last sub-sample of stepsFrom on its own: the start of the next frame
// then waits on one addition rather than on the whole vector. T is float,
// or a vector of phases side by side.
template <typename T>
KIT_LANE_INLINE T lastStepFrom (T start, T step) noexcept
{
    return start + step * static_cast<float> (kSubSamples);
}

// lanes::wrapTurns of one value, with the same result for every phase a
// frame can reach (well inside the range where the whole part found by
// truncation is the floor): a shorter wait for the next frame's start.
KIT_LANE_INLINE float wrapTurn (float turns) noexcept
{
    const float wrapped = turns - std::floor (turns);
    return wrapped >= 1.0f ? 0.0f : wrapped;
}

// Only where the phase ends after a frame at a steady increment: the last
// sub-sample of advancePhases.
KIT_LANE_INLINE float skipPhases (float phase, float increment) noexcept
{
    return wrapTurn (lastStepFrom (phase, increment));
}

// The same for phases side by side, lane by lane.
template <typename V>
KIT_LANE_INLINE V skipPhases (V phase, V increment) noexcept
{
    return lanes::wrapTurns (lastStepFrom (phase, increment));
}

} // namespace kit
