// Toms: tuned drums. Each sits on a named note, so a kit's toms agree with
// its bass; their pitch envelopes settle within a tenth of a second.

#include "FactoryContent.h"

namespace factory
{
namespace
{

// A sine or triangle with a short pitch drop, a little noise for the skin
// and a click for the stick.
Voice tom (const char* name, int note, float decay, int wave, float volume)
{
    auto p = silentPatch();
    p.vco1Wave = wave;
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
    return { name, p, { 0.5f, 0.5f, 0.8f }, volume };
}

// Between the low and the high tom, and made differently from both: a
// triangle with more skin, a quick drop after the strike and a long ring.
Voice midTom()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.9f;
    p.vco1Freq = noteHz (47); // B2
    p.vco1PitchEg = 9.0f;
    p.vco1Decay = 0.03f;
    p.vcaDecay = 0.3f;
    p.envelopeShape = -0.4f;
    p.noiseLevel = 0.3f;
    p.noiseColor = -0.2f;
    p.noiseDecay = 0.04f;
    p.clickLevel = 0.4f;
    p.clickTune = 1800.0f;
    p.clickDecay = 0.006f;
    return { "Mid Tom", p, { 0.5f, 0.5f, 0.8f }, 0.571f };
}

// Deep and boomy, with a darker skin.
Voice floorTom()
{
    auto p = silentPatch();
    p.vco1Level = 0.9f;
    p.vco1Freq = noteHz (40); // E2
    p.vco1PitchEg = 9.0f;
    p.vco1Decay = 0.03f;
    p.vcaDecay = 0.35f;
    p.noiseLevel = 0.2f;
    p.noiseColor = -0.3f;
    p.noiseDecay = 0.04f;
    p.vcfCutoff = 2000.0f;
    return { "Floor Tom", p, { 0.5f, 0.5f, 0.8f }, 0.553f };
}

// The drum machine tom: a pure sine, a small drop, a long held body.
Voice tom808 (const char* name, int note, float decay, float volume)
{
    auto p = silentPatch();
    p.vco1Level = 1.0f;
    p.vco1Freq = noteHz (note);
    p.vco1PitchEg = 4.0f;
    p.vco1Decay = 0.03f;
    p.vcaDecay = decay;
    p.envelopeShape = 0.3f;
    return { name, p, { 0.5f, 0.5f, 0.8f }, volume };
}

// A square through a resonant filter that opens with the hit.
Voice electroTom()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.8f;
    p.vco1Freq = noteHz (45); // A2
    p.vco1PitchEg = 12.0f;
    p.vco1Decay = 0.03f;
    p.vcfCutoff = 300.0f;
    p.vcfResonance = 0.5f;
    p.vcfEgAmount = 0.5f;
    p.vcfDecay = 0.08f;
    p.vcaDecay = 0.2f;
    return { "Electro Tom", p, { 0.5f, 0.5f, 0.82f }, 0.476f };
}

// The disco synth drum: a sine falling a whole octave and more in a
// straight line; it never settles, so it has no note.
Voice syndrumTom()
{
    auto p = silentPatch();
    p.vco1Level = 1.0f;
    p.vco1Freq = 110.0f;
    p.vco1PitchEg = 19.0f;
    p.vco1Decay = 0.25f;
    p.vcoEgShape = kit::kEgLin;
    p.vcaDecay = 0.22f;
    p.noiseLevel = 0.1f;
    p.noiseDecay = 0.02f;
    return { "Syndrum Tom", p, { 0.5f, 0.5f, 0.82f }, 0.501f };
}

// The metal partials over a driven sine body.
Voice metalTom()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveMetal;
    p.vco1Level = 0.4f;
    p.vco1Freq = 180.0f;
    p.vco2Level = 0.8f;
    p.vco2Freq = 90.0f;
    p.vco2PitchEg = 10.0f;
    p.vco2Decay = 0.04f;
    p.preDrive = 5.0f;
    p.vcfCutoff = 2500.0f;
    p.vcaDecay = 0.25f;
    return { "Metal Tom", p, { 0.5f, 0.5f, 0.85f }, 0.359f };
}

// A hand-struck drum: a triangle, a slap of noise and a closing filter.
Voice tribalTom()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.9f;
    p.vco1Freq = noteHz (48); // C3
    p.vco1PitchEg = 6.0f;
    p.vco1Decay = 0.03f;
    p.noiseLevel = 0.5f;
    p.noiseColor = 0.3f;
    p.noiseDecay = 0.06f;
    p.vcfCutoff = 1000.0f;
    p.vcfEgAmount = 0.5f;
    p.vcfDecay = 0.05f;
    p.vcaDecay = 0.2f;
    return { "Tribal Tom", p, { 0.5f, 0.5f, 0.82f }, 0.562f };
}

// A triangle with an octave partner through a resonant filter a slow LFO
// moves from hit to hit, with a quick drop after the strike: a hollow tom
// for echo-drenched fills.
Voice dubTom()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.9f;
    p.vco1Freq = noteHz (41); // F2
    p.vco1PitchEg = 5.0f;
    p.vco1Decay = 0.025f;
    p.vco2Wave = kit::kWaveTriangle;
    p.vco2Level = 0.3f;
    p.vco2Freq = noteHz (53);
    p.vcfCutoff = 1400.0f;
    p.vcfResonance = 0.45f;
    p.lfoDest = kit::kLfoCutoff;
    p.lfoRate = 0.5f;
    p.lfoAmount = 0.2f;
    p.vcaDecay = 0.3f;
    p.envelopeShape = -0.4f;
    return { "Dub Tom", p, { 0.5f, 0.5f, 0.8f }, 0.62f };
}

// A sine carrier frequency-modulated by its own octave: a tom with a
// bright, harmonic strike.
Voice fmTom()
{
    auto p = silentPatch();
    p.vco1Level = 0.0f;
    p.vco1Freq = noteHz (62);
    p.vco1PitchEg = 8.0f;
    p.vco1Decay = 0.02f;
    p.vco2Level = 0.9f;
    p.vco2Freq = noteHz (50); // D3
    p.vco2PitchEg = 8.0f;
    p.vco2Decay = 0.02f;
    p.fmAmount = 0.55f;
    p.vcaDecay = 0.35f;
    p.envelopeShape = -0.3f;
    return { "FM Tom", p, { 0.5f, 0.5f, 0.8f }, 0.579f };
}

// Short and woody: a high triangle through a dark filter.
Voice logTom()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.9f;
    p.vco1Freq = noteHz (57); // A3
    p.vco1PitchEg = 5.0f;
    p.vco1Decay = 0.015f;
    p.vcfCutoff = 1800.0f;
    p.clickLevel = 0.5f;
    p.clickTune = 3000.0f;
    p.clickDecay = 0.005f;
    p.vcaDecay = 0.09f;
    return { "Log Tom", p, { 0.5f, 0.5f, 0.8f }, 0.592f };
}

// Held at full level, then cut: the eighties gated tom.
Voice gatedTom()
{
    auto p = silentPatch();
    p.vco1Level = 0.9f;
    p.vco1Freq = noteHz (43); // G2
    p.vco1PitchEg = 10.0f;
    p.vco1Decay = 0.025f;
    p.noiseLevel = 0.25f;
    p.noiseColor = 0.2f;
    p.noiseDecay = 0.2f;
    p.vcaDecay = 0.2f;
    p.envelopeShape = 1.0f;
    return { "Gated Tom", p, { 0.5f, 0.5f, 0.82f }, 0.507f };
}

} // namespace

std::vector<Voice> tomVoices()
{
    return {
        tom ("Low Tom", 43, 0.2f, kit::kWaveSine, 0.534f),   // G2
        midTom(),
        tom ("High Tom", 50, 0.15f, kit::kWaveSine, 0.515f), // D3
        tom ("Rack Tom", 55, 0.12f, kit::kWaveTriangle, 0.549f), // G3
        floorTom(),
        tom808 ("808 Low Tom", 45, 0.4f, 0.516f),  // A2
        tom808 ("808 High Tom", 52, 0.3f, 0.49f), // E3
        electroTom(), syndrumTom(), metalTom(), tribalTom(), dubTom(), fmTom(), logTom(), gatedTom(),
    };
}

} // namespace factory
