#pragma once

#include "Numeric.h"

#include <cstdint>
#include <string_view>

namespace kit
{

// Walks the fields of one line of text: a field is any run of characters
// that are not white space in the "C" locale (space, tab, line feed,
// vertical tab, form feed, carriage return), so extra blanks between fields
// are accepted. Works on a view of the caller's text and never allocates.
class LineFields
{
public:
    explicit LineFields (std::string_view line) : text (line) {}

    // The next field, or false at the end of the line.
    bool next (std::string_view& field)
    {
        skipBlanks();
        if (position >= text.size())
            return false;
        const auto start = position;
        while (position < text.size() && ! isBlank (text[position]))
            ++position;
        field = text.substr (start, position - start);
        return true;
    }

    // True when no further field follows.
    bool finished()
    {
        skipBlanks();
        return position >= text.size();
    }

    // Everything after the last field taken, blanks included.
    std::string_view rest() const { return text.substr (position); }

private:
    static bool isBlank (char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

    void skipBlanks()
    {
        while (position < text.size() && isBlank (text[position]))
            ++position;
    }

    std::string_view text;
    std::string_view::size_type position = 0;
};

// Takes the next field as a whole integer within low..high; false (and out
// untouched) for a missing field, a partial number or one out of range.
inline bool readInteger (LineFields& fields, std::int32_t low, std::int32_t high, std::int32_t& out)
{
    std::string_view token;
    std::int32_t value = 0;
    if (! fields.next (token) || ! numeric::tokenToInt (token, value) || value < low || value > high)
        return false;
    out = value;
    return true;
}

} // namespace kit
