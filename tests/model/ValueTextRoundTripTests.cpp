/*
 * Checks that every engine control and panel knob turns a value into display text and reads that
 * text back without drift. The first test walks a table of sample values per control. Each value
 * is set into a fresh init patch, sanitised and read back, then formatted, parsed, set and
 * sanitised again, and the second text must equal the first. Controls with no unit instead check
 * their choice label and parse of the typed integer index, and a coverage set makes every entry of
 * kEngineControls need a table row. The other two tests round-trip each LFO division through
 * synced formatting and parsing, and panel knob positions through their own text.
 */
#include "EngineControls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{

using kit::EnginePatch;
using kit::controls::EngineControl;
using kit::controls::PanelKnob;

// Values spread over each control's range, and how far the value read back
// from its display text may be from the value shown (the display precision).
// Values whose rounded text would cross a unit switch (999.96 Hz shows as
// "1000.0 Hz", which reads back as 1000 and then shows as "1 kHz") are left
// out: for them the text, not the value, changes on a second round trip.
struct RoundTrip
{
    // Token passed to indexForToken; an unknown token stops the test at the ASSERT before any
    // control is indexed.
    const char* id;
    // Each value must lie inside the control's range, because the test expects set plus sanitise
    // to store exactly the float of it.
    std::vector<double> values;
    // Largest allowed gap between the parsed and the stored value; 0.0 demands an exact read-back.
    double tolerance;
};

const RoundTrip kRoundTrips[] = {
    { "vco1_freq", { 1.0, 27.5, 440.0, 999.9, 1000.0, 1234.0, 7999.0, 8000.0 }, 5.0 },
    { "vco1_wave", { 0.0, 1.0, 2.0, 3.0 }, 0.0 },
    { "vco1_level", { 0.0, 0.013, 0.5, 0.87, 1.0 }, 0.005 },
    { "vco1_pitch_eg", { -60.0, -12.34, 0.0, 7.07, 60.0 }, 0.05 },
    { "vco1_decay", { 0.01, 0.0456, 0.25, 0.5, 1.0, 1.234, 2.0 }, 0.005 },
    { "vco_eg_shape", { 0.0, 1.0, 2.0 }, 0.0 },
    { "vco2_freq", { 1.0, 61.7, 330.0, 2500.0, 8000.0 }, 5.0 },
    { "vco2_wave", { 0.0, 1.0, 2.0 }, 0.0 },
    { "vco2_level", { 0.0, 0.333, 1.0 }, 0.005 },
    { "vco2_pitch_eg", { -60.0, -0.5, 24.0, 60.0 }, 0.05 },
    { "vco2_decay", { 0.01, 0.3, 1.99, 2.0 }, 0.005 },
    { "fm_amount", { 0.0, 0.123, 0.5, 1.0 }, 0.005 },
    { "envelope_shape", { -1.0, -0.42, 0.0, 0.42, 1.0 }, 0.005 },
    { "hard_sync", { 0.0, 1.0 }, 0.0 },
    { "vcf_cutoff", { 20.0, 123.4, 800.0, 5515.448, 12340.0, 20000.0 }, 5.0 },
    { "vcf_resonance", { 0.0, 0.33, 1.0 }, 0.005 },
    { "vcf_eg_amount", { -1.0, -0.5, 0.0, 0.77, 1.0 }, 0.005 },
    { "vcf_decay", { 0.01, 0.3, 1.5, 9.99, 10.0 }, 0.005 },
    { "vcf_noise_mod", { 0.0, 0.5, 1.0 }, 0.005 },
    { "vcf_mode", { 0.0, 1.0 }, 0.0 },
    { "vca_eg_amount", { 0.0, 0.25, 1.0 }, 0.005 },
    { "vca_decay", { 0.01, 0.04335182, 0.25, 2.0 }, 0.005 },
    { "gain", { 0.0, 0.01, 0.5, 0.8, 1.0, 1.5, 2.0 }, 0.012 },
    { "pre_drive", { 1.0, 2.5, 7.77, 10.0 }, 0.005 },
    { "post_drive", { 1.0, 3.14, 10.0 }, 0.005 },
    { "noise_level", { 0.0, 0.5, 1.0 }, 0.005 },
    { "noise_color", { -1.0, 0.0, 0.31, 1.0 }, 0.005 },
    { "noise_decay", { 0.005, 0.0075, 0.1, 1.5, 2.0 }, 0.005 },
    { "noise_vcf_bypass", { 0.0, 1.0 }, 0.0 },
    { "click_level", { 0.0, 0.5, 1.0 }, 0.005 },
    { "click_tune", { 20.0, 800.0, 1500.0, 8000.0 }, 5.0 },
    { "click_decay", { 0.005, 0.015, 0.035, 0.2 }, 0.0005 },
    { "click_vcf_bypass", { 0.0, 1.0 }, 0.0 },
    { "retrig_pulses", { 1.0, 2.0, 5.0, 8.0 }, 0.0 },
    { "lfo_rate", { 0.01, 0.5, 1.0, 2.0, 19.9, 20.0 }, 0.05 },
    { "lfo_wave", { 0.0, 1.0, 2.0, 3.0 }, 0.0 },
    { "lfo_sync", { 0.0, 1.0 }, 0.0 },
    { "lfo_retrig", { 0.0, 1.0 }, 0.0 },
    { "lfo_dest", { 0.0, 1.0, 15.0, 29.0 }, 0.0 },
    { "lfo_amount", { 0.0, 0.5, 1.0 }, 0.005 },
};

// Control value -> patch -> display text -> parsed value -> patch -> the same
// text. The patch holds floats, so the text is always made from the stored
// value, as the panel and the host do. Controls shown by
// a label (choices and toggles) round-trip through the patch, their label and
// the typed index instead.
TEST (ValueTextRoundTrip, EveryControlReadsBackItsOwnText)
{
    // Ids seen in the table; the final loop fails for any control with no row, so a new control
    // needs a row here.
    std::set<std::string> covered;
    for (const RoundTrip& roundTrip : kRoundTrips)
    {
        const int index = kit::controls::indexForToken (roundTrip.id);
        ASSERT_GE (index, 0) << roundTrip.id;
        const EngineControl& control = kit::controls::kEngineControls[index];
        covered.insert (control.id);

        for (const double value : roundTrip.values)
        {
            SCOPED_TRACE (std::string (control.id) + " at " + std::to_string (value));
            // A fresh init patch per value keeps one step's setting from affecting the next.
            EnginePatch patch = kit::makeZantorik16InitPatch();
            control.set (patch, value);
            // Sanitising runs as it would after a host change; the comparison below is against the
            // float cast, so 0.013 must come back as float(0.013), not the double.
            kit::sanitiseEnginePatch (patch);
            const double stored = control.get (patch);
            EXPECT_EQ (stored, static_cast<float> (value));

            // Unitless controls show a label or a bare count, so they are checked through the
            // label for choices and through the typed integer, such as "2" for 2.0, which must
            // parse exactly.
            if (control.unit == kit::controls::kUnitNone)
            {
                if (control.choices != nullptr)
                    EXPECT_EQ (kit::controls::choiceLabel (control, stored), control.choices[static_cast<int> (value)]);
                double typed = -1.0;
                ASSERT_TRUE (kit::controls::parseValue (control, std::to_string (static_cast<int> (value)), false, typed));
                EXPECT_EQ (typed, value);
                continue;
            }

            // Formatting the stored float, not the requested double, matches what the panel and
            // the host show.
            const std::string text = kit::controls::formatValue (control, stored);
            double parsed = -1.0;
            ASSERT_TRUE (kit::controls::parseValue (control, text, false, parsed)) << '"' << text << '"';
            // For example 5515.448 Hz is stored as a float, shows as "5.52 kHz" and reads back as
            // 5520, about 4.55 Hz away and inside the 5.0 tolerance.
            EXPECT_NEAR (parsed, stored, roundTrip.tolerance) << '"' << text << '"';
            // Setting the parsed value and formatting again must give the same text, so each
            // displayed text is a fixed point of parse then format.
            control.set (patch, parsed);
            kit::sanitiseEnginePatch (patch);
            EXPECT_EQ (kit::controls::formatValue (control, control.get (patch)), text);
        }
    }

    for (const EngineControl& control : kit::controls::kEngineControls)
        EXPECT_EQ (covered.count (control.id), 1u) << control.id << " has no round-trip case";
}

TEST (ValueTextRoundTrip, SyncedLfoRateReadsBackEveryDivision)
{
    // The index is not checked here; lfo_rate must exist for this lookup to be valid.
    const EngineControl& rate = kit::controls::kEngineControls[kit::controls::indexForToken ("lfo_rate")];
    for (const kit::LfoDivision& division : kit::kLfoDivisions)
    {
        // A division's beats become cycles per beat, so 4 beats gives 0.25; EXPECT_EQ then
        // requires formatting to give the label exactly and parsing to return that double bit for
        // bit.
        const double cyclesPerBeat = 1.0 / division.beats;
        const std::string text = kit::controls::formatLfoRateValue (cyclesPerBeat, true);
        EXPECT_EQ (text, division.label);
        double parsed = -1.0;
        ASSERT_TRUE (kit::controls::parseValue (rate, text, true, parsed)) << text;
        EXPECT_EQ (parsed, cyclesPerBeat) << text;
    }
}

TEST (ValueTextRoundTrip, PanelKnobsReadBackTheirOwnText)
{
    struct Case
    {
        PanelKnob knob;
        std::vector<double> positions;
        double tolerance;
    };
    // Positions use each knob's own scale: volume runs 0 to 2, pan -1 to 1, glue 0 to 100, the
    // rest 0 to 1 as listed.
    const Case kCases[] = {
        { PanelKnob::tune, { 0.0, 0.1, 0.5, 0.77, 1.0 }, 0.003 },
        { PanelKnob::decay, { 0.0, 0.2, 0.5, 0.9, 1.0 }, 0.01 },
        { PanelKnob::velocity, { 0.0, 0.33, 1.0 }, 0.005 },
        { PanelKnob::volume, { 0.0, 0.25, 0.5, 1.0, 1.5, 2.0 }, 0.01 },
        { PanelKnob::pan, { -1.0, -0.3, 0.0, 0.004, 0.42, 1.0 }, 0.005 },
        { PanelKnob::glue, { 0.0, 45.0, 100.0 }, 0.5 },
        { PanelKnob::drive, { 0.0, 0.5, 1.0 }, 0.005 },
        { PanelKnob::output, { 0.0, 0.71, 1.0 }, 0.005 },
        { PanelKnob::swing, { 0.0, 0.5, 0.66 }, 0.005 },
    };

    for (const Case& c : kCases)
    {
        for (const double position : c.positions)
        {
            SCOPED_TRACE ("knob " + std::to_string (static_cast<int> (c.knob)) + " at " + std::to_string (position));
            const std::string text = kit::controls::formatPanelValue (c.knob, position);
            double parsed = -1.0;
            ASSERT_TRUE (kit::controls::parsePanelValue (c.knob, text, parsed)) << '"' << text << '"';
            EXPECT_NEAR (parsed, position, c.tolerance) << '"' << text << '"';
            // Formatting the parsed position must reproduce the first text, even where the
            // position itself moved within tolerance.
            EXPECT_EQ (kit::controls::formatPanelValue (c.knob, parsed), text);
        }
    }
}

} // namespace
