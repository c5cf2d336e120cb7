/*
 * Checks the engine control table against its token lookups, the patch field table and the
 * sanitiser. Each row is checked for form, then looked up by its id through indexForToken and
 * hostNameForToken. kBindings ties each control id to one patch field name, so a control can be
 * set and every field compared before and after sanitiseEnginePatch. Later tests fix how discrete
 * setters round and clamp, how continuous setters store raw values, how the skew is chosen and how
 * choice labels round. findControl is the shared id-to-row lookup that most tests rely on.
 */
#include "EngineControls.h"
#include "PatchFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace
{

using kit::EnginePatch;
using kit::controls::EngineControl;
using kit::controls::kEngineControls;
using kit::testing::PatchField;

// Looks the id up with indexForToken and returns a pointer into kEngineControls, or nullptr for a
// negative index. Callers assert non-null before using the row.
const EngineControl* findControl (std::string_view id)
{
    const int index = kit::controls::indexForToken (id);
    return index < 0 ? nullptr : &kEngineControls[index];
}

bool isIdCharacter (char c)
{
    // Only lowercase letters, digits and underscores are accepted. An uppercase id would fail
    // here, which fits the case-sensitive lookup tested below.
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isHostNameCharacter (char c)
{
    // Host names may hold only uppercase letters, digits and spaces, as in "VCO1 FREQ".
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}

// The patch field each control id drives. Ids are stored in sessions, files
// and host projects, so a control bound to the wrong field would silently
// move every saved value somewhere else.
struct Binding
{
    const char* id;
    const char* field;
};
// One entry per control id. The binding test fails for any control in kEngineControls whose id is
// missing from this list.
const Binding kBindings[] = {
    { "vco1_freq", "vco1Freq" },           { "vco1_wave", "vco1Wave" },
    { "vco1_level", "vco1Level" },         { "vco1_pitch_eg", "vco1PitchEg" },
    { "vco1_decay", "vco1Decay" },         { "vco_eg_shape", "vcoEgShape" },
    { "vco2_freq", "vco2Freq" },           { "vco2_wave", "vco2Wave" },
    { "vco2_level", "vco2Level" },         { "vco2_pitch_eg", "vco2PitchEg" },
    { "vco2_decay", "vco2Decay" },         { "fm_amount", "fmAmount" },
    { "envelope_shape", "envelopeShape" }, { "hard_sync", "hardSync" },
    { "vcf_cutoff", "vcfCutoff" },         { "vcf_resonance", "vcfResonance" },
    { "vcf_eg_amount", "vcfEgAmount" },    { "vcf_decay", "vcfDecay" },
    { "vcf_noise_mod", "vcfNoiseMod" },    { "vcf_mode", "vcfMode" },
    { "vca_eg_amount", "vcaEgAmount" },    { "vca_decay", "vcaDecay" },
    { "gain", "gain" },                    { "pre_drive", "preDrive" },
    { "post_drive", "postDrive" },         { "noise_level", "noiseLevel" },
    { "noise_color", "noiseColor" },       { "noise_decay", "noiseDecay" },
    { "noise_vcf_bypass", "noiseVcfBypass" }, { "click_level", "clickLevel" },
    { "click_tune", "clickTune" },         { "click_decay", "clickDecay" },
    { "click_vcf_bypass", "clickVcfBypass" }, { "retrig_pulses", "retrigPulses" },
    { "lfo_rate", "lfoRate" },             { "lfo_wave", "lfoWave" },
    { "lfo_sync", "lfoSync" },             { "lfo_retrig", "lfoRetrig" },
    { "lfo_dest", "lfoDest" },             { "lfo_amount", "lfoAmount" },
};

TEST (EngineControlTable, RowsAreWellFormedAndFindableById)
{
    // Collects the ids seen so far, so a false second member from insert flags a duplicate.
    std::set<std::string> ids;
    for (int index = 0; index < kit::controls::kEngineControlCount; ++index)
    {
        const EngineControl& control = kEngineControls[index];
        SCOPED_TRACE (control.id);
        const std::string id = control.id;

        EXPECT_TRUE (ids.insert (id).second) << "duplicate id";
        EXPECT_FALSE (id.empty());
        for (const char c : id)
            EXPECT_TRUE (isIdCharacter (c)) << c;
        // The row's own id must resolve to the row's own index, so token lookup and table order
        // agree.
        EXPECT_EQ (kit::controls::indexForToken (id), index);
        EXPECT_NE (std::string (control.label), "");
        EXPECT_NE (std::string (control.section), "");
        EXPECT_LT (control.minimum, control.maximum);
        // The choice pointer and choice count must agree: either both are absent or both are
        // present.
        EXPECT_EQ (control.choices == nullptr, control.choiceCount == 0);

        const std::string hostName = kit::controls::hostNameForToken (id);
        EXPECT_FALSE (hostName.empty());
        for (const char c : hostName)
            EXPECT_TRUE (isHostNameCharacter (c)) << c;

        switch (control.kind)
        {
            // Continuous controls must carry a unit. Toggles have no unit and a fixed 0..1 range.
            case kit::controls::kContinuous: EXPECT_NE (control.unit, kit::controls::kUnitNone); break;
            case kit::controls::kToggle:
                EXPECT_EQ (control.unit, kit::controls::kUnitNone);
                EXPECT_EQ (control.minimum, 0.0);
                EXPECT_EQ (control.maximum, 1.0);
                break;
            case kit::controls::kChoice:
                // The host range must offer exactly one step per label.
                EXPECT_EQ (control.unit, kit::controls::kUnitNone);
                ASSERT_NE (control.choices, nullptr);
                EXPECT_EQ (control.minimum, 0.0);
                // For example, a control with three labels must span 0..2.
                EXPECT_EQ (control.maximum, control.choiceCount - 1.0);
                break;
            // Catches any kind value outside the three handled kinds.
            default: ADD_FAILURE() << "unknown kind " << control.kind;
        }
    }

    // Every host name entry must name an existing control id, so the name table holds no stale
    // ids.
    for (const kit::controls::EngineHostName& entry : kit::controls::kEngineHostNames)
        EXPECT_GE (kit::controls::indexForToken (entry.id), 0) << entry.id;
}

TEST (EngineControlTable, LookupIsExactAndCaseSensitive)
{
    struct Case
    {
        const char* token;
        int index;
        const char* hostName;
    };
    // Known rows pin both their index and their host name. The failing rows show that lookup is
    // exact: wrong case, a prefix, a trailing space, an empty token, and a patch field name that
    // has no control all give -1 and an empty host name.
    const Case kCases[] = {
        { "vco1_freq", 0, "VCO1 FREQ" },
        { "envelope_shape", 12, "UNTZ" },
        { "retrig_pulses", 33, "CLICK RETRIG" },
        { "lfo_amount", 39, "LFO AMT" },
        { "VCO1_FREQ", -1, "" },
        { "vco1_fre", -1, "" },
        { "vco1_freq ", -1, "" },
        { "", -1, "" },
        { "velVcfDecaySens", -1, "" },
    };

    for (const Case& c : kCases)
    {
        EXPECT_EQ (kit::controls::indexForToken (c.token), c.index) << '"' << c.token << '"';
        EXPECT_STREQ (kit::controls::hostNameForToken (c.token), c.hostName) << '"' << c.token << '"';
    }
}

// Setting each control to a fresh value changes its own patch field and no
// other, and the control range is the range the sanitiser keeps.
TEST (EngineControlTable, EachControlOwnsOneFieldWithTheSanitiserRange)
{
    // Records each id tested, so the closing loop can detect controls that have no binding case.
    std::set<std::string> boundIds;
    for (const Binding& binding : kBindings)
    {
        SCOPED_TRACE (binding.id);
        boundIds.insert (binding.id);
        const EngineControl* control = findControl (binding.id);
        const PatchField* field = kit::testing::findPatchField (binding.field);
        ASSERT_NE (control, nullptr);
        ASSERT_NE (field, nullptr);

        const EnginePatch before = kit::makeZantorik16InitPatch();
        // Picks a value that surely differs from the init value: the maximum, or the minimum when
        // the control already sits at its maximum. This relies on minimum < maximum, which is
        // checked in the first test.
        const double fresh = control->get (before) == control->maximum ? control->minimum : control->maximum;
        EnginePatch after = before;
        control->set (after, fresh);
        // Sanitising after the set shows that the fresh value lies inside the range the sanitiser
        // keeps. The expected value is narrowed to float to match how get is compared.
        kit::sanitiseEnginePatch (after);

        EXPECT_EQ (control->get (after), static_cast<float> (fresh));
        EXPECT_NE (field->read (after), field->read (before));
        // Every other field must be unchanged, so a control that writes a second field, or the
        // wrong field, fails here.
        for (const PatchField& other : kit::testing::kPatchFields)
            if (&other != field)
                EXPECT_EQ (other.read (after), other.read (before)) << other.name;

        // Writes a full span past each end and expects the sanitiser to clamp back to exactly the
        // control's limits. For example, a 0..1 range is written as 2 and then as -1.
        if (control->kind == kit::controls::kContinuous)
        {
            const double span = control->maximum - control->minimum;
            EnginePatch beyond = before;
            control->set (beyond, control->maximum + span);
            kit::sanitiseEnginePatch (beyond);
            EXPECT_EQ (control->get (beyond), static_cast<float> (control->maximum));
            control->set (beyond, control->minimum - span);
            kit::sanitiseEnginePatch (beyond);
            EXPECT_EQ (control->get (beyond), static_cast<float> (control->minimum));
        }
    }

    // Each control id must appear among the tested bindings.
    for (const EngineControl& control : kEngineControls)
        EXPECT_EQ (boundIds.count (control.id), 1u) << control.id << " has no binding case";
}

TEST (EngineControlTable, SettersRoundAndMapDiscreteValues)
{
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* id;
        double written;
        double read;
        double stored;
    };
    // written goes to set, read is what get returns, and stored is the raw field value. vco2_wave
    // choice 2 is stored as 3, so 1.5 rounds to 2 and stores 3. Halves round up: 0.5 gives 1 and
    // 2.5 gives 3. retrig_pulses clamps to 1..8, NaN on lfo_dest reads as 0, and toggles switch at
    // 0.5.
    const Case kCases[] = {
        { "vco2_wave", 0.49, 0.0, 0 },
        { "vco2_wave", 0.5, 1.0, 1 },
        { "vco2_wave", 1.5, 2.0, 3 },
        { "vco2_wave", 2.0, 2.0, 3 },
        { "vco2_wave", 7.0, 2.0, 3 },
        { "vco2_wave", -3.0, 0.0, 0 },
        { "retrig_pulses", 1.49, 1.0, 1 },
        { "retrig_pulses", 1.5, 2.0, 2 },
        { "retrig_pulses", 20.0, 8.0, 8 },
        { "retrig_pulses", 0.0, 1.0, 1 },
        { "retrig_pulses", -4.0, 1.0, 1 },
        { "retrig_pulses", 7.51, 8.0, 8 },
        { "vco1_wave", 2.49, 2.0, 2 },
        { "vco1_wave", 2.5, 3.0, 3 },
        { "vco1_wave", 3.6, 3.0, 3 },
        { "vco1_wave", -0.9, 0.0, 0 },
        { "vco_eg_shape", 1.7, 2.0, 2 },
        { "lfo_dest", 28.5, 29.0, 29 },
        { "lfo_dest", 100.0, 29.0, 29 },
        { "lfo_dest", kNaN, 0.0, 0 },
        { "hard_sync", 0.5, 1.0, 1 },
        { "hard_sync", 0.4999, 0.0, 0 },
        { "vcf_mode", 0.7, 1.0, 1 },
        { "lfo_retrig", -1.0, 0.0, 0 },
    };

    for (const Case& c : kCases)
    {
        SCOPED_TRACE (std::string (c.id) + " <- " + std::to_string (c.written));
        const EngineControl* control = findControl (c.id);
        ASSERT_NE (control, nullptr);
        // Scans kBindings to learn which patch field holds the raw stored value for this id.
        const Binding* binding = nullptr;
        for (const Binding& candidate : kBindings)
            if (std::string_view (candidate.id) == c.id)
                binding = &candidate;
        ASSERT_NE (binding, nullptr);

        // No sanitiser runs here, so all rounding and clamping seen in these cases comes from set
        // itself.
        EnginePatch patch = kit::makeZantorik16InitPatch();
        control->set (patch, c.written);
        EXPECT_EQ (control->get (patch), c.read);
        EXPECT_EQ (kit::testing::findPatchField (binding->field)->read (patch), c.stored);
    }
}

TEST (EngineControlTable, ContinuousSettersStoreWithoutClamping)
{
    EnginePatch patch;
    const EngineControl* cutoff = findControl ("vcf_cutoff");
    ASSERT_NE (cutoff, nullptr);
    // A value far outside any cutoff range is stored unchanged and read back exactly. 123456.5 is
    // exactly representable as a float.
    cutoff->set (patch, 123456.5);
    EXPECT_EQ (patch.vcfCutoff, 123456.5f);
    EXPECT_EQ (cutoff->get (patch), 123456.5);
}

TEST (EngineControlTable, StoredSineOnVco2ReadsAsTheSineChoice)
{
    EnginePatch patch;
    // A stored kWaveSine reads as choice index 2 labelled "SIN", the reverse of the setter mapping
    // in the rounding test.
    patch.vco2Wave = kit::kWaveSine;
    const EngineControl* wave = findControl ("vco2_wave");
    ASSERT_NE (wave, nullptr);
    EXPECT_EQ (wave->get (patch), 2.0);
    EXPECT_EQ (kit::controls::choiceLabel (*wave, wave->get (patch)), "SIN");
}

// The skew must put the centre value at mid travel of a host range whose
// normalised position is ((v - min) / (max - min)) ^ skew.
TEST (EngineControlTable, SkewPutsTheCentreAtMidTravel)
{
    for (const EngineControl& control : kEngineControls)
    {
        SCOPED_TRACE (control.id);
        const double skew = kit::controls::skewForControl (control);
        if (control.minimum < control.centre && control.centre < control.maximum)
        {
            // Works out where the centre sits as a fraction of the range. The skew raises that
            // fraction to 0.5; for example, a fraction of 0.25 needs skew 0.5, since 0.25^0.5 =
            // 0.5.
            const double proportion = (control.centre - control.minimum) / (control.maximum - control.minimum);
            EXPECT_NEAR (std::pow (proportion, skew), 0.5, 1e-12);
            EXPECT_GT (skew, 0.0);
        }
        else
        {
            // A centre at or outside either end gets the linear skew of 1.
            EXPECT_EQ (skew, 1.0);
        }
    }
}

TEST (ChoiceLabels, RoundHalfAwayFromZeroAndClamp)
{
    struct Case
    {
        const char* id;
        double value;
        const char* label;
    };
    // 2.5 rounds up to "SIN", and -0.5 rounds away from zero to -1, which clamps to the first
    // label "SQR". 9.0 and 45.0 clamp to the last label. A toggle or continuous control gives an
    // empty label.
    const Case kCases[] = {
        { "vco1_wave", 2.0, "MTL" },
        { "vco1_wave", 2.5, "SIN" },
        { "vco1_wave", 2.49, "MTL" },
        { "vco1_wave", -0.4, "SQR" },
        { "vco1_wave", -0.5, "SQR" },
        { "vco1_wave", 9.0, "SIN" },
        { "vco2_wave", 2.0, "SIN" },
        { "vco2_wave", 1.0, "TRI" },
        { "vco_eg_shape", 1.0, "LIN" },
        { "vcf_mode", 0.0, "LP" },
        { "vcf_mode", 1.0, "HP" },
        { "lfo_wave", 3.0, "SH" },
        { "lfo_dest", 0.0, "OFF" },
        { "lfo_dest", 1.4, "CUTOFF" },
        { "lfo_dest", 18.0, "UNTZ" },
        { "lfo_dest", 29.0, "VCO2 PITCH EG" },
        { "lfo_dest", 45.0, "VCO2 PITCH EG" },
        { "hard_sync", 1.0, "" },
        { "vco1_freq", 440.0, "" },
    };

    for (const Case& c : kCases)
    {
        const EngineControl* control = findControl (c.id);
        ASSERT_NE (control, nullptr) << c.id;
        EXPECT_EQ (kit::controls::choiceLabel (*control, c.value), c.label) << c.id << " at " << c.value;
    }
}

} // namespace
