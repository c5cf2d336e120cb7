/*
 * Moves one voice's channel state between the scalar `VoiceRuntime` and `MoogLadderFilter` and one
 * lane of `ChannelLanes`' per-lane arrays. `load` and `store` mirror each other field for field.
 * The smoothed values and the filter use their own lane `load`/`store`, and every other field is a
 * plain array entry indexed by lane. A voice is loaded into its lane before the lanes are
 * processed and stored back afterwards; any field left out of either function would lose its state
 * across that round trip.
 */
#include "ChannelLanes.h"

#include "SimdLanes.h"

namespace kit
{

void ChannelLanes::load (const MoogLadderFilter& filter, const VoiceRuntime& runtime, int lane) noexcept
{
    // The lane is used as an index without a check, so it must lie within the lane arrays.
    const auto l = static_cast<size_t> (lane);
    gain.load (runtime.gain, lane);
    cutoff.load (runtime.cutoff, lane);
    resonance.load (runtime.resonance, lane);
    vco1Level.load (runtime.vco1Level, lane);
    vco2Level.load (runtime.vco2Level, lane);
    preDrive.load (runtime.preDrive, lane);
    postDrive.load (runtime.postDrive, lane);
    filters.load (filter, lane);

    preTrim[l] = runtime.preTrim;
    preDriveProduct[l] = runtime.preDriveProduct;
    previousPreDriveProduct[l] = runtime.previousPreDriveProduct;
    lastCutoff[l] = runtime.lastCutoff;
    lastResonance[l] = runtime.lastResonance;
    // Flags are kept in the lanes as -1 for true and 0 for false.
    primed[l] = runtime.primed ? -1 : 0;
    chokeLevel[l] = runtime.chokeLevel;
    chokeTarget[l] = runtime.chokeTarget;
    chokeCoefficient[l] = runtime.chokeCoefficient;
    choking[l] = runtime.choking ? -1 : 0;
    volume[l] = runtime.volume;
    volumeTarget[l] = runtime.volumeTarget;
    volumeCoefficient[l] = runtime.volumeCoefficient;
    // The drive amount and its cached 1 / tanh travel together, so `driveNormalisation` skips
    // recomputing as long as the amount is unchanged.
    preDriveNormalisedFor[l] = runtime.preDriveNormalisedFor;
    preDriveNormalisation[l] = runtime.preDriveNormalisation;
    postDriveNormalisedFor[l] = runtime.postDriveNormalisedFor;
    postDriveNormalisation[l] = runtime.postDriveNormalisation;
}

void ChannelLanes::store (MoogLadderFilter& filter, VoiceRuntime& runtime, int lane) const noexcept
{
    const auto l = static_cast<size_t> (lane);
    gain.store (runtime.gain, lane);
    cutoff.store (runtime.cutoff, lane);
    resonance.store (runtime.resonance, lane);
    vco1Level.store (runtime.vco1Level, lane);
    vco2Level.store (runtime.vco2Level, lane);
    preDrive.store (runtime.preDrive, lane);
    postDrive.store (runtime.postDrive, lane);
    // The filter's lane state is written back into the voice's own filter.
    filters.store (filter, lane);

    runtime.preTrim = preTrim[l];
    runtime.preDriveProduct = preDriveProduct[l];
    runtime.previousPreDriveProduct = previousPreDriveProduct[l];
    runtime.lastCutoff = lastCutoff[l];
    runtime.lastResonance = lastResonance[l];
    // Any non-zero entry reads as true, so the -1 written by `load` comes back as true.
    runtime.primed = primed[l] != 0;
    runtime.chokeLevel = chokeLevel[l];
    runtime.chokeTarget = chokeTarget[l];
    runtime.chokeCoefficient = chokeCoefficient[l];
    runtime.choking = choking[l] != 0;
    runtime.volume = volume[l];
    runtime.volumeTarget = volumeTarget[l];
    runtime.volumeCoefficient = volumeCoefficient[l];
    runtime.preDriveNormalisedFor = preDriveNormalisedFor[l];
    runtime.preDriveNormalisation = preDriveNormalisation[l];
    runtime.postDriveNormalisedFor = postDriveNormalisedFor[l];
    runtime.postDriveNormalisation = postDriveNormalisation[l];
}

} // namespace kit
