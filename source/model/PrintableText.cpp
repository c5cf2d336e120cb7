/*
 * Copies the text without bytes below 0x20; DEL and multibyte UTF-8 bytes pass through.
 */
#include "PrintableText.h"

namespace kit
{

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
