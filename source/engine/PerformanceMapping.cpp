/*
 * Turns a patch and three performance macros into one hit's voice parameters and channel values.
 * applyPerformanceControls copies and sanitises the patch, then has applyPerformanceToPatch scale
 * the pitches by the tune macro and the decays by the decay macro, each within fixed ranges. It
 * copies the result into VoiceParameters, clamping several fields again, and loads them into the
 * voice. The filter, gain and drive values, plus a velocity taken from the third macro, go back to
 * the caller as ChannelSettings.
 */
#include "PerformanceMapping.h"

#include "KitVoice.h"

#include <algorithm>
#include <cmath>

namespace kit
{

void applyPerformanceToPatch (EnginePatch& patch, const float* macros) noexcept
{
    const float semitones = tuneSemitones (macros[0]);
    if (std::abs (semitones) > 1.0e-6f)
    {
        // The ratio is equal-tempered: +12 semitones gives 2, so a 200 Hz VCO becomes 400 Hz, and
        // -12 halves it. Each result is clamped, the click tune to 20..8000 Hz.
        const float ratio = std::exp2 (semitones / 12.0f);
        patch.vco1Freq = std::clamp (patch.vco1Freq * ratio, 1.0f, 8000.0f);
        patch.vco2Freq = std::clamp (patch.vco2Freq * ratio, 1.0f, 8000.0f);
        patch.clickTune = std::clamp (patch.clickTune * ratio, 20.0f, 8000.0f);
    }

    const float multiplier = decayMultiplier (macros[1]);
    // A multiplier within 1e-6 of 1 leaves every decay exactly as it was, the same guard the tune
    // macro uses.
    if (std::abs (multiplier - 1.0f) > 1.0e-6f)
    {
        patch.vco1Decay = std::clamp (patch.vco1Decay * multiplier, 0.01f, 2.0f);
        patch.vco2Decay = std::clamp (patch.vco2Decay * multiplier, 0.01f, 2.0f);
        patch.vcaDecay = std::clamp (patch.vcaDecay * multiplier, 0.01f, 2.0f);
        // The filter decay may stretch to 10 s, while the other envelopes stop at 2 s.
        patch.vcfDecay = std::clamp (patch.vcfDecay * multiplier, 0.01f, 10.0f);
        // The short ones never go below 5 ms (a NaN product lands there too).
        const float noiseDecay = std::min (patch.noiseDecay * multiplier, 2.0f);
        const float clickDecay = std::min (patch.clickDecay * multiplier, 0.2f);
        patch.noiseDecay = noiseDecay > 0.005f ? noiseDecay : 0.005f;
        patch.clickDecay = clickDecay > 0.005f ? clickDecay : 0.005f;
    }
}

ChannelSettings applyPerformanceControls (KitVoice& voice, const EnginePatch& patch, const float* macros) noexcept
{
    // Works on a copy, so the caller's patch is left unchanged. Sanitising comes first, so the
    // macros scale sanitised values.
    EnginePatch p = patch;
    sanitiseEnginePatch (p);
    applyPerformanceToPatch (p, macros);

    VoiceParameters parameters;
    parameters.vco1Decay = p.vco1Decay;
    parameters.vco2Decay = p.vco2Decay;
    parameters.vcaDecay = p.vcaDecay;
    parameters.vcfDecay = p.vcfDecay;
    parameters.fmAmount = p.fmAmount;
    parameters.vco1PitchEg = p.vco1PitchEg;
    parameters.vco2PitchEg = p.vco2PitchEg;
    parameters.vcfEgAmount = p.vcfEgAmount;
    parameters.vco1Level = p.vco1Level;
    parameters.vco2Level = p.vco2Level;
    parameters.vcaEgAmount = p.vcaEgAmount;
    parameters.vco1Freq = p.vco1Freq;
    parameters.vco2Freq = p.vco2Freq;
    parameters.hardSync = p.hardSync;
    parameters.vco1Wave = p.vco1Wave;
    parameters.vco2Wave = p.vco2Wave;
    parameters.clickTune = p.clickTune;
    parameters.clickDecay = p.clickDecay;
    parameters.clickLevel = p.clickLevel;
    parameters.egShape = p.vcoEgShape;
    parameters.noiseLevel = p.noiseLevel;
    parameters.noiseColour = p.noiseColor;
    parameters.noiseDecay = p.noiseDecay;
    parameters.noiseBypassesFilter = p.noiseVcfBypass;
    parameters.clickBypassesFilter = p.clickVcfBypass;
    parameters.velocitySensitivity = std::clamp (p.velVcfDecaySens, 0.0f, 0.98f);
    parameters.envelopeShape = std::clamp (p.envelopeShape, -1.0f, 1.0f);
    parameters.noiseModulation = std::clamp (p.vcfNoiseMod, 0.0f, 1.0f);
    parameters.preDrive = std::clamp (p.preDrive, 1.0f, 10.0f);
    parameters.postDrive = std::clamp (p.postDrive, 1.0f, 10.0f);
    parameters.lfoRate = std::clamp (p.lfoRate, 0.01f, 20.0f);
    parameters.lfoSync = p.lfoSync;
    parameters.lfoRetrigger = p.lfoRetrig;
    parameters.lfoWave = std::clamp (p.lfoWave, 0, 3);
    parameters.lfoDestination = std::clamp (p.lfoDest, 0, 29);
    parameters.lfoAmount = std::clamp (p.lfoAmount, 0.0f, 1.0f);
    // A hit always has at least one pulse, and its spacing and falloff are never negative.
    parameters.pulseCount = std::max (p.retrigPulses, 1);
    parameters.pulseSpacing = std::max (p.retrigSpacing, 0.0f);
    parameters.pulseFalloff = std::max (p.retrigFalloff, 0.0f);
    voice.loadParameters (parameters);

    // Velocity maps the third macro linearly: 0 gives 0.05, 0.5 gives 0.525 and 1 gives 1.0.
    return { p.vcfCutoff, p.vcfResonance, p.vcfMode, p.gain, p.preTrim,
             p.vco1Level, p.vco2Level, p.preDrive, p.postDrive, 0.05f + 0.95f * macros[2] };
}

} // namespace kit
