#pragma once

#include "ParameterRamp.h"
#include "SimdLanes.h"

#include <cstdint>

namespace kit
{

// Eight ParameterRamps side by side, with the same arithmetic.
template <RampShape Shape>
struct RampLanes
{
    static constexpr int kLanes = 8;

    alignas (16) float current[kLanes] {};
    alignas (16) float target[kLanes] {};
    alignas (16) float step[kLanes] {};
    alignas (16) std::int32_t countdown[kLanes] {};
    alignas (16) std::int32_t stepsToTarget[kLanes] {};

    void load (const ParameterRamp<Shape>& ramp, int lane) noexcept
    {
        current[lane] = ramp.current;
        target[lane] = ramp.target;
        step[lane] = ramp.step;
        countdown[lane] = ramp.countdown;
        stepsToTarget[lane] = ramp.stepsToTarget;
    }

    void store (ParameterRamp<Shape>& ramp, int lane) const noexcept
    {
        ramp.current = current[lane];
        ramp.target = target[lane];
        ramp.step = step[lane];
        ramp.countdown = countdown[lane];
        ramp.stepsToTarget = stepsToTarget[lane];
    }

    // ParameterRamp::getNextValue for the lanes whose bit is set in mask;
    // the other lanes keep their state (and give their target).
    void next (std::uint32_t mask, float* values) noexcept
    {
        for (int o = 0; o < kLanes; o += 4)
        {
            lanes::Mask4 remaining = lanes::loadMask (countdown + o);
            const lanes::Float4 goal = lanes::load (target + o);
            if (! lanes::any (remaining > 0))
            {
                // Every ramp of the group is at rest: most of the time.
                lanes::store (values + o, goal);
                continue;
            }
            const lanes::Mask4 running = lanes::maskOfBits (mask, o);
            const lanes::Float4 value = lanes::load (current + o);

            // A ramp under way counts down one step and applies its step,
            // or lands on its target with the last one; a ramp at rest
            // gives its target.
            const lanes::Mask4 smoothing = running & (remaining > 0);
            remaining += smoothing; // a true mask lane is -1
            lanes::Float4 stepped;
            if constexpr (Shape == RampShape::Linear)
                stepped = value + lanes::load (step + o);
            else
                stepped = value * lanes::load (step + o);
            const lanes::Float4 moved = lanes::select (remaining > 0, stepped, goal);
            const lanes::Float4 nextValue = lanes::select (smoothing, moved, value);
            lanes::storeMask (countdown + o, remaining);
            lanes::store (current + o, nextValue);
            lanes::store (values + o, lanes::select (smoothing, nextValue, goal));
        }
    }

    // ParameterRamp::setTargetValue for the lanes whose bit is set in mask
    // (linear ramps: the multiplicative step needs a logarithm per lane).
    void setTargets (const float* values, std::uint32_t mask) noexcept
        requires (Shape == RampShape::Linear)
    {
        for (int o = 0; o < kLanes; o += 4)
        {
            const lanes::Float4 goal = lanes::load (target + o);
            const lanes::Float4 value = lanes::load (values + o);
            const lanes::Mask4 changed = lanes::maskOfBits (mask, o) & (value != goal);
            if (! lanes::any (changed))
                continue;
            const lanes::Mask4 steps = lanes::loadMask (stepsToTarget + o);
            const lanes::Mask4 jumps = changed & (steps <= 0);
            const lanes::Mask4 glides = changed & (steps > 0);
            const lanes::Float4 now = lanes::load (current + o);
            const lanes::Float4 newStep = (value - now) / __builtin_convertvector (steps, lanes::Float4);
            lanes::store (target + o, lanes::select (changed, value, goal));
            lanes::store (current + o, lanes::select (jumps, value, now));
            lanes::store (step + o, lanes::select (glides, newStep, lanes::load (step + o)));
            lanes::storeMask (countdown + o, (steps & glides) | (lanes::loadMask (countdown + o) & ~changed));
        }
    }
};

using LinearRampLanes = RampLanes<RampShape::Linear>;
using MultiplicativeRampLanes = RampLanes<RampShape::Multiplicative>;

} // namespace kit
