#pragma once

#include "EnginePatch.h"
#include "ParameterRamp.h"
#include "MoogLadderFilter.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>

namespace kit
{

// The per-voice state of the channel that finishes a voice's sample (drives,
// filter, gain, choke and volume) and the hit bookkeeping the processor keeps
// for following host automation and pan.
struct VoiceRuntime
{
    using Ramp = LinearRamp;

    // 10 ms linear ramps.
    Ramp gain { 1.0f };
    Ramp cutoff { 1000.0f };
    Ramp resonance { 0.0f };
    Ramp vco1Level { 0.9f };
    Ramp vco2Level { 0.0f };
    Ramp preDrive { 1.0f };
    Ramp postDrive { 1.0f };

    float preTrim = 0.84f;

    // The filter as it was when a retrigger handed the oscillators to the
    // tail; the tail plays through it with the pre-drive of the sample before.
    MoogLadderFilter tailFilter;
    float preDriveProduct = 0.84f;
    float previousPreDriveProduct = 0.84f;

    float lastCutoff = 1000.0f;
    float lastResonance = 0.0f;

    float chokeLevel = 1.0f;
    float chokeTarget = 1.0f;
    float chokeCoefficient = 0.0f;
    bool choking = false;

    float volume = 1.0f;
    float volumeTarget = 1.0f;
    float volumeCoefficient = 0.0f;

    EnginePatch hitPatch;
    float hitMacros[3] { 0.5f, 0.5f, 1.0f };
    std::uint64_t lockMask = 0;
    std::uint8_t macroLockBits = 0;
    bool panLocked = false;
    float stepPan = 0.0f;
    bool followsHost = false;
    bool volumeDetached = false;
    float capturedLfoPan = 0.0f;

    float panLeft = 1.0f;
    float panRight = 1.0f;
    float pan = 0.0f;

    int holdCounter = 0;
    bool primed = false;
    bool highPass = false;

    // 1 / tanh (drive), kept for the drive it was computed for.
    float preDriveNormalisedFor = -1.0f;
    float preDriveNormalisation = 1.0f;
    float tailDriveNormalisedFor = -1.0f;
    float tailDriveNormalisation = 1.0f;
    float postDriveNormalisedFor = -1.0f;
    float postDriveNormalisation = 1.0f;
};

// The last steps of a voice's channel: the volume glides toward its target,
// a running choke fade moves on, and both scale the sample.
inline float applyVolumeAndChoke (VoiceRuntime& runtime, float sample) noexcept
{
    runtime.volume += (runtime.volumeTarget - runtime.volume) * runtime.volumeCoefficient;
    if (runtime.choking)
    {
        runtime.chokeTarget *= runtime.chokeCoefficient;
        runtime.chokeLevel = (runtime.chokeLevel - runtime.chokeTarget) * runtime.chokeCoefficient + runtime.chokeTarget;
        if (runtime.chokeLevel <= 0.0001f)
        {
            runtime.choking = false;
            runtime.chokeLevel = 0.0f;
            runtime.chokeTarget = 0.0f;
        }
    }
    return sample * runtime.chokeLevel * runtime.volume;
}

} // namespace kit
