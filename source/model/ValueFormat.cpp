/*
 * Turns control values into display text, printing every number through printInClassicLocale with
 * printf-style formats. formatValue picks a formatter by the control's unit and formatPanelValue
 * by the panel knob; both return an empty string for any case they do not list. formatLfoRateValue
 * shows either a frequency or a tempo-division label. choiceLabel maps a value to an entry of a
 * control's choice list. The volume knob's decibel text is computed from the gain that
 * volumeKnobGain returns.
 */
#include "ClassicNumberText.h"
#include "EngineControls.h"

#include <algorithm>
#include <cmath>

namespace kit::controls
{
namespace
{

// Below this linear gain the level is shown as silence.
constexpr double kSilentGain = 0.0001;

// "+" in front of every value that is not negative, so a bipolar value at
// rest reads as "+0.00" and the sign column never jumps.
std::string withSign (const char* format, double value)
{
    const std::string number = printInClassicLocale (format, value);
    return value >= 0.0 ? "+" + number : number;
}

std::string timeText (double seconds)
{
    if (seconds >= 1.0)
        return printInClassicLocale ("%.2f s", seconds);
    const double milliseconds = seconds * 1000.0;
    // Under 10 ms one decimal is kept and above it none, so 0.0042 s reads "4.2 ms" and 0.25 s
    // reads "250 ms".
    if (milliseconds < 10.0)
        return printInClassicLocale ("%.1f ms", milliseconds);
    return printInClassicLocale ("%.0f ms", milliseconds);
}

std::string percentText (double fraction)
{
    return printInClassicLocale ("%.0f %%", fraction * 100.0);
}

std::string panText (double position)
{
    // Rounding comes before the centre test, so positions within 0.005 of zero read "C": -0.004
    // gives 0.4, rounds to 0 and shows "C", while -0.256 gives 25.6, rounds to 26 and shows "L
    // 26".
    const double percent = std::round (std::abs (position) * 100.0);
    if (percent < 1.0)
        return "C";
    return printInClassicLocale (position < 0.0 ? "L %.0f" : "R %.0f", percent);
}

} // namespace

std::string hertzText (double hz)
{
    // The unit switch looks at the value, not at the rounded text, so
    // 999.96 Hz reads "1000.0 Hz" rather than jumping to kilohertz early.
    if (hz < 1000.0)
        return printInClassicLocale ("%.1f Hz", hz);

    std::string number = printInClassicLocale ("%.2f", hz / 1000.0);
    // Trailing zeros, then a bare point, are trimmed: 2500 Hz gives "2.50" and reads "2.5 kHz",
    // and 2000 Hz gives "2.00" and reads "2 kHz". The trim runs only when the text has a point, so
    // the zeros of a whole number are never stripped.
    if (number.find ('.') != std::string::npos)
    {
        while (number.back() == '0')
            number.pop_back();
        if (number.back() == '.')
            number.pop_back();
    }
    return number + " kHz";
}

std::string semitoneText (double semitones)
{
    return withSign ("%.1f st", semitones);
}

std::string decibelText (double gain)
{
    // Gains at or below 0.0001 (-80 dB) read "-inf dB", which also keeps zero and negative gains
    // away from log10; a gain of 0.5 gives -6.02 and reads "-6.0 dB".
    if (gain <= kSilentGain)
        return "-inf dB";
    return withSign ("%.1f dB", 20.0 * std::log10 (gain));
}

double volumeKnobGain (double position)
{
    if (position <= 0.0)
        return 0.0;
    if (position <= 1.0)
        return position * position;
    return std::pow (10.0, (std::min (position, 2.0) - 1.0) * 12.0 / 20.0);
}

std::string formatValue (const EngineControl& control, double value)
{
    switch (control.unit)
    {
        case kUnitCount: return printInClassicLocale ("%.0f", value);
        case kUnitPlain: return printInClassicLocale ("%.2f", value);
        case kUnitSigned: return withSign ("%.2f", value);
        case kUnitPercent: return percentText (value);
        case kUnitHertz: return hertzText (value);
        case kUnitTime: return timeText (value);
        case kUnitSemitones: return semitoneText (value);
        case kUnitDecibels: return decibelText (value);
        default: return {};
    }
}

std::string formatLfoRateValue (double value, bool synced)
{
    if (! synced)
        return hertzText (value);
    return kLfoDivisions[nearestLfoDivision (value)].label;
}

std::string formatPanelValue (PanelKnob knob, double value)
{
    switch (knob)
    {
        case PanelKnob::tune: return semitoneText (tuneSemitones (static_cast<float> (value)));
        case PanelKnob::decay: return printInClassicLocale ("x%.2f", decayMultiplier (static_cast<float> (value)));
        case PanelKnob::volume: return decibelText (volumeKnobGain (value));
        case PanelKnob::pan: return panText (value);
        // Glue's value is already on a 0 to 100 scale and is printed as it stands, while the four
        // knobs below are fractions that percentText multiplies by 100.
        case PanelKnob::glue: return printInClassicLocale ("%.0f %%", value);
        case PanelKnob::velocity:
        case PanelKnob::drive:
        case PanelKnob::output:
        case PanelKnob::swing: return percentText (value);
        default: return {};
    }
}

std::string choiceLabel (const EngineControl& control, double value)
{
    if (control.choices == nullptr || control.choiceCount <= 0)
        return {};
    // The rounded value is clamped to the list: with three choices, 1.6 picks index 2, 7 picks 2
    // and -0.4 picks 0. A NaN fails both tests and picks index 0.
    const double rounded = std::round (value);
    std::int32_t index = 0;
    if (rounded >= static_cast<double> (control.choiceCount - 1))
        index = control.choiceCount - 1;
    else if (rounded > 0.0)
        index = static_cast<std::int32_t> (rounded);
    return control.choices[index];
}

} // namespace kit::controls
