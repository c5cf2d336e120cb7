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

    alignas (32) float current[kLanes] {};
    alignas (32) float target[kLanes] {};
    alignas (32) float step[kLanes] {};
    alignas (32) std::int32_t countdown[kLanes] {};
    alignas (32) std::int32_t stepsToTarget[kLanes] {};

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
    template <typename V = lanes::Float4>
    KIT_LANE_INLINE void next (std::uint32_t mask, float* values) noexcept
    {
        using M = lanes::MaskOf<V>;
        for (int o = 0; o < kLanes; o += lanes::widthOf<V>)
        {
            M remaining = lanes::loadMask<V> (countdown + o);
            const V goal = lanes::load<V> (target + o);
            if (! lanes::any (remaining > 0))
            {
                // Every ramp of the group is at rest: most of the time.
                lanes::store (values + o, goal);
                continue;
            }
            const M running = lanes::maskOfBits<V> (mask, o);
            const V value = lanes::load<V> (current + o);

            // A ramp under way counts down one step and applies its step,
            // or lands on its target with the last one; a ramp at rest
            // gives its target.
            const M smoothing = running & (remaining > 0);
            remaining += smoothing; // a true mask lane is -1
            V stepped;
            if constexpr (Shape == RampShape::Linear)
                stepped = value + lanes::load<V> (step + o);
            else
                stepped = value * lanes::load<V> (step + o);
            const V moved = lanes::select (remaining > 0, stepped, goal);
            const V nextValue = lanes::select (smoothing, moved, value);
            lanes::storeMask (countdown + o, remaining);
            lanes::store (current + o, nextValue);
            lanes::store (values + o, lanes::select (smoothing, nextValue, goal));
        }
    }

    // ParameterRamp::setTargetValue for the lanes whose bit is set in mask
    // (linear ramps: the multiplicative step needs a logarithm per lane).
    template <typename V = lanes::Float4>
    KIT_LANE_INLINE void setTargets (const float* values, std::uint32_t mask) noexcept
        requires (Shape == RampShape::Linear)
    {
        using M = lanes::MaskOf<V>;
        for (int o = 0; o < kLanes; o += lanes::widthOf<V>)
        {
            const V goal = lanes::load<V> (target + o);
            const V value = lanes::load<V> (values + o);
            const M changed = lanes::maskOfBits<V> (mask, o) & (value != goal);
            if (! lanes::any (changed))
                continue;
            const M steps = lanes::loadMask<V> (stepsToTarget + o);
            const M jumps = changed & (steps <= 0);
            const M glides = changed & (steps > 0);
            const V now = lanes::load<V> (current + o);
            const V newStep = (value - now) / __builtin_convertvector (steps, V);
            lanes::store (target + o, lanes::select (changed, value, goal));
            lanes::store (current + o, lanes::select (jumps, value, now));
            lanes::store (step + o, lanes::select (glides, newStep, lanes::load<V> (step + o)));
            lanes::storeMask (countdown + o, (steps & glides) | (lanes::loadMask<V> (countdown + o) & ~changed));
        }
    }
};

using LinearRampLanes = RampLanes<RampShape::Linear>;
using MultiplicativeRampLanes = RampLanes<RampShape::Multiplicative>;

} // namespace kit
