#pragma once

#include "EngineControls.h"
#include "EnginePatch.h"

namespace kit
{

// Brings a value into a control's range; a continuous control with a step
// (retrig_pulses) is also snapped to its grid, halves away from zero.
// Toggle and choice values are only clamped: their setters own the
// rounding. The value must not be NaN.
double quantiseEngineValue (const controls::EngineControl& control, double value);

// The value the patch holds for the control after the value is quantised,
// applied with the control's setter and the patch sanitised: what a lock
// of that control must store. The value must not be NaN.
double heldEngineValue (const EnginePatch& patch, int control, double value);

} // namespace kit
