#pragma once

#include <cmath>

namespace kit
{

enum class RampShape
{
    Linear,
    Multiplicative
};

// A parameter ramp that moves to a new target in a fixed number of steps,
// with the arithmetic of juce::SmoothedValue<float> of the same shape: the
// step is fixed when the target is set, applied once per sample, and the
// last step lands exactly on the target. Its state is open so the voice bank
// can run the ramps of eight voices side by side in vector lanes.
template <RampShape Shape>
struct ParameterRamp
{
    float current = 0.0f;
    float target = 0.0f;
    float step = 0.0f;
    int countdown = 0;
    int stepsToTarget = 0;

    ParameterRamp() = default;
    explicit ParameterRamp (float initial) noexcept : current (initial), target (initial) {}

    // A new ramp length; any ramp under way ends at its target.
    void reset (int numSteps) noexcept
    {
        stepsToTarget = numSteps;
        setCurrentAndTargetValue (target);
    }

    void setCurrentAndTargetValue (float value) noexcept
    {
        current = target = value;
        countdown = 0;
    }

    void setTargetValue (float value) noexcept
    {
        if (value == target)
            return;
        if (stepsToTarget <= 0)
        {
            setCurrentAndTargetValue (value);
            return;
        }
        target = value;
        countdown = stepsToTarget;
        if constexpr (Shape == RampShape::Linear)
            step = (target - current) / static_cast<float> (countdown);
        else
            step = std::exp ((std::log (std::abs (target)) - std::log (std::abs (current))) / static_cast<float> (countdown));
    }

    float getNextValue() noexcept
    {
        if (countdown <= 0)
            return target;
        --countdown;
        if (countdown <= 0)
            current = target;
        else if constexpr (Shape == RampShape::Linear)
            current += step;
        else
            current *= step;
        return current;
    }

    float getTargetValue() const noexcept { return target; }
    float getCurrentValue() const noexcept { return current; }
    bool isSmoothing() const noexcept { return countdown > 0; }
};

using LinearRamp = ParameterRamp<RampShape::Linear>;
using MultiplicativeRamp = ParameterRamp<RampShape::Multiplicative>;

} // namespace kit
