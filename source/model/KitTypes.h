#pragma once

#include "EngineControls.h"
#include "EnginePatch.h"

#include <array>
#include <cstdint>

// The small value types and enumerations that travel between the kit state,
// the edit history, the clipboards and the documents.
namespace kit
{

inline constexpr int kPatternCount = 8;
inline constexpr int kVoiceCount = 8;
inline constexpr int kStepCount = 16;
inline constexpr int kMacroCount = 3;
inline constexpr int kMaxChainLength = 8;

// Indexes are checked as unsigned values, so a negative index is out of range.
constexpr bool isPatternIndex (int pattern) { return static_cast<unsigned> (pattern) < kPatternCount; }
constexpr bool isVoiceIndex (int voice) { return static_cast<unsigned> (voice) < kVoiceCount; }
constexpr bool isStepIndex (int step) { return static_cast<unsigned> (step) < kStepCount; }
constexpr bool isMacroIndex (int macro) { return static_cast<unsigned> (macro) < kMacroCount; }
constexpr bool isEngineControlIndex (int control) { return static_cast<unsigned> (control) < controls::kEngineControlCount; }

inline constexpr std::array<const char*, kPatternCount> kPatternNames { "A", "B", "C", "D", "E", "F", "G", "H" };
// Each voice's token in host parameter ids, and the name of its direct output bus.
inline constexpr std::array<const char*, kVoiceCount> kSlotTokens { "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8" };
inline constexpr std::array<const char*, kVoiceCount> kDirectOutputNames { "TM 01", "TM 02", "TM 03", "TM 04", "TM 05", "TM 06", "TM 07", "TM 08" };
inline constexpr std::array<const char*, kMacroCount> kPerformanceLabels { "TUNE", "DECAY", "VEL" };

// Each voice's initial VEL macro default.
inline constexpr std::array<float, kVoiceCount> kVelDefaults { 0.85f, 0.75f, 0.8f, 0.8f, 0.7f, 0.7f, 0.78f, 0.78f };

// Stored and written as plain integers: never renumber.
enum class EditMode : std::int32_t
{
    Trig = 0,   // a step click sets or clears the trig
    Accent = 1, // a click on a trigged step toggles its accent
    Lock = 2    // a click on a trigged step selects it for lock editing
};

enum class Output : std::int32_t
{
    Main = 0,  // mixed into the main stereo bus
    Direct = 1 // the voice's own mono output
};

enum class PresetSource : std::int32_t
{
    None = 0,
    KitFactory = 1,
    KitUser = 2,
    Zt16Legacy = 3,
    Zt16Factory = 4,
    Zt16User = 5
};
inline constexpr int kPresetSourceCount = 6;

// Everything one step of one voice holds.
struct StepContent
{
    bool trig = false;
    bool accent = false;
    std::array<float, kMacroCount> macroValues {};
    std::array<bool, kMacroCount> macroLocked {};
    std::array<float, controls::kEngineControlCount> engineValues {};
    std::array<bool, controls::kEngineControlCount> engineLocked {};
    bool panLocked = false;
    float pan = 0.0f;
};

// One whole pattern: every step of every voice, and the lane lengths.
struct PatternContent
{
    std::array<std::array<StepContent, kStepCount>, kVoiceCount> steps {};
    std::array<std::int32_t, kVoiceCount> lengths {};
};

// A voice's sound as a preset sees it.
struct VoiceSound
{
    EnginePatch patch;
    std::array<float, kMacroCount> macroDefaults {};
};

// Equal when trig, accent and every lock flag match and every set lock has
// the same value. The value of a clear lock means nothing and is ignored.
// Floats compare with ==, so a NaN never matches.
bool sameContent (const StepContent& a, const StepContent& b);
bool sameContent (const PatternContent& a, const PatternContent& b);

} // namespace kit
