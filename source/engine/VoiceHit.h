#pragma once

#include "EnginePatch.h"
#include "KitVoice.h"
#include "MoogLadderFilter.h"
#include "PerformanceMapping.h"
#include "VoiceRuntime.h"

namespace kit
{

// Starts a hit on one voice from its already merged patch and macros: loads
// the voice, triggers it, sets the click pulse train, hands the filter to the
// tail when the voice was still sounding, sets and (for a self-oscillating
// low-pass) primes the filter, and snaps the channel's ramps to the hit.
// Volume, pan and the runtime's hit bookkeeping are left to the caller.
ChannelSettings startHit (KitVoice& voice, MoogLadderFilter& filter, VoiceRuntime& runtime,
                               const EnginePatch& patch, const float* macros, bool accent, double sampleRate) noexcept;

// Lets a ringing hit follow new channel settings (host automation): the
// channel's ramps glide to them over 10 ms, the filter mode switches at once.
// Pre-trim, velocity and a running pulse train keep the hit's values.
void followChannelSettings (MoogLadderFilter& filter, VoiceRuntime& runtime, const ChannelSettings& settings) noexcept;

// Number of click pulses a hit fires: the patch's count, moved by the LFO
// when its destination is RETRIG.
int hitPulseCount (int pulseCount, int lfoDestination, float retrigModulation) noexcept;

// Length in samples of the pulse that primes a resonant filter: half a period
// of the cutoff, at most half a second.
int primingPulseLength (float cutoff, double sampleRate) noexcept;

} // namespace kit
