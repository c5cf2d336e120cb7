/*
 * Converts line feeds to CR LF for storage; pairs that already have a carriage return stay, so
 * converting twice changes nothing.
 */
#include "TextLines.h"

namespace kit
{

std::string withCrLfLineEnds (std::string_view text)
{
    std::string converted;
    converted.reserve (text.size() + text.size() / 32 + 2);
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            converted += '\r';
        converted += text[i];
    }
    return converted;
}

} // namespace kit
