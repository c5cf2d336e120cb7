#pragma once

#include "EnginePatch.h"

// A short noise burst that bypasses the filter: it sounds from the very
// sample of its hit and is over (exactly silent on a direct output) within
// about 40 ms, so every hit's first sample and its peak can be read off the
// output. A longer amplitude decay tells voices apart by their bursts.
inline kit::EnginePatch tickPatch (float amplitudeDecay = 0.003f)
{
    kit::EnginePatch p = kit::makeEmptyVoicePatch();
    p.noiseLevel = 1.0f;
    p.noiseVcfBypass = true;
    p.noiseDecay = 0.005f;
    p.vcaDecay = amplitudeDecay;
    p.vcaEgAmount = 0.0f;
    kit::sanitiseEnginePatch (p);
    return p;
}
