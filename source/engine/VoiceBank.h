#pragma once

#include "KitVoice.h"
#include "MoogLadderFilter.h"
#include "VoiceRuntime.h"

#include <array>
#include <cstdint>

namespace kit
{

inline constexpr int kBankVoices = 8;

// The eight voices with their filters and channel state, rendered together
// one output sample at a time.
struct VoiceBank
{
    std::array<KitVoice, kBankVoices> voices;
    std::array<MoogLadderFilter, kBankVoices> filters;
    std::array<VoiceRuntime, kBankVoices> runtimes;
};

// Runs the channel of every voice whose bit is set in activeMask for one
// sample; out[v] receives voice v's sample, 0 for voices that are not active.
// Each voice gets the same float operations as renderVoiceChannel gives it
// alone: the generators run voice by voice, and the filter, drives and
// cutoff coefficients run for all voices at once in vector lanes.
void renderVoiceChannels (VoiceBank& bank, std::uint32_t activeMask, float* out) noexcept;

} // namespace kit
