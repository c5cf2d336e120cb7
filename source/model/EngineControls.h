#pragma once

#include "EnginePatch.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kit::controls
{

enum ControlKind : std::int32_t { kContinuous = 0, kToggle = 1, kChoice = 2 };

enum DisplayUnit : std::int32_t
{
    kUnitNone = 0, kUnitCount, kUnitPlain, kUnitSigned, kUnitPercent,
    kUnitHertz, kUnitTime, kUnitSemitones, kUnitDecibels
};

// One row of the engine-control table. Everything that shows, stores or
// automates an engine control is driven from this row.
struct EngineControl
{
    const char* id;
    const char* label;
    const char* section;
    std::int32_t kind;
    double minimum;
    double maximum;
    double interval;
    double centre;
    const char* const* choices;
    std::int32_t choiceCount;
    std::int32_t unit;
    double (*get) (const EnginePatch&);
    void (*set) (EnginePatch&, double);
};

inline constexpr int kEngineControlCount = 40;
extern const EngineControl kEngineControls[kEngineControlCount];

struct EngineHostName
{
    const char* id;
    const char* hostName;
};
extern const EngineHostName kEngineHostNames[kEngineControlCount];

// Upper-case host-facing name of a control id, or "" for an unknown id.
const char* hostNameForToken (std::string_view id);

extern const char* const kVco1WaveChoices[4];
extern const char* const kVco2WaveChoices[3];
extern const std::int32_t kVco2WaveValues[3];
extern const char* const kEgShapeChoices[3];
extern const char* const kFilterModeChoices[2];
extern const char* const kLfoWaveChoices[4];
extern const char* const kLfoDestChoices[kLfoDestCount];

// Skew that puts the row's centre at mid travel of a host range (1 = linear).
double skewForControl (const EngineControl& control);

// Knobs on the panel that are not engine controls.
enum class PanelKnob : std::int32_t
{
    tune = 0, decay, velocity, volume, pan, glue, drive, output, swing
};
inline constexpr PanelKnob kPerformancePanelKnobs[3] = { PanelKnob::tune, PanelKnob::decay, PanelKnob::velocity };
inline constexpr PanelKnob kGlobalPanelKnobs[4] = { PanelKnob::glue, PanelKnob::drive, PanelKnob::output, PanelKnob::swing };

// Typed text split into its number and what follows it.
struct ParsedText
{
    double value = 0.0;
    bool hasNumber = false;
    std::string rest;
};

std::string formatValue (const EngineControl& control, double value);
std::string formatLfoRateValue (double value, bool synced);
std::string formatPanelValue (PanelKnob knob, double value);
bool parseValue (const EngineControl& control, std::string_view text, bool synced, double& out);
bool parsePanelValue (PanelKnob knob, std::string_view text, double& out);
std::string choiceLabel (const EngineControl& control, double value);
int indexForToken (std::string_view id);

std::string hertzText (double hz);
std::string semitoneText (double semitones);
std::string decibelText (double gain);
ParsedText readText (std::string_view text);

// Volume knob position (0..2) to linear gain: x^2 up to unity, then +12 dB at 2.
double volumeKnobGain (double position);

} // namespace kit::controls
