#pragma once

#include <cstdint>

namespace kit
{

// The base values of a voice, converted from a hit's patch. The voice derives
// its per-sample effective values from these (and the LFO) on every frame.
struct VoiceParameters
{
    float vco1Decay = 0.05f;
    float vco2Decay = 0.05f;
    float vcaDecay = 0.05f;
    float vcfDecay = 0.15f;
    float fmAmount = 0.0f;
    float vco1PitchEg = 0.0f;
    float vco2PitchEg = 0.0f;
    float vcfEgAmount = 0.0f;
    float vco1Level = 0.9f;
    float vco2Level = 0.0f;
    float vcaEgAmount = 0.5f;
    float vco1Freq = 261.62558f;
    float vco2Freq = 391.99542f;
    bool hardSync = false;
    std::int32_t vco1Wave = 3;
    std::int32_t vco2Wave = 3;
    float clickTune = 1500.0f;
    float clickDecay = 0.01f;
    float clickLevel = 0.0f;
    std::int32_t egShape = 0;
    float noiseLevel = 0.0f;
    float noiseColour = 0.0f;
    float noiseDecay = 0.1f;
    bool noiseBypassesFilter = false;
    bool clickBypassesFilter = true;
    float velocitySensitivity = 0.3f;
    float envelopeShape = 0.0f;
    float noiseModulation = 0.0f;
    float preDrive = 1.0f;
    float postDrive = 1.0f;
    float lfoRate = 1.0f;
    std::int32_t lfoWave = 0;
    std::int32_t lfoDestination = 0;
    float lfoAmount = 0.5f;
    bool lfoSync = false;
    bool lfoRetrigger = false;
    std::int32_t pulseCount = 1;
    float pulseSpacing = 0.01325f;
    float pulseFalloff = 0.78f;
};

} // namespace kit
