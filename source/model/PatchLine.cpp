/*
 * Turns an EnginePatch into the patch line and back through kPatchFields, a single table of member
 * pointers that the writer, the reader and the comparison all walk in the same order. Reading
 * fills a local default patch and stops at the first missing or refused token. It sanitises that
 * patch and only then copies it into the caller's. The comparison applies the writer's text rules
 * rather than exact equality.
 */
#include "PatchLine.h"

#include "LineFields.h"
#include "Numeric.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace kit
{
namespace
{

// One position of the patch line: exactly one of the three members is set.
struct PatchField
{
    // Every loop tests real, then integer, and treats any other entry as a flag.
    float EnginePatch::*real = nullptr;
    std::int32_t EnginePatch::*integer = nullptr;
    bool EnginePatch::*flag = nullptr;
};

constexpr PatchField real (float EnginePatch::*member) { return { member, nullptr, nullptr }; }
constexpr PatchField integer (std::int32_t EnginePatch::*member) { return { nullptr, member, nullptr }; }
constexpr PatchField flag (bool EnginePatch::*member) { return { nullptr, nullptr, member }; }

// The line's positions, in the declaration order of EnginePatch. Saved
// voices and sessions depend on this order: never reorder it.
constexpr PatchField kPatchFields[] = {
    real (&EnginePatch::vco1Decay),     real (&EnginePatch::vco2Decay),
    real (&EnginePatch::vcaDecay),      real (&EnginePatch::vcfDecay),
    real (&EnginePatch::vco1Freq),      real (&EnginePatch::vco2Freq),
    real (&EnginePatch::vco1Level),     real (&EnginePatch::vco2Level),
    integer (&EnginePatch::vco1Wave),   integer (&EnginePatch::vco2Wave),
    real (&EnginePatch::vco1PitchEg),   real (&EnginePatch::vco2PitchEg),
    integer (&EnginePatch::vcoEgShape), real (&EnginePatch::fmAmount),
    flag (&EnginePatch::hardSync),      real (&EnginePatch::noiseLevel),
    real (&EnginePatch::noiseColor),    real (&EnginePatch::noiseDecay),
    flag (&EnginePatch::noiseVcfBypass), real (&EnginePatch::clickTune),
    real (&EnginePatch::clickDecay),    real (&EnginePatch::clickLevel),
    flag (&EnginePatch::clickVcfBypass), real (&EnginePatch::vcfCutoff),
    real (&EnginePatch::vcfResonance),  flag (&EnginePatch::vcfMode),
    real (&EnginePatch::vcfEgAmount),   real (&EnginePatch::velVcfDecaySens),
    real (&EnginePatch::vcfNoiseMod),   real (&EnginePatch::vcaEgAmount),
    real (&EnginePatch::envelopeShape), real (&EnginePatch::preTrim),
    real (&EnginePatch::preDrive),      real (&EnginePatch::postDrive),
    real (&EnginePatch::lfoRate),       integer (&EnginePatch::lfoWave),
    integer (&EnginePatch::lfoDest),    real (&EnginePatch::lfoAmount),
    flag (&EnginePatch::lfoSync),       flag (&EnginePatch::lfoRetrig),
    integer (&EnginePatch::retrigPulses), real (&EnginePatch::retrigSpacing),
    real (&EnginePatch::retrigFalloff), real (&EnginePatch::gain),
};
static_assert (std::size (kPatchFields) == 44, "the patch line holds 44 fields");

void appendInteger (std::string& text, std::int32_t value)
{
    // The longest int32, -2147483648, takes 11 characters, so the conversion always fits.
    char buffer[16];
    const auto result = std::to_chars (buffer, buffer + sizeof (buffer), value);
    text.append (buffer, result.ptr);
}

bool readField (std::string_view token, const PatchField& field, EnginePatch& patch)
{
    if (field.real != nullptr)
    {
        double value = 0.0;
        // tokenToDouble already refuses non-finite and beyond-double values; this check adds the
        // float range, so "1e39" is refused rather than cast to infinity.
        if (! numeric::tokenToDouble (token, value) || value > std::numeric_limits<float>::max()
            || value < -std::numeric_limits<float>::max())
            return false;
        patch.*field.real = static_cast<float> (value);
        return true;
    }
    if (field.integer != nullptr)
        return numeric::tokenToInt (token, patch.*field.integer);
    // Only the exact tokens "0" and "1" count as flags; "01", "+1" or "true" refuse the whole
    // line.
    if (token != "0" && token != "1")
        return false;
    patch.*field.flag = token == "1";
    return true;
}

} // namespace

std::string writeEnginePatchFields (const EnginePatch& patch)
{
    std::string text;
    text.reserve (320);
    for (const auto& field : kPatchFields)
    {
        // A space goes before every field but the first, so no separator trails the line.
        if (! text.empty())
            text += ' ';
        if (field.real != nullptr)
            text += numeric::formatG6 (patch.*field.real);
        else if (field.integer != nullptr)
            appendInteger (text, patch.*field.integer);
        else
            text += patch.*field.flag ? '1' : '0';
    }
    return text;
}

bool readEnginePatchFields (std::string_view text, EnginePatch& patch)
{
    // The patch is default-constructed and local, so a refused line never leaves the caller with a
    // half-filled patch.
    EnginePatch read;
    LineFields fields (text);
    for (const auto& field : kPatchFields)
    {
        std::string_view token;
        // Only 44 tokens are ever asked for, so anything after them is never read.
        if (! fields.next (token) || ! readField (token, field, read))
            return false;
    }
    // Because the local copy is sanitised first, the caller never receives an unsanitised patch
    // from this function.
    sanitiseEnginePatch (read);
    patch = read;
    return true;
}

bool samePatchAsWritten (const EnginePatch& a, const EnginePatch& b)
{
    for (const auto& field : kPatchFields)
    {
        if (field.real != nullptr)
        {
            // For example, 0.04335182 and 0.0433518 both print as 0.0433518 and so count as equal.
            if (! numeric::sameAsWritten (a.*field.real, b.*field.real))
                return false;
        }
        else if (field.integer != nullptr)
        {
            // Integers and flags are written exactly, so plain equality matches their text.
            if (a.*field.integer != b.*field.integer)
                return false;
        }
        else if (a.*field.flag != b.*field.flag)
            return false;
    }
    return true;
}

} // namespace kit
