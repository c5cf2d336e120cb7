/*
 * Defines the engine control table. Each row ties an id, label, section, kind, range, step,
 * centre, display unit and optional choice list to a getter and setter. These read and write one
 * EnginePatch field as a double. The field adaptors convert that double to and from the stored
 * float, bool or index. A second table pairs each id with its host parameter name. Lookups by id
 * scan the tables linearly, and skewForControl derives a range skew from a row's centre.
 */
#include "EngineControls.h"

#include <algorithm>
#include <cmath>

namespace kit::controls
{

// Display strings for the choice controls; each array's length matches the choice count passed to
// its row.
const char* const kVco1WaveChoices[4] = { "SQR", "TRI", "MTL", "SIN" };
const char* const kVco2WaveChoices[3] = { "SQR", "TRI", "SIN" };
// Choice index maps to stored wave by position, so choice 2 (SIN) stores kWaveSine rather than 2.
const std::int32_t kVco2WaveValues[3] = { kWaveSquare, kWaveTriangle, kWaveSine };
const char* const kEgShapeChoices[3] = { "EXP", "LIN", "LOG" };
const char* const kFilterModeChoices[2] = { "LP", "HP" };
const char* const kLfoWaveChoices[4] = { "TRI", "SAW", "SQR", "SH" };
// One label per LFO destination; the lfo_dest row's range 0..29 addresses thirty indices, one per
// name listed here.
const char* const kLfoDestChoices[kLfoDestCount] = {
    "OFF", "CUTOFF", "RES", "VCF EG", "NOISE VCF", "FM AMT", "VCO1 PITCH", "VCO2 PITCH",
    "NOISE", "NOISE COL", "CLICK LVL", "VCO DEC", "VCO2 DEC", "VCF DEC", "VCA DEC",
    "VCA EG", "PRE DRV", "POST DRV", "UNTZ", "CLICK TUNE", "NOISE DEC", "CLICK DEC",
    "RETRIG", "VEL", "PAN", "TUNE", "VCO1 LVL", "VCO2 LVL", "VCO1 PITCH EG", "VCO2 PITCH EG",
};

namespace
{

// A control value rounded to a list index: (value + 0.5) truncated toward
// zero and clamped to 0..count-1. NaN selects the first entry.
std::int32_t roundedIndex (double value, std::int32_t count)
{
    // Example: 2.4 shifts to 2.9 and gives 2, while 2.5 shifts to 3.0 and gives 3. A value of -0.7
    // shifts to -0.2, fails the next test and gives 0.
    const double shifted = value + 0.5;
    // The test is a negated >=, so NaN, which fails every comparison, also lands here.
    if (! (shifted >= 1.0))
        return 0;
    // Checked before the cast so that huge values never reach an out-of-range conversion; with
    // count 4, anything from 3.5 up gives 3.
    if (shifted >= static_cast<double> (count))
        return count - 1;
    return static_cast<std::int32_t> (shifted);
}

// Setters never range-check continuous values: whoever stores the patch runs
// the sanitiser, which is the one place that knows the field ranges.
template <float EnginePatch::*field>
struct FloatField
{
    // Reads widen the stored float to double and writes narrow it, so a value read back can differ
    // from the double written by float rounding.
    static double get (const EnginePatch& patch) { return patch.*field; }
    static void set (EnginePatch& patch, double value) { patch.*field = static_cast<float> (value); }
};

template <bool EnginePatch::*field>
struct ToggleField
{
    static double get (const EnginePatch& patch) { return patch.*field ? 1.0 : 0.0; }
    // Any value from 0.5 up turns the toggle on; NaN compares false and turns it off.
    static void set (EnginePatch& patch, double value) { patch.*field = value >= 0.5; }
};

template <std::int32_t EnginePatch::*field, std::int32_t count>
struct ChoiceField
{
    // Returns the stored index unchecked, so an out-of-range index already in the patch reads back
    // as it is.
    static double get (const EnginePatch& patch) { return patch.*field; }
    static void set (EnginePatch& patch, double value) { patch.*field = roundedIndex (value, count); }
};

// VCO2 offers SQR, TRI and SIN; the control works on the choice index 0..2
// while the patch stores the oscillator wave (0, 1 or 3).
struct Vco2WaveField
{
    // Stored values above 2 read back as choice index 2; values up to 2 are returned unchanged.
    static double get (const EnginePatch& patch) { return std::min<std::int32_t> (patch.vco2Wave, 2); }
    static void set (EnginePatch& patch, double value) { patch.vco2Wave = kVco2WaveValues[roundedIndex (value, 3)]; }
};

struct RetrigPulsesField
{
    static double get (const EnginePatch& patch) { return patch.retrigPulses; }
    // Shifts to a 0-based index for rounding and back, keeping pulses in 1..8. For example, 0.2
    // gives 1, 3.6 gives 4 and 12 gives 8.
    static void set (EnginePatch& patch, double value) { patch.retrigPulses = roundedIndex (value - 1.0, 8) + 1; }
};

// Each row stores plain pointers to the adaptor's static get and set, which are constant
// expressions and let the table be constinit.
template <typename Field>
constexpr EngineControl row (const char* id, const char* label, const char* section, ControlKind kind,
                             double minimum, double maximum, double interval, double centre, DisplayUnit unit,
                             const char* const* choices = nullptr, std::int32_t choiceCount = 0)
{
    // The brace order follows EngineControl's field order, where choices and choiceCount come
    // before unit, unlike row's parameter order; rows without a list keep nullptr and 0.
    return { id, label, section, kind, minimum, maximum, interval, centre, choices, choiceCount, unit,
             &Field::get, &Field::set };
}

using Patch = EnginePatch;

} // namespace

// The row index is the control's address everywhere (host parameters, step
// locks, the editor), so rows are only ever appended, never reordered.
constinit const EngineControl kEngineControls[kEngineControlCount] = {
    //                                            id                  label         section        kind         min     max      step centre unit
    row<FloatField<&Patch::vco1Freq>>               ("vco1_freq",        "VCO1 Freq",  "VCO 1",       kContinuous, 1.0,    8000.0,  0.0, 600.0, kUnitHertz),
    row<ChoiceField<&Patch::vco1Wave, 4>>           ("vco1_wave",        "Wave",       "VCO 1",       kChoice,     0.0,    3.0,     0.0, 0.0,   kUnitNone, kVco1WaveChoices, 4),
    row<FloatField<&Patch::vco1Level>>              ("vco1_level",       "Level",      "VCO 1",       kContinuous, 0.0,    1.0,     0.0, 0.0,   kUnitPercent),
    row<FloatField<&Patch::vco1PitchEg>>            ("vco1_pitch_eg",    "Pitch EG",   "VCO 1",       kContinuous, -60.0,  60.0,    0.0, 0.0,   kUnitSemitones),
    row<FloatField<&Patch::vco1Decay>>              ("vco1_decay",       "EG Decay",   "VCO 1",       kContinuous, 0.01,   2.0,     0.0, 0.4,   kUnitTime),
    row<ChoiceField<&Patch::vcoEgShape, 3>>         ("vco_eg_shape",     "EG Shape",   "Interaction", kChoice,     0.0,    2.0,     0.0, 0.0,   kUnitNone, kEgShapeChoices, 3),
    row<FloatField<&Patch::vco2Freq>>               ("vco2_freq",        "VCO2 Freq",  "VCO 2",       kContinuous, 1.0,    8000.0,  0.0, 600.0, kUnitHertz),
    row<Vco2WaveField>                              ("vco2_wave",        "Wave",       "VCO 2",       kChoice,     0.0,    2.0,     0.0, 0.0,   kUnitNone, kVco2WaveChoices, 3),
    row<FloatField<&Patch::vco2Level>>              ("vco2_level",       "Level",      "VCO 2",       kContinuous, 0.0,    1.0,     0.0, 0.0,   kUnitPercent),
    row<FloatField<&Patch::vco2PitchEg>>            ("vco2_pitch_eg",    "Pitch EG",   "VCO 2",       kContinuous, -60.0,  60.0,    0.0, 0.0,   kUnitSemitones),
    row<FloatField<&Patch::vco2Decay>>              ("vco2_decay",       "EG Decay",   "VCO 2",       kContinuous, 0.01,   2.0,     0.0, 0.4,   kUnitTime),
    row<FloatField<&Patch::fmAmount>>               ("fm_amount",        "FM Amount",  "Interaction", kContinuous, 0.0,    1.0,     0.0, 0.0,   kUnitPlain),
    row<FloatField<&Patch::envelopeShape>>          ("envelope_shape",   "Untz",       "Interaction", kContinuous, -1.0,   1.0,     0.0, 0.0,   kUnitSigned),
    row<ToggleField<&Patch::hardSync>>              ("hard_sync",        "Hard Sync",  "Interaction", kToggle,     0.0,    1.0,     0.0, 0.0,   kUnitNone),
    row<FloatField<&Patch::vcfCutoff>>              ("vcf_cutoff",       "Cutoff",     "VCF",         kContinuous, 20.0,   20000.0, 0.0, 800.0, kUnitHertz),
    row<FloatField<&Patch::vcfResonance>>           ("vcf_resonance",    "Res",        "VCF",         kContinuous, 0.0,    1.0,     0.0, 0.0,   kUnitPercent),
    row<FloatField<&Patch::vcfEgAmount>>            ("vcf_eg_amount",    "EG Amt",     "VCF",         kContinuous, -1.0,   1.0,     0.0, 0.0,   kUnitSigned),
    row<FloatField<&Patch::vcfDecay>>               ("vcf_decay",        "EG Decay",   "VCF",         kContinuous, 0.01,   10.0,    0.0, 1.5,   kUnitTime),
    row<FloatField<&Patch::vcfNoiseMod>>            ("vcf_noise_mod",    "Noise Mod",  "VCF",         kContinuous, 0.0,    1.0,     0.0, 0.0,   kUnitPercent),
    row<ToggleField<&Patch::vcfMode>>               ("vcf_mode",         "Mode",       "VCF",         kToggle,     0.0,    1.0,     0.0, 0.0,   kUnitNone, kFilterModeChoices, 2),
    row<FloatField<&Patch::vcaEgAmount>>            ("vca_eg_amount",    "VCA EG",     "VCA",         kContinuous, 0.0,    1.0,     0.0, 0.0,   kUnitPercent),
    row<FloatField<&Patch::vcaDecay>>               ("vca_decay",        "Decay",      "VCA",         kContinuous, 0.01,   2.0,     0.0, 0.4,   kUnitTime),
    row<FloatField<&Patch::gain>>                   ("gain",             "Gain",       "VCA",         kContinuous, 0.0,    2.0,     0.0, 1.0,   kUnitDecibels),
    row<FloatField<&Patch::preDrive>>               ("pre_drive",        "Pre Drive",  "VCA",         kContinuous, 1.0,    10.0,    0.0, 2.5,   kUnitPlain),
    row<FloatField<&Patch::postDrive>>              ("post_drive",       "Post Drive", "VCA",         kContinuous, 1.0,    10.0,    0.0, 2.5,   kUnitPlain),
    row<FloatField<&Patch::noiseLevel>>             ("noise_level",      "Level",      "Noise",       kContinuous, 0.0,    1.0,     0.0, 0.0,   kUnitPercent),
    row<FloatField<&Patch::noiseColor>>             ("noise_color",      "Color",      "Noise",       kContinuous, -1.0,   1.0,     0.0, 0.0,   kUnitSigned),
    row<FloatField<&Patch::noiseDecay>>             ("noise_decay",      "Decay",      "Noise",       kContinuous, 0.005,  2.0,     0.0, 0.3,   kUnitTime),
    row<ToggleField<&Patch::noiseVcfBypass>>        ("noise_vcf_bypass", "VCF Bypass", "Noise",       kToggle,     0.0,    1.0,     0.0, 0.0,   kUnitNone),
    row<FloatField<&Patch::clickLevel>>             ("click_level",      "Level",      "Click",       kContinuous, 0.0,    1.0,     0.0, 0.0,   kUnitPercent),
    row<FloatField<&Patch::clickTune>>              ("click_tune",       "Tune",       "Click",       kContinuous, 20.0,   8000.0,  0.0, 600.0, kUnitHertz),
    row<FloatField<&Patch::clickDecay>>             ("click_decay",      "Decay",      "Click",       kContinuous, 0.005,  0.2,     0.0, 0.035, kUnitTime),
    row<ToggleField<&Patch::clickVcfBypass>>        ("click_vcf_bypass", "VCF Bypass", "Click",       kToggle,     0.0,    1.0,     0.0, 0.0,   kUnitNone),
    row<RetrigPulsesField>                          ("retrig_pulses",    "Retrig",     "Click",       kContinuous, 1.0,    8.0,     1.0, 0.0,   kUnitCount),
    row<FloatField<&Patch::lfoRate>>                ("lfo_rate",         "Rate",       "LFO",         kContinuous, 0.01,   20.0,    0.0, 2.0,   kUnitHertz),
    row<ChoiceField<&Patch::lfoWave, 4>>            ("lfo_wave",         "Wave",       "LFO",         kChoice,     0.0,    3.0,     0.0, 0.0,   kUnitNone, kLfoWaveChoices, 4),
    row<ToggleField<&Patch::lfoSync>>               ("lfo_sync",         "Sync",       "LFO",         kToggle,     0.0,    1.0,     0.0, 0.0,   kUnitNone),
    row<ToggleField<&Patch::lfoRetrig>>             ("lfo_retrig",       "Retrig",     "LFO",         kToggle,     0.0,    1.0,     0.0, 0.0,   kUnitNone),
    row<ChoiceField<&Patch::lfoDest, kLfoDestCount>> ("lfo_dest",         "Dest",       "LFO",         kChoice,     0.0,    29.0,    0.0, 0.0,   kUnitNone, kLfoDestChoices, kLfoDestCount),
    row<FloatField<&Patch::lfoAmount>>              ("lfo_amount",       "Amt",        "LFO",         kContinuous, 0.0,    1.0,     0.0, 0.0,   kUnitPercent),
};

// Pairs each control id with its host-facing name; hostNameForToken matches entries by id, not by
// position.
const EngineHostName kEngineHostNames[kEngineControlCount] = {
    { "vco1_freq", "VCO1 FREQ" },
    { "vco1_wave", "VCO1 WAVE" },
    { "vco1_level", "VCO1 LEVEL" },
    { "vco1_pitch_eg", "VCO1 PITCH EG" },
    { "vco1_decay", "VCO1 EG DECAY" },
    { "vco_eg_shape", "VCO EG SHAPE" },
    { "vco2_freq", "VCO2 FREQ" },
    { "vco2_wave", "VCO2 WAVE" },
    { "vco2_level", "VCO2 LEVEL" },
    { "vco2_pitch_eg", "VCO2 PITCH EG" },
    { "vco2_decay", "VCO2 EG DECAY" },
    { "fm_amount", "FM AMOUNT" },
    { "envelope_shape", "UNTZ" },
    { "hard_sync", "HARD SYNC" },
    { "vcf_cutoff", "VCF CUTOFF" },
    { "vcf_resonance", "VCF RES" },
    { "vcf_eg_amount", "VCF EG AMT" },
    { "vcf_decay", "VCF EG DECAY" },
    { "vcf_noise_mod", "VCF NOISE MOD" },
    { "vcf_mode", "VCF MODE" },
    { "vca_eg_amount", "VCA EG" },
    { "vca_decay", "VCA DECAY" },
    { "gain", "GAIN" },
    { "pre_drive", "PRE DRIVE" },
    { "post_drive", "POST DRIVE" },
    { "noise_level", "NOISE LEVEL" },
    { "noise_color", "NOISE COLOR" },
    { "noise_decay", "NOISE DECAY" },
    { "noise_vcf_bypass", "NOISE VCF BYPASS" },
    { "click_level", "CLICK LEVEL" },
    { "click_tune", "CLICK TUNE" },
    { "click_decay", "CLICK DECAY" },
    { "click_vcf_bypass", "CLICK VCF BYPASS" },
    { "retrig_pulses", "CLICK RETRIG" },
    { "lfo_rate", "LFO RATE" },
    { "lfo_wave", "LFO WAVE" },
    { "lfo_sync", "LFO SYNC" },
    { "lfo_retrig", "LFO RETRIG" },
    { "lfo_dest", "LFO DEST" },
    { "lfo_amount", "LFO AMT" },
};

// Linear scan over the name table; an unknown id returns an empty string rather than a null
// pointer.
const char* hostNameForToken (std::string_view id)
{
    for (const EngineHostName& entry : kEngineHostNames)
        if (id == entry.id)
            return entry.hostName;
    return "";
}

// Returns the row index, which is the control's address, or -1 when no row carries the id.
int indexForToken (std::string_view id)
{
    for (int index = 0; index < kEngineControlCount; ++index)
        if (id == kEngineControls[index].id)
            return index;
    return -1;
}

// The result is the exponent that makes p, the fraction of the range lying below the centre,
// raised to the skew equal 0.5.
double skewForControl (const EngineControl& control)
{
    // A centre on or beyond either bound gives 1.0, which covers the many rows whose centre sits
    // at their minimum. It also keeps log(p) away from log 0 and from 0.
    const bool centreInside = control.minimum < control.centre && control.centre < control.maximum;
    if (! centreInside)
        return 1.0;
    // Example: vco1_freq has range 1..8000 and centre 600, so p = 599/7999 ≈ 0.0749 and the skew
    // is about -0.693 / -2.59 ≈ 0.27.
    const double proportion = (control.centre - control.minimum) / (control.maximum - control.minimum);
    return std::log (0.5) / std::log (proportion);
}

} // namespace kit::controls
