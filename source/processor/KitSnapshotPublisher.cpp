/*
 * Flattens the editable kit and live state into a KitSnapshot for the audio thread through a
 * three-slot buffer. publish fills the writer's slot with every pattern's per-step data and every
 * voice's settings, stamps a publication count, and calls commit. commit hands that slot to the
 * shared index with a fresh mark and takes back whichever slot was there. takeNewest swaps the
 * reader's slot for the shared one only when the mark is set.
 */
#include "KitSnapshotPublisher.h"

#include <algorithm>

namespace kit
{

void KitSnapshotPublisher::publish (const KitState& kit, const LiveState& live, int patternRequestSerial, const HostView* host)
{
    // The writer owns this slot alone until commit gives it away.
    KitSnapshot& s = slots[writeIndex];

    for (int p = 0; p < kPatternCount; ++p)
    {
        auto& pattern = s.patterns[p];
        for (int v = 0; v < kVoiceCount; ++v)
        {
            for (int step = 0; step < kStepCount; ++step)
            {
                pattern.trigs[v][step] = kit.getTrig (p, v, step);
                pattern.accents[v][step] = kit.getAccent (p, v, step);
                // Bit k is set when macro k is locked on this step.
                std::uint8_t macroBits = 0;
                for (int k = 0; k < kMacroCount; ++k)
                {
                    pattern.stepMacros[v][step][k] = kit.effectiveMacro (p, v, step, k);
                    if (kit.isStepLocked (p, v, step, k))
                        macroBits = static_cast<std::uint8_t> (macroBits | (1u << k));
                }
                pattern.macroLockBits[v][step] = macroBits;
                pattern.stepPatches[v][step] = kit.effectiveEnginePatch (p, v, step);
                // Bit c is set when engine control c is locked on this step.
                std::uint64_t mask = 0;
                for (int c = 0; c < controls::kEngineControlCount; ++c)
                    if (kit.isEngineControlLocked (p, v, step, c))
                        mask |= std::uint64_t { 1 } << c;
                pattern.engineLockMasks[v][step] = mask;
                pattern.stepPans[v][step] = kit.effectivePan (p, v, step);
                pattern.panLocked[v][step] = kit.isPanLocked (p, v, step);
            }
            pattern.lengths[v] = kit.getLength (p, v);
        }
    }

    // A null host gives a zeroed view: no voice follows the host and the sound serial is 0.
    const HostView noHost {};
    const HostView& view = host != nullptr ? *host : noHost;
    for (int v = 0; v < kVoiceCount; ++v)
    {
        s.voicePatches[v] = kit.getEnginePatch (v);
        s.host.followsHost[v] = view.followsHost[v];
        std::copy_n (view.engineValues[v], controls::kEngineControlCount, s.host.engineValues[v]);
        std::copy_n (view.macroValues[v], kMacroCount, s.host.macroValues[v]);
        s.host.volumes[v] = view.volumes[v];
        s.routing[v] = static_cast<std::int32_t> (kit.getRouting (v));
        s.clamp[v] = kit.getClamp (v);
        s.mute[v] = live.mutes[static_cast<size_t> (v)];
        s.solo[v] = live.solos[static_cast<size_t> (v)];
        s.volumeGains[v] = volumeGain (kit.getVol (v));
        s.pans[v] = kit.getPan (v);
        const auto gains = panGains (s.pans[v]);
        s.panGainsLeft[v] = gains.left;
        s.panGainsRight[v] = gains.right;
        for (int k = 0; k < kMacroCount; ++k)
            s.macroDefaults[v][k] = kit.getVoiceDefault (v, k);
    }

    s.anySolo = std::any_of (std::begin (s.solo), std::end (s.solo), [] (bool b) { return b; });
    s.currentPattern = kit.currentPattern;
    s.patternRequestSerial = patternRequestSerial;
    s.host.soundSerial = view.soundSerial;
    s.host.swingOverride = view.swingOverride;
    s.chainEnabled = kit.chainEnabled;
    s.hostSync = kit.hostSync;
    s.chainCount = 0;
    // Chain entries past kPatternCount are dropped.
    for (int entry : kit.getChain())
    {
        if (s.chainCount >= kPatternCount)
            break;
        s.chain[s.chainCount++] = entry;
    }
    // Pre-increment makes the first publication 1, so it differs from the reader's
    // zero-initialised count.
    s.publication = ++publications;

    commit();
}

void KitSnapshotPublisher::commit()
{
    // For example, if the writer held 0 and the shared index held 2, shared becomes 0|4 and the
    // writer takes slot 2. The & 3 strips a fresh mark left by an unread snapshot, and that unread
    // slot is then overwritten next.
    const int old = shared.exchange (writeIndex | kFresh, std::memory_order_acq_rel);
    writeIndex = old & 3;
}

const KitSnapshot& KitSnapshotPublisher::takeNewest()
{
    // Between this test and the exchange the writer can only set the mark
    // again, never clear it, so the exchange always yields a fresh slot.
    if ((shared.load (std::memory_order_relaxed) & kFresh) != 0)
        readIndex = shared.exchange (readIndex, std::memory_order_acq_rel) & 3;
    // With no fresh mark, the reader keeps the slot it already had.
    return slots[readIndex];
}

} // namespace kit
