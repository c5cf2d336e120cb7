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

std::string withoutControlBytes (std::string_view text)
{
    std::string kept;
    kept.reserve (text.size());
    for (const char c : text)
        if (static_cast<unsigned char> (c) >= 0x20)
            kept += c;
    return kept;
}

} // namespace kit
