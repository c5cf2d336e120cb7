#pragma once

#include "AuditionRing.h"
#include "KitSnapshotPublisher.h"
#include "SequencerState.h"
#include "TriggerEvent.h"

#include "MasterBus.h"
#include "VoiceBank.h"
#include "VoiceChannel.h"
#include "VoiceHit.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

// Where the render loop finds the host parameters' raw values. A handle that
// is missing reads as its documented fallback.
struct ParameterHandles
{
    std::atomic<float>* glue = nullptr;
    std::atomic<float>* drive = nullptr;
    std::atomic<float>* output = nullptr;
    std::atomic<float>* swing = nullptr;
    std::atomic<float>* run = nullptr;
    std::atomic<float>* engine[kit::kVoiceCount][kit::controls::kEngineControlCount] {};
    std::atomic<float>* macros[kit::kVoiceCount][kit::kMacroCount] {};
    std::atomic<float>* volumes[kit::kVoiceCount] {};
};

class KitProcessor final : public juce::AudioProcessor
{
public:
    KitProcessor();
    ~KitProcessor() override;

    static BusesProperties busLayout();

    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override {}
    void reset() override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }

    const juce::String getName() const override { return JucePlugin_Name; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    double getTailLengthSeconds() const override { return 18.48068079447662; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

    // The render loop: MIDI, transport, snapshot, hits, voice channels, mix.
    void renderBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi);
    void resetVoiceRuntime (double sampleRate);

    void triggerVoice (const TriggerEvent& event, const kit::KitSnapshot& snapshot, const kit::HostView& hostView);
    void followHostParameters (const kit::KitSnapshot& snapshot, const kit::HostView& hostView);
    void resolveHitPan (int voice, const kit::KitSnapshot& snapshot);

    // Flattens the kit into a snapshot for the audio thread. Message thread only.
    void publishSnapshot();

    // Editing commands (message thread).
    void setEnginePatch (int voice, const kit::EnginePatch& patch);
    void selectCell (int voice, int step);
    void clearSelection();
    void setEngineControl (int voice, int control, double value);
    void setPerformance (int voice, int macro, float value);
    void auditionVoice (int voice);
    void auditionStep (int voice, int step);
    void toggleTrig (int voice, int step);
    void toggleAccent (int voice, int step);
    void setLength (int voice, int length);
    void setPattern (int pattern);
    void setChainEnabled (bool on);
    bool appendChainPattern (int pattern);
    void clearChain();
    void setVol (int voice, float value);
    void setPan (int voice, float value);
    void setClamp (int voice, bool on);
    void setRouting (int voice, kit::Output output);
    void setMute (int voice, bool on);
    void setSolo (int voice, bool on);

    const kit::KitState& kit() const { return kitState; }
    const kit::LiveState& live() const { return liveState; }

    // Reports read by the editor's timer.
    int lastReceivedNote() const { return lastNote.load (std::memory_order_relaxed); }
    int noteOnCount() const { return noteOnCounter.load (std::memory_order_acquire); }
    int voiceHitCount (int voice) const;
    const SequencerState& sequencer() const { return transport; }

private:
    static constexpr int kMaxMidiNotes = 128;
    static constexpr int kAuditionCapacity = 64;
    static constexpr int kMaxEventsPerSample = 2 * kAuditionCapacity + kit::kVoiceCount + kMaxMidiNotes;

    struct QueuedNote
    {
        int sample;
        int voice;
        float velocity;
    };

    int collectMidiNotes (const juce::MidiBuffer& midi, int numSamples);
    void readHostView (const kit::KitSnapshot& snapshot);
    float readHandle (const std::atomic<float>* handle, float fallback) const;
    kit::MasterBus::Knobs readMasterKnobs() const;

    // Transport and sequencer.
    void updateTransport (bool hostPlaying);
    double advanceBeatPosition (int sampleInBlock, bool hostPlaying, double hostBeats, double beatsPerSample);
    int stepOfPosition (double position, double swingThreshold) const;
    void addSequencerEvents (int step, const kit::KitSnapshot& snapshot);
    void addStepEvent (const kit::KitSnapshot& snapshot, int pattern, int voice, int laneStep);
    void addVoiceAuditionEvent (const kit::KitSnapshot& snapshot, int voice);

    void chokeClampedVoices (const kit::KitSnapshot& snapshot);
    bool allVoicesIdle() const;
    void renderQuietBlock (int numSamples, double beatsPerSample, float* mainLeft, float* mainRight);
    void enterSoundChangeGuard();
    void leaveSoundChangeGuard();

    double sampleRate = 44100.0;
    float lastHostTempo = 120.0f;

    kit::VoiceBank bank;
    int lastSeenSoundSerial = 0;

    // What a ringing hit last followed: merging the same host values into the
    // same snapshot again would change nothing, so it is skipped.
    struct FollowedValues
    {
        bool valid = false;
        std::uint64_t publication = 0;
        float engine[kit::controls::kEngineControlCount] {};
        float macros[kit::kMacroCount] {};
    };
    std::array<FollowedValues, kit::kVoiceCount> followed {};
    kit::MasterBus masterBus;

    // Message-thread state: the kit and the mute/solo switches. The audio
    // thread only ever sees them through the published snapshot.
    kit::KitState kitState;
    kit::LiveState liveState;
    int patternRequestSerial = 0;
    int soundSerial = 0;
    kit::HostView publishedHostView {};

    SequencerState transport;
    kit::KitSnapshotPublisher publisher;
    ParameterHandles handles;

    AuditionRing<StepAuditionRequest, kAuditionCapacity> stepAuditions;
    AuditionRing<std::int32_t, kAuditionCapacity> voiceAuditions;

    std::atomic<int> lastNote { -1 };
    std::atomic<int> noteOnCounter { 0 };
    std::array<std::atomic<int>, kit::kVoiceCount> hitCounters {};

    // Sound-change guard: entered around wholesale rewrites of host values so
    // the render loop never mixes old and new values in one reading.
    std::atomic<int> parameterHoldDepth { 0 };
    std::atomic<juce::int64> parameterHoldSerial { 0 };

    // Block-local working lists, kept as members so the audio thread never allocates.
    kit::HostView liveHostView {};
    std::array<QueuedNote, kMaxMidiNotes> midiNotes {};
    std::array<StepAuditionRequest, kAuditionCapacity> drainedStepAuditions {};
    std::array<std::int32_t, kAuditionCapacity> drainedVoiceAuditions {};
    std::array<TriggerEvent, kMaxEventsPerSample> events {};
    int eventCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KitProcessor)
};
