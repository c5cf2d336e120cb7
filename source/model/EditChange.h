#pragma once

#include "KitState.h"
#include "KitTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kit
{

// The settings that live outside the kit but belong to an edit: the four
// global host parameters, the kit name, the init-kit flag and the tempo of
// the groove the session was loaded from (0 for none).
struct HostValues
{
    float glue = 0.0f;
    float drive = 0.0f;
    float output = 0.0f;
    float swing = 0.0f;
    std::string kitName;
    bool initKit = false;
    double grooveTempo = 0.0;
};

inline constexpr int kGlobalCount = 4; // glue, drive, output, swing

// A voice's mix strip as an edit sees it.
struct MixSettings
{
    float vol = 1.0f;
    float pan = 0.0f;
    Output routing = Output::Main;
    bool clamp = false;
};

// What an undo writes into. Globals and the kit name are not the kit's:
// the records only request them, and the processor applies the requests.
struct EditTarget
{
    struct GlobalRestore
    {
        float value = 0.0f;
        bool requested = false;
    };
    struct NameRestore
    {
        std::string name;
        bool initKit = false;
        double grooveTempo = 0.0;
    };

    KitState& state;
    HostValues host;
    std::array<GlobalRestore, kGlobalCount> restoreGlobal {};
    std::optional<NameRestore> restoreName {};
};

// One recorded change: the state of one thing before and after an edit.
class EditChange
{
public:
    virtual ~EditChange() = default;
    // Writes the "before" values back.
    virtual void restoreBefore (EditTarget& target) const = 0;
    // The record's memory cost: its own size plus the memory it holds.
    virtual std::size_t bytes() const = 0;
};

struct StepChange final : EditChange
{
    StepChange (int pattern, int voice, int step, const StepContent& before, const StepContent& after);
    void restoreBefore (EditTarget& target) const override;
    std::size_t bytes() const override { return sizeof (*this); }

    std::int32_t pattern;
    std::int32_t voice;
    std::int32_t step;
    StepContent before;
    StepContent after;
};

struct PatternChange final : EditChange
{
    PatternChange (int pattern, const PatternContent& before, const PatternContent& after);
    void restoreBefore (EditTarget& target) const override;
    std::size_t bytes() const override { return sizeof (*this); }

    std::int32_t pattern;
    PatternContent before;
    PatternContent after;
};

struct LengthChange final : EditChange
{
    LengthChange (int pattern, int voice, int before, int after);
    void restoreBefore (EditTarget& target) const override;
    std::size_t bytes() const override { return sizeof (*this); }

    std::int32_t pattern;
    std::int32_t voice;
    std::int32_t before;
    std::int32_t after;
};

// A voice's sound and preset mark. Undo restores only the controls and
// macro defaults this edit changed, so a change made meanwhile by host
// automation or another edit stays.
struct VoiceChange final : EditChange
{
    VoiceChange (int voice, const VoiceSound& before, const VoiceSound& after, const KitState::PresetMark& markBefore,
                 const KitState::PresetMark& markAfter);
    void restoreBefore (EditTarget& target) const override;
    std::size_t bytes() const override;

    std::int32_t voice;
    VoiceSound before;
    VoiceSound after;
    KitState::PresetMark markBefore;
    KitState::PresetMark markAfter;
    std::uint64_t changedControls = 0; // bit i: engine control i differs
    std::uint8_t changedMacros = 0;    // bit k: macro default k differs
};

struct MixChange final : EditChange
{
    MixChange (int voice, const MixSettings& before, const MixSettings& after);
    void restoreBefore (EditTarget& target) const override;
    std::size_t bytes() const override { return sizeof (*this); }

    std::int32_t voice;
    MixSettings before;
    MixSettings after;
};

struct ChainChange final : EditChange
{
    ChainChange (const std::vector<int>& before, const std::vector<int>& after);
    void restoreBefore (EditTarget& target) const override;
    std::size_t bytes() const override;

    std::vector<int> before;
    std::vector<int> after;
};

// One of the four global host parameters; undo only requests it back.
struct GlobalChange final : EditChange
{
    GlobalChange (int which, float before, float after);
    void restoreBefore (EditTarget& target) const override;
    std::size_t bytes() const override { return sizeof (*this); }

    std::int32_t which; // 0 glue, 1 drive, 2 output, 3 swing
    float before;
    float after;
};

// The kit's name, its init flag and the tempo of the groove it came from.
struct KitNameChange final : EditChange
{
    KitNameChange (const std::string& nameBefore, bool initBefore, const std::string& nameAfter, bool initAfter,
                   double grooveTempoBefore = 0.0, double grooveTempoAfter = 0.0);
    void restoreBefore (EditTarget& target) const override;
    std::size_t bytes() const override;

    std::string nameBefore;
    bool initBefore;
    std::string nameAfter;
    bool initAfter;
    double tempoBefore;
    double tempoAfter;
};

// Which pattern plays and whether the chain does. Ordinary edits never
// record them (switching patterns is not an edit); loading a whole groove
// does, so that one undo returns to the session exactly as it was.
struct PlaybackChange final : EditChange
{
    PlaybackChange (int patternBefore, bool chainBefore, int patternAfter, bool chainAfter);
    void restoreBefore (EditTarget& target) const override;
    std::size_t bytes() const override { return sizeof (*this); }

    std::int32_t patternBefore;
    bool chainBefore;
    std::int32_t patternAfter;
    bool chainAfter;
};

// The sequencer's host sync switch: a press of it is one undo step.
struct HostSyncChange final : EditChange
{
    HostSyncChange (bool syncBefore, bool syncAfter) : before (syncBefore), after (syncAfter) {}
    void restoreBefore (EditTarget& target) const override { target.state.hostSync = before; }
    std::size_t bytes() const override { return sizeof (*this); }

    bool before;
    bool after;
};

} // namespace kit
