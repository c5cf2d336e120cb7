#pragma once

#include "EngineControls.h"
#include "EnginePatch.h"
#include "KitTypes.h"

#include <array>
#include <cstdint>

namespace kit
{

// Host-parameter values per voice: in a snapshot, the values the kit already
// accounts for; in the render loop, the live values of this block.
struct HostView
{
    float engineValues[kVoiceCount][controls::kEngineControlCount] {};
    float macroValues[kVoiceCount][kMacroCount] {};
    float volumes[kVoiceCount] {};
    bool followsHost[kVoiceCount] {};
    // The swing to play instead of the host's (a previewed groove's), or -1.
    float swingOverride = -1.0f;
    std::int32_t soundSerial = 0;
};

// Everything the render loop reads about the kit, flattened on the message
// thread so the audio thread never touches the editable kit. Every step's
// effective patch is computed ahead, so a hit is a lookup, not a merge.
struct KitSnapshot
{
    struct Pattern
    {
        bool trigs[kVoiceCount][kStepCount] {};
        bool accents[kVoiceCount][kStepCount] {};
        float stepMacros[kVoiceCount][kStepCount][kMacroCount] {};
        EnginePatch stepPatches[kVoiceCount][kStepCount] {};
        std::uint64_t engineLockMasks[kVoiceCount][kStepCount] {};
        std::uint8_t macroLockBits[kVoiceCount][kStepCount] {};
        float stepPans[kVoiceCount][kStepCount] {};
        bool panLocked[kVoiceCount][kStepCount] {};
        std::int32_t lengths[kVoiceCount] {};
    };

    Pattern patterns[kPatternCount] {};
    float macroDefaults[kVoiceCount][kMacroCount] {};
    EnginePatch voicePatches[kVoiceCount] {};
    HostView host {};
    std::int32_t routing[kVoiceCount] {};
    bool clamp[kVoiceCount] {};
    bool mute[kVoiceCount] {};
    bool solo[kVoiceCount] {};
    bool anySolo = false;
    float volumeGains[kVoiceCount] {};
    float panGainsLeft[kVoiceCount] {};
    float panGainsRight[kVoiceCount] {};
    float pans[kVoiceCount] {};
    std::int32_t currentPattern = 0;
    std::int32_t patternRequestSerial = 0;
    std::int32_t chain[kPatternCount] {};
    std::int32_t chainCount = 0;
    bool chainEnabled = false;
    // Off: the host's transport neither starts nor moves the sequencer.
    bool hostSync = true;
    // Counts publications, so the render loop can tell a new snapshot from
    // the one it already worked with.
    std::uint64_t publication = 0;

    // A voice is audible to MIDI when it is not muted and no other voice is soloed over it.
    bool isAudible (int voice) const { return ! mute[voice] && (! anySolo || solo[voice]); }
};

// Stored volume (0..2) to linear gain: square law up to unity, then up to +12 dB.
float volumeGain (float volume);

struct PanGains
{
    float left;
    float right;
};
// Constant-power pan law scaled so the centre is unity on both sides.
PanGains panGains (float pan);

} // namespace kit
