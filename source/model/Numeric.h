#pragma once

#include <cstdint>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>

// Number text of the kit's own file formats. A saved session must read back
// identically on a machine whose user locale writes "0,5", so nothing here
// consults the process or thread locale.
namespace kit::numeric
{

// The classic "C" locale, created on first use and kept for the process.
const std::locale& cLocale();

// An output string stream in the classic locale: "." as decimal point and no
// digit grouping, whatever the global locale is.
class ClassicOut : public std::ostringstream
{
public:
    ClassicOut();
};

// An input string stream over the given text, in the classic locale.
class ClassicIn : public std::istringstream
{
public:
    explicit ClassicIn (const std::string& text);
};

// printf "%.6g" of the value as the "C" locale prints it: six significant
// digits, no trailing zeros, exponent form for very small or large values.
std::string formatG6 (double value);

// Whole-token conversions. Each accepts the token only when the conversion
// consumes all of it; on refusal the output is left untouched.

// A base-10 integer that fits in 32 bits, with an optional leading sign.
bool tokenToInt (std::string_view token, std::int32_t& out);

// An unsigned 64-bit decimal integer, digits only (no sign).
bool tokenToUnsigned (std::string_view token, std::uint64_t& out);

// A decimal real as the "C" locale's strtod reads it (optional sign,
// digits with an optional ".", optional exponent). Hexadecimal forms and
// the spellings of infinity and NaN are refused, and so is a value beyond
// the double range, so the result is always finite.
bool tokenToDouble (std::string_view token, double& out);

// True when the two values print the same through formatG6, i.e. when no
// text written by the kit can tell them apart.
bool sameAsWritten (double a, double b);

} // namespace kit::numeric
