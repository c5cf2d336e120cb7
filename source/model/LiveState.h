#pragma once

#include "KitTypes.h"

#include <array>
#include <string>

namespace kit
{

// The mute and solo switches of the eight voices. No voice is both muted
// and soloed, and at most one voice is soloed. Saved with the plug-in state
// as one line: "1 " + mutes + " " + solos, each eight "x" or "." characters.
struct LiveState
{
    std::array<bool, kVoiceCount> mutes {};
    std::array<bool, kVoiceCount> solos {};

    std::string serialize() const;
    // Assigns the switches only when the text passes every check.
    bool deserialize (const std::string& text);

    // Eight switches as "x" (on) and "." (off), voice 0 first.
    static std::string bits (const std::array<bool, kVoiceCount>& switches);
};

} // namespace kit
