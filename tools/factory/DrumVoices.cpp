// Kicks, snares, claps, hats and toms. Every amplitude envelope is an
// exponential with the given time constant, so a sound falls by 40 dB in
// about 4.6 times its "vcaDecay".

#include "FactoryContent.h"

namespace factory
{
namespace
{
using kit::EnginePatch;

// Kicks: a sine swept down by a fast pitch envelope onto a low fundamental,
// with a short click for the beater.
Voice boomKick()
{
    auto p = silentPatch();
    p.vco1Level = 0.95f;
    p.vco1Freq = noteHz (31); // G1: a long tail that sits under a bass in G
    p.vco1PitchEg = 24.0f;
    p.vco1Decay = 0.045f;
    p.vcaDecay = 0.42f;
    p.envelopeShape = 0.35f; // holds the body up before the long fall
    p.clickLevel = 0.35f;
    p.clickTune = 3200.0f;
    p.clickDecay = 0.006f;
    p.postDrive = 1.4f;
    return { "Boom Kick", p, { 0.5f, 0.5f, 0.9f }, 0.76f };
}

Voice punchKick()
{
    auto p = silentPatch();
    p.vco1Level = 1.0f;
    p.vco1Freq = noteHz (32); // G#1
    p.vco1PitchEg = 36.0f;
    p.vco1Decay = 0.028f;
    p.vcaDecay = 0.11f;
    p.preDrive = 2.6f; // rounds the sine toward a square for a harder knock
    p.vcfCutoff = 2600.0f;
    p.clickLevel = 0.55f;
    p.clickTune = 4500.0f;
    p.clickDecay = 0.007f;
    return { "Punch Kick", p, { 0.5f, 0.5f, 0.9f }, 0.71f };
}

Voice dustyKick()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.9f;
    p.vco1Freq = 58.0f;
    p.vco1PitchEg = 18.0f;
    p.vco1Decay = 0.05f;
    p.vcaDecay = 0.14f;
    p.vcfCutoff = 850.0f;
    p.vcfResonance = 0.15f;
    p.noiseLevel = 0.18f; // a little dirt on the attack
    p.noiseColor = -0.4f;
    p.noiseDecay = 0.03f;
    p.postDrive = 2.8f;
    return { "Dusty Kick", p, { 0.5f, 0.5f, 0.85f }, 0.76f };
}

Voice electroKick()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.8f;
    p.vco1Freq = noteHz (31);
    p.vco1PitchEg = 24.0f;
    p.vco1Decay = 0.03f;
    p.vcaDecay = 0.2f;
    p.vcfCutoff = 140.0f; // the square's buzz only opens with the envelope
    p.vcfResonance = 0.35f;
    p.vcfEgAmount = 0.55f;
    p.vcfDecay = 0.07f;
    p.clickLevel = 0.4f;
    p.clickTune = 2500.0f;
    p.clickDecay = 0.01f;
    p.postDrive = 1.8f;
    return { "Electro Kick", p, { 0.5f, 0.5f, 0.88f }, 0.62f };
}

// Snares: a pitched body from both oscillators plus bright noise that goes
// around the filter, and a click for the crack of the stick.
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
    return { "Crack Snare", p, { 0.5f, 0.5f, 0.85f }, 0.64f };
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
    return { "Tight Snare", p, { 0.5f, 0.5f, 0.85f }, 0.57f };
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
    return { "Lo-Fi Snare", p, { 0.5f, 0.5f, 0.8f }, 0.66f };
}

// Claps: a burst of click pulses for the hands, then a band of noise for
// the room, all through a high-pass that takes out the thud.
Voice wideClap()
{
    auto p = silentPatch();
    p.clickLevel = 1.0f;
    p.clickTune = 2600.0f;
    p.clickDecay = 0.012f;
    p.clickVcfBypass = false;
    p.retrigPulses = 4;
    p.noiseLevel = 0.65f;
    p.noiseColor = 0.2f;
    p.noiseDecay = 0.19f;
    p.vcfMode = true;
    p.vcfCutoff = 850.0f;
    p.vcfResonance = 0.35f;
    p.vcaDecay = 0.22f;
    return { "Wide Clap", p, { 0.5f, 0.5f, 0.85f }, 0.76f };
}

Voice dryClap()
{
    auto p = silentPatch();
    p.clickLevel = 1.0f;
    p.clickTune = 3400.0f;
    p.clickDecay = 0.009f;
    p.clickVcfBypass = false;
    p.retrigPulses = 3;
    p.noiseLevel = 0.6f;
    p.noiseColor = 0.4f;
    p.noiseDecay = 0.075f;
    p.vcfMode = true;
    p.vcfCutoff = 1100.0f;
    p.vcfResonance = 0.25f;
    p.vcaDecay = 0.1f;
    return { "Dry Clap", p, { 0.5f, 0.5f, 0.85f }, 0.77f };
}

// Hats and cymbals: the six detuned squares of the metal mode plus bright
// noise, high-passed well above the body of the kit.
Voice closedHat()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveMetal;
    p.vco1Level = 0.55f;
    p.vco1Freq = 410.0f;
    p.noiseLevel = 0.6f;
    p.noiseColor = 0.85f;
    p.noiseDecay = 0.035f;
    p.vcfMode = true;
    p.vcfCutoff = 7200.0f;
    p.vcfResonance = 0.2f;
    p.vcaDecay = 0.025f;
    return { "Closed Hat", p, { 0.5f, 0.5f, 0.75f }, 0.67f };
}

Voice openHat()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveMetal;
    p.vco1Level = 0.55f;
    p.vco1Freq = 410.0f;
    p.noiseLevel = 0.5f;
    p.noiseColor = 0.85f;
    p.noiseDecay = 0.35f;
    p.vcfMode = true;
    p.vcfCutoff = 6800.0f;
    p.vcfResonance = 0.2f;
    p.vcaDecay = 0.17f;
    p.envelopeShape = 0.3f;
    return { "Open Hat", p, { 0.5f, 0.5f, 0.75f }, 0.6f };
}

Voice metalRide()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveMetal;
    p.vco1Level = 0.75f;
    p.vco1Freq = 530.0f;
    p.noiseLevel = 0.25f;
    p.noiseColor = 0.9f;
    p.noiseDecay = 0.12f;
    p.vcfMode = true;
    p.vcfCutoff = 4800.0f;
    p.vcfResonance = 0.45f; // a ringing bell on top of the wash
    p.vcaDecay = 0.45f;
    return { "Metal Ride", p, { 0.5f, 0.5f, 0.7f }, 0.52f };
}

// Toms: tuned sines with a short pitch drop, a little noise for the skin
// and a click for the stick.
Voice tom (const char* name, int note, float decay)
{
    auto p = silentPatch();
    p.vco1Level = 0.9f;
    p.vco1Freq = noteHz (note);
    p.vco1PitchEg = 7.0f;
    p.vco1Decay = 0.035f;
    p.vcaDecay = decay;
    p.envelopeShape = 0.2f;
    p.noiseLevel = 0.12f;
    p.noiseColor = 0.2f;
    p.noiseDecay = 0.02f;
    p.clickLevel = 0.25f;
    p.clickTune = 2200.0f;
    p.clickDecay = 0.006f;
    return { name, p, { 0.5f, 0.5f, 0.8f }, 0.78f };
}

} // namespace

std::vector<Voice> drumVoices()
{
    return {
        boomKick(), punchKick(), dustyKick(), electroKick(),
        crackSnare(), tightSnare(), loFiSnare(),
        wideClap(), dryClap(),
        closedHat(), openHat(), metalRide(),
        tom ("Low Tom", 43, 0.2f),  // G2
        tom ("High Tom", 50, 0.15f), // D3
    };
}

} // namespace factory
