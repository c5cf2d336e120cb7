// Kicks: a low oscillator swept down onto its fundamental by a fast pitch
// envelope, with a click or noise for the beater. Every amplitude envelope
// is an exponential with the given time constant, so a sound falls by 40 dB
// in about 4.6 times its "vcaDecay".

#include "FactoryContent.h"

namespace factory
{
namespace
{

Voice boomKick()
{
    auto p = silentPatch();
    p.vco1Level = 0.95f;
    p.vco1Freq = noteHz (31); // G1: a long tail that sits under a bass in G
    p.vco1PitchEg = 24.0f;
    p.vco1Decay = 0.035f;     // settles on the note before the tail
    p.vcaDecay = 0.42f;
    p.envelopeShape = 0.35f; // holds the body up before the long fall
    p.clickLevel = 0.35f;
    p.clickTune = 3200.0f;
    p.clickDecay = 0.006f;
    p.postDrive = 1.4f;
    return { "Boom Kick", p, { 0.5f, 0.5f, 0.9f }, 0.395f };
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
    return { "Punch Kick", p, { 0.5f, 0.5f, 0.9f }, 0.401f };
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
    return { "Dusty Kick", p, { 0.5f, 0.5f, 0.85f }, 0.394f };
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
    return { "Electro Kick", p, { 0.5f, 0.5f, 0.88f }, 0.322f };
}

// A round four-on-the-floor kick: medium tail, a soft click.
Voice houseKick()
{
    auto p = silentPatch();
    p.vco1Level = 0.95f;
    p.vco1Freq = noteHz (33); // A1
    p.vco1PitchEg = 30.0f;
    p.vco1Decay = 0.032f;
    p.vcaDecay = 0.22f;
    p.envelopeShape = 0.2f;
    p.clickLevel = 0.3f;
    p.clickTune = 2000.0f;
    p.clickDecay = 0.008f;
    p.vcfCutoff = 5000.0f;
    p.postDrive = 1.3f;
    return { "House Kick", p, { 0.5f, 0.5f, 0.9f }, 0.4f };
}

// The long, saturated sine of trap: a slow glide down and a held body that
// fills the bar; the drive adds the harmonics small speakers need.
Voice trap808Kick()
{
    auto p = silentPatch();
    p.vco1Level = 1.0f;
    p.vco1Freq = noteHz (29); // F1
    p.vco1PitchEg = 12.0f;
    p.vco1Decay = 0.09f;
    p.vcoEgShape = kit::kEgLin;
    p.vcaDecay = 0.85f;
    p.envelopeShape = 0.5f;
    p.clickLevel = 0.25f;
    p.clickTune = 1800.0f;
    p.clickDecay = 0.01f;
    p.postDrive = 2.4f;
    return { "Trap 808 Kick", p, { 0.5f, 0.5f, 0.9f }, 0.307f };
}

// A short, hard kick that cuts through fast breaks: a high start, heavy
// pre-drive into a closed filter and a sharp beater click.
Voice tightDnbKick()
{
    auto p = silentPatch();
    p.vco1Level = 1.0f;
    p.vco1Freq = 62.0f;
    p.vco1PitchEg = 30.0f;
    p.vco1Decay = 0.02f;
    p.vcaDecay = 0.085f;
    p.preDrive = 3.5f;
    p.vcfCutoff = 3000.0f;
    p.clickLevel = 0.6f;
    p.clickTune = 5000.0f;
    p.clickDecay = 0.004f;
    return { "Tight DnB Kick", p, { 0.5f, 0.5f, 0.9f }, 0.434f };
}

// A sampled-break kick: a triangle with room noise, squashed by the drive.
Voice breakbeatKick()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.9f;
    p.vco1Freq = 55.0f;
    p.vco1PitchEg = 20.0f;
    p.vco1Decay = 0.04f;
    p.vcaDecay = 0.16f;
    p.noiseLevel = 0.45f;
    p.noiseColor = -0.2f;
    p.noiseDecay = 0.12f;
    p.vcfCutoff = 1500.0f;
    p.vcfResonance = 0.2f;
    p.postDrive = 3.5f;
    return { "Breakbeat Kick", p, { 0.5f, 0.5f, 0.88f }, 0.335f };
}

// A square driven into the top of the pre-drive, with a burst of white
// noise: a kick like a hammer on sheet metal.
Voice industrialKick()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.9f;
    p.vco1Freq = 45.0f;
    p.vco1PitchEg = 36.0f;
    p.vco1Decay = 0.04f;
    p.vcaDecay = 0.3f;
    p.preDrive = 9.0f;
    p.vcfCutoff = 1200.0f;
    p.vcfEgAmount = 0.4f;
    p.vcfDecay = 0.1f;
    p.noiseLevel = 0.4f;
    p.noiseDecay = 0.08f;
    p.postDrive = 4.0f;
    return { "Industrial Kick", p, { 0.5f, 0.5f, 0.9f }, 0.177f };
}

// Barely a kick: a high, very short sine and a bright click.
Voice tickKick()
{
    auto p = silentPatch();
    p.vco1Level = 0.95f;
    p.vco1Freq = 70.0f;
    p.vco1PitchEg = 40.0f;
    p.vco1Decay = 0.012f;
    p.vcaDecay = 0.07f;
    p.clickLevel = 0.9f;
    p.clickTune = 7000.0f;
    p.clickDecay = 0.003f;
    return { "Tick Kick", p, { 0.5f, 0.5f, 0.88f }, 0.348f };
}

// A sine carrier frequency-modulated by its octave, both swept: a rubbery
// kick with a bright, harmonic attack that fits an acid line.
Voice fmKick()
{
    auto p = silentPatch();
    p.vco1Level = 0.0f;
    p.vco1Freq = 96.0f;
    p.vco1PitchEg = 24.0f;
    p.vco1Decay = 0.03f;
    p.vco2Level = 1.0f;
    p.vco2Freq = 48.0f;
    p.vco2PitchEg = 24.0f;
    p.vco2Decay = 0.03f;
    p.fmAmount = 0.7f;
    p.vcaDecay = 0.25f;
    p.envelopeShape = 0.3f;
    p.vcfCutoff = 9000.0f;
    return { "FM Kick", p, { 0.5f, 0.5f, 0.9f }, 0.498f };
}

// A triangle kick with an "Untz" bend that holds it at full level, then
// drops it: the punchy, gated kick of eighties pop.
Voice popKick()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.95f;
    p.vco1Freq = 65.0f;
    p.vco1PitchEg = 18.0f;
    p.vco1Decay = 0.03f;
    p.vcaDecay = 0.12f;
    p.envelopeShape = 0.9f;
    p.clickLevel = 0.45f;
    p.clickTune = 3500.0f;
    p.clickDecay = 0.006f;
    return { "Pop Kick", p, { 0.5f, 0.5f, 0.88f }, 0.556f };
}

// Soft, low and long, with a slow attack and a dark filter: the kick that
// leaves room for a dub bass.
Voice deepDubKick()
{
    auto p = silentPatch();
    p.vco1Level = 1.0f;
    p.vco1Freq = noteHz (28); // E1
    p.vco1PitchEg = 10.0f;
    p.vco1Decay = 0.06f;
    p.vcaDecay = 0.5f;
    p.vcaEgAmount = 0.05f;
    p.vcfCutoff = 400.0f;
    return { "Deep Dub Kick", p, { 0.5f, 0.5f, 0.9f }, 0.507f };
}

// A sine kick with a second, faster-falling sine an octave up for the
// knock, and a quick drop after it: short enough to skip.
Voice garageKick()
{
    auto p = silentPatch();
    p.vco1Level = 0.9f;
    p.vco1Freq = 62.0f;
    p.vco1PitchEg = 26.0f;
    p.vco1Decay = 0.03f;
    p.vco2Level = 0.35f;
    p.vco2Freq = 124.0f;
    p.vco2PitchEg = 36.0f;
    p.vco2Decay = 0.01f;
    p.vcaDecay = 0.15f;
    p.envelopeShape = -0.4f;
    return { "Garage Kick", p, { 0.5f, 0.5f, 0.88f }, 0.47f };
}

// A big hand drum played as a kick: little pitch movement, a skin of noise
// and a filter that closes after the strike.
Voice surdoKick()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.9f;
    p.vco1Freq = noteHz (31);
    p.vco1PitchEg = 5.0f;
    p.vco1Decay = 0.05f;
    p.vcaDecay = 0.4f;
    p.envelopeShape = 0.3f;
    p.noiseLevel = 0.15f;
    p.noiseColor = 0.1f;
    p.noiseDecay = 0.03f;
    p.vcfCutoff = 700.0f;
    p.vcfEgAmount = 0.3f;
    p.vcfDecay = 0.08f;
    return { "Surdo Kick", p, { 0.5f, 0.5f, 0.85f }, 0.559f };
}

// A square kick whose pitch a fast sample-and-hold jumps about, driven into
// a resonant filter: a different kick on every hit.
Voice crushedKick()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.8f;
    p.vco1Freq = 60.0f;
    p.vco1PitchEg = 48.0f;
    p.vco1Decay = 0.025f;
    p.vcaDecay = 0.12f;
    p.preDrive = 6.0f;
    p.vcfCutoff = 2400.0f;
    p.vcfResonance = 0.5f;
    p.lfoWave = kit::kLfoSampleHold;
    p.lfoDest = kit::kLfoTune;
    p.lfoRate = 20.0f;
    p.lfoAmount = 0.08f;
    return { "Crushed Kick", p, { 0.5f, 0.5f, 0.88f }, 0.4f };
}

// A triangle core hard-syncing a square an octave and a half up: the
// synced partial sweeps down with its own pitch envelope for a zappy attack
// over a sine-like body.
Voice syncKick()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.8f;
    p.vco1Freq = 56.0f;
    p.vco1PitchEg = 20.0f;
    p.vco1Decay = 0.03f;
    p.vco2Wave = kit::kWaveSquare;
    p.vco2Level = 0.35f;
    p.vco2Freq = 160.0f;
    p.vco2PitchEg = 30.0f;
    p.vco2Decay = 0.02f;
    p.hardSync = true;
    p.vcaDecay = 0.17f;
    p.vcfCutoff = 1800.0f;
    p.vcfEgAmount = 0.4f;
    p.vcfDecay = 0.04f;
    return { "Sync Kick", p, { 0.5f, 0.5f, 0.88f }, 0.481f };
}

} // namespace

std::vector<Voice> kickVoices()
{
    return {
        boomKick(), punchKick(), dustyKick(), electroKick(), houseKick(), trap808Kick(), tightDnbKick(), breakbeatKick(),
        industrialKick(), tickKick(), fmKick(), popKick(), deepDubKick(), garageKick(), surdoKick(), crushedKick(), syncKick(),
    };
}

} // namespace factory
