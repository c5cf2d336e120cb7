#pragma once

#include "EnginePatch.h"

#include <cstdint>

// One hit to start: where it came from (step, audition or MIDI note) is
// already folded into the patch, macros and locks it carries.
struct TriggerEvent
{
    std::int32_t voice = 0;
    kit::EnginePatch patch {};
    float macros[3] {}; // tune, decay, velocity, 0..1 each
    bool accent = false;
    std::uint64_t engineLockMask = 0;
    std::uint8_t macroLockBits = 0;
    bool panLocked = false;
    float pan = 0.0f;
    float velocityScale = 1.0f;
};
