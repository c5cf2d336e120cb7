#pragma once

#include "EngineControls.h"
#include "EnginePatch.h"
#include "KitTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit
{

// The whole editable kit: eight voices' sounds, eight patterns of sixteen
// steps with their trigs, accents and per-step locks, the lane lengths, the
// chain, the mix settings, each voice's preset bookkeeping and the editing
// context. A plain value type with no locking: everything except the preset
// labels and the chain lives in fixed arrays, so copying a kit is one flat
// copy plus a few short strings.
//
// Every operation checks its indexes as unsigned values and ignores an
// out-of-range index; getters then return a neutral value. Values are
// clamped into range rather than refused, and a NaN is never stored: a
// setter given one leaves the stored value as it is. Together these keep
// everything the kit holds inside the ranges its session text accepts.
class KitState
{
public:
    template <typename T> using PerStep = std::array<std::array<T, kStepCount>, kVoiceCount>;
    template <typename T, int N> using PerStepOf = PerStep<std::array<T, N>>;

    struct Pattern
    {
        PerStep<bool> trigs {};
        PerStep<bool> accents {};
        PerStepOf<float, kMacroCount> macroLockValues {};
        PerStepOf<bool, kMacroCount> macroLocked {};
        PerStepOf<float, controls::kEngineControlCount> engineLockValues {};
        PerStepOf<bool, controls::kEngineControlCount> engineLocked {};
        PerStep<float> panLockValues {};
        PerStep<bool> panLocked {};
        std::array<std::int32_t, kVoiceCount> lengths {};
    };

    // A voice's preset bookkeeping.
    struct PresetMark
    {
        std::string label;
        PresetSource source = PresetSource::None;
        bool dirty = false;
        std::uint64_t fingerprint = 0;
    };

    // The initial kit: voice 0 "Init", voices 1 to 7 "Empty", nothing played.
    KitState();
    void reset();

    // Steps and locks -------------------------------------------------------
    bool getTrig (int pattern, int voice, int step) const;
    bool getAccent (int pattern, int voice, int step) const;
    // Setting a trig leaves accent and locks alone; removing one clears the
    // accent and the step's locks as well.
    void setTrig (int pattern, int voice, int step, bool on);
    void toggleTrig (int pattern, int voice, int step);
    void setAccent (int pattern, int voice, int step, bool on);
    void toggleAccent (int pattern, int voice, int step);

    bool isStepLocked (int pattern, int voice, int step, int macro) const;
    void clearPerformanceLock (int pattern, int voice, int step, int macro);
    float effectiveMacro (int pattern, int voice, int step, int macro) const;

    bool isEngineControlLocked (int pattern, int voice, int step, int control) const;
    void clearEngineControlLock (int pattern, int voice, int step, int control);
    double effectiveEngineControlValue (int pattern, int voice, int step, int control) const;

    bool isPanLocked (int pattern, int voice, int step) const;
    void clearPanLock (int pattern, int voice, int step);
    float effectivePan (int pattern, int voice, int step) const;

    bool isStepEdited (int pattern, int voice, int step) const;
    void clearStepLocks (int pattern, int voice, int step);
    // The voice's patch with every engine lock of the step applied, sanitised.
    EnginePatch effectiveEnginePatch (int pattern, int voice, int step) const;

    void clearVoicePattern (int pattern, int voice);
    void clearVoiceLocks (int voice);

    int getLength (int pattern, int voice) const;
    void setLength (int pattern, int voice, int length);

    // Whole steps and patterns ----------------------------------------------
    StepContent getStepContent (int pattern, int voice, int step) const;
    // Writes every field. Macro values are clamped to 0..1, pan to -1..1, and
    // every set engine lock is stored as the value the voice's patch would
    // hold for it, as setEngineControlFromEditor stores it.
    void setStepContent (int pattern, int voice, int step, const StepContent& content);
    StepContent emptyStepContent (int voice) const;
    PatternContent getPatternContent (int pattern) const;
    void setPatternContent (int pattern, const PatternContent& content);
    PatternContent emptyPatternContent() const;

    // Editing context -------------------------------------------------------
    void setPattern (int pattern);
    void selectStep (int voice, int step);
    void clearSelection();
    // Whether a step of this voice is selected, so that knobs edit its locks.
    // The editing context is public, so it is checked before it is used as
    // an index: a selection or current pattern out of range counts as none.
    bool hasSelectedStep (int voice) const;
    // A step-key click on the current pattern, by edit mode; true when
    // something changed.
    bool applyCellClick (int voice, int step);
    // A step-key double-click in lock mode; true when locks were cleared.
    bool applyCellDoubleClick (int voice, int step);

    // Knob views: with a selected step of the voice the knobs show and edit
    // that step's locks, otherwise the voice's own values.
    float getKnobValue (int voice, int macro) const;
    void setFromKnob (int voice, int macro, float value);
    float getKnobPan (int voice) const;
    bool setPanFromKnob (int voice, float value);
    double getEngineControlValue (int voice, int control) const;
    void setEngineControlBase (int voice, int control, double value);
    void setEngineControlFromEditor (int voice, int control, double value);
    EnginePatch editorEnginePatch (int voice) const;

    // Voice sound, mix and presets --------------------------------------------
    const EnginePatch& getEnginePatch (int voice) const;
    void setEnginePatch (int voice, const EnginePatch& patch);
    float getVoiceDefault (int voice, int macro) const;
    void setVoiceDefault (int voice, int macro, float value);
    float getGain (int voice) const;
    void setGain (int voice, float value);
    float getVol (int voice) const;
    void setVol (int voice, float value);
    float getPan (int voice) const;
    void setPan (int voice, float value);
    bool getClamp (int voice) const;
    void setClamp (int voice, bool on);
    Output getRouting (int voice) const;
    // An output value outside the enumeration is ignored.
    void setRouting (int voice, Output output);
    void cycleRouting (int voice);

    const std::string& getPresetLabel (int voice) const;
    // Stores the text without its bytes below 0x20.
    void setPresetLabel (int voice, std::string_view text);
    PresetSource getPresetSource (int voice) const;
    bool isPresetDirty (int voice) const;
    void markPresetDirty (int voice);
    // An unknown source value is stored as PresetSource::None.
    void markPresetClean (int voice, PresetSource source);
    std::uint64_t fingerprintOf (int voice) const;
    PresetMark getPresetMark (int voice) const;
    void setPresetMark (int voice, const PresetMark& mark);

    // Chain ---------------------------------------------------------------
    const std::vector<int>& getChain() const { return chain; }
    void setChain (const std::vector<int>& list);
    bool appendChainPattern (int pattern);
    bool removeLastChainPattern (int pattern);
    bool removeChainPattern (int pattern);
    std::string chainLabel() const;
    int patternAtChainPosition (int position) const;

    // Session text ----------------------------------------------------------
    std::string serialize() const;
    // Reads the text into a freshly reset state; true only when the whole
    // text was valid. On false the state is partly written: discard it.
    static bool parseDocument (const std::string& text, KitState& state);
    // Parses into a scratch kit and assigns it only when the text was valid.
    bool deserialize (const std::string& text);

private:
    class SessionTextReader;
    static constexpr std::string_view kSessionHeader = "ZANTORIK-KIT-STATE";
    static constexpr int kSessionVersion = 16;

    Pattern* currentBlock();
    void clearLocksOf (Pattern& block, int voice, int step);
    void removeTrig (Pattern& block, int voice, int step);

    std::array<Pattern, kPatternCount> patterns {};
    std::array<std::array<float, kMacroCount>, kVoiceCount> macroDefaults {};
    std::array<Output, kVoiceCount> routing {};
    std::array<float, kVoiceCount> pan {};
    std::array<float, kVoiceCount> vol {};
    std::array<bool, kVoiceCount> clamp {};
    std::array<std::string, kVoiceCount> presetLabels;
    std::array<PresetSource, kVoiceCount> presetSources {};
    std::array<bool, kVoiceCount> presetDirty {};
    std::array<std::uint64_t, kVoiceCount> presetFingerprints {};
    std::array<EnginePatch, kVoiceCount> patches {};
    std::vector<int> chain;

public:
    // Editing context that the processor and the editor read and set
    // directly. The chain switch has no setter of its own.
    bool chainEnabled = false;
    // Off, the sequencer no longer starts and stops with the host's
    // transport (only PLAY runs it), so a host track of exported notes can
    // play the voices without the patterns doubling every hit.
    bool hostSync = true;
    std::int32_t currentPattern = 0;
    std::int32_t selectedVoice = -1;
    std::int32_t selectedStep = -1;
    EditMode editMode = EditMode::Trig;
};

} // namespace kit
