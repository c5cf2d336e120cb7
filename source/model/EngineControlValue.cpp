#include "EngineControlValue.h"

#include <algorithm>
#include <cmath>

namespace kit
{

double quantiseEngineValue (const controls::EngineControl& control, double value)
{
    // Clamping choice and toggle values too changes nothing their setters
    // would keep, and spares the setters' integer conversion huge values.
    value = std::clamp (value, control.minimum, control.maximum);
    if (control.kind == controls::kContinuous && control.interval > 0.0)
    {
        const double steps = std::round ((value - control.minimum) / control.interval);
        value = std::clamp (control.minimum + steps * control.interval, control.minimum, control.maximum);
    }
    return value;
}

double heldEngineValue (const EnginePatch& patch, int control, double value)
{
    const auto& row = controls::kEngineControls[control];
    EnginePatch held = patch;
    row.set (held, quantiseEngineValue (row, value));
    sanitiseEnginePatch (held);
    return row.get (held);
}

} // namespace kit
