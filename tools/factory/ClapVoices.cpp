// Claps: a train of click pulses for the hands, then a band of noise for
// the room. The pulse count, the brightness of the clicks, the length of
// the room and what the filter does to it tell them apart.

#include "FactoryContent.h"

namespace factory
{
namespace
{

// The shared start of every clap: clicks through the filter, noise in it.
kit::EnginePatch handsAndRoom (int pulses, float clickTune, float noiseDecay)
{
    auto p = silentPatch();
    p.clickLevel = 1.0f;
    p.clickTune = clickTune;
    p.clickDecay = 0.01f;
    p.clickVcfBypass = false;
    p.retrigPulses = pulses;
    p.noiseLevel = 0.65f;
    p.noiseDecay = noiseDecay;
    return p;
}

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
    return { "Wide Clap", p, { 0.5f, 0.5f, 0.85f }, 0.466f };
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
    return { "Dry Clap", p, { 0.5f, 0.5f, 0.85f }, 0.477f };
}

// Warm: three pulses into a low-pass band rather than a high-pass.
Voice houseClap()
{
    auto p = handsAndRoom (3, 2200.0f, 0.25f);
    p.noiseColor = 0.1f;
    p.vcfCutoff = 3500.0f;
    p.vcfResonance = 0.3f;
    p.vcaDecay = 0.25f;
    return { "House Clap", p, { 0.5f, 0.5f, 0.85f }, 0.83f };
}

// Five bright pulses through a resonant high-pass with the room around
// it, a sharp fall and a driven tail: layered, to sit with a trap snare.
Voice trapClap()
{
    auto p = handsAndRoom (5, 3500.0f, 0.2f);
    p.noiseColor = 0.8f;
    p.noiseVcfBypass = true;
    p.vcfMode = true;
    p.vcfCutoff = 1800.0f;
    p.vcfResonance = 0.45f;
    p.vcaDecay = 0.18f;
    p.envelopeShape = -0.4f;
    p.postDrive = 2.5f;
    return { "Trap Clap", p, { 0.5f, 0.5f, 0.85f }, 0.307f };
}

// Two quick pulses and almost no room.
Voice garageClap()
{
    auto p = handsAndRoom (2, 3000.0f, 0.06f);
    p.noiseColor = 0.5f;
    p.vcfMode = true;
    p.vcfCutoff = 1600.0f;
    p.vcaDecay = 0.07f;
    return { "Garage Clap", p, { 0.5f, 0.5f, 0.85f }, 0.498f };
}

// Five pulses driven to the top of the pre-drive into a resonant high-pass.
Voice industrialClap()
{
    auto p = handsAndRoom (5, 2800.0f, 0.16f);
    p.vcfMode = true;
    p.vcfCutoff = 600.0f;
    p.vcfResonance = 0.6f;
    p.preDrive = 8.0f;
    p.postDrive = 3.0f;
    p.vcaDecay = 0.18f;
    return { "Industrial Clap", p, { 0.5f, 0.5f, 0.88f }, 0.158f };
}

// Dark and a little saturated, as if bounced to a cassette.
Voice tapeClap()
{
    auto p = handsAndRoom (3, 1800.0f, 0.12f);
    p.noiseColor = -0.3f;
    p.vcfCutoff = 2000.0f;
    p.preDrive = 2.0f;
    p.vcaDecay = 0.12f;
    return { "Tape Clap", p, { 0.5f, 0.5f, 0.85f }, 0.946f };
}

// A big room held up by the "Untz" bend, for a pop backbeat.
Voice popClap()
{
    auto p = handsAndRoom (4, 2500.0f, 0.6f);
    p.noiseColor = 0.3f;
    p.vcfMode = true;
    p.vcfCutoff = 900.0f;
    p.vcfResonance = 0.2f;
    p.vcaDecay = 0.35f;
    p.envelopeShape = 0.6f;
    return { "Pop Clap", p, { 0.5f, 0.5f, 0.85f }, 0.427f };
}

// Two short pulses and a whisper of room, high up: a clap for minimal.
Voice microClap()
{
    auto p = handsAndRoom (2, 5000.0f, 0.03f);
    p.clickDecay = 0.005f;
    p.noiseLevel = 0.3f;
    p.noiseColor = 0.7f;
    p.vcfMode = true;
    p.vcfCutoff = 2500.0f;
    p.vcaDecay = 0.035f;
    return { "Micro Clap", p, { 0.5f, 0.5f, 0.8f }, 0.617f };
}

// High clicks through a resonant high-pass, the brightest noise around the
// filter, held up by the "Untz" bend.
Voice snappyClap()
{
    auto p = handsAndRoom (3, 6000.0f, 0.15f);
    p.noiseColor = 1.0f;
    p.noiseVcfBypass = true;
    p.vcfMode = true;
    p.vcfCutoff = 2500.0f;
    p.vcfResonance = 0.6f;
    p.vcaDecay = 0.15f;
    p.envelopeShape = 0.5f;
    return { "Snappy Clap", p, { 0.5f, 0.5f, 0.85f }, 0.38f };
}

// A sample-and-hold LFO on the pulse count: every hit claps a different
// number of times.
Voice stutterClap()
{
    auto p = handsAndRoom (4, 3200.0f, 0.1f);
    p.noiseColor = 0.4f;
    p.vcfMode = true;
    p.vcfCutoff = 1200.0f;
    p.vcaDecay = 0.12f;
    p.lfoWave = kit::kLfoSampleHold;
    p.lfoDest = kit::kLfoRetrig;
    p.lfoRate = 4.0f;
    p.lfoAmount = 0.6f;
    return { "Stutter Clap", p, { 0.5f, 0.5f, 0.85f }, 0.465f };
}

// The room through a narrow, resonant low-pass band that opens with the
// hit: a clap with a pitch, as old drum machines made them.
Voice electroClap()
{
    auto p = handsAndRoom (4, 2400.0f, 0.15f);
    p.vcfCutoff = 1200.0f;
    p.vcfResonance = 0.75f;
    p.vcfEgAmount = 0.3f;
    p.vcfDecay = 0.06f;
    p.vcaDecay = 0.15f;
    return { "Electro Clap", p, { 0.5f, 0.5f, 0.85f }, 0.877f };
}

// A long, dark room whose filter a slow LFO moves from hit to hit.
Voice dubClap()
{
    auto p = handsAndRoom (3, 2000.0f, 0.9f);
    p.noiseColor = -0.2f;
    p.vcfCutoff = 2500.0f;
    p.vcfResonance = 0.3f;
    p.vcaDecay = 0.55f;
    p.lfoDest = kit::kLfoCutoff;
    p.lfoRate = 3.0f;
    p.lfoAmount = 0.3f;
    return { "Dub Clap", p, { 0.5f, 0.5f, 0.85f }, 0.83f };
}

// A sharp fall after the hands, then a long quiet hall.
Voice hallClap()
{
    auto p = handsAndRoom (4, 2700.0f, 1.2f);
    p.noiseColor = 0.4f;
    p.vcfMode = true;
    p.vcfCutoff = 700.0f;
    p.vcaDecay = 0.8f;
    p.envelopeShape = -0.6f;
    return { "Hall Clap", p, { 0.5f, 0.5f, 0.85f }, 0.452f };
}

} // namespace

std::vector<Voice> clapVoices()
{
    return {
        wideClap(), dryClap(), houseClap(), trapClap(), garageClap(), industrialClap(), tapeClap(), popClap(),
        microClap(), snappyClap(), stutterClap(), electroClap(), dubClap(), hallClap(),
    };
}

} // namespace factory
