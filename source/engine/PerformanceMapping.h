#pragma once

#include "EnginePatch.h"

class KitVoice;

namespace kit
{

// The per-hit values of a voice's channel, derived from the hit's patch and
// performance macros.
struct ChannelSettings
{
    float cutoff = 1000.0f;
    float resonance = 0.0f;
    bool highPass = false;
    float gain = 1.0f;
    float preTrim = 0.84f;
    float vco1Level = 0.9f;
    float vco2Level = 0.0f;
    float preDrive = 1.0f;
    float postDrive = 1.0f;
    float velocity = 1.0f;
};

// Applies the tune (macros[0]) and decay (macros[1]) performance macros to a
// patch in place; the velocity macro does not touch the patch.
void applyPerformanceToPatch (EnginePatch& patch, const float* macros) noexcept;

// Sanitises a copy of the patch, applies the macros and loads the result into
// the voice's base parameters; returns the channel's values for the hit.
ChannelSettings applyPerformanceControls (KitVoice& voice, const EnginePatch& patch, const float* macros) noexcept;

} // namespace kit
