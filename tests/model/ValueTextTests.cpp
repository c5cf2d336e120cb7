/*
 * Pins the exact display text and parse results for engine controls, the LFO rate, the panel knobs
 * and the readText splitter, plus the volume knob's gain law. The case tables live in plain
 * functions so the same expectations run once in the process locale and again inside
 * CommaDecimalLocale. That class switches to a de_DE locale, confirms printf then writes a comma,
 * and puts the previous locale back on destruction; if none is available the test is skipped.
 * Parse cases start their output at kUntouched, so a rejected text must leave the output
 * unwritten.
 */
#include "EngineControls.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace
{

using kit::controls::EngineControl;
using kit::controls::PanelKnob;

// An unknown id records a non-fatal failure and falls back to index 0, so the rest of a table
// still runs instead of indexing with -1.
const EngineControl& control (std::string_view id)
{
    const int index = kit::controls::indexForToken (id);
    EXPECT_GE (index, 0) << "no control " << id;
    return kit::controls::kEngineControls[index < 0 ? 0 : index];
}

// The tables below are checked in the process's own locale and again under a
// comma-decimal locale, where every expected text must stay the same.

void expectControlTexts()
{
    struct Case
    {
        const char* id;
        double value;
        const char* text;
    };
    // Gain shows 20·log10 in dB with one decimal and a sign: 2.0 gives +6.0, 0.00011 gives -79.2,
    // while 0.0001 (-80 dB) already shows -inf. Cutoff keeps hertz with one decimal below 1000 and
    // switches to kHz with up to two decimals and trailing zeros dropped, so 2340 gives "2.34 kHz"
    // and 9999 rounds to "10 kHz".
    const Case kCases[] = {
        { "gain", 1.0, "+0.0 dB" },
        { "gain", 2.0, "+6.0 dB" },
        { "gain", 0.5, "-6.0 dB" },
        { "gain", 0.00011, "-79.2 dB" },
        { "gain", 0.0001, "-inf dB" },
        { "gain", 0.0, "-inf dB" },
        { "vcf_cutoff", 20.0, "20.0 Hz" },
        { "vcf_cutoff", 440.0, "440.0 Hz" },
        // The kilohertz switch is decided on the value, not the rounded text.
        { "vcf_cutoff", 999.96, "1000.0 Hz" },
        { "vcf_cutoff", 1000.0, "1 kHz" },
        { "vcf_cutoff", 1004.0, "1 kHz" },
        { "vcf_cutoff", 1500.0, "1.5 kHz" },
        { "vcf_cutoff", 2340.0, "2.34 kHz" },
        { "vcf_cutoff", 9999.0, "10 kHz" },
        { "vcf_cutoff", 10000.0, "10 kHz" },
        { "vcf_cutoff", 10500.0, "10.5 kHz" },
        { "vcf_cutoff", 20000.0, "20 kHz" },
        { "lfo_rate", 0.01, "0.0 Hz" },
        { "vca_decay", 0.0043, "4.3 ms" },
        { "vca_decay", 0.0099, "9.9 ms" },
        { "vca_decay", 0.01, "10 ms" },
        { "vca_decay", 0.25, "250 ms" },
        { "vca_decay", 0.999, "999 ms" },
        { "vca_decay", 1.0, "1.00 s" },
        { "vca_decay", 1.999, "2.00 s" },
        { "vcf_eg_amount", 0.0, "+0.00" },
        { "vcf_eg_amount", -0.0, "+0.00" },
        { "vcf_eg_amount", -0.004, "-0.00" },
        { "vcf_eg_amount", -0.5, "-0.50" },
        { "vcf_eg_amount", 1.0, "+1.00" },
        { "vco1_level", 0.0, "0 %" },
        { "vco1_level", 0.5, "50 %" },
        { "vco1_level", 1.0, "100 %" },
        { "vco1_pitch_eg", 0.0, "+0.0 st" },
        { "vco1_pitch_eg", -12.3, "-12.3 st" },
        { "vco1_pitch_eg", 60.0, "+60.0 st" },
        { "fm_amount", 0.5, "0.50" },
        { "pre_drive", 2.5, "2.50" },
        { "retrig_pulses", 3.0, "3" },
        { "vco1_wave", 2.0, "" },
        { "hard_sync", 1.0, "" },
    };

    // Decay times show one decimal ms below 10 ms, whole ms up to 999 ms, then seconds with two
    // decimals. Bipolar amounts keep their sign, so -0.0 shows "+0.00" but -0.004 shows "-0.00".
    // Choice and toggle controls format to an empty string.
    for (const Case& c : kCases)
        EXPECT_EQ (kit::controls::formatValue (control (c.id), c.value), c.text) << c.id << " at " << c.value;
}

void expectLfoRateTexts()
{
    struct Case
    {
        double value;
        bool synced;
        const char* text;
    };
    // Synced rates snap to a division: 1.45 gives "1/8" though it is numerically nearer 1.0, so
    // nearness is not linear. Zero, negative and 1/16 all give the slowest "4 bars", 20 the
    // fastest "1/32". Free rates show hertz and switch to kHz.
    const Case kCases[] = {
        { 0.25, true, "1 bar" },
        { 0.0, true, "4 bars" },
        { -3.0, true, "4 bars" },
        { 1.0 / 16.0, true, "4 bars" },
        { 1.0, true, "1/4" },
        { 1.45, true, "1/8" },
        { 20.0, true, "1/32" },
        { 2.0, false, "2.0 Hz" },
        { 20.0, false, "20.0 Hz" },
        { 1500.0, false, "1.5 kHz" },
    };

    for (const Case& c : kCases)
        EXPECT_EQ (kit::controls::formatLfoRateValue (c.value, c.synced), c.text)
            << c.value << (c.synced ? " synced" : " free");
}

void expectPanelTexts()
{
    struct Case
    {
        PanelKnob knob;
        double position;
        const char* text;
    };
    // Tune maps 0..1 linearly to ±12 st; decay gives a multiplier from x0.25 to x4 with x1 at 0.5.
    // Volume clamps to 0..2 (0.5 is -12 dB) and shows -inf at or below 0. Pan rounds to whole
    // percent, so -0.004 still shows "C" but 0.006 shows "R 1". Glue is already a percentage,
    // other knobs ×100. An unknown knob gives empty text.
    const Case kCases[] = {
        { PanelKnob::tune, 0.5, "+0.0 st" },
        { PanelKnob::tune, 0.0, "-12.0 st" },
        { PanelKnob::tune, 0.75, "+6.0 st" },
        { PanelKnob::tune, 1.0, "+12.0 st" },
        { PanelKnob::decay, 0.5, "x1.00" },
        { PanelKnob::decay, 0.0, "x0.25" },
        { PanelKnob::decay, 0.75, "x2.00" },
        { PanelKnob::decay, 1.0, "x4.00" },
        { PanelKnob::volume, 0.0, "-inf dB" },
        { PanelKnob::volume, -1.0, "-inf dB" },
        { PanelKnob::volume, 0.5, "-12.0 dB" },
        { PanelKnob::volume, 1.0, "+0.0 dB" },
        { PanelKnob::volume, 1.5, "+6.0 dB" },
        { PanelKnob::volume, 2.0, "+12.0 dB" },
        { PanelKnob::volume, 3.0, "+12.0 dB" },
        { PanelKnob::pan, 0.0, "C" },
        { PanelKnob::pan, -0.004, "C" },
        { PanelKnob::pan, 0.006, "R 1" },
        { PanelKnob::pan, -0.3, "L 30" },
        { PanelKnob::pan, 0.3, "R 30" },
        { PanelKnob::pan, -1.0, "L 100" },
        { PanelKnob::pan, 1.0, "R 100" },
        { PanelKnob::glue, 45.0, "45 %" },
        { PanelKnob::velocity, 0.8, "80 %" },
        { PanelKnob::drive, 0.0, "0 %" },
        { PanelKnob::output, 1.0, "100 %" },
        { PanelKnob::swing, 0.5, "50 %" },
        { static_cast<PanelKnob> (42), 0.5, "" },
    };

    for (const Case& c : kCases)
        EXPECT_EQ (kit::controls::formatPanelValue (c.knob, c.position), c.text)
            << "knob " << static_cast<int> (c.knob) << " at " << c.position;
}

void expectReadTexts()
{
    struct Case
    {
        const char* text;
        bool hasNumber;
        double value;
        const char* rest;
    };
    // Leading blanks are skipped, a sign may be followed by spaces, and a leading x or L is not
    // kept. The rest is lower-cased with spaces removed. A comma is not a decimal point, so "1,5"
    // reads 1. An overflow, a doubled sign or a lone dot yields no number and the whole text as
    // rest.
    const Case kCases[] = {
        { "x1.50", true, 1.5, "" },
        { "1.5khz", true, 1.5, "khz" },
        { "  2.5 KHz", true, 2.5, "khz" },
        { "1/4", true, 1.0, "/4" },
        { "L 30", true, 30.0, "" },
        { "30L", true, 30.0, "l" },
        { "+12", true, 12.0, "" },
        { "- 5", true, -5.0, "" },
        { "\t-.5 s", true, -0.5, "s" },
        { "1e3", true, 1000.0, "" },
        { "1,5", true, 1.0, ",5" },
        { "-inf dB", false, 0.0, "-infdb" },
        { "1e999", false, 0.0, "1e999" },
        { "+-3", false, 0.0, "+-3" },
        { ".", false, 0.0, "." },
        { "Center", false, 0.0, "center" },
        { "", false, 0.0, "" },
    };

    for (const Case& c : kCases)
    {
        const kit::controls::ParsedText parsed = kit::controls::readText (c.text);
        EXPECT_EQ (parsed.hasNumber, c.hasNumber) << '"' << c.text << '"';
        if (c.hasNumber)
            EXPECT_EQ (parsed.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ (parsed.rest, c.rest) << '"' << c.text << '"';
    }
}

// Sentinel output value; a rejected parse must leave it in place, so every rejected case expects
// it back.
constexpr double kUntouched = -12345.0;

void expectControlParses()
{
    struct Case
    {
        const char* id;
        const char* text;
        bool synced;
        bool accepted;
        double value;
    };
    // Synced LFO text maps divisions to cycles per beat, "1/16" to 4 and "2 bars" to 0.125, with
    // bar/bars in any case and spacing. Unmatched text such as "1/3" falls back to hertz from its
    // leading number, as does all unsynced text. A bare decay number is milliseconds ("250" is
    // 0.25 s), "s" or "sec" means seconds, and results clamp to the range, 5s to 2.0 and 0 to
    // 0.01.
    const Case kCases[] = {
        { "lfo_rate", "1/16", true, true, 4.0 },
        { "lfo_rate", "2 bars", true, true, 0.125 },
        { "lfo_rate", "1 bars", true, true, 0.25 },
        { "lfo_rate", "1bar", true, true, 0.25 },
        { "lfo_rate", "4 BARS", true, true, 0.0625 },
        { "lfo_rate", "1/32", true, true, 8.0 },
        // No division matches: the text is read as hertz.
        { "lfo_rate", "1/3", true, true, 1.0 },
        { "lfo_rate", "3", true, true, 3.0 },
        { "lfo_rate", "1/16", false, true, 1.0 },
        { "lfo_rate", "1 bar", false, true, 1.0 },
        { "vca_decay", "250", false, true, 0.25 },
        { "vca_decay", "250 ms", false, true, 0.25 },
        { "vca_decay", "250MS", false, true, 0.25 },
        { "vca_decay", "0.5 s", false, true, 0.5 },
        { "vca_decay", "1.5sec", false, true, 1.5 },
        { "vca_decay", "2s", false, true, 2.0 },
        { "vca_decay", "5s", false, true, 2.0 },
        { "vca_decay", "0", false, true, 0.01 },
        { "vcf_decay", "2s", false, true, 2.0 },
        { "vcf_cutoff", "2.5k", false, true, 20.0 },
        { "vcf_cutoff", "2.5 kHz", false, true, 2500.0 },
        { "vcf_cutoff", "440", false, true, 440.0 },
        { "vcf_cutoff", "30 khz", false, true, 20000.0 },
        { "vcf_cutoff", "cutoff", false, false, kUntouched },
        { "gain", "-inf dB", false, true, 0.0 },
        { "gain", "INF", false, true, 0.0 },
        { "gain", "0 dB", false, true, 1.0 },
        { "gain", "-6 dB", false, true, 0.50118723362727224 },
        { "gain", "+6.0206", false, true, 2.0 },
        { "gain", "12 dB", false, true, 2.0 },
        { "vco1_level", "50 %", false, true, 0.5 },
        { "vco1_level", "50", false, true, 0.5 },
        { "vco1_level", "150%", false, true, 1.0 },
        { "envelope_shape", "-0.5", false, true, -0.5 },
        { "envelope_shape", "+2", false, true, 1.0 },
        { "vco1_pitch_eg", "-7.5 st", false, true, -7.5 },
        { "pre_drive", "0.2", false, true, 1.0 },
        { "retrig_pulses", "3", false, true, 3.0 },
        { "retrig_pulses", "12", false, true, 8.0 },
        { "vco1_wave", "2", false, true, 2.0 },
        { "vco1_wave", "SIN", false, false, kUntouched },
        { "vco1_freq", "", false, false, kUntouched },
        { "vco1_freq", "-", false, false, kUntouched },
    };

    // Cutoff scales only on "khz"; "2.5k" reads as 2.5 Hz and clamps to 20. Gain turns dB into
    // 10^(dB/20), so -6 dB gives 0.501187…, with clamping at 2.0 and "inf" as 0. Percent controls
    // read "50" and "50 %" alike. Choices accept an index but not a label, and empty or sign-only
    // text is rejected.
    for (const Case& c : kCases)
    {
        double out = kUntouched;
        const bool accepted = kit::controls::parseValue (control (c.id), c.text, c.synced, out);
        EXPECT_EQ (accepted, c.accepted) << c.id << " \"" << c.text << '"';
        EXPECT_NEAR (out, c.value, 1e-9) << c.id << " \"" << c.text << '"';
    }
}

void expectPanelParses()
{
    struct Case
    {
        PanelKnob knob;
        const char* text;
        bool accepted;
        double position;
        double tolerance;
    };
    constexpr double kExact = 0.0;
    // 2^-40, about 9.1e-13, allowed for tune and decay results that are not expected to land
    // exactly.
    constexpr double kBisection = 1.0 / 1099511627776.0; // 2^-40
    // Pan accepts C in any case with trailing blanks, but not "center". L or R may come before or
    // after the number, a bare signed number is a percentage, and 150 clamps to full. Volume dB
    // inverts the gain law: -12 dB is a gain of 0.2512, whose square root is position 0.50119. +20
    // dB clamps to 2, and a percentage is the position itself.
    const Case kCases[] = {
        { PanelKnob::pan, "C", true, 0.0, kExact },
        { PanelKnob::pan, "c ", true, 0.0, kExact },
        { PanelKnob::pan, "center", false, kUntouched, kExact },
        { PanelKnob::pan, "", false, kUntouched, kExact },
        { PanelKnob::pan, "L100", true, -1.0, kExact },
        { PanelKnob::pan, "R 150", true, 1.0, kExact },
        { PanelKnob::pan, "L 30", true, -0.3, 1e-12 },
        { PanelKnob::pan, " l5", true, -0.05, 1e-12 },
        { PanelKnob::pan, "30L", true, -0.3, 1e-12 },
        { PanelKnob::pan, "-30", true, -0.3, 1e-12 },
        { PanelKnob::pan, "R 30", true, 0.3, 1e-12 },
        { PanelKnob::pan, "30", true, 0.3, 1e-12 },
        { PanelKnob::volume, "-12 dB", true, 0.50118723362727224, 1e-12 },
        { PanelKnob::volume, "+12", true, 2.0, kExact },
        { PanelKnob::volume, "+6 dB", true, 1.5, kExact },
        { PanelKnob::volume, "0 dB", true, 1.0, kExact },
        { PanelKnob::volume, "+20 dB", true, 2.0, kExact },
        { PanelKnob::volume, "-inf dB", true, 0.0, kExact },
        { PanelKnob::volume, "inf", true, 0.0, kExact },
        { PanelKnob::volume, "50%", true, 0.5, kExact },
        { PanelKnob::volume, "250 %", true, 2.0, kExact },
        { PanelKnob::volume, "loud", false, kUntouched, kExact },
        { PanelKnob::tune, "0 st", true, 0.5, kExact },
        { PanelKnob::tune, "0.0000005", true, 0.5, kExact },
        { PanelKnob::tune, "+12", true, 1.0, kBisection },
        { PanelKnob::tune, "+30 st", true, 1.0, kBisection },
        { PanelKnob::tune, "-12", true, 0.0, kBisection },
        { PanelKnob::tune, "+6", true, 0.75, kBisection },
        { PanelKnob::tune, "st", false, kUntouched, kExact },
        { PanelKnob::decay, "x1.00", true, 0.5, kExact },
        { PanelKnob::decay, "x2", true, 0.75, kBisection },
        { PanelKnob::decay, "x0.5", true, 0.25, kBisection },
        { PanelKnob::decay, "x4", true, 1.0, kBisection },
        { PanelKnob::decay, "x0.1", true, 0.0, kBisection },
        { PanelKnob::glue, "45", true, 45.0, kExact },
        { PanelKnob::glue, "150 %", true, 100.0, kExact },
        { PanelKnob::glue, "-3", true, 0.0, kExact },
        { PanelKnob::velocity, "80 %", true, 0.8, 1e-12 },
        { PanelKnob::velocity, "120", true, 1.0, kExact },
        { PanelKnob::drive, "50", true, 0.5, kExact },
        { PanelKnob::output, "-10", true, 0.0, kExact },
        { PanelKnob::swing, "66 %", true, 0.66, 1e-12 },
        { PanelKnob::swing, "%", false, kUntouched, kExact },
        { static_cast<PanelKnob> (42), "50", false, kUntouched, kExact },
    };

    // Tune snaps a tiny offset such as 0.0000005 st to exactly 0.5. Decay below x0.25 clamps to 0,
    // and glue clamps to 0..100. An unknown knob is rejected and leaves the output untouched.
    for (const Case& c : kCases)
    {
        double out = kUntouched;
        const bool accepted = kit::controls::parsePanelValue (c.knob, c.text, out);
        EXPECT_EQ (accepted, c.accepted) << "knob " << static_cast<int> (c.knob) << " \"" << c.text << '"';
        EXPECT_NEAR (out, c.position, c.tolerance) << "knob " << static_cast<int> (c.knob) << " \"" << c.text << '"';
    }
}

TEST (ValueText, ControlValuesFormatInTheirUnits) { expectControlTexts(); }
TEST (ValueText, LfoRateShowsHertzOrTheNearestDivision) { expectLfoRateTexts(); }
TEST (ValueText, PanelKnobsFormatTheirPositions) { expectPanelTexts(); }
TEST (ValueText, ReadTextSplitsNumberAndRest) { expectReadTexts(); }
TEST (ValueText, ControlTextParsesInTheControlUnit) { expectControlParses(); }
TEST (ValueText, PanelTextParsesToKnobPositions) { expectPanelParses(); }

TEST (ValueText, VolumeKnobGainLaw)
{
    struct Case
    {
        double position;
        double gain;
    };
    // Up to position 1 the gain is the square (0.5 gives 0.25); above it gain rises 12 dB per
    // unit, so 1.5 is +6 dB (1.99526) and 2.0 is +12 dB. Positions past 2 clamp and negative ones
    // give silence.
    const Case kCases[] = {
        { -1.0, 0.0 }, { 0.0, 0.0 }, { 0.5, 0.25 }, { 1.0, 1.0 },
        { 1.5, 1.9952623149688795 }, { 2.0, 3.9810717055349722 }, { 5.0, 3.9810717055349722 },
    };
    for (const Case& c : kCases)
        EXPECT_NEAR (kit::controls::volumeKnobGain (c.position), c.gain, 1e-12) << c.position;
}

// Switches the process to a comma-decimal locale for one test and back.
class CommaDecimalLocale
{
public:
    CommaDecimalLocale()
    {
        // The returned name is copied because a later setlocale call may overwrite it; a null
        // result falls back to "C".
        const char* current = std::setlocale (LC_ALL, nullptr);
        previous = current != nullptr ? current : "C";
        // The first name the system accepts ends the search; if none is accepted, active stays
        // false.
        for (const char* name : { "de_DE.UTF-8", "de_DE.utf8", "de_DE" })
        {
            if (std::setlocale (LC_ALL, name) != nullptr)
            {
                char probe[16] {};
                // A locale can be accepted yet still print a dot, so only a printed "1,5" marks
                // the switch as active.
                std::snprintf (probe, sizeof (probe), "%.1f", 1.5);
                active = std::string (probe) == "1,5";
                return;
            }
        }
    }
    // Restores the saved locale so later tests run as before; copying is deleted so the restore
    // happens once.
    ~CommaDecimalLocale() { std::setlocale (LC_ALL, previous.c_str()); }
    CommaDecimalLocale (const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator= (const CommaDecimalLocale&) = delete;

    bool isActive() const { return active; }

private:
    std::string previous;
    bool active = false;
};

TEST (ValueText, TextIsTheSameUnderACommaDecimalLocale)
{
    const CommaDecimalLocale locale;
    if (! locale.isActive())
        GTEST_SKIP() << "de_DE locale is not installed";

    // Same tables as the locale-free tests, so formatting and parsing must not follow the locale's
    // decimal point.
    expectControlTexts();
    expectLfoRateTexts();
    expectPanelTexts();
    expectReadTexts();
    expectControlParses();
    expectPanelParses();
}

} // namespace
