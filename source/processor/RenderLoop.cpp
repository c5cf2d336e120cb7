#include "PluginProcessor.h"

#include "VoiceMix.h"

#include <algorithm>
#include <cmath>
#include <limits>

int KitProcessor::collectMidiNotes (const juce::MidiBuffer& midi, int numSamples)
{
    int count = 0;
    for (const auto metadata : midi)
    {
        const auto message = metadata.getMessage();
        if (! message.isNoteOn (false)) // velocity-0 note-ons are note-offs
            continue;
        const int note = message.getNoteNumber();
        lastNote.store (note, std::memory_order_relaxed);
        noteOnCounter.fetch_add (1, std::memory_order_acq_rel);
        // Notes 36 to 43 play the voices; 48 to 55 play them accented, which
        // is how an exported pattern carries its accents.
        const bool accent = note >= kit::midi::kFirstAccentNote && note < kit::midi::kFirstAccentNote + kit::kVoiceCount;
        const int first = accent ? kit::midi::kFirstAccentNote : kit::midi::kFirstVoiceNote;
        if (note < first || note >= first + kit::kVoiceCount || count >= kMaxMidiNotes)
            continue;
        midiNotes[static_cast<size_t> (count++)] = { std::clamp (metadata.samplePosition, 0, numSamples - 1), note - first,
                                                     static_cast<float> (message.getVelocity()) / 127.0f, accent };
    }
    return count;
}

float KitProcessor::readHandle (const std::atomic<float>* handle, float fallback) const
{
    // A host may hand over anything; a value that is not a number never
    // reaches the sound.
    if (handle == nullptr)
        return fallback;
    const float value = handle->load (std::memory_order_relaxed);
    return std::isfinite (value) ? value : fallback;
}

void KitProcessor::readHostView (const kit::KitSnapshot& snapshot)
{
    auto readAll = [&]
    {
        for (size_t v = 0; v < kit::kVoiceCount; ++v)
        {
            for (size_t c = 0; c < kit::controls::kEngineControlCount; ++c)
                liveHostView.engineValues[v][c] = readHandle (handles.engine[v][c], snapshot.host.engineValues[v][c]);
            for (size_t k = 0; k < kit::kMacroCount; ++k)
                liveHostView.macroValues[v][k] = readHandle (handles.macros[v][k], snapshot.host.macroValues[v][k]);
            liveHostView.volumes[v] = readHandle (handles.volumes[v], snapshot.host.volumes[v]);
        }
    };
    auto useSnapshotCopies = [&]
    {
        std::copy_n (&snapshot.host.engineValues[0][0], kit::kVoiceCount * kit::controls::kEngineControlCount, &liveHostView.engineValues[0][0]);
        std::copy_n (&snapshot.host.macroValues[0][0], kit::kVoiceCount * kit::kMacroCount, &liveHostView.macroValues[0][0]);
        std::copy_n (snapshot.host.volumes, kit::kVoiceCount, liveHostView.volumes);
    };

    // While a wholesale rewrite is under way (or began during the reading),
    // the snapshot's copies are the consistent set that goes with the new sound.
    const auto serialBefore = parameterHoldSerial.load (std::memory_order_acquire);
    if (parameterHoldDepth.load (std::memory_order_acquire) > 0)
    {
        useSnapshotCopies();
        return;
    }
    readAll();
    if (parameterHoldSerial.load (std::memory_order_acquire) != serialBefore || parameterHoldDepth.load (std::memory_order_acquire) > 0)
        useSnapshotCopies();
}

void KitProcessor::chokeClampedVoices (const kit::KitSnapshot& snapshot)
{
    bool clampedVoiceHit = false;
    bool hitThisSample[kit::kVoiceCount] {};
    for (int e = 0; e < eventCount; ++e)
        hitThisSample[events[static_cast<size_t> (e)].voice] = true;

    for (int v = 0; v < kit::kVoiceCount; ++v)
        clampedVoiceHit = clampedVoiceHit || (snapshot.clamp[v] && hitThisSample[v]);
    if (! clampedVoiceHit)
        return;

    for (size_t v = 0; v < kit::kVoiceCount; ++v)
    {
        if (! snapshot.clamp[v] || hitThisSample[v] || ! bank.voice (v).isSounding())
            continue;
        // The fade starts from wherever the level is; the channel runs it.
        auto& runtime = bank.channel (v).runtime;
        if (! runtime.choking)
        {
            runtime.chokeTarget = runtime.chokeLevel;
            runtime.choking = true;
        }
    }
}

bool KitProcessor::allVoicesIdle() const
{
    for (size_t v = 0; v < kit::kVoiceCount; ++v)
        if (bank.voice (v).isSounding() || bank.hitRecord (v).holdCounter > 0)
            return false;
    return true;
}

// A block in which nothing can start and no voice runs: the per-sample loop
// would only advance the LFOs and feed silence to the main bus, so both are
// done in one step each where that gives the same result.
void KitProcessor::renderQuietBlock (int numSamples, double beatsPerSample, float* mainLeft, float* mainRight)
{
    transport.lfoClock += numSamples * beatsPerSample;
    for (size_t v = 0; v < kit::kVoiceCount; ++v)
        bank.voice (v).advanceLfoBy (numSamples, transport.lfoClock);

    if (! masterBus.processSilence (numSamples))
    {
        // The main bus is still ringing down from earlier hits (the buffer
        // was cleared).
        masterBus.processBlock (mainLeft, mainRight, numSamples);
    }
    masterBus.endBlock();
}

void KitProcessor::renderBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;
    buffer.clear();

    const int numSamples = buffer.getNumSamples();
    if (numSamples <= 0)
        return;

    auto channelOf = [&] (int bus, int channel) -> float*
    {
        const auto* b = getBus (false, bus);
        if (b == nullptr || ! b->isEnabled() || channel >= b->getNumberOfChannels())
            return nullptr;
        const int index = getChannelIndexInProcessBlockBuffer (false, bus, channel);
        return index >= 0 && index < buffer.getNumChannels() ? buffer.getWritePointer (index) : nullptr;
    };
    float* mainLeft = channelOf (0, 0);
    if (mainLeft == nullptr)
        return;
    float* mainRight = channelOf (0, 1);
    float* direct[kit::kVoiceCount] {};
    for (int v = 0; v < kit::kVoiceCount; ++v)
        direct[v] = channelOf (v + 1, 0);

    const int noteCount = collectMidiNotes (midi, numSamples);

    // Transport.
    bool hostPlaying = false;
    bool hostGivesBeats = false;
    double hostBeats = 0.0;
    if (auto* head = getPlayHead())
    {
        auto position = head->getPosition();
        if (wrapperType == wrapperType_LV2)
            position = sentPosition.follow (position, numSamples, sampleRate);
        if (position.hasValue())
        {
            if (const auto bpm = position->getBpm())
            {
                lastHostTempo = static_cast<float> (*bpm);
                reportedHostTempo.store (lastHostTempo, std::memory_order_relaxed);
            }
            hostPlaying = position->getIsPlaying();
            const auto ppq = position->getPpqPosition();
            hostBeats = ppq.orFallback (0.0);
            hostGivesBeats = ppq.hasValue();
        }
    }
    const auto& snapshot = publisher.takeNewest();
    // With host sync off the host's transport neither starts nor moves the
    // sequencer; its tempo still sets the pace.
    hostPlaying = hostPlaying && snapshot.hostSync;
    updateTransport (hostPlaying);
    const bool running = transport.sequencerRunning.load (std::memory_order_relaxed);

    const int voiceAuditionCount = voiceAuditions.drain (drainedVoiceAuditions, kAuditionCapacity);
    int stepAuditionCount = stepAuditions.drain (drainedStepAuditions, kAuditionCapacity);
    if (running)
        stepAuditionCount = static_cast<int> (std::remove_if (drainedStepAuditions.begin(), drainedStepAuditions.begin() + stepAuditionCount,
                                                              [] (const StepAuditionRequest& r) { return ! r.forced; })
                                              - drainedStepAuditions.begin());

    masterBus.setTargets (readMasterKnobs());
    const float hostSwing = snapshot.host.swingOverride >= 0.0f ? snapshot.host.swingOverride : readHandle (handles.swing, 0.0f);
    const double swing = std::clamp (static_cast<double> (hostSwing), 0.0, 1.0);
    const double swingThreshold = 0.25 * (1.0 + 0.5 * swing);

    for (size_t v = 0; v < kit::kVoiceCount; ++v)
        bank.voice (v).setTempo (std::max (static_cast<double> (lastHostTempo), 1.0));
    const int holdLength = static_cast<int> (std::floor (0.01 * sampleRate));
    const double beatsPerSample = lastHostTempo / (60.0 * sampleRate);

    if (noteCount == 0 && voiceAuditionCount == 0 && stepAuditionCount == 0 && ! running && allVoicesIdle())
    {
        renderQuietBlock (numSamples, beatsPerSample, mainLeft, mainRight);
        return;
    }

    // Live host values only matter to hits: a block without any skips reading
    // the few hundred parameters.
    readHostView (snapshot);
    followHostParameters (snapshot, liveHostView);

    // The bank runs the voices of each sample as it comes and their
    // channels for a run of samples at a time; the run ends where a hit
    // needs the bank current, when it is full, and with the block.
    constexpr int kMaxRun = kit::VoiceBank::kMaxPendingSamples;
    float runOut[kMaxRun * kit::kBankVoices];
    int runStart = 0, runLength = 0;
    // The voices that play into the main bus rather than their direct
    // outputs, the same for the whole block.
    std::uint32_t intoMain = 0;
    for (size_t v = 0; v < kit::kVoiceCount; ++v)
        if (snapshot.routing[v] != static_cast<std::int32_t> (kit::Output::Direct) || direct[v] == nullptr)
            intoMain |= 1u << v;
    auto finishRun = [&]
    {
        if (runLength == 0)
            return;
        bank.finishSamples (runOut);
        // The pans hold for a run: hits, which set them, end runs.
        float panLeft[kit::kVoiceCount], panRight[kit::kVoiceCount];
        for (size_t v = 0; v < kit::kVoiceCount; ++v)
        {
            panLeft[v] = bank.hitRecord (v).panLeft;
            panRight[v] = bank.hitRecord (v).panRight;
        }
        kit::mixVoices (runOut, runLength, intoMain, panLeft, panRight, mainLeft + runStart, mainRight != nullptr ? mainRight + runStart : nullptr);
        // A direct output takes its voice's samples as they are (0 where
        // the voice does not run, as the cleared buffer holds).
        for (size_t v = 0; v < kit::kVoiceCount; ++v)
            if ((intoMain & (1u << v)) == 0)
                for (int k = 0; k < runLength; ++k)
                    direct[v][runStart + k] = runOut[kit::kBankVoices * k + v];
        runLength = 0;
    };

    // Within a block the position only rises (at a tempo above 0): the
    // step is worked out again only near the start of the next one, with a
    // margin well beyond the rounding of the positions.
    double nextStepCheck = -std::numeric_limits<double>::infinity();
    const bool positionsRise = beatsPerSample > 0.0;

    int nextNote = 0;
    for (int i = 0; i < numSamples; ++i)
    {
        // A host that plays without saying where it is would pin every block
        // to beat 0; the sequencer then keeps its own time from the start.
        const double position = advanceBeatPosition (i, hostPlaying && hostGivesBeats, hostBeats, beatsPerSample);
        for (size_t v = 0; v < kit::kVoiceCount; ++v)
            bank.voice (v).advanceLfo (transport.lfoClock);

        eventCount = 0;
        if (i == 0)
        {
            for (int a = 0; a < voiceAuditionCount; ++a)
                addVoiceAuditionEvent (snapshot, drainedVoiceAuditions[static_cast<size_t> (a)]);
            for (int a = 0; a < stepAuditionCount; ++a)
            {
                const auto& r = drainedStepAuditions[static_cast<size_t> (a)];
                if (kit::isPatternIndex (r.pattern) && kit::isVoiceIndex (r.voice) && kit::isStepIndex (r.step))
                    addStepEvent (snapshot, r.pattern, r.voice, r.step);
            }
        }

        if (running && position >= nextStepCheck)
        {
            const int step = stepOfPosition (position, swingThreshold);
            if (step != transport.stepPosition.load (std::memory_order_relaxed))
                addSequencerEvents (step, snapshot);
            if (positionsRise)
            {
                const double start = nextStepStart (position, swingThreshold);
                nextStepCheck = start - (1.0e-9 + 1.0e-12 * std::abs (start));
            }
        }

        for (; nextNote < noteCount && midiNotes[static_cast<size_t> (nextNote)].sample == i; ++nextNote)
        {
            const auto& note = midiNotes[static_cast<size_t> (nextNote)];
            if (! snapshot.isAudible (note.voice))
                continue;
            auto& e = events[static_cast<size_t> (eventCount++)];
            e = TriggerEvent {};
            e.voice = note.voice;
            e.patch = snapshot.voicePatches[note.voice];
            std::copy_n (snapshot.macroDefaults[note.voice], kit::kMacroCount, e.macros);
            e.velocityScale = note.velocity;
            e.accent = note.accent;
        }

        if (eventCount > 0)
        {
            finishRun();
            chokeClampedVoices (snapshot);
            for (int e = 0; e < eventCount; ++e)
                triggerVoice (events[static_cast<size_t> (e)], snapshot, liveHostView);
        }

        std::uint32_t active = 0;
        for (size_t v = 0; v < kit::kVoiceCount; ++v)
        {
            auto& runtime = bank.hitRecord (v);
            if (bank.voice (v).isSounding())
                runtime.holdCounter = holdLength;
            else if (runtime.holdCounter > 0)
                --runtime.holdCounter;
            else
                continue;
            active |= 1u << v;
        }

        if (runLength == 0)
            runStart = i;
        bank.startSample (active);
        ++runLength;
        if (runLength == kMaxRun)
            finishRun();
    }
    finishRun();

    // The main bus runs over the whole block once the voices are in.
    masterBus.processBlock (mainLeft, mainRight, numSamples);
    masterBus.endBlock();
}
