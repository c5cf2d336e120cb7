/*
 * Gives the tests their own table of the 44 engine patch fields, with three helpers over it. The
 * KIT_PATCH_FIELD macro takes each row's name, reader, writer and type from the EnginePatch member
 * itself. The four numeric columns are written by hand. findPatchField finds a row by name,
 * storedValue predicts what a write through a row leaves behind, and expectSamePatch compares two
 * patches through the readers.
 */
#include "PatchFields.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace kit::testing
{
namespace
{

// Chooses the row type from the member's declared type at compile time: float is real, bool is
// flag, and any other type counts as integer.
template <typename T>
constexpr FieldType fieldTypeOf()
{
    if constexpr (std::is_same_v<T, float>)
        return FieldType::real;
    else if constexpr (std::is_same_v<T, bool>)
        return FieldType::flag;
    else
        return FieldType::integer;
}

} // namespace

// Expands to the row's first four initialisers in the struct's order. These are the stringised
// member name, a reader that widens the member to double, a writer that casts a double back to the
// member's type, and the FieldType. Both lambdas are captureless, so they convert to the struct's
// plain function pointers.
#define KIT_PATCH_FIELD(name)                                                                  \
    #name, [] (const EnginePatch& p) { return static_cast<double> (p.name); },                 \
        [] (EnginePatch& p, double v) { p.name = static_cast<decltype (EnginePatch::name)> (v); }, \
        fieldTypeOf<decltype (EnginePatch::name)>()

// The columns after the macro are minimum, maximum, default and init-patch value, matching the
// struct's order. Because the bound is kPatchFieldCount, an extra row fails to compile.
const PatchField kPatchFields[kPatchFieldCount] = {
    //                                 min      max       default     init
    { KIT_PATCH_FIELD (vco1Decay),       0.01,    2.0,      0.05,       0.3 },
    { KIT_PATCH_FIELD (vco2Decay),       0.01,    2.0,      0.05,       0.3 },
    { KIT_PATCH_FIELD (vcaDecay),        0.01,    2.0,      0.05,       0.04335182 },
    { KIT_PATCH_FIELD (vcfDecay),        0.01,    10.0,     0.15,       0.3 },
    { KIT_PATCH_FIELD (vco1Freq),        1.0,     8000.0,   261.62558,  75.85 },
    { KIT_PATCH_FIELD (vco2Freq),        1.0,     8000.0,   391.99542,  330.0 },
    { KIT_PATCH_FIELD (vco1Level),       0.0,     1.0,      0.9,        0.6 },
    { KIT_PATCH_FIELD (vco2Level),       0.0,     1.0,      0.0,        0.0 },
    { KIT_PATCH_FIELD (vco1Wave),        0.0,     3.0,      3.0,        0.0 },
    { KIT_PATCH_FIELD (vco2Wave),        0.0,     3.0,      3.0,        0.0 },
    { KIT_PATCH_FIELD (vco1PitchEg),     -60.0,   60.0,     0.0,        0.0 },
    { KIT_PATCH_FIELD (vco2PitchEg),     -60.0,   60.0,     0.0,        0.0 },
    { KIT_PATCH_FIELD (vcoEgShape),      0.0,     2.0,      0.0,        1.0 },
    { KIT_PATCH_FIELD (fmAmount),        0.0,     1.0,      0.0,        0.0 },
    { KIT_PATCH_FIELD (hardSync),        0.0,     1.0,      0.0,        0.0 },
    { KIT_PATCH_FIELD (noiseLevel),      0.0,     1.0,      0.0,        0.0 },
    { KIT_PATCH_FIELD (noiseColor),      -1.0,    1.0,      0.0,        0.0 },
    { KIT_PATCH_FIELD (noiseDecay),      0.005,   2.0,      0.1,        0.04101524 },
    { KIT_PATCH_FIELD (noiseVcfBypass),  0.0,     1.0,      0.0,        0.0 },
    { KIT_PATCH_FIELD (clickTune),       20.0,    8000.0,   1500.0,     800.0 },
    { KIT_PATCH_FIELD (clickDecay),      0.005,   0.2,      0.01,       0.015 },
    { KIT_PATCH_FIELD (clickLevel),      0.0,     1.0,      0.0,        0.0 },
    { KIT_PATCH_FIELD (clickVcfBypass),  0.0,     1.0,      1.0,        0.0 },
    { KIT_PATCH_FIELD (vcfCutoff),       20.0,    20000.0,  4000.0,     5515.448 },
    { KIT_PATCH_FIELD (vcfResonance),    0.0,     1.0,      0.15,       0.0 },
    { KIT_PATCH_FIELD (vcfMode),         0.0,     1.0,      0.0,        0.0 },
    { KIT_PATCH_FIELD (vcfEgAmount),     -1.0,    1.0,      0.0,        0.0 },
    { KIT_PATCH_FIELD (velVcfDecaySens), 0.0,     0.98,     0.3,        0.5 },
    { KIT_PATCH_FIELD (vcfNoiseMod),     0.0,     1.0,      0.0,        0.0 },
    { KIT_PATCH_FIELD (vcaEgAmount),     0.0,     1.0,      0.5,        0.0 },
    { KIT_PATCH_FIELD (envelopeShape),   -1.0,    1.0,      0.0,        0.0 },
    { KIT_PATCH_FIELD (preTrim),         0.1,     2.0,      0.84,       0.84 },
    { KIT_PATCH_FIELD (preDrive),        1.0,     10.0,     1.0,        1.0 },
    { KIT_PATCH_FIELD (postDrive),       1.0,     10.0,     1.0,        1.0 },
    { KIT_PATCH_FIELD (lfoRate),         0.01,    20.0,     1.0,        1.0 },
    { KIT_PATCH_FIELD (lfoWave),         0.0,     3.0,      0.0,        0.0 },
    { KIT_PATCH_FIELD (lfoDest),         0.0,     29.0,     0.0,        0.0 },
    { KIT_PATCH_FIELD (lfoAmount),       0.0,     1.0,      0.5,        0.5 },
    { KIT_PATCH_FIELD (lfoSync),         0.0,     1.0,      0.0,        0.0 },
    { KIT_PATCH_FIELD (lfoRetrig),       0.0,     1.0,      0.0,        0.0 },
    { KIT_PATCH_FIELD (retrigPulses),    1.0,     8.0,      1.0,        1.0 },
    { KIT_PATCH_FIELD (retrigSpacing),   0.01325, 0.01325,  0.01325,    0.01325 },
    { KIT_PATCH_FIELD (retrigFalloff),   0.78,    0.78,     0.78,       0.78 },
    { KIT_PATCH_FIELD (gain),            0.0,     2.0,      1.0,        0.8 },
};

#undef KIT_PATCH_FIELD

// Scans the rows in table order and returns the first whose name equals the given text, or nullptr
// when none does.
const PatchField* findPatchField (std::string_view name)
{
    for (const PatchField& field : kPatchFields)
        if (name == field.name)
            return &field;
    return nullptr;
}

// Mirrors the writers: reals narrow to float, integers truncate toward zero through int32, and
// flags become 1.0 for any nonzero input. For example, 2.7 on an integer field gives 2, -2.7 gives
// -2, and 0.01 on a real field gives the float nearest 0.01.
double storedValue (const PatchField& field, double value)
{
    switch (field.type)
    {
        case FieldType::real: return static_cast<float> (value);
        case FieldType::integer: return static_cast<std::int32_t> (value);
        case FieldType::flag: return value != 0.0 ? 1.0 : 0.0;
    }
    // Reached only for a type outside the three enumerators, and then the value is returned as
    // given.
    return value;
}

// Compares every table field exactly, as doubles, and keeps going after a mismatch, so one call
// names all the differing fields.
void expectSamePatch (const EnginePatch& a, const EnginePatch& b)
{
    for (const PatchField& field : kPatchFields)
        EXPECT_EQ (field.read (a), field.read (b)) << field.name;
}

} // namespace kit::testing
