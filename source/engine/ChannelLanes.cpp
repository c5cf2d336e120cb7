#include "ChannelLanes.h"

#include "SimdLanes.h"

namespace kit
{

void RampLanes::load (const LinearRamp& ramp, int lane) noexcept
{
    current[lane] = ramp.current;
    target[lane] = ramp.target;
    step[lane] = ramp.step;
    countdown[lane] = ramp.countdown;
    stepsToTarget[lane] = ramp.stepsToTarget;
}

void RampLanes::store (LinearRamp& ramp, int lane) const noexcept
{
    ramp.current = current[lane];
    ramp.target = target[lane];
    ramp.step = step[lane];
    ramp.countdown = countdown[lane];
    ramp.stepsToTarget = stepsToTarget[lane];
}

void RampLanes::next (std::uint32_t mask, float* values) noexcept
{
    for (int o = 0; o < kChannelLanes; o += 4)
    {
        lanes::Mask4 remaining = lanes::loadMask (countdown + o);
        const lanes::Float4 goal = lanes::load (target + o);
        if (! lanes::any (remaining > 0))
        {
            // Every ramp of the group is at rest: most of the time.
            lanes::store (values + o, goal);
            continue;
        }
        const lanes::Mask4 running = lanes::maskOfBits (mask, o);
        const lanes::Float4 value = lanes::load (current + o);

        // A ramp under way counts down one step and adds its step, or lands
        // on its target with the last one; a ramp at rest gives its target.
        const lanes::Mask4 smoothing = running & (remaining > 0);
        remaining += smoothing; // a true mask lane is -1
        const lanes::Float4 moved = lanes::select (remaining > 0, value + lanes::load (step + o), goal);
        const lanes::Float4 next = lanes::select (smoothing, moved, value);
        lanes::storeMask (countdown + o, remaining);
        lanes::store (current + o, next);
        lanes::store (values + o, lanes::select (smoothing, next, goal));
    }
}

void ChannelLanes::load (const MoogLadderFilter& filter, const VoiceRuntime& runtime, int lane) noexcept
{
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
    primed[l] = runtime.primed ? -1 : 0;
    chokeLevel[l] = runtime.chokeLevel;
    chokeTarget[l] = runtime.chokeTarget;
    chokeCoefficient[l] = runtime.chokeCoefficient;
    choking[l] = runtime.choking ? -1 : 0;
    volume[l] = runtime.volume;
    volumeTarget[l] = runtime.volumeTarget;
    volumeCoefficient[l] = runtime.volumeCoefficient;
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
    filters.store (filter, lane);

    runtime.preTrim = preTrim[l];
    runtime.preDriveProduct = preDriveProduct[l];
    runtime.previousPreDriveProduct = previousPreDriveProduct[l];
    runtime.lastCutoff = lastCutoff[l];
    runtime.lastResonance = lastResonance[l];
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
