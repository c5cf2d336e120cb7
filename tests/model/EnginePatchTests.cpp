/*
 * Tests the patch factories, the sanitiser, the tune and decay mappings and the LFO division
 * lookup. kPatchFields describes each patch field with a name, a type, a range, default and init
 * columns, and read and write accessors. Factories are compared with these columns field by field.
 * The sanitiser is fed non-finite, oversized, edge-case and random values, and a second pass must
 * leave its output unchanged. Expected values pass through storedValue before they are compared
 * with a field read.
 */
#include "EnginePatch.h"
#include "PatchFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace
{

using kit::EnginePatch;
using kit::testing::expectSamePatch;
using kit::testing::FieldType;
using kit::testing::kPatchFields;
using kit::testing::PatchField;
using kit::testing::storedValue;

bool isSourceLevel (const PatchField& field)
{
    // These four source levels are the only fields where the empty voice patch differs from the
    // init patch.
    const std::string_view name = field.name;
    return name == "vco1Level" || name == "vco2Level" || name == "noiseLevel" || name == "clickLevel";
}

// A patch whose numeric fields all hold the given value (flags untouched).
EnginePatch patchWithAllNumbers (double value, EnginePatch patch)
{
    // Integer fields are written only for finite values, since NaN and infinity have no integer
    // form. Flags are never written. In the non-finite test, integers therefore keep their init
    // values.
    for (const PatchField& field : kPatchFields)
        if (field.type == FieldType::real || (field.type == FieldType::integer && std::isfinite (value)))
            field.write (patch, value);
    return patch;
}

TEST (EnginePatchFactories, EachFieldHoldsItsColumnValue)
{
    // A value-initialised patch must hold the default column.
    const EnginePatch defaults {};
    const EnginePatch init = kit::makeZantorik16InitPatch();
    const EnginePatch empty = kit::makeEmptyVoicePatch();

    for (const PatchField& field : kPatchFields)
    {
        SCOPED_TRACE (field.name);
        EXPECT_EQ (field.read (defaults), storedValue (field, field.defaultValue));
        EXPECT_EQ (field.read (init), storedValue (field, field.initValue));
        // The empty voice matches init except that its source levels are zero.
        const double emptyValue = isSourceLevel (field) ? 0.0 : field.initValue;
        EXPECT_EQ (field.read (empty), storedValue (field, emptyValue));
    }
}

TEST (EnginePatchSanitiser, LeavesTheFactoryPatchesUnchanged)
{
    // The factory patches and the default patch must already be in range, so sanitising changes
    // nothing.
    for (const EnginePatch& original : { kit::makeZantorik16InitPatch(), kit::makeEmptyVoicePatch(), EnginePatch {} })
    {
        EnginePatch sanitised = original;
        kit::sanitiseEnginePatch (sanitised);
        expectSamePatch (sanitised, original);
    }
}

// Every non-finite float falls back to the default column (not to the range
// end and not to the value it replaced), while ints and flags are kept.
TEST (EnginePatchSanitiser, NonFiniteFloatsFallBackToTheDefaultColumn)
{
    const double kNonFinite[] = { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity() };
    const EnginePatch init = kit::makeZantorik16InitPatch();

    for (const double value : kNonFinite)
    {
        SCOPED_TRACE (value);
        EnginePatch patch = patchWithAllNumbers (value, init);
        kit::sanitiseEnginePatch (patch);
        for (const PatchField& field : kPatchFields)
        {
            // Floats revert to the default column. Integers were never overwritten, so they still
            // hold the init column.
            const double expected = field.type == FieldType::real ? field.defaultValue : field.initValue;
            EXPECT_EQ (field.read (patch), storedValue (field, expected)) << field.name;
        }
    }
}

TEST (EnginePatchSanitiser, ClampsEveryNumberToItsFieldRange)
{
    struct Case
    {
        double written;
        bool expectMaximum;
    };
    // Values far beyond every field's range, both positive and negative.
    const Case kCases[] = { { 1.0e6, true }, { 9.0e30, true }, { -1.0e6, false }, { -9.0e30, false } };

    for (const Case& c : kCases)
    {
        SCOPED_TRACE (c.written);
        // Integer fields get ±1000 instead of the huge values, still beyond their ranges.
        const double intValue = c.written > 0.0 ? 1000.0 : -1000.0;
        EnginePatch patch = kit::makeZantorik16InitPatch();
        for (const PatchField& field : kPatchFields)
        {
            if (field.type == FieldType::real)
                field.write (patch, c.written);
            else if (field.type == FieldType::integer)
                field.write (patch, intValue);
        }
        kit::sanitiseEnginePatch (patch);
        for (const PatchField& field : kPatchFields)
        {
            // Flags have no range, so they are skipped.
            if (field.type == FieldType::flag)
                continue;
            // Every numeric field must land on the end of its range on the side that was written.
            const double expected = c.expectMaximum ? field.maximum : field.minimum;
            EXPECT_EQ (field.read (patch), storedValue (field, expected)) << field.name;
        }
    }
}

TEST (EnginePatchSanitiser, IntegerAndFixedFieldEdgeCases)
{
    struct Case
    {
        const char* field;
        double written;
        double expected;
    };
    // retrigSpacing and retrigFalloff come back as the same value whether written above or below
    // it, so the sanitiser pins them. The other rows fix range ends; for example, vcfCutoff 19
    // rises to 20 and clickDecay 0.3 falls to 0.2.
    const Case kCases[] = {
        { "retrigPulses", 0.0, 1.0 },
        { "retrigPulses", -5.0, 1.0 },
        { "retrigPulses", 9.0, 8.0 },
        { "retrigPulses", 5.0, 5.0 },
        { "retrigSpacing", 1.0, 0.01325 },
        { "retrigSpacing", 0.0, 0.01325 },
        { "retrigFalloff", 0.1, 0.78 },
        { "retrigFalloff", 1.5, 0.78 },
        // A metal wave stored for VCO2 is legal data, even though the VCO2
        // control cannot choose it.
        { "vco2Wave", 2.0, 2.0 },
        { "vco2Wave", 4.0, 3.0 },
        { "vco1Wave", -1.0, 0.0 },
        { "vcoEgShape", 3.0, 2.0 },
        { "lfoWave", 4.0, 3.0 },
        { "lfoDest", 29.0, 29.0 },
        { "lfoDest", 30.0, 29.0 },
        { "lfoDest", -2.0, 0.0 },
        { "velVcfDecaySens", 0.99, 0.98 },
        { "preTrim", 0.0, 0.1 },
        { "vcfCutoff", 19.0, 20.0 },
        { "clickDecay", 0.3, 0.2 },
    };

    for (const Case& c : kCases)
    {
        const PatchField* field = kit::testing::findPatchField (c.field);
        ASSERT_NE (field, nullptr) << c.field;
        EnginePatch patch = kit::makeZantorik16InitPatch();
        field->write (patch, c.written);
        kit::sanitiseEnginePatch (patch);
        EXPECT_EQ (field->read (patch), storedValue (*field, c.expected)) << c.field << " written as " << c.written;
    }
}

TEST (EnginePatchSanitiser, IsIdempotentOnDamagedPatches)
{
    // A fixed seed makes the 200 damaged patches the same on every run.
    std::mt19937 random (20260612u);
    std::uniform_real_distribution<double> wide (-3.0, 3.0);
    std::uniform_int_distribution<int> special (0, 9);

    for (int trial = 0; trial < 200; ++trial)
    {
        EnginePatch patch = kit::makeZantorik16InitPatch();
        for (const PatchField& field : kPatchFields)
        {
            // The +1 keeps the span non-zero for a field whose minimum equals its maximum. Values
            // fall between min - 3·span and min + 3·span, so most land outside the range.
            const double span = field.maximum - field.minimum + 1.0;
            double value = field.minimum + wide (random) * span;
            // Roughly one real field in ten is replaced with NaN.
            if (field.type == FieldType::real && special (random) == 0)
                value = std::numeric_limits<double>::quiet_NaN();
            // Integer values are rounded to whole numbers before they are written.
            if (field.type == FieldType::integer)
                value = std::round (value);
            field.write (patch, value);
        }

        kit::sanitiseEnginePatch (patch);
        for (const PatchField& field : kPatchFields)
        {
            EXPECT_GE (field.read (patch), storedValue (field, field.minimum)) << field.name;
            EXPECT_LE (field.read (patch), storedValue (field, field.maximum)) << field.name;
        }
        // A second pass must change nothing.
        EnginePatch again = patch;
        kit::sanitiseEnginePatch (again);
        expectSamePatch (again, patch);
    }
}

TEST (PerformanceMappings, TuneAndDecayOverTheKnobTravel)
{
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInfinity = std::numeric_limits<float>::infinity();
    struct Case
    {
        float position;
        float semitones;
        float decayFactor;
    };
    // The cases fit semitones = 24·position - 12 and factor = 4^(2·position - 1). For example,
    // 0.25 gives -6 semitones and 0.5. Out-of-range positions clamp, and non-finite positions give
    // the centre values of 0 semitones and 1.
    const Case kCases[] = {
        { 0.0f, -12.0f, 0.25f },
        { 0.25f, -6.0f, 0.5f },
        { 0.5f, 0.0f, 1.0f },
        { 0.75f, 6.0f, 2.0f },
        { 1.0f, 12.0f, 4.0f },
        { -3.0f, -12.0f, 0.25f },
        { 7.0f, 12.0f, 4.0f },
        { kNaN, 0.0f, 1.0f },
        { kInfinity, 0.0f, 1.0f },
        { -kInfinity, 0.0f, 1.0f },
    };

    for (const Case& c : kCases)
    {
        SCOPED_TRACE (c.position);
        EXPECT_FLOAT_EQ (kit::tuneSemitones (c.position), c.semitones);
        EXPECT_FLOAT_EQ (kit::decayMultiplier (c.position), c.decayFactor);
    }
}

TEST (PerformanceMappings, DecayIsContinuousAndRisingAcrossMidTravel)
{
    // Walks 0..1 in steps of 0.001. Each value must rise, and by less than 1%, so there is no jump
    // at mid travel. A factor of 4^(2p-1) rises about 0.28% per step.
    float previous = kit::decayMultiplier (0.0f);
    for (int step = 1; step <= 1000; ++step)
    {
        const float current = kit::decayMultiplier (static_cast<float> (step) / 1000.0f);
        EXPECT_GT (current, previous) << step;
        EXPECT_LT (current / previous, 1.01f) << step;
        previous = current;
    }
}

TEST (LfoDivisions, NearestDivisionIsJudgedByRatio)
{
    struct Case
    {
        double cyclesPerBeat;
        const char* label;
    };
    // Zero, negative and tiny rates all go to the slowest division.
    const Case kCases[] = {
        { 0.0, "4 bars" },
        { -2.0, "4 bars" },
        { 0.001, "4 bars" },
        { 0.25, "1 bar" },
        { 1.0, "1/4" },
        // The ratio midpoint between "1/4" (rate 1) and "1/8" (rate 2) is
        // sqrt 2; 1.45 lies above it although it is below the plain midpoint.
        { 1.40, "1/4" },
        { 1.45, "1/8" },
        { 8.0, "1/32" },
        { 20.0, "1/32" },
    };

    for (const Case& c : kCases)
        EXPECT_STREQ (kit::kLfoDivisions[kit::nearestLfoDivision (c.cyclesPerBeat)].label, c.label) << c.cyclesPerBeat;

    // Each division's own rate, 1 / beats, must map back to its own index.
    for (int index = 0; index < kit::kLfoDivisionCount; ++index)
        EXPECT_EQ (kit::nearestLfoDivision (1.0 / kit::kLfoDivisions[index].beats), index);
}

} // namespace
