/*
 * Turns typed text back into control values. Each input first loses its spaces and tabs and has
 * its ASCII letters lowered; readLowered then splits it into the first number found and the text
 * after it. parseValue scales that number by the control's unit and clamps it to the control's
 * range, trying tempo-division labels first for a synced lfo_rate. parsePanelValue hands each
 * panel knob to its own reader. On a false return, out is left as it was.
 */
#include "ClassicNumberText.h"
#include "EngineControls.h"
#include "PerformanceCurves.h"

#include <algorithm>
#include <cmath>

namespace kit::controls
{
namespace
{

bool isBlank (char c)
{
    return c == ' ' || c == '\t';
}

// Typed text is matched without regard to case or blanks, so "2.5 kHz",
// "2.5khz" and "2.5 KHZ" all read the same. Only ASCII letters are folded:
// the result must not depend on the user's locale.
std::string lowerWithoutBlanks (std::string_view text)
{
    std::string lowered;
    lowered.reserve (text.size());
    for (const char c : text)
    {
        if (isBlank (c))
            continue;
        lowered.push_back (c >= 'A' && c <= 'Z' ? static_cast<char> (c - 'A' + 'a') : c);
    }
    return lowered;
}

ParsedText readLowered (std::string lowered)
{
    ParsedText parsed;
    // Anything before the first digit, sign or point is skipped: "x1.5" reads 1.5, and "l25" reads
    // 25 with an empty rest, which is why readPan looks at the raw text for a leading L.
    const std::size_t start = lowered.find_first_of ("0123456789+-.");
    if (start != std::string::npos)
    {
        double value = 0.0;
        const std::size_t consumed = scanInClassicLocale (lowered.c_str() + start, value);
        // A scan that consumes nothing, or that gives a value that is not finite, counts as no
        // number, and the whole lowered text is kept as rest.
        if (consumed > 0 && std::isfinite (value))
        {
            parsed.value = value;
            parsed.hasNumber = true;
            parsed.rest = lowered.substr (start + consumed);
            return parsed;
        }
    }
    parsed.rest = std::move (lowered);
    return parsed;
}

bool contains (std::string_view text, std::string_view part)
{
    return text.find (part) != std::string_view::npos;
}

// "1 bars" and "1bar" both mean the "1 bar" division.
bool matchesDivision (const ParsedText& typed, const ParsedText& division)
{
    if (typed.hasNumber != division.hasNumber)
        return false;
    if (typed.hasNumber && typed.value != division.value)
        return false;
    // Numbers must agree exactly, and rests must be equal or must both start with "bar": "1bars"
    // matches "1bar", but "2bar" does not.
    const bool bothBars = typed.rest.starts_with ("bar") && division.rest.starts_with ("bar");
    return typed.rest == division.rest || bothBars;
}

bool readSyncedLfoRate (const ParsedText& typed, double& out)
{
    for (const LfoDivision& division : kLfoDivisions)
    {
        if (matchesDivision (typed, readText (division.label)))
        {
            // The rate is the inverse of the division's beats; for example, 4 beats gives 0.25.
            out = 1.0 / division.beats;
            return true;
        }
    }
    return false;
}

double inUnits (const EngineControl& control, const ParsedText& typed)
{
    const double v = typed.value;
    switch (control.unit)
    {
        case kUnitPercent: return v / 100.0;
        // "2.5khz" gives 2500; any other rest, "hz" or none, keeps the number as hertz.
        case kUnitHertz: return contains (typed.rest, "khz") ? v * 1000.0 : v;
        // A bare number is milliseconds (short envelope times are typed as
        // "250"); any other suffix, such as "s", keeps seconds.
        case kUnitTime: return typed.rest.empty() || contains (typed.rest, "ms") ? v / 1000.0 : v;
        case kUnitDecibels: return std::pow (10.0, v / 20.0);
        default: return v;
    }
}

// Volume text is decibels of the knob's gain law (x^2 up to unity, then
// +12 dB at full travel) or a percentage of the knob position.
bool readVolume (const ParsedText& typed, double& out)
{
    if (typed.rest.size() >= 3 && contains (typed.rest, "inf"))
    {
        out = 0.0;
        return true;
    }
    if (! typed.hasNumber)
        return false;
    const double v = typed.value;
    if (contains (typed.rest, "%"))
    {
        out = std::clamp (v / 100.0, 0.0, 2.0);
        return true;
    }
    // Inverts volumeKnobGain. At or below 0 dB the position is the square root of the gain, so
    // "-12" gives 10^-0.6, about 0.251, and a position of about 0.50. Above 0 dB each 12 dB is one
    // unit of travel, so "+6" gives 1.5 and "+12" gives 2.
    const double position = v <= 0.0 ? std::sqrt (std::pow (10.0, v / 20.0)) : v / 12.0 + 1.0;
    out = std::clamp (position, 0.0, 2.0);
    return true;
}

bool readPan (std::string_view raw, const std::string& lowered, const ParsedText& typed, double& out)
{
    if (! typed.hasNumber)
    {
        if (lowered != "c")
            return false;
        out = 0.0;
        return true;
    }
    const double amount = std::min (std::abs (typed.value) / 100.0, 1.0);
    // readLowered dropped any leading letter, so the raw text's first non-blank character is
    // checked. "L 25" and "25l" give -0.25, "-25" also goes left, and "R 25" gives 0.25; above 100
    // the amount is held at 1.
    const auto firstVisible = std::find_if_not (raw.begin(), raw.end(), isBlank);
    const bool leftFirst = firstVisible != raw.end() && (*firstVisible == 'l' || *firstVisible == 'L');
    const bool left = leftFirst || typed.rest.starts_with ("l") || typed.value < 0.0;
    out = left ? -amount : amount;
    return true;
}

// Finds the knob position whose mapped value is the typed one. The value at
// rest maps to exactly 0.5 so typing "0 st" or "x1" recentres the knob.
bool readPerformancePosition (double (*curve) (double), const ParsedText& typed, double& out)
{
    if (! typed.hasNumber)
        return false;
    const double target = typed.value;
    if (std::abs (target - curve (0.5)) <= 1e-6)
    {
        out = 0.5;
        return true;
    }
    double low = 0.0;
    double high = 1.0;
    // Bisection over the knob's travel, which finds the crossing only if the curve rises with
    // position; 40 halvings narrow the range to 2^-40. A target past either end of the curve
    // settles at 0 or 1.
    for (int halving = 0; halving < 40; ++halving)
    {
        const double middle = 0.5 * (low + high);
        if (curve (middle) < target)
            low = middle;
        else
            high = middle;
    }
    out = 0.5 * (low + high);
    return true;
}

bool readClamped (const ParsedText& typed, double divisor, double maximum, double& out)
{
    if (! typed.hasNumber)
        return false;
    // Glue passes divisor 1 and maximum 100, so "40" stays 40; the other knobs pass 100 and 1, so
    // "40" gives 0.4.
    out = std::clamp (typed.value / divisor, 0.0, maximum);
    return true;
}

} // namespace

ParsedText readText (std::string_view text)
{
    return readLowered (lowerWithoutBlanks (text));
}

bool parseValue (const EngineControl& control, std::string_view text, bool synced, double& out)
{
    const std::string lowered = lowerWithoutBlanks (text);
    const ParsedText typed = readLowered (lowered);

    // When no division label matches, a synced lfo_rate falls through to plain number parsing.
    if (synced && std::string_view (control.id) == "lfo_rate" && readSyncedLfoRate (typed, out))
        return true;

    if (control.unit == kUnitDecibels && contains (lowered, "inf"))
    {
        // Any text containing "inf" on a decibel control gives the control's minimum.
        out = control.minimum;
        return true;
    }

    if (! typed.hasNumber)
        return false;
    out = std::clamp (inUnits (control, typed), control.minimum, control.maximum);
    return true;
}

bool parsePanelValue (PanelKnob knob, std::string_view text, double& out)
{
    const std::string lowered = lowerWithoutBlanks (text);
    const ParsedText typed = readLowered (lowered);

    switch (knob)
    {
        case PanelKnob::volume: return readVolume (typed, out);
        case PanelKnob::pan: return readPan (text, lowered, typed, out);
        case PanelKnob::tune: return readPerformancePosition (tuneCurve, typed, out);
        case PanelKnob::decay: return readPerformancePosition (decayCurve, typed, out);
        case PanelKnob::glue: return readClamped (typed, 1.0, 100.0, out);
        case PanelKnob::velocity:
        case PanelKnob::drive:
        case PanelKnob::output:
        case PanelKnob::swing: return readClamped (typed, 100.0, 1.0, out);
        default: return false;
    }
}

} // namespace kit::controls
