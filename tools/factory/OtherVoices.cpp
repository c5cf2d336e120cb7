// Two sounds that belong to no category: the browser lists them under
// UNCATEGORIZED, where a musician files them by hand.

#include "FactoryContent.h"

namespace factory
{
namespace
{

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
    return { "Glass Drop", p, { 0.5f, 0.5f, 0.75f }, 0.526f };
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
    return { "Ghost Knock", p, { 0.5f, 0.5f, 0.75f }, 0.653f };
}

} // namespace

std::vector<Voice> otherVoices()
{
    return { glassDrop(), ghostKnock() };
}

} // namespace factory
