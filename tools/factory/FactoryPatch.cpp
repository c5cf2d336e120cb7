/*
 * Converts note numbers to frequencies and builds a sine-based base patch that each voice copies
 * and then overrides only where it differs.
 */
#include "FactoryContent.h"

#include <cmath>

namespace factory
{

float noteHz (int midiNote)
{
    // Twelve equal steps per octave, anchored at note 69 = 440 Hz, so note 57 gives 440 × 2^(-1) =
    // 220 Hz.
    return 440.0f * std::exp2 (static_cast<float> (midiNote - 69) / 12.0f);
}

kit::EnginePatch silentPatch()
{
    auto p = kit::makeEmptyVoicePatch();
    p.vco1Wave = kit::kWaveSine;
    p.vco2Wave = kit::kWaveSine;
    p.vcoEgShape = kit::kEgExp;
    p.vcaEgAmount = 0.0f;
    // Cutoff at 20000 Hz with no resonance or filter envelope leaves the filter open, so a voice
    // hears it only if it sets these itself.
    p.vcfCutoff = 20000.0f;
    p.vcfResonance = 0.0f;
    p.vcfEgAmount = 0.0f;
    p.clickVcfBypass = true;
    p.gain = 1.0f;
    return p;
}

} // namespace factory
