// Percussion, basses and tonal sounds, effects, and two sounds that belong
// to no category. The basses and tonal sounds sit on named notes so that a
// kit's bass and its kick agree.

#include "FactoryContent.h"

namespace factory
{
namespace
{

// Percussion ----------------------------------------------------------------

// Two squares a non-harmonic fifth apart through a resonant band: the
// classic analog cowbell.
Voice cowbell()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.45f;
    p.vco1Freq = 540.0f;
    p.vco2Wave = kit::kWaveSquare;
    p.vco2Level = 0.45f;
    p.vco2Freq = 800.0f;
    p.vcfCutoff = 2600.0f;
    p.vcfResonance = 0.4f;
    p.vcaDecay = 0.09f;
    p.envelopeShape = -0.3f; // a quick drop after the strike, then a short ring
    return { "Cowbell", p, { 0.5f, 0.5f, 0.7f }, 0.64f };
}

Voice rimClick()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.8f;
    p.vco1Freq = 1650.0f;
    p.vco2Level = 0.5f;
    p.vco2Freq = 480.0f;
    p.vcaDecay = 0.014f;
    p.vcfMode = true;
    p.vcfCutoff = 380.0f;
    p.clickLevel = 0.7f;
    p.clickTune = 6000.0f;
    p.clickDecay = 0.005f;
    return { "Rim Click", p, { 0.5f, 0.5f, 0.78f }, 0.62f };
}

Voice clave()
{
    auto p = silentPatch();
    p.vco1Level = 0.9f;
    p.vco1Freq = 2500.0f;
    p.vcaDecay = 0.03f;
    p.clickLevel = 0.3f;
    p.clickTune = 7000.0f;
    p.clickDecay = 0.005f;
    return { "Clave", p, { 0.5f, 0.5f, 0.75f }, 0.7f };
}

Voice conga()
{
    auto p = silentPatch();
    p.vco1Level = 0.9f;
    p.vco1Freq = noteHz (64); // E4
    p.vco1PitchEg = 5.0f;
    p.vco1Decay = 0.02f;
    p.vcaDecay = 0.11f;
    p.envelopeShape = 0.25f;
    p.clickLevel = 0.3f;
    p.clickTune = 3000.0f;
    p.clickDecay = 0.006f;
    return { "Conga Hi", p, { 0.5f, 0.5f, 0.75f }, 0.75f };
}

// Basses and tonal sounds ---------------------------------------------------

// An upright-style pluck: a triangle with a soft octave sine above it, a
// filter that closes after the pluck and a touch of finger noise.
Voice jazzyBase()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.85f;
    p.vco1Freq = noteHz (38); // D2
    p.vco1PitchEg = 1.5f;
    p.vco1Decay = 0.012f;
    p.vco2Level = 0.25f;
    p.vco2Freq = noteHz (50);
    p.vcfCutoff = 420.0f;
    p.vcfEgAmount = 0.45f;
    p.vcfDecay = 0.12f;
    p.vcaDecay = 0.38f;
    p.clickLevel = 0.15f;
    p.clickTune = 1400.0f;
    p.clickDecay = 0.008f;
    return { "Jazzy Base", p, { 0.5f, 0.5f, 0.85f }, 0.86f };
}

// A glassy melodic pluck: a sine carrier with an octave partner frequency-
// modulated by it, so every sideband is a harmonic of the note.
Voice melodi()
{
    auto p = silentPatch();
    p.vco1Level = 0.6f;
    p.vco1Freq = noteHz (72); // C5
    p.vco2Level = 0.4f;
    p.vco2Freq = noteHz (84);
    p.fmAmount = 0.18f;
    p.vcaDecay = 0.3f;
    p.vcaEgAmount = 0.02f;
    return { "Melodi", p, { 0.5f, 0.5f, 0.8f }, 0.68f };
}

// A square through a resonant transistor ladder whose envelope snaps shut:
// the squelchy sequencer bass.
Voice transistor2()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.75f;
    p.vco1Freq = noteHz (36); // C2
    p.vcfCutoff = 220.0f;
    p.vcfResonance = 0.62f;
    p.vcfEgAmount = 0.7f;
    p.vcfDecay = 0.16f;
    p.velVcfDecaySens = 0.2f;
    p.vcaDecay = 0.28f;
    p.preDrive = 1.8f;
    return { "Transistor 2", p, { 0.5f, 0.5f, 0.85f }, 0.62f };
}

// A talking stab: a resonant filter swept down through the vowel range
// over a bright square, with a held body from the "Untz" shape.
Voice what()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.6f;
    p.vco1Freq = noteHz (52); // E3 over a quieter E2: the note is E2
    p.vco2Wave = kit::kWaveSquare;
    p.vco2Level = 0.25f;
    p.vco2Freq = noteHz (40);
    p.vcfCutoff = 380.0f;
    p.vcfResonance = 0.75f;
    p.vcfEgAmount = 0.8f;
    p.vcfDecay = 0.11f;
    p.vcaDecay = 0.16f;
    p.envelopeShape = 0.5f;
    return { "What", p, { 0.5f, 0.5f, 0.85f }, 0.78f };
}

Voice subBass()
{
    auto p = silentPatch();
    p.vco1Level = 0.95f;
    p.vco1Freq = noteHz (33); // A1
    p.vco1PitchEg = 2.0f;
    p.vco1Decay = 0.01f;
    p.vcaDecay = 0.5f;
    p.vcaEgAmount = 0.04f; // a 5 ms swell so the sine starts without a click
    p.postDrive = 1.6f;   // a little second harmonic to carry on small speakers
    return { "Sub Bass", p, { 0.5f, 0.5f, 0.85f }, 0.74f };
}

// Effects and noise ---------------------------------------------------------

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
    return { "Laser Zap", p, { 0.5f, 0.5f, 0.8f }, 0.74f };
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
    return { "Noise Sweep", p, { 0.5f, 0.5f, 0.8f }, 0.73f };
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
    return { "Static Crackle", p, { 0.5f, 0.5f, 0.8f }, 0.56f };
}

// The rest -------------------------------------------------------------------

// An inharmonic FM ping that falls a few semitones as it starts.
Voice glassDrop()
{
    auto p = silentPatch();
    p.vco1Level = 0.45f;
    p.vco1Freq = 1180.0f;
    p.vco1PitchEg = 5.0f;
    p.vco1Decay = 0.03f;
    p.vco2Level = 0.5f;
    p.vco2Freq = 1745.0f;
    p.fmAmount = 0.35f;
    p.vcaDecay = 0.22f;
    return { "Glass Drop", p, { 0.5f, 0.5f, 0.75f }, 0.6f };
}

// A muffled knock on wood, through a dark filter.
Voice ghostKnock()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.9f;
    p.vco1Freq = 140.0f;
    p.vco1PitchEg = 12.0f;
    p.vco1Decay = 0.015f;
    p.vcaDecay = 0.05f;
    p.vcfCutoff = 650.0f;
    p.noiseLevel = 0.3f;
    p.noiseColor = -0.6f;
    p.noiseDecay = 0.02f;
    return { "Ghost Knock", p, { 0.5f, 0.5f, 0.75f }, 0.92f };
}

} // namespace

std::vector<Voice> tonalVoices()
{
    return {
        cowbell(), rimClick(), clave(), conga(),
        jazzyBase(), melodi(), transistor2(), what(), subBass(),
        laserZap(), noiseSweep(), staticCrackle(),
        glassDrop(), ghostKnock(),
    };
}

} // namespace factory
