// Effects and noise: sweeps, zaps, blips and textures, most of them moved
// by the LFO or by a pitch envelope that never settles.

#include "FactoryContent.h"

namespace factory
{
namespace
{

Voice laserZap()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.8f;
    p.vco1Freq = 180.0f;
    p.vco1PitchEg = 48.0f;
    p.vco1Decay = 0.09f;
    p.vcoEgShape = kit::kEgLin; // a straight dive rather than a thump
    p.vcaDecay = 0.13f;
    return { "Laser Zap", p, { 0.5f, 0.5f, 0.8f }, 0.623f };
}

Voice noiseSweep()
{
    auto p = silentPatch();
    p.noiseLevel = 0.9f;
    p.noiseDecay = 1.2f;
    p.vcfCutoff = 250.0f;
    p.vcfResonance = 0.7f;
    p.vcfEgAmount = 0.85f;
    p.vcfDecay = 0.45f;
    p.velVcfDecaySens = 0.0f;
    p.vcaDecay = 0.32f;
    p.envelopeShape = 0.4f;
    return { "Noise Sweep", p, { 0.5f, 0.5f, 0.8f }, 0.56f };
}

// Crackle: eight click pulses and a sample-and-hold LFO on the cutoff of
// a resonant noise band.
Voice staticCrackle()
{
    auto p = silentPatch();
    p.noiseLevel = 0.6f;
    p.noiseColor = 0.5f;
    p.noiseDecay = 0.25f;
    p.clickLevel = 0.8f;
    p.clickTune = 5000.0f;
    p.clickDecay = 0.004f;
    p.retrigPulses = 8;
    p.vcfMode = true;
    p.vcfCutoff = 2400.0f;
    p.vcfResonance = 0.5f;
    p.vcaDecay = 0.12f;
    p.lfoWave = kit::kLfoSampleHold;
    p.lfoDest = kit::kLfoCutoff;
    p.lfoRate = 20.0f;
    p.lfoAmount = 0.35f;
    return { "Static Crackle", p, { 0.5f, 0.5f, 0.8f }, 0.421f };
}

// A negative filter envelope starts the cutoff low and lets it rise as the
// envelope falls, under a slow attack and a held level: noise that rises
// into the next bar.
Voice noiseRiser()
{
    auto p = silentPatch();
    p.noiseLevel = 0.9f;
    p.noiseColor = 0.2f;
    p.noiseDecay = 2.0f;
    p.vcfCutoff = 9000.0f;
    p.vcfResonance = 0.5f;
    p.vcfEgAmount = -1.0f;
    p.vcfDecay = 0.8f;
    p.velVcfDecaySens = 0.0f;
    p.vcaEgAmount = 1.0f;
    p.vcaDecay = 1.5f;
    p.envelopeShape = 0.8f;
    return { "Noise Riser", p, { 0.5f, 0.5f, 0.85f }, 0.709f };
}

// A square LFO throws a triangle between two pitches: the dub siren.
Voice sirenFx()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.8f;
    p.vco1Freq = 600.0f;
    p.vcfCutoff = 3000.0f;
    p.preDrive = 2.0f;
    p.vcaDecay = 1.0f;
    p.envelopeShape = 0.6f;
    p.lfoWave = kit::kLfoSquare;
    p.lfoDest = kit::kLfoVco1Pitch;
    p.lfoRate = 4.0f;
    p.lfoAmount = 0.1f;
    p.lfoRetrig = true;
    return { "Siren FX", p, { 0.5f, 0.5f, 0.8f }, 0.479f };
}

// A driven square and noise whose pitch a fast sample-and-hold scatters,
// with the click train firing through it.
Voice glitchBurst()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.5f;
    p.vco1Freq = 300.0f;
    p.noiseLevel = 0.4f;
    p.noiseDecay = 0.15f;
    p.clickLevel = 0.8f;
    p.clickTune = 2500.0f;
    p.clickDecay = 0.005f;
    p.retrigPulses = 8;
    p.vcfMode = true;
    p.vcfCutoff = 400.0f;
    p.preDrive = 5.0f;
    p.vcaDecay = 0.2f;
    p.lfoWave = kit::kLfoSampleHold;
    p.lfoDest = kit::kLfoTune;
    p.lfoRate = 20.0f;
    p.lfoRetrig = true;
    p.lfoAmount = 0.3f;
    return { "Glitch Burst", p, { 0.5f, 0.5f, 0.8f }, 0.389f };
}

// A short FM bleep whose modulator rises as it sounds.
Voice fmBlip()
{
    auto p = silentPatch();
    p.vco1Level = 0.3f;
    p.vco1Freq = 1800.0f;
    p.vco1PitchEg = -12.0f;
    p.vco1Decay = 0.03f;
    p.vco2Level = 0.7f;
    p.vco2Freq = 2400.0f;
    p.fmAmount = 0.6f;
    p.vcaDecay = 0.04f;
    return { "FM Blip", p, { 0.5f, 0.5f, 0.8f }, 0.439f };
}

// Tape noise with a slow swell: a bed under a lo-fi groove.
Voice tapeHiss()
{
    auto p = silentPatch();
    p.noiseLevel = 0.6f;
    p.noiseColor = 0.6f;
    p.noiseDecay = 2.0f;
    p.vcfCutoff = 7000.0f;
    p.vcaEgAmount = 0.5f;
    p.vcaDecay = 1.0f;
    p.envelopeShape = 0.5f;
    return { "Tape Hiss", p, { 0.5f, 0.5f, 0.8f }, 0.818f };
}

// A frequency-modulated pair diving together in straight lines: a longer,
// richer laser than the zap.
Voice spaceLaser()
{
    auto p = silentPatch();
    p.vco1Level = 0.3f;
    p.vco1Freq = 300.0f;
    p.vco1PitchEg = 48.0f;
    p.vco1Decay = 0.3f;
    p.vco2Level = 0.7f;
    p.vco2Freq = 900.0f;
    p.vco2PitchEg = 36.0f;
    p.vco2Decay = 0.3f;
    p.vcoEgShape = kit::kEgLin;
    p.fmAmount = 0.5f;
    p.vcaDecay = 0.35f;
    return { "Space Laser", p, { 0.5f, 0.5f, 0.8f }, 0.516f };
}

// Dark noise through a resonant low-pass that a slow triangle moves, under
// the slowest attack: wind.
Voice windNoise()
{
    auto p = silentPatch();
    p.noiseLevel = 0.9f;
    p.noiseDecay = 2.0f;
    p.vcfCutoff = 800.0f;
    p.vcfResonance = 0.8f;
    p.vcaEgAmount = 1.0f;
    p.vcaDecay = 1.5f;
    p.envelopeShape = 0.9f;
    p.lfoDest = kit::kLfoCutoff;
    p.lfoRate = 0.4f;
    p.lfoAmount = 0.3f;
    p.lfoRetrig = true;
    return { "Wind Noise", p, { 0.5f, 0.5f, 0.8f }, 0.602f };
}

// White noise driven to the top of both drives: a short blast.
Voice noiseBurst()
{
    auto p = silentPatch();
    p.noiseLevel = 1.0f;
    p.noiseDecay = 0.1f;
    p.noiseVcfBypass = true;
    p.vcfMode = true;
    p.vcfCutoff = 200.0f;
    p.preDrive = 10.0f;
    p.postDrive = 5.0f;
    p.vcaDecay = 0.09f;
    return { "Noise Burst", p, { 0.5f, 0.5f, 0.85f }, 0.148f };
}

// Eight clicks, each at a pitch a sample-and-hold LFO draws anew.
Voice glitchClick()
{
    auto p = silentPatch();
    p.clickLevel = 1.0f;
    p.clickTune = 1500.0f;
    p.clickDecay = 0.006f;
    p.retrigPulses = 8;
    p.lfoWave = kit::kLfoSampleHold;
    p.lfoDest = kit::kLfoClickTune;
    p.lfoRate = 20.0f;
    p.lfoAmount = 0.5f;
    p.lfoRetrig = true;
    p.vcaDecay = 0.1f;
    return { "Glitch Click", p, { 0.5f, 0.5f, 0.8f }, 0.575f };
}

// The metal partials diving in a straight line through a resonant
// high-pass, driven.
Voice metalZap()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveMetal;
    p.vco1Level = 0.8f;
    p.vco1Freq = 1200.0f;
    p.vco1PitchEg = 36.0f;
    p.vco1Decay = 0.1f;
    p.vcoEgShape = kit::kEgLin;
    p.vcfMode = true;
    p.vcfCutoff = 800.0f;
    p.vcfResonance = 0.5f;
    p.preDrive = 4.0f;
    p.vcaDecay = 0.15f;
    return { "Metal Zap", p, { 0.5f, 0.5f, 0.85f }, 0.313f };
}

// Dark surface noise with eight pops whose level a sample-and-hold LFO
// redraws: a record's crackle.
Voice vinylStatic()
{
    auto p = silentPatch();
    p.noiseLevel = 0.4f;
    p.noiseColor = -0.6f;
    p.noiseDecay = 1.0f;
    p.clickLevel = 0.7f;
    p.clickTune = 3000.0f;
    p.clickDecay = 0.003f;
    p.retrigPulses = 8;
    p.vcfCutoff = 4000.0f;
    p.vcaDecay = 0.6f;
    p.lfoWave = kit::kLfoSampleHold;
    p.lfoDest = kit::kLfoClickLevel;
    p.lfoRate = 20.0f;
    p.lfoAmount = 0.5f;
    return { "Vinyl Static", p, { 0.5f, 0.5f, 0.8f }, 0.583f };
}

// A sine falling for a whole second under a wash of noise: the way down
// after a build.
Voice downlifterFx()
{
    auto p = silentPatch();
    p.vco1Level = 0.6f;
    p.vco1Freq = 200.0f;
    p.vco1PitchEg = 24.0f;
    p.vco1Decay = 1.0f;
    p.vcoEgShape = kit::kEgLin;
    p.noiseLevel = 0.4f;
    p.noiseColor = 0.3f;
    p.noiseDecay = 0.8f;
    p.vcfCutoff = 6000.0f;
    p.vcaDecay = 1.0f;
    return { "Downlifter FX", p, { 0.5f, 0.5f, 0.8f }, 0.589f };
}

} // namespace

std::vector<Voice> fxVoices()
{
    return {
        laserZap(), noiseSweep(), staticCrackle(), noiseRiser(), sirenFx(), glitchBurst(), fmBlip(), tapeHiss(),
        spaceLaser(), windNoise(), noiseBurst(), glitchClick(), metalZap(), vinylStatic(), downlifterFx(),
    };
}

} // namespace factory
