/*
 * Runs the step sequencer on the audio thread. Once per block, updateTransport decides whether it
 * runs: it follows the host transport, or the run parameter after that was changed. For each
 * sample, advanceBeatPosition gives a beat position from the host's beats or an internal clock.
 * stepOfPosition and nextStepStart turn that position into swung sixteenth steps. On a new step,
 * addSequencerEvents picks the pattern (from the chain or the current pattern) at each bar or jump
 * back, and appends trigger events to the shared events array counted by eventCount.
 */
#include "PluginProcessor.h"

#include <algorithm>
#include <cmath>

void KitProcessor::updateTransport (bool hostPlaying)
{
    // Starting or stopping the host hands control back to the host.
    if (hostPlaying != transport.hostWasPlaying)
        transport.runChanged.store (false, std::memory_order_relaxed);

    // runChanged means the run switch was set since the host last started or stopped; the run
    // handle then decides, with above 0.5 meaning on.
    const bool running = transport.runChanged.load (std::memory_order_relaxed) ? readHandle (handles.run, 0.0f) > 0.5f : hostPlaying;
    transport.sequencerRunning.store (running, std::memory_order_relaxed);

    if (! running)
    {
        // Stopping resets the step to kNoStep, so the first step after a restart always differs
        // and fires. It also restarts the internal clock at 0 and rewinds the chain.
        transport.stepPosition.store (SequencerState::kNoStep, std::memory_order_relaxed);
        transport.internalPosition = 0.0;
        transport.rewindChain();
    }
    transport.hostWasPlaying = hostPlaying;
}

double KitProcessor::advanceBeatPosition (int sampleInBlock, bool hostPlaying, double hostBeats, double beatsPerSample)
{
    if (! transport.sequencerRunning.load (std::memory_order_relaxed))
    {
        // While stopped, the LFO clock keeps running at tempo so the LFOs keep moving.
        transport.lfoClock += beatsPerSample;
        return transport.lfoClock;
    }

    double position;
    if (hostPlaying)
        position = hostBeats + sampleInBlock * beatsPerSample;
    else
    {
        // The internal clock advances before it is read, so the first sample after a start is at
        // one sample's worth of beats. A tempo or sample rate of 0 holds it still.
        if (lastHostTempo > 0.0f && sampleRate > 0.0)
            transport.internalPosition += lastHostTempo / (60.0 * sampleRate);
        position = transport.internalPosition;
    }
    // The LFOs follow the sequencer's position while it runs.
    transport.lfoClock = position;
    return position;
}

int KitProcessor::stepOfPosition (double position, double swingThreshold) const
{
    // Each eighth (half a beat) holds two steps, and the second starts at swingThreshold instead
    // of 0.25. At position 1.3 with no swing (0.25): eighth 2, into 0.3, so step 5. With full
    // swing (0.375), the same position gives step 4.
    const double eighth = std::floor (2.0 * position);
    const double into = position - eighth / 2.0;
    return static_cast<int> (2.0 * eighth) + (into >= swingThreshold ? 1 : 0);
}

double KitProcessor::nextStepStart (double position, double swingThreshold)
{
    const double eighth = std::floor (2.0 * position);
    const double into = position - eighth / 2.0;
    // At position 1.3 with threshold 0.375 this gives 1.375; at 1.4 it gives the next eighth, 1.5.
    return into >= swingThreshold ? (eighth + 1.0) / 2.0 : eighth / 2.0 + swingThreshold;
}

void KitProcessor::addSequencerEvents (int step, const kit::KitSnapshot& snapshot)
{
    const int previousStep = transport.stepPosition.load (std::memory_order_relaxed);
    transport.stepPosition.store (step, std::memory_order_relaxed);
    // Sixteen steps make a bar; floor keeps negative steps in negative bars.
    const int bar = static_cast<int> (std::floor (step / 16.0));

    // A jump back (a host loop or relocation) starts a new pass even inside
    // one bar; otherwise a loop shorter than a bar would hold back pattern
    // requests and the chain for as long as it runs.
    const bool jumpedBack = previousStep != SequencerState::kNoStep && step < previousStep;

    const bool chain = snapshot.chainEnabled && snapshot.chainCount > 0;
    if (! transport.patternChosen || bar != transport.lastBar || jumpedBack)
    {
        if (chain)
        {
            // If no new pattern request arrived while the chain played, the chain advances and
            // wraps. Otherwise it restarts at 0, or at 1 when the first entry is already playing,
            // so that pattern is not played twice in a row.
            if (! transport.patternChosen)
                transport.chainPosition = 0;
            else if (transport.chainActive && snapshot.patternRequestSerial == transport.followedSerial)
                transport.chainPosition = (transport.chainPosition + 1) % snapshot.chainCount;
            else
                transport.chainPosition = (snapshot.chain[0] == transport.playingPattern && snapshot.chainCount != 1) ? 1 : 0;
            transport.playingPattern = snapshot.chain[transport.chainPosition];
            transport.chainActive = true;
        }
        else
        {
            transport.chainPosition = 0;
            transport.playingPattern = std::clamp (snapshot.currentPattern, 0, kit::kPatternCount - 1);
            transport.chainActive = false;
        }
        // The recorded serial lets the next choice tell whether a pattern request came in
        // meanwhile.
        transport.followedSerial = snapshot.patternRequestSerial;
        transport.lastBar = bar;
        transport.patternChosen = true;
    }

    // The pattern is cast to uint32 first, so a sign extension cannot spill into the serial's high
    // bits.
    transport.playingPatternReport.store (static_cast<std::int64_t> (static_cast<std::uint32_t> (transport.playingPattern))
                                              | (static_cast<std::int64_t> (transport.followedSerial) << 32),
                                          std::memory_order_relaxed);

    const auto& pattern = snapshot.patterns[transport.playingPattern];
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        if (! snapshot.isAudible (v))
            continue;
        const int length = std::clamp (pattern.lengths[v], 1, kit::kStepCount);
        // Each lane loops over its own length, and the double modulo keeps negative steps in
        // range: step -3 with length 16 gives 13.
        const int laneStep = ((step % length) + length) % length;
        if (pattern.trigs[v][laneStep])
            addStepEvent (snapshot, transport.playingPattern, v, laneStep);
    }
}

void KitProcessor::addStepEvent (const kit::KitSnapshot& snapshot, int patternIndex, int voice, int laneStep)
{
    const auto& pattern = snapshot.patterns[patternIndex];
    auto& e = events[static_cast<size_t> (eventCount++)];
    e.voice = voice;
    e.patch = pattern.stepPatches[voice][laneStep];
    std::copy_n (pattern.stepMacros[voice][laneStep], kit::kMacroCount, e.macros);
    e.accent = pattern.accents[voice][laneStep];
    e.engineLockMask = pattern.engineLockMasks[voice][laneStep];
    e.macroLockBits = pattern.macroLockBits[voice][laneStep];
    e.panLocked = pattern.panLocked[voice][laneStep];
    e.pan = pattern.stepPans[voice][laneStep];
    // Sequencer hits play at full velocity; their accent and locks come from the step.
    e.velocityScale = 1.0f;
}

void KitProcessor::addVoiceAuditionEvent (const kit::KitSnapshot& snapshot, int voice)
{
    if (! kit::isVoiceIndex (voice))
        return;
    auto& e = events[static_cast<size_t> (eventCount++)];
    e = TriggerEvent {};
    e.voice = voice;
    e.patch = snapshot.voicePatches[voice];
    std::copy_n (snapshot.macroDefaults[voice], kit::kMacroCount, e.macros);
    // Counts audition hits for the voice.
    hitCounters[static_cast<size_t> (voice)].fetch_add (1, std::memory_order_acq_rel);
}
