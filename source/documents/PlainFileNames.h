#pragma once

#include <string_view>

namespace kit
{

// True when the name can only ever mean a file directly inside the folder it
// is joined to: not empty, at most 255 bytes, not "." or "..", no "/" or
// "\\", no byte below 0x20 (NUL included) and well-formed UTF-8 (an overlong
// form could otherwise smuggle in a "/" or "." that some layer decodes). A
// preset or instrument name that fails this is never turned into a path.
bool isPlainFileName (std::string_view name);

} // namespace kit
