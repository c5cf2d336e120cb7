/*
 * Starts and follows drum hits on the audio side. triggerVoice copies a step's patch, lock masks
 * and pan into the voice's runtime record. If the voice follows the host, it merges in live host
 * values before starting the hit at its full volume. followHostParameters then updates every
 * voice's volume target and pan. For voices still following the host, it re-merges host values
 * into the stored hit patch, but only when the publication or the host values changed since the
 * last pass. That pass is cached in `followed`, and triggerVoice invalidates the cache so the next
 * pass always re-merges.
 */
#include "PluginProcessor.h"

#include "EngineControlValue.h"

#include <algorithm>
#include <cmath>

namespace
{
// Live host values that moved away from what the kit already holds win over
// the kit; locked controls and macros keep the step's value.
void mergeHostValues (kit::EnginePatch& patch, float macros[3], std::uint64_t lockMask, std::uint8_t macroLockBits, int voice,
                      const kit::HostView& live, const kit::KitSnapshot& snapshot)
{
    for (int k = 0; k < kit::kMacroCount; ++k)
    {
        // A set bit k means the step locks macro k, so macros[k] keeps the step's value.
        if ((macroLockBits & (1u << k)) != 0)
            continue;
        const float value = live.macroValues[voice][k];
        // A live value that differs by at least 1e-6 from what the kit accounts for wins: NaN
        // becomes 0, and anything else is clamped to 0..1. For example, with a kit value of 0.5, a
        // live 0.7 gives 0.7, while a live 0.5 falls back to the voice default rather than the
        // step's value.
        if (std::isnan (value) || std::abs (value - snapshot.host.macroValues[voice][k]) >= 1.0e-6f)
            macros[k] = std::isnan (value) ? 0.0f : std::clamp (value, 0.0f, 1.0f);
        else
            macros[k] = snapshot.macroDefaults[voice][k];
    }

    for (int i = 0; i < kit::controls::kEngineControlCount; ++i)
    {
        if ((lockMask & (std::uint64_t { 1 } << i)) != 0)
            continue;
        const auto& control = kit::controls::kEngineControls[i];
        const float liveValue = live.engineValues[voice][i];
        const float kitValue = snapshot.host.engineValues[voice][i];
        // Engine values are compared exactly. A NaN is handed on unquantised, and the sanitise
        // pass below runs over the whole patch afterwards.
        if (std::isnan (liveValue) || std::isnan (kitValue) || liveValue != kitValue)
            control.set (patch, std::isnan (liveValue) ? static_cast<double> (liveValue) : kit::quantiseEngineValue (control, liveValue));
        else
            control.set (patch, control.get (snapshot.voicePatches[voice]));
    }
    kit::sanitiseEnginePatch (patch);
}

// Uses the same 1e-6 test as the macros: an unchanged volume reuses the gain the snapshot already
// computed.
float liveVolumeGain (int voice, const kit::HostView& live, const kit::KitSnapshot& snapshot)
{
    if (std::abs (live.volumes[voice] - snapshot.host.volumes[voice]) >= 1.0e-6f)
        return kit::volumeGain (live.volumes[voice]);
    return snapshot.volumeGains[voice];
}
} // namespace

void KitProcessor::triggerVoice (const TriggerEvent& event, const kit::KitSnapshot& snapshot, const kit::HostView& hostView)
{
    const int v = event.voice;
    // An out-of-range voice index drops the event without touching any state.
    if (! kit::isVoiceIndex (v))
        return;
    const auto channel = bank.channel (static_cast<size_t> (v));
    auto& runtime = channel.runtime;

    // The unmerged step patch, macros and locks are kept so that later follow passes can re-merge
    // from the same starting point.
    runtime.hitPatch = event.patch;
    runtime.lockMask = event.engineLockMask;
    runtime.macroLockBits = event.macroLockBits;
    runtime.panLocked = event.panLocked;
    runtime.stepPan = event.pan;
    runtime.followsHost = snapshot.host.followsHost[v];
    runtime.volumeDetached = false;
    // Forces the next follow pass to merge for this voice even if the host values look unchanged.
    followed[static_cast<size_t> (v)].valid = false;

    kit::EnginePatch patch = event.patch;
    float macros[3] = { event.macros[0], event.macros[1], event.macros[2] };
    if (runtime.followsHost)
        mergeHostValues (patch, macros, event.engineLockMask, event.macroLockBits, v, hostView, snapshot);
    // Velocity scales only the third macro, after the merge, so a host-supplied value is scaled
    // too; hitMacros stores the scaled value.
    macros[2] *= event.velocityScale;
    std::copy_n (macros, 3, runtime.hitMacros);

    // A hit starts at its volume: a glide toward a target left over from the
    // sound before (a load, a restore) would make the first hit of a quiet
    // voice burst in.
    runtime.volume = liveVolumeGain (v, hostView, snapshot);
    runtime.volumeTarget = runtime.volume;

    kit::startHit (channel.voice, channel.filter, runtime, patch, macros, event.accent, sampleRate);
    resolveHitPan (v, snapshot);
}

void KitProcessor::resolveHitPan (int v, const kit::KitSnapshot& snapshot)
{
    auto& runtime = bank.hitRecord (static_cast<size_t> (v));
    // The step's own pan applies when locked, otherwise the voice pan; the LFO offset is added and
    // the sum clamped. For example, 0.8 + 0.5 gives 1.0.
    const float base = runtime.panLocked ? runtime.stepPan : snapshot.pans[v];
    const float p = std::clamp (base + runtime.capturedLfoPan, -1.0f, 1.0f);
    // The trigonometric gains are recomputed only when the pan actually moved.
    if (p != runtime.pan)
    {
        const auto gains = kit::panGains (p);
        runtime.panLeft = gains.left;
        runtime.panRight = gains.right;
        runtime.pan = p;
    }
}

void KitProcessor::followHostParameters (const kit::KitSnapshot& snapshot, const kit::HostView& hostView)
{
    // A wholesale replacement of the sounds leaves ringing hits as they are
    // until their next hit.
    if (snapshot.host.soundSerial != lastSeenSoundSerial)
    {
        // Every voice stops following the host and stops taking volume targets until its next
        // triggerVoice resets both flags.
        lastSeenSoundSerial = snapshot.host.soundSerial;
        for (size_t v = 0; v < kit::kVoiceCount; ++v)
        {
            bank.hitRecord (v).followsHost = false;
            bank.hitRecord (v).volumeDetached = true;
        }
    }

    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        auto& runtime = bank.hitRecord (static_cast<size_t> (v));
        if (! runtime.volumeDetached)
            bank.setVolumeTarget (static_cast<size_t> (v), liveVolumeGain (v, hostView, snapshot));
        resolveHitPan (v, snapshot);

        // Both the flag captured at the hit and the current snapshot's flag must allow following.
        if (runtime.followsHost && snapshot.host.followsHost[v])
        {
            auto& last = followed[static_cast<size_t> (v)];
            // Skips the merge when the publication and every host value equal the last merged
            // pass.
            if (last.valid && last.publication == snapshot.publication
                && std::equal (std::begin (last.engine), std::end (last.engine), hostView.engineValues[v])
                && std::equal (std::begin (last.macros), std::end (last.macros), hostView.macroValues[v]))
                continue;
            last.valid = true;
            last.publication = snapshot.publication;
            std::copy_n (hostView.engineValues[v], kit::controls::kEngineControlCount, last.engine);
            std::copy_n (hostView.macroValues[v], kit::kMacroCount, last.macros);

            // The merge starts from the hit's stored patch, so an unlocked control whose host
            // value returns to the kit's value falls back to the kit's base patch.
            kit::EnginePatch patch = runtime.hitPatch;
            float macros[3] = { runtime.hitMacros[0], runtime.hitMacros[1], runtime.hitMacros[2] };
            mergeHostValues (patch, macros, runtime.lockMask, runtime.macroLockBits, v, hostView, snapshot);
            const auto channel = bank.channel (static_cast<size_t> (v));
            const auto settings = kit::applyPerformanceControls (channel.voice, patch, macros);
            kit::followChannelSettings (channel.filter, channel.runtime, settings);
        }
    }
}
