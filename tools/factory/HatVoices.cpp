// Hats and cymbals: the six detuned squares of the metal mode and bright
// noise, mostly high-passed well above the body of the kit. Their length,
// the colour of the noise and what the filter and the LFO do tell them
// apart.

#include "FactoryContent.h"

namespace factory
{
namespace
{

// The metal partials at a base pitch plus noise, through a high-pass.
kit::EnginePatch metalAndNoise (float metalHz, float metalLevel, float noiseLevel, float highPassHz)
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveMetal;
    p.vco1Freq = metalHz;
    p.vco1Level = metalLevel;
    p.noiseLevel = noiseLevel;
    p.vcfMode = true;
    p.vcfCutoff = highPassHz;
    return p;
}

Voice closedHat()
{
    auto p = metalAndNoise (410.0f, 0.55f, 0.6f, 7200.0f);
    p.noiseColor = 0.85f;
    p.noiseDecay = 0.035f;
    p.vcfResonance = 0.2f;
    p.vcaDecay = 0.025f;
    return { "Closed Hat", p, { 0.5f, 0.5f, 0.75f }, 0.544f };
}

Voice openHat()
{
    auto p = metalAndNoise (410.0f, 0.55f, 0.5f, 6800.0f);
    p.noiseColor = 0.85f;
    p.noiseDecay = 0.35f;
    p.vcfResonance = 0.2f;
    p.vcaDecay = 0.17f;
    p.envelopeShape = 0.3f;
    return { "Open Hat", p, { 0.5f, 0.5f, 0.75f }, 0.469f };
}

Voice metalRide()
{
    auto p = metalAndNoise (530.0f, 0.75f, 0.25f, 4800.0f);
    p.noiseColor = 0.9f;
    p.noiseDecay = 0.12f;
    p.vcfResonance = 0.45f; // a ringing bell on top of the wash
    p.vcaDecay = 0.45f;
    return { "Metal Ride", p, { 0.5f, 0.5f, 0.7f }, 0.482f };
}

// Lower and darker than the plain closed hat, with a 6 ms swell.
Voice softClosedHat()
{
    auto p = metalAndNoise (360.0f, 0.25f, 0.7f, 3000.0f);
    p.noiseColor = -0.2f;
    p.noiseDecay = 0.05f;
    p.vcfResonance = 0.1f;
    p.vcaEgAmount = 0.05f;
    p.vcaDecay = 0.045f;
    return { "Soft Closed Hat", p, { 0.5f, 0.5f, 0.7f }, 0.507f };
}

// A dark, washy open hat for house offbeats.
Voice deepOpenHat()
{
    auto p = metalAndNoise (330.0f, 0.4f, 0.6f, 4200.0f);
    p.noiseColor = 0.3f;
    p.noiseDecay = 0.4f;
    p.vcfResonance = 0.3f;
    p.vcaDecay = 0.22f;
    return { "Deep Open Hat", p, { 0.5f, 0.5f, 0.75f }, 0.462f };
}

// Very short and very bright, with a tick on top: made for rolls.
Voice trapClosedHat()
{
    auto p = metalAndNoise (520.0f, 0.4f, 0.7f, 9000.0f);
    p.noiseColor = 1.0f;
    p.noiseDecay = 0.02f;
    p.vcfResonance = 0.3f;
    p.clickLevel = 0.3f;
    p.clickTune = 8000.0f;
    p.clickDecay = 0.003f;
    p.vcaDecay = 0.012f;
    return { "Trap Closed Hat", p, { 0.5f, 0.5f, 0.75f }, 0.617f };
}

// Bright, with a quick drop and a sizzling tail.
Voice trapOpenHat()
{
    auto p = metalAndNoise (480.0f, 0.45f, 0.7f, 8000.0f);
    p.noiseColor = 0.9f;
    p.noiseDecay = 0.4f;
    p.vcaDecay = 0.25f;
    p.envelopeShape = -0.3f;
    return { "Trap Open Hat", p, { 0.5f, 0.5f, 0.75f }, 0.429f };
}

// A bright, quick ride with a resonant ping over high partials and a
// sharp drop after the stick.
Voice jungleRide()
{
    auto p = metalAndNoise (760.0f, 0.8f, 0.5f, 7000.0f);
    p.noiseColor = 1.0f;
    p.noiseDecay = 0.2f;
    p.vcfResonance = 0.55f;
    p.vcaDecay = 0.35f;
    p.envelopeShape = -0.3f;
    return { "Jungle Ride", p, { 0.5f, 0.5f, 0.7f }, 0.421f };
}

// A long wash of noise over low partials, swelling in over 4 ms.
Voice crashCymbal()
{
    auto p = metalAndNoise (380.0f, 0.5f, 0.8f, 3500.0f);
    p.noiseColor = 0.7f;
    p.noiseDecay = 1.5f;
    p.vcaEgAmount = 0.03f;
    p.vcaDecay = 0.9f;
    p.envelopeShape = -0.4f;
    return { "Crash Cymbal", p, { 0.5f, 0.5f, 0.8f }, 0.429f };
}

// Through a low-pass and the drive instead of a high-pass: a hat off an
// old sampler.
Voice dustyClosedHat()
{
    auto p = metalAndNoise (300.0f, 0.45f, 0.6f, 7000.0f);
    p.vcfMode = false;
    p.vcfResonance = 0.2f;
    p.noiseColor = 0.3f;
    p.noiseDecay = 0.04f;
    p.preDrive = 3.0f;
    p.vcaDecay = 0.035f;
    return { "Dusty Closed Hat", p, { 0.5f, 0.5f, 0.72f }, 0.522f };
}

Voice dustyOpenHat()
{
    auto p = metalAndNoise (300.0f, 0.45f, 0.6f, 6000.0f);
    p.vcfMode = false;
    p.vcfResonance = 0.25f;
    p.noiseColor = 0.3f;
    p.noiseDecay = 0.3f;
    p.preDrive = 3.0f;
    p.vcaDecay = 0.16f;
    p.envelopeShape = 0.4f;
    return { "Dusty Open Hat", p, { 0.5f, 0.5f, 0.75f }, 0.45f };
}

// High partials driven into a resonant high-pass: clangy and hard.
Voice ironHat()
{
    auto p = metalAndNoise (700.0f, 0.9f, 0.3f, 4000.0f);
    p.noiseDecay = 0.05f;
    p.vcfResonance = 0.6f;
    p.preDrive = 6.0f;
    p.vcaDecay = 0.06f;
    return { "Iron Hat", p, { 0.5f, 0.5f, 0.8f }, 0.266f };
}

// Only a click and a breath of noise: the smallest hat there is.
Voice tickHat()
{
    auto p = silentPatch();
    p.clickLevel = 0.9f;
    p.clickTune = 8000.0f;
    p.clickDecay = 0.004f;
    p.clickVcfBypass = false;
    p.noiseLevel = 0.3f;
    p.noiseColor = 1.0f;
    p.noiseDecay = 0.01f;
    p.vcfMode = true;
    p.vcfCutoff = 6000.0f;
    p.vcaDecay = 0.012f;
    return { "Tick Hat", p, { 0.5f, 0.5f, 0.72f }, 1.07f };
}

// An open hat whose noise colour a fast triangle LFO shimmers.
Voice sizzleHat()
{
    auto p = metalAndNoise (450.0f, 0.3f, 0.7f, 6500.0f);
    p.noiseColor = 0.5f;
    p.noiseDecay = 0.3f;
    p.vcaDecay = 0.2f;
    p.lfoDest = kit::kLfoNoiseColour;
    p.lfoRate = 9.0f;
    p.lfoAmount = 0.35f;
    p.lfoRetrig = true;
    return { "Sizzle Hat", p, { 0.5f, 0.5f, 0.75f }, 0.363f };
}

// A closed hat that opens in 9 ms: the foot pedal's "chick".
Voice pedalHat()
{
    auto p = metalAndNoise (400.0f, 0.5f, 0.5f, 5200.0f);
    p.noiseColor = 0.6f;
    p.noiseDecay = 0.05f;
    p.vcaEgAmount = 0.08f;
    p.vcaDecay = 0.045f;
    return { "Pedal Hat", p, { 0.5f, 0.5f, 0.75f }, 0.617f };
}

// A resonant high-pass swept upward by a slow, free-running saw LFO: every
// hit of the pattern lands on a different colour, like a phaser on a dub
// mix.
Voice phaserHat()
{
    auto p = metalAndNoise (420.0f, 0.15f, 0.8f, 3800.0f);
    p.noiseColor = 0.5f;
    p.noiseDecay = 0.3f;
    p.vcfResonance = 0.85f;
    p.vcaDecay = 0.2f;
    p.lfoWave = kit::kLfoSaw;
    p.lfoDest = kit::kLfoCutoff;
    p.lfoRate = 2.0f;
    p.lfoAmount = 0.35f;
    return { "Phaser Hat", p, { 0.5f, 0.5f, 0.75f }, 0.333f };
}

// A sample-and-hold LFO jumps the cutoff of a driven, resonant high-pass.
Voice bitHat()
{
    auto p = metalAndNoise (800.0f, 0.6f, 0.4f, 7000.0f);
    p.noiseColor = 0.5f;
    p.noiseDecay = 0.08f;
    p.vcfResonance = 0.4f;
    p.preDrive = 4.0f;
    p.vcaDecay = 0.08f;
    p.lfoWave = kit::kLfoSampleHold;
    p.lfoDest = kit::kLfoCutoff;
    p.lfoRate = 20.0f;
    p.lfoAmount = 0.3f;
    return { "Bit Hat", p, { 0.5f, 0.5f, 0.75f }, 0.304f };
}

// Short, with a held top from the "Untz" bend: a hat that swings.
Voice shuffleHat()
{
    auto p = metalAndNoise (440.0f, 0.5f, 0.6f, 6800.0f);
    p.noiseColor = 0.7f;
    p.noiseDecay = 0.06f;
    p.vcfResonance = 0.35f;
    p.vcaDecay = 0.06f;
    p.envelopeShape = 0.4f;
    return { "Shuffle Hat", p, { 0.5f, 0.5f, 0.75f }, 0.452f };
}

// The metal partials frequency-modulate a sine: a clangy, bell-like ride.
Voice fmRide()
{
    auto p = metalAndNoise (520.0f, 0.3f, 0.15f, 3000.0f);
    p.vco2Level = 0.6f;
    p.vco2Freq = 1470.0f;
    p.fmAmount = 0.4f;
    p.noiseColor = 0.8f;
    p.noiseDecay = 0.15f;
    p.vcaDecay = 0.7f;
    return { "FM Ride", p, { 0.5f, 0.5f, 0.7f }, 0.537f };
}

} // namespace

std::vector<Voice> hatVoices()
{
    return {
        closedHat(), openHat(), metalRide(), softClosedHat(), deepOpenHat(), trapClosedHat(), trapOpenHat(),
        jungleRide(), crashCymbal(), dustyClosedHat(), dustyOpenHat(), ironHat(), tickHat(), sizzleHat(),
        pedalHat(), phaserHat(), bitHat(), shuffleHat(), fmRide(),
    };
}

} // namespace factory
