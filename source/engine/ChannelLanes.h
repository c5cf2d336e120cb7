#pragma once

#include "LadderLanes.h"
#include "LinearRamp.h"
#include "MoogLadderFilter.h"
#include "VoiceRuntime.h"

#include <cstdint>

namespace kit
{

inline constexpr int kChannelLanes = LadderLanes::kLanes;

// Eight LinearRamps side by side, with the same arithmetic.
struct RampLanes
{
    alignas (16) float current[kChannelLanes] {};
    alignas (16) float target[kChannelLanes] {};
    alignas (16) float step[kChannelLanes] {};
    alignas (16) std::int32_t countdown[kChannelLanes] {};
    std::int32_t stepsToTarget[kChannelLanes] {};

    void load (const LinearRamp& ramp, int lane) noexcept;
    void store (LinearRamp& ramp, int lane) const noexcept;

    // LinearRamp::getNextValue for the lanes whose bit is set in mask; the
    // other lanes keep their state (and give their target).
    void next (std::uint32_t mask, float* values) noexcept;
};

// The per-sample state of the bank's eight voice channels, kept in vector
// lanes from one sample to the next: the ramps, the drive products and
// their normalisations, the last cutoff and resonance, the priming flag,
// the choke fade, the volume glide and the filters. Everything else of a
// VoiceRuntime (the hit's bookkeeping, pan, hold, the tail filter) stays in
// the runtime object.
struct ChannelLanes
{
    RampLanes gain, cutoff, resonance, vco1Level, vco2Level, preDrive, postDrive;
    LadderLanes filters;

    alignas (16) float preTrim[kChannelLanes] {};
    alignas (16) float preDriveProduct[kChannelLanes] {};
    alignas (16) float previousPreDriveProduct[kChannelLanes] {};
    alignas (16) float lastCutoff[kChannelLanes] {};
    alignas (16) float lastResonance[kChannelLanes] {};
    alignas (16) std::int32_t primed[kChannelLanes] {};

    alignas (16) float chokeLevel[kChannelLanes] {};
    alignas (16) float chokeTarget[kChannelLanes] {};
    alignas (16) float chokeCoefficient[kChannelLanes] {};
    alignas (16) std::int32_t choking[kChannelLanes] {};
    alignas (16) float volume[kChannelLanes] {};
    alignas (16) float volumeTarget[kChannelLanes] {};
    alignas (16) float volumeCoefficient[kChannelLanes] {};

    float preDriveNormalisedFor[kChannelLanes] {};
    float preDriveNormalisation[kChannelLanes] {};
    float postDriveNormalisedFor[kChannelLanes] {};
    float postDriveNormalisation[kChannelLanes] {};

    void load (const MoogLadderFilter& filter, const VoiceRuntime& runtime, int lane) noexcept;
    void store (MoogLadderFilter& filter, VoiceRuntime& runtime, int lane) const noexcept;
};

} // namespace kit
