/*
 * Imports a legacy XML preset into an EnginePatch. The text is parsed into a flat element list
 * whose root must be ZEZIRA. The root's optional schema attribute selects the LFO destination
 * numbering. Each depth-1 PARAM whose id appears in kLegacyFields has its value parsed and
 * converted into one patch field by that entry's function. Unknown ids are ignored. A known id
 * with a missing or non-numeric value, or one given twice, fails the whole import.
 */
#include "Zt16Import.h"

#include "ClassicNumberText.h"
#include "EngineControls.h"
#include "PresetDocumentText.h"
#include "Zt16Xml.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kit
{
namespace
{

using zt16::attributeOf;
using zt16::XmlElement;

// The whole text must be a decimal number: fractions, exponents and a sign
// are allowed, white space, hexadecimal and spelled-out infinities are not.
bool wholeNumber (std::string_view text, double& out)
{
    // The character filter runs first, so "inf", "nan", hex forms and white space are refused
    // before the scanner sees them.
    if (text.empty())
        return false;
    for (const char c : text)
        if (! ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'))
            return false;
    const std::string terminated (text);
    double value = 0.0;
    // The scan must consume every character, so "1e" or "1-2" fail. A finite-looking text that
    // overflows, such as "1e999", fails the isfinite test.
    if (controls::scanInClassicLocale (terminated.c_str(), value) != terminated.size() || ! std::isfinite (value))
        return false;
    out = value;
    return true;
}

// Rounded to the nearest integer, halves away from zero. A magnitude beyond
// 32 bits is outside anything the format carries; it is held at the 32-bit
// bounds, which every field then clamps or translates like any other
// out-of-range number.
std::int32_t rounded (double value)
{
    // Clamping before the cast keeps the double-to-int conversion defined. For example 1e12
    // becomes 2147483647; 2.5 rounds to 3 and -2.5 to -3.
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t> (std::clamp (std::round (value), low, high));
}

std::int32_t roundedWithin (double value, std::int32_t low, std::int32_t high)
{
    // Rounding happens before clamping: 3.6 with high 3 rounds to 4, then clamps to 3.
    return std::clamp (rounded (value), low, high);
}

// A legacy LFO destination number under the file's numbering schema, as a
// destination index of this product; 0 (off) where there is no counterpart.
std::int32_t zt16LfoDestinationToKit (std::int32_t legacy, std::int32_t schema)
{
    // Schema 0 or negative is treated like the first schema.
    if (schema <= 1)
    {
        // The table is indexed by legacy - 1; for example legacy 3 gives 5 and legacy 8 gives 0.
        // Anything outside 1..14, including negatives, is off.
        constexpr std::int32_t kFirstSchema[] = { 1, 2, 5, 8, 13, 14, 11, 0, 0, 16, 0, 0, 6, 7 };
        return legacy >= 1 && legacy <= 14 ? kFirstSchema[legacy - 1] : kLfoOff;
    }
    // Schema 2 numbered everything from 15 on one higher; past 18 nothing
    // has a counterpart (and the step could overflow).
    if (schema == 2 && legacy >= 15)
    {
        if (legacy > 18)
            return kLfoOff;
        // For example, under schema 2 legacy 16 becomes 17, and legacy 18 becomes 19, which maps
        // to kLfoUntz below.
        ++legacy;
    }
    // From here, numbers 0..17 pass through unchanged for schema 2 and above.
    if (legacy >= 0 && legacy <= 17)
        return legacy;
    if (legacy == 18)
        return kLfoPan;
    if (legacy == 19)
        return kLfoUntz;
    if (schema >= 4 && legacy >= 20 && legacy <= 23)
    {
        constexpr std::int32_t kFourthSchema[] = { kLfoClickTune, kLfoNoiseDecay, kLfoClickDecay, kLfoVelocity };
        return kFourthSchema[legacy - 20];
    }
    // Under schema 5 or later, 24..28 shift up by one: legacy 26 becomes 27. Negatives and
    // unmatched numbers fall through to off.
    if (schema >= 5 && legacy >= 24 && legacy <= 28)
        return legacy + 1;
    return kLfoOff;
}

using Conversion = void (*) (EnginePatch&, double, std::int32_t schema);

// Pairs a legacy identifier with the function that converts its value. Only asLfoDestination uses
// the schema argument.
struct LegacyField
{
    std::string_view id;
    Conversion apply;
};

template <float EnginePatch::*Field>
void asFloat (EnginePatch& patch, double value, std::int32_t)
{
    // The value is only narrowed to float here; no range is applied.
    patch.*Field = static_cast<float> (value);
}

// The legacy oscillators reached 2 kHz, not this product's 8 kHz.
template <float EnginePatch::*Field>
void asLegacyFrequency (EnginePatch& patch, double value, std::int32_t)
{
    // For example, 5000 is stored as 2000 and 0 as 1.
    patch.*Field = static_cast<float> (std::clamp (value, 1.0, 2000.0));
}

template <bool EnginePatch::*Field>
void asFlag (EnginePatch& patch, double value, std::int32_t)
{
    // 0.4 gives false and 0.5 or more gives true.
    patch.*Field = value >= 0.5;
}

template <std::int32_t EnginePatch::*Field, std::int32_t High>
void asChoice (EnginePatch& patch, double value, std::int32_t)
{
    // The choice is rounded and held to 0..High, so -1 stores 0.
    patch.*Field = roundedWithin (value, 0, High);
}

void asVco2Wave (EnginePatch& patch, double value, std::int32_t)
{
    // The rounded 0..2 picks an entry of kVco2WaveValues, so the patch holds that table's value
    // rather than the number read.
    patch.vco2Wave = controls::kVco2WaveValues[static_cast<std::size_t> (roundedWithin (value, 0, 2))];
}

void asFilterMode (EnginePatch& patch, double value, std::int32_t)
{
    // Any value that rounds above zero selects the mode: 0.4 gives false and 0.6 gives true.
    patch.vcfMode = rounded (value) > 0;
}

void asLfoDestination (EnginePatch& patch, double value, std::int32_t schema)
{
    patch.lfoDest = zt16LfoDestinationToKit (rounded (value), schema);
}

// Each legacy identifier writes exactly one patch field.
constexpr LegacyField kLegacyFields[] = {
    { "vcoDecay", asFloat<&EnginePatch::vco1Decay> },
    { "vco2Decay", asFloat<&EnginePatch::vco2Decay> },
    { "vcaDecay", asFloat<&EnginePatch::vcaDecay> },
    { "vcfDecay", asFloat<&EnginePatch::vcfDecay> },
    { "vco1Freq", asLegacyFrequency<&EnginePatch::vco1Freq> },
    { "vco2Freq", asLegacyFrequency<&EnginePatch::vco2Freq> },
    { "vco1Level", asFloat<&EnginePatch::vco1Level> },
    { "vco2Level", asFloat<&EnginePatch::vco2Level> },
    { "vco1Wave", asChoice<&EnginePatch::vco1Wave, 3> },
    { "vco2Wave", asVco2Wave },
    { "vco1EgAmt", asFloat<&EnginePatch::vco1PitchEg> },
    { "vco2EgAmt", asFloat<&EnginePatch::vco2PitchEg> },
    { "vcoEgShape", asChoice<&EnginePatch::vcoEgShape, 2> },
    { "fmAmount", asFloat<&EnginePatch::fmAmount> },
    { "hardSync", asFlag<&EnginePatch::hardSync> },
    { "noiseLevel", asFloat<&EnginePatch::noiseLevel> },
    { "noiseColor", asFloat<&EnginePatch::noiseColor> },
    { "noiseDecay", asFloat<&EnginePatch::noiseDecay> },
    { "noiseVcfBypass", asFlag<&EnginePatch::noiseVcfBypass> },
    { "clickTune", asFloat<&EnginePatch::clickTune> },
    { "clickDecay", asFloat<&EnginePatch::clickDecay> },
    { "clickLevel", asFloat<&EnginePatch::clickLevel> },
    { "clickVcfBypass", asFlag<&EnginePatch::clickVcfBypass> },
    { "cutoff", asFloat<&EnginePatch::vcfCutoff> },
    { "resonance", asFloat<&EnginePatch::vcfResonance> },
    { "vcfMode", asFilterMode },
    { "vcfEgAmt", asFloat<&EnginePatch::vcfEgAmount> },
    { "velVcfDecaySens", asFloat<&EnginePatch::velVcfDecaySens> },
    { "noiseVcfMod", asFloat<&EnginePatch::vcfNoiseMod> },
    { "vcaEg", asFloat<&EnginePatch::vcaEgAmount> },
    { "untz", asFloat<&EnginePatch::envelopeShape> },
    { "preTrim", asFloat<&EnginePatch::preTrim> },
    { "preDrive", asFloat<&EnginePatch::preDrive> },
    { "postDrive", asFloat<&EnginePatch::postDrive> },
    { "lfoRate", asFloat<&EnginePatch::lfoRate> },
    { "lfoWave", asChoice<&EnginePatch::lfoWave, 3> },
    { "lfoSync", asFlag<&EnginePatch::lfoSync> },
    { "lfoRetrig", asFlag<&EnginePatch::lfoRetrig> },
    { "lfoAmt", asFloat<&EnginePatch::lfoAmount> },
    { "lfoDest", asLfoDestination },
    { "volume", asFloat<&EnginePatch::gain> },
};
// The count check catches an entry added to or dropped from the table.
static_assert (std::size (kLegacyFields) == 41);

// True when the identifier is a legacy setting; with apply, also writes it.
bool zt16Field (std::string_view id, double value, std::int32_t schema, EnginePatch& patch, bool apply)
{
    for (const auto& field : kLegacyFields)
        if (field.id == id)
        {
            if (apply)
                field.apply (patch, value, schema);
            return true;
        }
    return false;
}

bool readSchema (const XmlElement& root, std::int32_t& schema)
{
    // A missing attribute means schema 1. One that is present but not a number fails the import. A
    // fractional value is rounded, so "2.4" gives 2.
    const auto text = attributeOf (root, "lfoDestinationSchema");
    if (! text)
    {
        schema = 1;
        return true;
    }
    double value = 0.0;
    if (! wholeNumber (*text, value))
        return false;
    schema = rounded (value);
    return true;
}

} // namespace

bool readZt16Patch (std::string_view text, EnginePatch& patch)
{
    if (text.size() > kMaxDocumentBytes)
        return false;
    std::vector<XmlElement> elements;
    // At least the root and one more element are needed. Whether any of them is a usable PARAM is
    // checked after the loop.
    if (! zt16::parseXmlDocument (text, elements) || elements.size() < 2 || elements.front().name != "ZEZIRA")
        return false;
    std::int32_t schema = 1;
    if (! readSchema (elements.front(), schema))
        return false;

    // Writes go to this default patch, not to the caller's. A failure partway through the loop
    // therefore leaves the caller's patch untouched, and unlisted settings stay at their defaults.
    EnginePatch working;
    std::vector<std::string_view> applied;
    for (std::size_t i = 1; i < elements.size(); ++i)
    {
        const auto& element = elements[i];
        // Only direct children of the root count; PARAMs nested deeper are ignored.
        if (element.name != "PARAM" || element.depth != 1)
            continue;
        const auto id = attributeOf (element, "id");
        // An unknown id skips the element before its value is examined, so a bad value on an
        // unknown id does no harm.
        if (! id || ! zt16Field (*id, 0.0, schema, working, false))
            continue;
        const auto valueText = attributeOf (element, "value");
        double value = 0.0;
        if (! valueText || ! wholeNumber (*valueText, value))
            return false;
        // The views point into strings held by elements, which are not changed until the function
        // returns, so they stay valid.
        if (std::find (applied.begin(), applied.end(), *id) != applied.end())
            return false;
        applied.push_back (*id);
        zt16Field (*id, value, schema, working, true);
    }
    // A file with no recognised setting is refused rather than yielding a default patch.
    if (applied.empty())
        return false;
    sanitiseEnginePatch (working);
    patch = working;
    return true;
}

} // namespace kit
