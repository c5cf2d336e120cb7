#pragma once

#include "OscillatorShapes.h"
#include "SimdLanes.h"

namespace kit
{

// The phases of one frame of sub-samples, in two vectors (sub-samples 0..3
// and 4..7), each wrapped into 0..1.
struct FramePhases
{
    lanes::Float4 low;
    lanes::Float4 high;
};

namespace lanes
{

// Wraps turns into 0..1 by subtracting whole turns. The difference of a
// float and a whole number near it is exact, so this wraps without adding
// rounding; only a value a hair below a whole number can round up to the
// next one, and that is taken as 0.
inline Float4 wrapTurns (Float4 turns) noexcept
{
    const Float4 one = broadcast (1.0f);
    const Float4 whole = truncate (turns);
    const Float4 below = select (whole > turns, whole - one, whole);
    const Float4 wrapped = turns - below;
    return select (wrapped >= one, broadcast (0.0f), wrapped);
}

// Lane l holds the sum of lanes 0..l.
inline Float4 runningSum (Float4 v) noexcept
{
    const Float4 zero = broadcast (0.0f);
    v = v + __builtin_shufflevector (zero, v, 0, 4, 5, 6);
    return v + __builtin_shufflevector (zero, v, 0, 1, 4, 5);
}

} // namespace lanes

// A frame's phases at a steady step, before any wrapping: the start plus
// one to eight whole steps.
inline FramePhases stepsFrom (float start, float step) noexcept
{
    const lanes::Float4 origin = lanes::broadcast (start);
    const lanes::Float4 steps = lanes::broadcast (step);
    return { origin + steps * lanes::Float4 { 1.0f, 2.0f, 3.0f, 4.0f }, origin + steps * lanes::Float4 { 5.0f, 6.0f, 7.0f, 8.0f } };
}

// Advances a phase through one frame at a steady increment. Each sub-sample
// is the frame's start plus a whole number of increments rather than the
// previous sub-sample plus one: the sub-samples no longer wait for each
// other, and the phase picks up one rounding per sub-sample instead of a
// running sum of them.
inline FramePhases advancePhases (float& phase, float increment) noexcept
{
    const FramePhases stepped = stepsFrom (phase, increment);
    const FramePhases phases { lanes::wrapTurns (stepped.low), lanes::wrapTurns (stepped.high) };
    phase = phases.high[3];
    return phases;
}

// The same with an increment per sub-sample (frequency modulation): each
// sub-sample adds the running sum of the increments up to it.
inline FramePhases advancePhases (float& phase, const float* increments) noexcept
{
    const lanes::Float4 start = lanes::broadcast (phase);
    const lanes::Float4 low = lanes::runningSum (lanes::load (increments));
    const lanes::Float4 high = lanes::runningSum (lanes::load (increments + 4)) + lanes::broadcast (low[3]);
    const FramePhases phases { lanes::wrapTurns (start + low), lanes::wrapTurns (start + high) };
    phase = phases.high[3];
    return phases;
}

// Only where the phase ends after a frame at a steady increment: the last
// sub-sample of advancePhases.
inline float skipPhases (float phase, float increment) noexcept
{
    return lanes::wrapTurns (lanes::broadcast (phase + static_cast<float> (kSubSamples) * increment))[0];
}

} // namespace kit
