#pragma once

#include "EnginePatch.h"

#include <algorithm>
#include <cmath>

// How long to render one hit of a voice so that its whole sound is heard
// and no more: the amplitude envelope falls 60 dB in about seven of its
// time constants, the "Untz" bend holds the body up for longer, and an LFO
// on the amplitude decay can stretch it to the top of its range.
inline double hitSeconds (const kit::EnginePatch& patch, float decayMacro)
{
    const double decay = patch.lfoDest == kit::kLfoVcaDecay ? 2.0 : patch.vcaDecay * kit::decayMultiplier (decayMacro);
    const double attack = 0.001 + 0.099 * patch.vcaEgAmount;
    const double held = 1.0 + 0.6 * std::max (0.0f, patch.envelopeShape);
    return std::clamp (0.02 + attack + 7.0 * decay * held, 0.25, 4.0);
}

// When a tuned hit has settled on its note: once the pitch envelopes and a
// swept filter have run out (four of their time constants; a filter still
// sweeping shifts the phase of the fundamental and so bends the pitch
// heard), and never before 120 ms.
inline double settleSeconds (const kit::EnginePatch& patch, float decayMacro)
{
    const double m = kit::decayMultiplier (decayMacro);
    double settle = 0.12;
    if (std::abs (patch.vco1PitchEg) > 0.0f)
        settle = std::max (settle, 4.0 * patch.vco1Decay * m);
    if (std::abs (patch.vco2PitchEg) > 0.0f && patch.vco2Level > 0.0f)
        settle = std::max (settle, 4.0 * patch.vco2Decay * m);
    if (std::abs (patch.vcfEgAmount) > 0.0f)
        settle = std::max (settle, 4.0 * patch.vcfDecay * m);
    return settle;
}
