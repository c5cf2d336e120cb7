#pragma once

#include <string>
#include <string_view>

namespace kit
{

// The text without its control bytes (below 0x20): a label or name read from
// a file must never carry a line end into the line-based texts that store it.
std::string withoutControlBytes (std::string_view text);

} // namespace kit
