/*
 * Hashes a voice's text form with 64-bit FNV-1a, byte by byte: the fields from
 * writeEnginePatchFields, then each macro default after a space, in formatG6 form.
 */
#include "VoiceFingerprint.h"

#include "Numeric.h"
#include "PatchLine.h"

#include <string>

namespace kit
{

std::uint64_t voiceFingerprint (const EnginePatch& patch, const std::array<float, 3>& macroDefaults)
{
    std::string text = writeEnginePatchFields (patch);
    for (const float value : macroDefaults)
    {
        text += ' ';
        text += numeric::formatG6 (value);
    }

    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text)
    {
        hash ^= static_cast<unsigned char> (c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

} // namespace kit
