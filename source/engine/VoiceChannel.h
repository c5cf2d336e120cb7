#pragma once

#include "KitVoice.h"
#include "MoogLadderFilter.h"
#include "VoiceRuntime.h"

namespace kit
{

// Runs one sample of a voice's channel: the voice's frame through pre-drive,
// filter, amplitude, gain, post-drive, choke fade and volume, plus the tail of
// the previous hit. Returns the voice's output sample (before pan/routing).
float renderVoiceChannel (KitVoice& voice, MoogLadderFilter& filter, VoiceRuntime& runtime) noexcept;

// Returns a voice, its filter and its channel to silence at a sample rate.
void resetVoiceChannel (KitVoice& voice, MoogLadderFilter& filter, VoiceRuntime& runtime, double sampleRate) noexcept;

} // namespace kit
