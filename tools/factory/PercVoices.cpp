// Percussion: hand drums tuned to named notes, wood and metal struck
// objects, and shakers made of shaped noise.

#include "FactoryContent.h"

namespace factory
{
namespace
{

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
    return { "Cowbell", p, { 0.5f, 0.5f, 0.7f }, 0.535f };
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
    return { "Rim Click", p, { 0.5f, 0.5f, 0.78f }, 0.431f };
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
    return { "Clave", p, { 0.5f, 0.5f, 0.75f }, 0.613f };
}

// A hand drum: a sine with a small drop and a slap.
Voice handDrum (const char* name, int note, float decay, int wave, float volume)
{
    auto p = silentPatch();
    p.vco1Wave = wave;
    p.vco1Level = 0.9f;
    p.vco1Freq = noteHz (note);
    p.vco1PitchEg = 5.0f;
    p.vco1Decay = 0.02f;
    p.vcaDecay = decay;
    p.envelopeShape = 0.25f;
    p.clickLevel = 0.3f;
    p.clickTune = 3000.0f;
    p.clickDecay = 0.006f;
    return { name, p, { 0.5f, 0.5f, 0.75f }, volume };
}

// A bongo is smaller and drier than a conga: a higher drop, a sharper slap
// through a filter that closes.
Voice bongo (const char* name, int note, float decay, float volume)
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.9f;
    p.vco1Freq = noteHz (note);
    p.vco1PitchEg = 9.0f;
    p.vco1Decay = 0.012f;
    p.vcfCutoff = 2500.0f;
    p.vcfEgAmount = 0.4f;
    p.vcfDecay = 0.03f;
    p.clickLevel = 0.5f;
    p.clickTune = 4000.0f;
    p.clickDecay = 0.004f;
    p.vcaDecay = decay;
    return { name, p, { 0.5f, 0.5f, 0.75f }, volume };
}

// Noise through a high-pass with a 30 ms swell: the beads' shake.
Voice shaker()
{
    auto p = silentPatch();
    p.noiseLevel = 0.9f;
    p.noiseColor = 0.9f;
    p.noiseDecay = 0.08f;
    p.vcfMode = true;
    p.vcfCutoff = 5500.0f;
    p.vcfResonance = 0.2f;
    p.vcaEgAmount = 0.3f;
    p.vcaDecay = 0.06f;
    return { "Shaker", p, { 0.5f, 0.5f, 0.7f }, 0.718f };
}

// A softer shake with a longer swell and a shorter fall.
Voice eggShaker()
{
    auto p = silentPatch();
    p.noiseLevel = 0.9f;
    p.noiseColor = 0.4f;
    p.noiseDecay = 0.06f;
    p.vcfMode = true;
    p.vcfCutoff = 3200.0f;
    p.vcaEgAmount = 0.55f;
    p.vcaDecay = 0.03f;
    return { "Egg Shaker", p, { 0.5f, 0.5f, 0.7f }, 1.28f };
}

// A metal shell: a tuned sine over a burst of bright noise that rings.
Voice timbale()
{
    auto p = silentPatch();
    p.vco1Level = 0.8f;
    p.vco1Freq = noteHz (69); // A4
    p.vco1PitchEg = 3.0f;
    p.vco1Decay = 0.015f;
    p.noiseLevel = 0.45f;
    p.noiseColor = 0.3f;
    p.noiseDecay = 0.08f;
    p.noiseVcfBypass = true;
    p.clickLevel = 0.5f;
    p.clickTune = 5000.0f;
    p.clickDecay = 0.004f;
    p.vcaDecay = 0.22f;
    return { "Timbale", p, { 0.5f, 0.5f, 0.75f }, 0.425f };
}

// The snare's rim and head together: a hard body, a crack of noise and a
// bright partial, shorter than a snare.
Voice rimShot()
{
    auto p = silentPatch();
    p.vco1Level = 0.6f;
    p.vco1Freq = 220.0f;
    p.vco1PitchEg = 8.0f;
    p.vco1Decay = 0.01f;
    p.vco2Wave = kit::kWaveSquare;
    p.vco2Level = 0.35f;
    p.vco2Freq = 1100.0f;
    p.noiseLevel = 0.6f;
    p.noiseColor = 0.6f;
    p.noiseDecay = 0.03f;
    p.clickLevel = 0.8f;
    p.clickTune = 5000.0f;
    p.clickDecay = 0.004f;
    p.vcfMode = true;
    p.vcfCutoff = 250.0f;
    p.vcaDecay = 0.045f;
    return { "Rim Shot", p, { 0.5f, 0.5f, 0.8f }, 0.422f };
}

// A hollow block: a triangle and a quiet high partial through a low-pass.
Voice woodblock()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.9f;
    p.vco1Freq = 950.0f;
    p.vco1PitchEg = 3.0f;
    p.vco1Decay = 0.01f;
    p.vco2Level = 0.2f;
    p.vco2Freq = 2300.0f;
    p.vcfCutoff = 3000.0f;
    p.vcaDecay = 0.04f;
    return { "Woodblock", p, { 0.5f, 0.5f, 0.75f }, 0.672f };
}

// Jingles: high metal partials and noise through a ringing high-pass,
// shaken three times by the click train.
Voice tambourine()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveMetal;
    p.vco1Level = 0.3f;
    p.vco1Freq = 2400.0f;
    p.noiseLevel = 0.6f;
    p.noiseColor = 0.8f;
    p.noiseDecay = 0.12f;
    p.clickLevel = 0.6f;
    p.clickTune = 8000.0f;
    p.clickDecay = 0.006f;
    p.clickVcfBypass = false;
    p.retrigPulses = 3;
    p.vcfMode = true;
    p.vcfCutoff = 6000.0f;
    p.vcfResonance = 0.5f;
    p.vcaDecay = 0.15f;
    return { "Tambourine", p, { 0.5f, 0.5f, 0.72f }, 0.429f };
}

// Metal struck with a hammer: the partials through a resonant high-pass,
// driven, with a fast drop and a long ring.
Voice anvilPerc()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveMetal;
    p.vco1Level = 0.8f;
    p.vco1Freq = 880.0f;
    p.vcfMode = true;
    p.vcfCutoff = 1500.0f;
    p.vcfResonance = 0.7f;
    p.preDrive = 3.0f;
    p.vcaDecay = 0.3f;
    p.envelopeShape = -0.5f;
    return { "Anvil Perc", p, { 0.5f, 0.5f, 0.8f }, 0.234f };
}

// A bell: a triangle frequency-modulating a sine at a non-harmonic ratio.
Voice agogoBell()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.3f;
    p.vco1Freq = 900.0f;
    p.vco2Level = 0.7f;
    p.vco2Freq = 1350.0f;
    p.fmAmount = 0.2f;
    p.vcaDecay = 0.18f;
    return { "Agogo Bell", p, { 0.5f, 0.5f, 0.75f }, 0.501f };
}

// A lower, darker cowbell: squares through a lower band, the long ring.
Voice lowCowbell()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.45f;
    p.vco1Freq = 410.0f;
    p.vco2Wave = kit::kWaveSquare;
    p.vco2Level = 0.45f;
    p.vco2Freq = 612.0f;
    p.vcfCutoff = 1500.0f;
    p.vcfResonance = 0.5f;
    p.vcaDecay = 0.2f;
    p.envelopeShape = -0.5f;
    return { "Low Cowbell", p, { 0.5f, 0.5f, 0.72f }, 0.563f };
}

// A high sine blip that drops an octave in five milliseconds, with a click
// ringing a resonant high-pass on top: a tiny, pitched tick.
Voice tickPerc()
{
    auto p = silentPatch();
    p.vco1Level = 0.9f;
    p.vco1Freq = 1500.0f;
    p.vco1PitchEg = 12.0f;
    p.vco1Decay = 0.005f;
    p.clickLevel = 0.9f;
    p.clickTune = 3000.0f;
    p.clickDecay = 0.005f;
    p.clickVcfBypass = false;
    p.vcfMode = true;
    p.vcfCutoff = 1200.0f;
    p.vcfResonance = 0.8f;
    p.vcaDecay = 0.015f;
    return { "Tick Perc", p, { 0.5f, 0.5f, 0.75f }, 0.445f };
}

} // namespace

std::vector<Voice> percVoices()
{
    return {
        cowbell(), rimClick(), clave(),
        handDrum ("Conga Hi", 64, 0.11f, kit::kWaveSine, 0.549f), // E4
        handDrum ("Low Conga", 57, 0.16f, kit::kWaveSine, 0.556f), // A3
        bongo ("High Bongo", 72, 0.06f, 0.599f),                 // C5
        bongo ("Low Bongo", 67, 0.08f, 0.599f),                 // G4
        shaker(), eggShaker(), timbale(), rimShot(), woodblock(), tambourine(), anvilPerc(), agogoBell(), lowCowbell(), tickPerc(),
    };
}

} // namespace factory
