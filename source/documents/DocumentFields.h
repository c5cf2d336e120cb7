#pragma once

#include "LineFields.h"
#include "Numeric.h"

#include <cstdint>
#include <string_view>

// Field readers shared by the preset file readers. Each takes the next field
// of a line and accepts it only when the whole field is a number in range.
namespace kit::documents
{

// The range is checked on the number as written, before it is narrowed to
// single precision, so a bound written in the text is never refused because
// its nearest float lies just outside it.
inline bool readReal (LineFields& fields, double low, double high, float& out)
{
    std::string_view token;
    double value = 0.0;
    if (! fields.next (token) || ! numeric::tokenToDouble (token, value) || value < low || value > high)
        return false;
    out = static_cast<float> (value);
    return true;
}

// A header line: the magic word, then the version as an integer. Anything
// after the version is ignored.
inline bool isHeader (std::string_view line, std::string_view magic, std::int32_t version)
{
    LineFields fields (line);
    std::string_view word;
    std::int32_t read = 0;
    return fields.next (word) && word == magic && readInteger (fields, version, version, read);
}

} // namespace kit::documents
