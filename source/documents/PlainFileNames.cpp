/*
 * Decides whether a name can be joined to a folder as a single file. It checks the length, rejects
 * dot names, slashes, backslashes and control bytes, and decodes the name one UTF-8 sequence at a
 * time, rejecting any malformed sequence.
 */
#include "PlainFileNames.h"

#include <cstdint>

namespace kit
{
namespace
{

constexpr std::size_t kMaxFileNameBytes = 255;

// Length of the well-formed UTF-8 sequence at the start of the text, or 0:
// no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8SequenceLength (std::string_view text)
{
    const auto byte = [&] (std::size_t i) { return static_cast<std::uint8_t> (text[i]); };
    const auto lead = byte (0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    // Leads 0xC0 and 0xC1 can only start overlong two-byte forms, and 0xF5 and above go past
    // U+10FFFF, so both fall through to 0 along with stray continuation bytes.
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2, code = lead & 0x1fu;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3, code = lead & 0x0fu;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4, code = lead & 0x07u;
    else
        return 0;
    // A sequence cut off by the end of the text is rejected.
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i)
    {
        if ((byte (i) & 0xc0u) != 0x80u)
            return 0;
        code = (code << 6) | (byte (i) & 0x3fu);
    }
    // For example, E0 80 AF decodes to 0x2F, a "/" in three bytes, and is rejected as overlong.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return overlong || surrogate || code > 0x10ffff ? 0 : length;
}

} // namespace

bool isPlainFileName (std::string_view name)
{
    if (name.empty() || name.size() > kMaxFileNameBytes || name == "." || name == "..")
        return false;
    for (std::size_t i = 0; i < name.size();)
    {
        const auto c = static_cast<std::uint8_t> (name[i]);
        // Only lead bytes are checked here; continuation bytes are all 0x80 or above.
        if (c < 0x20 || c == '/' || c == '\\')
            return false;
        const auto length = utf8SequenceLength (name.substr (i));
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

} // namespace kit
