#pragma once

#include "LadderLanes.h"
#include "RampLanes.h"
#include "MoogLadderFilter.h"
#include "VoiceRuntime.h"

#include <cstdint>

namespace kit
{

inline constexpr int kChannelLanes = LadderLanes::kLanes;

// The per-sample state of the bank's eight voice channels, kept in vector
// lanes from one sample to the next: the ramps, the drive products and
// their normalisations, the last cutoff and resonance, the priming flag,
// the choke fade, the volume glide and the filters. Everything else of a
// VoiceRuntime (the hit's bookkeeping, pan, hold, the tail filter) stays in
// the runtime object.
struct ChannelLanes
{
    LinearRampLanes gain, cutoff, resonance, vco1Level, vco2Level, preDrive, postDrive;
    LadderLanes filters;

    alignas (32) float preTrim[kChannelLanes] {};
    alignas (32) float preDriveProduct[kChannelLanes] {};
    alignas (32) float previousPreDriveProduct[kChannelLanes] {};
    alignas (32) float lastCutoff[kChannelLanes] {};
    alignas (32) float lastResonance[kChannelLanes] {};
    alignas (32) std::int32_t primed[kChannelLanes] {};

    alignas (32) float chokeLevel[kChannelLanes] {};
    alignas (32) float chokeTarget[kChannelLanes] {};
    alignas (32) float chokeCoefficient[kChannelLanes] {};
    alignas (32) std::int32_t choking[kChannelLanes] {};
    alignas (32) float volume[kChannelLanes] {};
    alignas (32) float volumeTarget[kChannelLanes] {};
    alignas (32) float volumeCoefficient[kChannelLanes] {};

    alignas (32) float preDriveNormalisedFor[kChannelLanes] {};
    alignas (32) float preDriveNormalisation[kChannelLanes] {};
    alignas (32) float postDriveNormalisedFor[kChannelLanes] {};
    alignas (32) float postDriveNormalisation[kChannelLanes] {};

    void load (const MoogLadderFilter& filter, const VoiceRuntime& runtime, int lane) noexcept;
    void store (MoogLadderFilter& filter, VoiceRuntime& runtime, int lane) const noexcept;
};

} // namespace kit
