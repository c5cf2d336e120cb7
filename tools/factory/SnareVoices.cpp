// Snares: a pitched body from the oscillators plus noise for the wires and
// a click for the stick; what changes from one to the next is the tuning,
// the colour and length of the wires, and what the filter and drive do.

#include "FactoryContent.h"

namespace factory
{
namespace
{

Voice crackSnare()
{
    auto p = silentPatch();
    p.vco1Level = 0.55f;
    p.vco1Freq = 185.0f;
    p.vco1PitchEg = 12.0f;
    p.vco1Decay = 0.02f;
    p.vco2Wave = kit::kWaveTriangle;
    p.vco2Level = 0.3f;
    p.vco2Freq = 330.0f;
    p.vco2PitchEg = 7.0f;
    p.vco2Decay = 0.02f;
    p.vcaDecay = 0.09f;
    p.vcfCutoff = 1800.0f;
    p.noiseLevel = 0.8f;
    p.noiseColor = 0.45f;
    p.noiseDecay = 0.13f;
    p.noiseVcfBypass = true;
    p.clickLevel = 0.6f;
    p.clickTune = 5200.0f;
    p.clickDecay = 0.006f;
    return { "Crack Snare", p, { 0.5f, 0.5f, 0.85f }, 0.401f };
}

Voice tightSnare()
{
    auto p = silentPatch();
    p.vco1Level = 0.5f;
    p.vco1Freq = 240.0f;
    p.vco1PitchEg = 10.0f;
    p.vco1Decay = 0.015f;
    p.vcaDecay = 0.055f;
    p.vcfCutoff = 2500.0f;
    p.noiseLevel = 0.85f;
    p.noiseColor = 0.7f;
    p.noiseDecay = 0.07f;
    p.noiseVcfBypass = true;
    p.clickLevel = 0.5f;
    p.clickTune = 6500.0f;
    p.clickDecay = 0.005f;
    p.postDrive = 1.5f;
    return { "Tight Snare", p, { 0.5f, 0.5f, 0.85f }, 0.344f };
}

Voice loFiSnare()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.6f;
    p.vco1Freq = 165.0f;
    p.vco1PitchEg = 9.0f;
    p.vco1Decay = 0.03f;
    p.vcaDecay = 0.1f;
    p.vcfCutoff = 3200.0f; // noise and body both through a dull filter
    p.vcfResonance = 0.2f;
    p.noiseLevel = 0.7f;
    p.noiseColor = -0.1f;
    p.noiseDecay = 0.16f;
    p.preDrive = 3.0f;
    p.postDrive = 2.0f;
    return { "Lo-Fi Snare", p, { 0.5f, 0.5f, 0.8f }, 0.393f };
}

// Bright and long, with the body thinned by the high-pass: the snare that
// rolls in trap.
Voice trapSnare()
{
    auto p = silentPatch();
    p.vco1Level = 0.6f;
    p.vco1Freq = 200.0f;
    p.vco1PitchEg = 10.0f;
    p.vco1Decay = 0.02f;
    p.noiseLevel = 0.9f;
    p.noiseColor = 0.6f;
    p.noiseDecay = 0.2f;
    p.clickLevel = 0.5f;
    p.clickTune = 5500.0f;
    p.clickDecay = 0.005f;
    p.vcfMode = true;
    p.vcfCutoff = 180.0f;
    p.vcaDecay = 0.13f;
    p.envelopeShape = 0.3f;
    return { "Trap Snare", p, { 0.5f, 0.5f, 0.85f }, 0.391f };
}

// Tuned high, driven hard on both sides of the filter: the crack of a
// sped-up break.
Voice jungleSnare()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.6f;
    p.vco1Freq = 260.0f;
    p.vco1PitchEg = 14.0f;
    p.vco1Decay = 0.02f;
    p.vco2Level = 0.35f;
    p.vco2Freq = 410.0f;
    p.noiseLevel = 0.7f;
    p.noiseColor = 0.3f;
    p.noiseDecay = 0.1f;
    p.vcfCutoff = 6000.0f;
    p.vcaDecay = 0.08f;
    p.preDrive = 3.0f;
    p.postDrive = 2.5f;
    return { "Jungle Snare", p, { 0.5f, 0.5f, 0.85f }, 0.295f };
}

// The quiet in-between notes of a break: soft, short, little body.
Voice ghostSnare()
{
    auto p = silentPatch();
    p.vco1Level = 0.4f;
    p.vco1Freq = 220.0f;
    p.vco1PitchEg = 6.0f;
    p.vco1Decay = 0.015f;
    p.noiseLevel = 0.6f;
    p.noiseColor = 0.2f;
    p.noiseDecay = 0.045f;
    p.vcfCutoff = 5000.0f;
    p.vcaDecay = 0.04f;
    return { "Ghost Snare", p, { 0.5f, 0.5f, 0.7f }, 0.83f };
}

// A fat, dark snare pushed through the drive like a loud old record.
Voice funkSnare()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.7f;
    p.vco1Freq = 180.0f;
    p.vco1PitchEg = 8.0f;
    p.vco1Decay = 0.025f;
    p.noiseLevel = 0.8f;
    p.noiseColor = -0.2f;
    p.noiseDecay = 0.17f;
    p.vcfCutoff = 6000.0f;
    p.vcfResonance = 0.1f;
    p.vcaDecay = 0.13f;
    p.preDrive = 4.0f;
    p.postDrive = 2.0f;
    return { "Funk Snare", p, { 0.5f, 0.5f, 0.85f }, 0.282f };
}

// The metal mode's clang for a body, driven into a resonant filter.
Voice metalSnare()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveMetal;
    p.vco1Level = 0.6f;
    p.vco1Freq = 330.0f;
    p.vco1PitchEg = 5.0f;
    p.vco1Decay = 0.03f;
    p.noiseLevel = 0.8f;
    p.noiseColor = 0.5f;
    p.noiseDecay = 0.15f;
    p.vcfCutoff = 7000.0f;
    p.vcfResonance = 0.3f;
    p.vcaDecay = 0.12f;
    p.preDrive = 7.0f;
    return { "Metal Snare", p, { 0.5f, 0.5f, 0.88f }, 0.414f };
}

// The noise itself shakes the cutoff of a resonant high-pass: a thin,
// spitting snare for an acid track.
Voice grittySnare()
{
    auto p = silentPatch();
    p.vco1Level = 0.55f;
    p.vco1Freq = 190.0f;
    p.vco1PitchEg = 12.0f;
    p.vco1Decay = 0.02f;
    p.noiseLevel = 0.85f;
    p.noiseColor = 0.2f;
    p.noiseDecay = 0.12f;
    p.vcfMode = true;
    p.vcfCutoff = 600.0f;
    p.vcfResonance = 0.5f;
    p.vcfNoiseMod = 0.8f;
    p.vcaDecay = 0.1f;
    p.postDrive = 2.2f;
    return { "Gritty Snare", p, { 0.5f, 0.5f, 0.85f }, 0.237f };
}

// A long burst of wires held at full level by the "Untz" bend, then cut:
// the gated-reverb snare of eighties pop.
Voice gatedSnare()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.5f;
    p.vco1Freq = 175.0f;
    p.vco1PitchEg = 10.0f;
    p.vco1Decay = 0.03f;
    p.noiseLevel = 0.85f;
    p.noiseColor = 0.3f;
    p.noiseDecay = 0.5f;
    p.noiseVcfBypass = true;
    p.vcfCutoff = 4000.0f;
    p.vcaDecay = 0.2f;
    p.envelopeShape = 1.0f;
    return { "Gated Snare", p, { 0.5f, 0.5f, 0.85f }, 0.329f };
}

// The stick laid across the rim: a woody knock with almost no wires.
Voice crossStickSnare()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.7f;
    p.vco1Freq = 520.0f;
    p.vco1PitchEg = 4.0f;
    p.vco1Decay = 0.01f;
    p.vco2Level = 0.4f;
    p.vco2Freq = 1250.0f;
    p.noiseLevel = 0.2f;
    p.noiseDecay = 0.015f;
    p.clickLevel = 0.8f;
    p.clickTune = 4000.0f;
    p.clickDecay = 0.004f;
    p.vcfMode = true;
    p.vcfCutoff = 300.0f;
    p.vcaDecay = 0.03f;
    return { "Cross Stick Snare", p, { 0.5f, 0.5f, 0.8f }, 0.459f };
}

// Short and bright, with a two-pulse flam on the stick.
Voice shuffleSnare()
{
    auto p = silentPatch();
    p.vco1Level = 0.45f;
    p.vco1Freq = 230.0f;
    p.vco1PitchEg = 8.0f;
    p.vco1Decay = 0.015f;
    p.noiseLevel = 0.9f;
    p.noiseColor = 0.9f;
    p.noiseDecay = 0.06f;
    p.clickLevel = 0.7f;
    p.clickTune = 3800.0f;
    p.clickDecay = 0.006f;
    p.retrigPulses = 2;
    p.vcfMode = true;
    p.vcfCutoff = 900.0f;
    p.vcaDecay = 0.06f;
    return { "Shuffle Snare", p, { 0.5f, 0.5f, 0.85f }, 0.479f };
}

// The wires chopped by a square LFO restarted with each hit: a snare that
// stutters.
Voice stutterSnare()
{
    auto p = silentPatch();
    p.vco1Level = 0.5f;
    p.vco1Freq = 210.0f;
    p.vco1PitchEg = 10.0f;
    p.vco1Decay = 0.02f;
    p.noiseLevel = 0.45f;
    p.noiseColor = 0.5f;
    p.noiseDecay = 0.25f;
    p.vcfCutoff = 8000.0f;
    p.vcaDecay = 0.16f;
    p.lfoWave = kit::kLfoSquare;
    p.lfoDest = kit::kLfoNoise;
    p.lfoRate = 18.0f;
    p.lfoAmount = 0.25f;
    p.lfoRetrig = true;
    return { "Stutter Snare", p, { 0.5f, 0.5f, 0.85f }, 0.613f };
}

// Dark wires swept rather than struck: a slow attack and no body.
Voice brushSnare()
{
    auto p = silentPatch();
    p.noiseLevel = 0.9f;
    p.noiseColor = -0.5f;
    p.noiseDecay = 0.25f;
    p.vcfCutoff = 6000.0f;
    p.vcaEgAmount = 0.15f;
    p.vcaDecay = 0.18f;
    return { "Brush Snare", p, { 0.5f, 0.5f, 0.75f }, 0.764f };
}

// A small, high-tuned drum with a ringing second partial.
Voice piccoloSnare()
{
    auto p = silentPatch();
    p.vco1Level = 0.6f;
    p.vco1Freq = 330.0f;
    p.vco1PitchEg = 12.0f;
    p.vco1Decay = 0.015f;
    p.vco2Wave = kit::kWaveTriangle;
    p.vco2Level = 0.35f;
    p.vco2Freq = 520.0f;
    p.noiseLevel = 0.7f;
    p.noiseColor = 0.8f;
    p.noiseDecay = 0.08f;
    p.noiseVcfBypass = true;
    p.clickLevel = 0.5f;
    p.clickTune = 6000.0f;
    p.clickDecay = 0.004f;
    p.vcaDecay = 0.07f;
    return { "Piccolo Snare", p, { 0.5f, 0.5f, 0.85f }, 0.459f };
}

// A body made of a square hard-synced to a triangle core, its synced pitch
// falling fast: an electronic snare with a zap in it.
Voice syncSnare()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.0f;
    p.vco1Freq = 320.0f;
    p.vco2Wave = kit::kWaveSquare;
    p.vco2Level = 0.5f;
    p.vco2Freq = 450.0f;
    p.vco2PitchEg = 24.0f;
    p.vco2Decay = 0.03f;
    p.hardSync = true;
    p.noiseLevel = 0.6f;
    p.noiseColor = 0.4f;
    p.noiseDecay = 0.1f;
    p.noiseVcfBypass = true;
    p.vcfCutoff = 3000.0f;
    p.vcfEgAmount = 0.5f;
    p.vcfDecay = 0.05f;
    p.vcaDecay = 0.09f;
    return { "Sync Snare", p, { 0.5f, 0.5f, 0.85f }, 0.389f };
}

} // namespace

std::vector<Voice> snareVoices()
{
    return {
        crackSnare(), tightSnare(), loFiSnare(), trapSnare(), jungleSnare(), ghostSnare(), funkSnare(), metalSnare(),
        grittySnare(), gatedSnare(), crossStickSnare(), shuffleSnare(), stutterSnare(), brushSnare(), piccoloSnare(), syncSnare(),
    };
}

} // namespace factory
