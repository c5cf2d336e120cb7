#pragma once

#include "EnginePatch.h"

#include <string>
#include <string_view>

namespace kit
{

// The patch line: a patch as 44 numbers separated by single spaces, in the
// declaration order of the EnginePatch fields. Shared by the session text
// and the kit and voice files. Floats are written with six significant
// digits, integers in decimal and flags as 0 or 1; no line end is added.
std::string writeEnginePatchFields (const EnginePatch& patch);

// Reads the 44 white-space separated fields at the start of the text into a
// default patch (fields after the 44th are ignored), sanitises it and only
// then replaces the caller's patch. A missing or malformed field refuses
// the whole line and leaves the caller's patch untouched.
bool readEnginePatchFields (std::string_view text, EnginePatch& patch);

// True when the two patches write the same patch line. A patch restored
// from any text keeps only six significant digits, so a built-in patch with
// longer values (the init patch's 0.04335182 and 5515.448) no longer equals
// its restored copy exactly; asking "is this the built-in sound?" must
// compare the patches as the text holds them, which is what this does.
bool samePatchAsWritten (const EnginePatch& a, const EnginePatch& b);

} // namespace kit
