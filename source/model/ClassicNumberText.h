#pragma once

#include <cstddef>
#include <string>

namespace kit::controls
{

// Display text and typed text always use "." as the decimal point, whatever
// locale the host or the user's system has set. These two helpers run the
// standard printf and strtod conversions under the classic "C" locale for the
// calling thread only, so other threads are never affected.

// printf of one double with the given format into a 32-character buffer
// (longer results are cut to 31 characters). A negative zero is printed as
// zero, so a "+" prefix decided on value >= 0 never meets a minus sign.
std::string printInClassicLocale (const char* format, double value);

// strtod from the start of a NUL-terminated text. Returns how many
// characters were consumed (0 when there is no number there) and sets value.
std::size_t scanInClassicLocale (const char* text, double& value);

} // namespace kit::controls
