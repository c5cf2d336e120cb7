#pragma once

#include "KitState.h"

// The largest kit there can be: every step of every voice in every pattern
// trigged, accented and locked (all three macros, the pan and all forty
// engine controls), with values that differ per step as hand-set locks do.
kit::KitState everyStepLocked();
