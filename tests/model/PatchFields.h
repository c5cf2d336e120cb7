#pragma once

#include "EnginePatch.h"

#include <string_view>

namespace kit::testing
{

enum class FieldType { real, integer, flag };

// One field of the patch as the tests see it: how to read and write it, its
// range (min == max for the two fixed retrig fields), its default-constructed
// value and its value in the init patch. Written out independently of the
// model code so that a wrong range or default there shows up as a failure.
struct PatchField
{
    const char* name;
    double (*read) (const EnginePatch&);
    void (*write) (EnginePatch&, double);
    FieldType type;
    double minimum;
    double maximum;
    double defaultValue;
    double initValue;
};

inline constexpr int kPatchFieldCount = 44;
extern const PatchField kPatchFields[kPatchFieldCount];

// The row for a field name, or null.
const PatchField* findPatchField (std::string_view name);

// The value a field holds after the given double was stored in it.
double storedValue (const PatchField& field, double value);

// Every field of a equals the same field of b, reporting each mismatch.
void expectSamePatch (const EnginePatch& a, const EnginePatch& b);

} // namespace kit::testing
