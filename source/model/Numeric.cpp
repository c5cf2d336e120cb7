#include "Numeric.h"

#include <charconv>
#include <cmath>

namespace kit::numeric
{
namespace
{

// "%.6g" of a double never needs more than 13 characters; std::to_chars
// with a precision is specified to print exactly what printf prints in the
// "C" locale, and it never looks at any locale.
constexpr int kG6BufferSize = 40;

std::size_t printG6 (char (&buffer)[kG6BufferSize], double value)
{
    const auto result = std::to_chars (buffer, buffer + kG6BufferSize, value, std::chars_format::general, 6);
    return static_cast<std::size_t> (result.ptr - buffer);
}

// from_chars takes a minus sign but no plus sign; the C conversions this
// text must match (strtol, strtod) take either, but only one.
std::string_view withoutPlus (std::string_view token)
{
    if (token.size() > 1 && token.front() == '+' && token[1] != '-' && token[1] != '+')
        token.remove_prefix (1);
    return token;
}

template <typename Number, typename... Format>
bool convertWhole (std::string_view token, Number& out, Format... format)
{
    Number value {};
    const auto result = std::from_chars (token.data(), token.data() + token.size(), value, format...);
    if (token.empty() || result.ec != std::errc() || result.ptr != token.data() + token.size())
        return false;
    out = value;
    return true;
}

} // namespace

const std::locale& cLocale()
{
    static const std::locale locale = std::locale::classic();
    return locale;
}

ClassicOut::ClassicOut()
{
    imbue (cLocale());
}

ClassicIn::ClassicIn (const std::string& text) : std::istringstream (text)
{
    imbue (cLocale());
}

std::string formatG6 (double value)
{
    char buffer[kG6BufferSize];
    return std::string (buffer, printG6 (buffer, value));
}

bool tokenToInt (std::string_view token, std::int32_t& out)
{
    return convertWhole (withoutPlus (token), out, 10);
}

bool tokenToUnsigned (std::string_view token, std::uint64_t& out)
{
    return convertWhole (token, out, 10);
}

bool tokenToDouble (std::string_view token, double& out)
{
    double value = 0.0;
    if (! convertWhole (withoutPlus (token), value, std::chars_format::general) || ! std::isfinite (value))
        return false;
    out = value;
    return true;
}

bool sameAsWritten (double a, double b)
{
    char textA[kG6BufferSize];
    char textB[kG6BufferSize];
    return std::string_view (textA, printG6 (textA, a)) == std::string_view (textB, printG6 (textB, b));
}

} // namespace kit::numeric
