/*
 * Compares step and pattern contents for equality, looking at lock values only where the matching
 * lock flag is set.
 */
#include "KitTypes.h"

namespace kit
{

bool sameContent (const StepContent& a, const StepContent& b)
{
    if (a.trig != b.trig || a.accent != b.accent || a.panLocked != b.panLocked)
        return false;
    // The panLocked flags are already known to be equal here, so checking a alone decides whether
    // pan matters.
    if (a.panLocked && a.pan != b.pan)
        return false;
    for (int m = 0; m < kMacroCount; ++m)
        if (a.macroLocked[m] != b.macroLocked[m] || (a.macroLocked[m] && a.macroValues[m] != b.macroValues[m]))
            return false;
    for (int c = 0; c < controls::kEngineControlCount; ++c)
        if (a.engineLocked[c] != b.engineLocked[c] || (a.engineLocked[c] && a.engineValues[c] != b.engineValues[c]))
            return false;
    return true;
}

bool sameContent (const PatternContent& a, const PatternContent& b)
{
    // Lane lengths are compared first, as one whole-array comparison, before the nested walk over
    // all 8 × 16 steps.
    if (a.lengths != b.lengths)
        return false;
    for (int v = 0; v < kVoiceCount; ++v)
        for (int s = 0; s < kStepCount; ++s)
            if (! sameContent (a.steps[v][s], b.steps[v][s]))
                return false;
    return true;
}

} // namespace kit
