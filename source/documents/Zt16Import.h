#pragma once

#include "EnginePatch.h"

#include <string_view>

namespace kit
{

// Reads the text of a ZANTORIK-16 preset (".zt16": an XML root "ZEZIRA" with
// one "PARAM" element per setting) into a patch. Settings the file does not
// give keep the default EnginePatch values, whatever the caller's patch
// holds; the result is sanitised. The import succeeds or fails as a whole:
// on false the caller's patch is untouched.
bool readZt16Patch (std::string_view text, EnginePatch& patch);

} // namespace kit
