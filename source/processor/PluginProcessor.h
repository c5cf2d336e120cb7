#pragma once

#include "AuditionRing.h"
#include "KitSnapshotPublisher.h"
#include "SentPositionFollower.h"
#include "SequencerState.h"
#include "TriggerEvent.h"

#include "EditHistory.h"
#include "EditScope.h"
#include "EditWrites.h"
#include "GrooveDocument.h"
#include "MidiExport.h"
#include "PresetDocuments.h"

#include "MasterBus.h"
#include "VoiceBank.h"
#include "VoiceChannel.h"
#include "VoiceHit.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

// The host parameters, located once at construction. Raw values are the
// parameters' atomic floats, which the render loop reads without locking; a
// handle that is missing reads as its documented fallback.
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

    juce::RangedAudioParameter* engineParameters[kit::kVoiceCount][kit::controls::kEngineControlCount] {};
    juce::RangedAudioParameter* macroParameters[kit::kVoiceCount][kit::kMacroCount] {};
    juce::RangedAudioParameter* volumeParameters[kit::kVoiceCount] {};
    juce::RangedAudioParameter* session = nullptr;
};

// The last value taken from or pushed to each followed parameter: a raw value
// that differs from it is a host change the kit has not absorbed yet.
struct LastSeenValues
{
    float macros[kit::kVoiceCount][kit::kMacroCount] {};
    float volumes[kit::kVoiceCount] {};
    float engine[kit::kVoiceCount][kit::controls::kEngineControlCount] {};
};

class KitProcessor final : public juce::AudioProcessor,
                           private juce::AudioProcessorValueTreeState::Listener,
                           private juce::Timer
{
public:
    KitProcessor();
    ~KitProcessor() override;

    static BusesProperties busLayout();
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
    static juce::String macroParameterId (int voice, int macro);
    static juce::String volParameterId (int voice);
    static juce::String engineParameterId (int voice, int control);

    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override {}
    void reset() override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    const juce::String getName() const override { return JucePlugin_Name; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    double getTailLengthSeconds() const override { return 18.48068079447662; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return JucePlugin_Name; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    // The render loop: MIDI, transport, snapshot, hits, voice channels, mix.
    void renderBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi);
    void resetVoiceRuntime (double sampleRate);

    void triggerVoice (const TriggerEvent& event, const kit::KitSnapshot& snapshot, const kit::HostView& hostView);
    void followHostParameters (const kit::KitSnapshot& snapshot, const kit::HostView& hostView);
    void resolveHitPan (int voice, const kit::KitSnapshot& snapshot);

    // Flattens the kit into a snapshot for the audio thread. Message thread only.
    void publishSnapshot();

    // Keeping the kit and the host parameters in step (message thread).
    bool pullKnobsIntoState();
    void pushStateIntoKnobs (bool force);
    void pushEngineControls (int voice, bool force);
    void setGlobalParameter (const juce::String& id, float value);
    void adoptPlayingPattern();
    std::string sessionFingerprint() const;
    void reportSessionChanges();
    // True once per real change of the session since the last report.
    bool takeSessionChange();
    void markSessionChanged();
    bool isRunning() const;
    void setRunning (bool run);

    // Edit mode and selection.
    void setEditMode (kit::EditMode mode);
    void selectEditTool (kit::EditMode mode);
    void setSelectedSlot (int slot);
    void selectCell (int voice, int step);
    void clearSelection();

    // Steps and lanes of the current pattern.
    void cellClicked (int voice, int step);
    void cellDoubleClicked (int voice, int step);
    void toggleTrig (int voice, int step);
    void toggleAccent (int voice, int step);
    void setLength (int voice, int length);
    void nudgeLength (int voice, int delta);
    void clearPerformanceLock (int voice, int step, int macro);
    void clearEngineControlLock (int voice, int step, int control);
    void clearStepLocks (int voice, int step);
    void clearVoicePattern (int voice);

    // Auditions.
    void auditionStep (int voice, int step);
    void auditionVoice (int voice);

    // Pattern and chain.
    void setPattern (int pattern);
    void startChainFromCurrentPattern();
    void resumeOrStartChain();
    void setChainEnabled (bool on);
    // Whether the host's transport starts and moves the sequencer.
    void setHostSync (bool on);

    // The pattern that plays (or the chain) as a MIDI file, at the host's
    // last tempo and the swing.
    juce::String midiExportFileName() const;
    juce::MemoryBlock midiExportBytes() const;
    bool exportMidiTo (const juce::File& file) const;
    // Writes the file into this instance's own temporary folder, which goes
    // with the instance; an empty File when it cannot be written.
    juce::File writeMidiForDrag();
    bool appendChainPattern (int pattern);
    bool removeLastChainPattern (int pattern);
    bool removeChainPattern (int pattern);
    void clearChain();

    // Sound and mix of one voice.
    void setEngineControl (int voice, int control, double value);
    void setGain (int voice, float value);
    void setEngineControlFromMidi (int voice, int control, double value);
    void setVol (int voice, float value);
    void setPerformance (int voice, int macro, float value);
    void setPan (int voice, float value);
    void setClamp (int voice, bool on);
    void setRouting (int voice, kit::Output output);
    void cycleRouting (int voice);
    void setEnginePatch (int voice, const kit::EnginePatch& patch);
    void setMute (int voice, bool on);
    void setSolo (int voice, bool on);

    // Host change gestures around the editor's knob drags.
    void beginPerformanceGesture (int voice, int macro);
    void endPerformanceGesture (int voice, int macro);
    void beginEngineGesture (int voice, int control);
    void endEngineGesture (int voice, int control);
    void beginVolGesture (int voice);
    void endVolGesture (int voice);

    // Clipboard.
    bool copyStep (int voice, int step);
    bool copyPattern (int pattern);
    bool cutStep (int voice, int step);
    bool clearStep (int voice, int step);
    bool pasteStep (int voice, int step);
    bool cutPattern (int pattern);
    bool clearPattern (int pattern);
    bool pastePattern (int pattern);
    bool finishEdit (kit::EditResult result, bool hadSelection);

    // Presets: kit and voice files, and previewing them before they are taken.
    struct Preview
    {
        enum Kind
        {
            none = 0,
            voicePreview = 1,
            kitPreview = 2,
            groovePreview = 3
        };
        int kind = none;
        int slot = -1;
        kit::VoiceDocument voice {};
        kit::PresetSource source = kit::PresetSource::None;
        kit::KitDocument kit {};
        juce::String kitName;
        bool kitIsInit = false;
        kit::GrooveDocument groove {};
    };

    static juce::File factoryVoiceDirectory();
    static bool readKitFile (const juce::File& file, kit::KitDocument& document);
    static bool readVoicePresetFile (int slot, const juce::File& file, kit::VoiceDocument& document);
    bool saveKitToFile (const juce::File& file);
    bool loadKitFromFile (const juce::File& file);
    void commitKit (const kit::KitDocument& document, const juce::String& name, bool isInit);
    void initKit();
    bool saveVoicePresetToFile (int slot, const juce::File& file, kit::PresetSource source);
    bool loadVoicePresetFromFile (int slot, const juce::File& file, kit::PresetSource source);
    void initVoice (int slot);
    void replaceInstrumentsFromKit (const kit::KitDocument& document);
    void replaceVoiceFromPreset (int slot, const kit::VoiceDocument& document, kit::PresetSource source);
    void previewVoicePreset (int slot, const kit::VoiceDocument& document, kit::PresetSource source);
    void previewKit (const kit::KitDocument& document, const juce::String& name, bool isInit);

    // Grooves: whole sessions with the tempo and swing they were written
    // for. Loading one is one undo step; its swing goes to the host as a
    // change gesture, its tempo is only shown (the tempo is the host's).
    static juce::File grooveDirectory();
    static bool readGrooveFile (const juce::File& file, kit::GrooveDocument& groove);
    void previewGroove (const kit::GrooveDocument& groove, const juce::String& name);
    void commitGroove (const kit::GrooveDocument& groove, const juce::String& name);
    bool loadGrooveFromFile (const juce::File& file);
    bool saveGrooveToFile (const juce::File& file);
    // The tempo of the groove the session was loaded from or saved as; 0 when
    // it came from anywhere else.
    double grooveTempo() const { return grooveTempoBpm; }
    bool commitPreview();
    void discardPreview();
    void cancelPreview();
    const Preview& currentPreview() const { return preview; }

    // Edit gestures and undo.
    void beginEditGesture (kit::edit::Reach reach);
    void endEditGesture();
    void ownGestureGlobal (int which);
    bool undo();

    const kit::KitState& kit() const { return kitState; }
    const kit::LiveState& live() const { return liveState; }
    juce::AudioProcessorValueTreeState& parameterTree() { return parameters; }
    const kit::EditHistory& history() const { return editHistory; }
    bool hasOpenEditGesture() const { return openScope.has_value(); }
    bool isStepClipboardValid() const { return stepClipboardValid; }
    bool hasPatternClipboard() const { return patternClipboard != nullptr; }
    int getPatternRequestSerial() const { return patternRequestSerial; }
    int getSelectedSlot() const { return selectedSlot; }
    const juce::String& getKitName() const { return kitName; }
    bool isInitKit() const { return kitIsInit; }
    bool isStepListenOn() const { return stepListen; }
    bool isValueReadoutOn() const { return valueReadout; }
    int getEditorWidth() const { return editorWidth; }
    // The panel's two settings, kept with the session.
    void toggleStepListen();
    void toggleValueReadout();
    // The editor's width is kept with the session so it opens at that size again.
    void setEditorWidth (int width) { editorWidth = width; }
    // Counts wholesale replacements of the sounds (a load, an undo, a restore).
    int getSoundSerial() const { return soundSerial; }

    // Reports read by the editor's timer.
    int lastReceivedNote() const { return lastNote.load (std::memory_order_relaxed); }
    int noteOnCount() const { return noteOnCounter.load (std::memory_order_acquire); }
    int voiceHitCount (int voice) const;
    const SequencerState& sequencer() const { return transport; }

    // The 50 Hz tick: pulls host automation, follows the playing pattern and
    // reports session changes. Public so tests can step it without a message loop.
    void timerCallback() override;

private:
    static constexpr int kMaxMidiNotes = 128;
    static constexpr int kAuditionCapacity = 64;
    static constexpr int kMaxEventsPerSample = 2 * kAuditionCapacity + kit::kVoiceCount + kMaxMidiNotes;
    // The smallest difference that counts as a change between a macro or
    // volume and its parameter, and between an engine control and its
    // parameter (normalised, for pushes).
    static constexpr float kMacroChangeThreshold = 1.0e-6f;
    static constexpr float kEngineChangeThreshold = 1.0e-5f;

    struct QueuedNote
    {
        int sample;
        int voice;
        float velocity;
        bool accent;
    };

    void parameterChanged (const juce::String& parameterID, float newValue) override;
    void locateParameters();
    void announceValuesAwayFromDefaults();
    juce::StringArray listenedParameterIds() const;
    void pushValue (juce::RangedAudioParameter* parameter, float value, float threshold);
    kit::HostValues currentHostValues() const;
    void applyAndRecordIntoScope (int voice);
    void toggleGesture (juce::RangedAudioParameter* parameter, bool& mark, bool open);
    bool beginClipboardWrite();
    bool emptyStep (int voice, int step, bool copyFirst);
    bool emptyPattern (int pattern, bool copyFirst);
    bool finishPaste (kit::EditResult result);
    bool selectionIs (int voice, int step) const;
    bool anyStepSelected() const;
    bool stepOfAnotherVoiceSelected (int voice) const;
    void queueStepAudition (int voice, int step, bool forced);

    int collectMidiNotes (const juce::MidiBuffer& midi, int numSamples);
    void readHostView (const kit::KitSnapshot& snapshot);
    float readHandle (const std::atomic<float>* handle, float fallback) const;
    kit::MasterBus::Knobs readMasterKnobs() const;

    // Transport and sequencer.
    void updateTransport (bool hostPlaying);
    double advanceBeatPosition (int sampleInBlock, bool hostPlaying, double hostBeats, double beatsPerSample);
    int stepOfPosition (double position, double swingThreshold) const;
    // Where the step after the one at position starts (with the same
    // swing): up to there stepOfPosition gives the same step.
    static double nextStepStart (double position, double swingThreshold);
    void addSequencerEvents (int step, const kit::KitSnapshot& snapshot);
    void addStepEvent (const kit::KitSnapshot& snapshot, int pattern, int voice, int laneStep);
    void addVoiceAuditionEvent (const kit::KitSnapshot& snapshot, int voice);

    void chokeClampedVoices (const kit::KitSnapshot& snapshot);
    bool allVoicesIdle() const;
    void renderQuietBlock (int numSamples, double beatsPerSample, float* mainLeft, float* mainRight);
    void enterSoundChangeGuard();
    void leaveSoundChangeGuard();
    const kit::KitState& kitToPublish();
    // The fingerprint around a session text already written, so a save
    // serialises the kit once.
    std::string sessionFingerprint (std::string kitText) const;
    void reportSavedFile();

    // Holds the sound-change guard, drops any preview and counts a new sound
    // for as long as one wholesale swap of sounds runs, exceptions included.
    class SoundSwap
    {
    public:
        explicit SoundSwap (KitProcessor& p);
        ~SoundSwap();

    private:
        KitProcessor& processor;
        JUCE_DECLARE_NON_COPYABLE (SoundSwap)
    };

    // Host parameters come first: everything below may read them.
    juce::AudioProcessorValueTreeState parameters;

    // Message-thread state: the kit, its history and clipboards, the mute and
    // solo switches and the editor's settings. The audio thread only ever sees
    // them through the published snapshot.
    kit::KitState kitState;
    kit::EditHistory editHistory;
    kit::StepContent stepClipboard {};
    bool stepClipboardValid = false;
    std::unique_ptr<kit::PatternContent> patternClipboard;
    bool sessionChangePending = false;
    bool suppressSessionReport = false;
    std::string lastSessionFingerprint;
    std::optional<kit::edit::EditScope> openScope;
    bool undoInProgress = false;
    bool performanceGestureOpen[kit::kVoiceCount][kit::kMacroCount] {};
    bool engineGestureOpen[kit::kVoiceCount][kit::controls::kEngineControlCount] {};
    kit::LiveState liveState;
    juce::File midiDragFolder;
    kit::midi::ExportSettings midiExportSettings() const;
    Preview preview;
    // What a preview publishes: the live kit with the previewed sounds in it,
    // kept and reused so previews never touch the live kit.
    std::unique_ptr<kit::KitState> previewScratch;
    int soundSerial = 0;
    int patternRequestSerial = 0;
    kit::HostView publishedHostView {};
    kit::KitSnapshotPublisher publisher;

    double sampleRate = 44100.0;
    float lastHostTempo = 120.0f;
    // The host's last tempo as the message thread may read it (saving a
    // groove names it).
    std::atomic<float> reportedHostTempo { 120.0f };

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

    ParameterHandles handles;
    LastSeenValues lastSeen;
    // Set by the listener from any thread; the timer takes it.
    std::atomic<bool> knobsDirty { true };
    // The tick and the host's state calls take turns with the kit. A Linux
    // host runs the plug-in's timer on the framework's own thread until it
    // attaches its run loop (when the editor opens), while it saves and
    // restores the state on its UI thread.
    juce::CriticalSection stateTurn;

    // Sound-change guard: entered around wholesale rewrites of host values so
    // the render loop never mixes old and new values in one reading.
    std::atomic<int> parameterHoldDepth { 0 };
    std::atomic<juce::int64> parameterHoldSerial { 0 };

    bool stepListen = true;
    bool valueReadout = false;
    SequencerState transport;
    SentPositionFollower sentPosition;
    AuditionRing<StepAuditionRequest, kAuditionCapacity> stepAuditions;
    AuditionRing<std::int32_t, kAuditionCapacity> voiceAuditions;
    int editorWidth = 0;
    juce::String kitName { "Init Kit" };
    bool kitIsInit = true;
    double grooveTempoBpm = 0.0;
    int selectedSlot = 0;

    std::atomic<int> lastNote { -1 };
    std::atomic<int> noteOnCounter { 0 };
    std::array<std::atomic<int>, kit::kVoiceCount> hitCounters {};

    // Block-local working lists, kept as members so the audio thread never allocates.
    kit::HostView liveHostView {};
    std::array<QueuedNote, kMaxMidiNotes> midiNotes {};
    std::array<StepAuditionRequest, kAuditionCapacity> drainedStepAuditions {};
    std::array<std::int32_t, kAuditionCapacity> drainedVoiceAuditions {};
    std::array<TriggerEvent, kMaxEventsPerSample> events {};
    int eventCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KitProcessor)
};
