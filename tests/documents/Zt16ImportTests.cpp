/*
 * Checks readZt16Patch, which reads a ZEZIRA XML preset of PARAM id/value pairs into an
 * EnginePatch. Each known id lands in one patch field after conversion and range limits, settings
 * not given fall back to their defaults, and the LFO destination number is translated through the
 * root's lfoDestinationSchema attribute. The param and preset builders assemble documents, and
 * imported runs the reader on a patch that already holds a non-default cutoff, so anything kept
 * from the old patch would show. Any damaged, foreign or oversized text must make the reader
 * return false and leave the patch exactly as it was, which the refusal tests check against
 * sentinel values.
 */
#include "PatchFields.h"
#include "PresetDocumentText.h"
#include "Zt16Import.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace kit;
using namespace kit::testing;

// Builds one self-closing PARAM element with double-quoted attributes. Neither argument is
// escaped, so tests that need odd markup write it out by hand.
std::string param (const std::string& id, const std::string& value)
{
    return "<PARAM id=\"" + id + "\" value=\"" + value + "\"/>";
}

// Wraps children in a ZEZIRA root. rootAttributes is pasted straight after the name, so callers
// pass it with a leading space, as the schema tests do.
std::string preset (const std::string& children, const std::string& rootAttributes = "")
{
    return "<ZEZIRA" + rootAttributes + ">" + children + "</ZEZIRA>";
}

// Imports into a patch whose vcfCutoff starts at 123 rather than its default, so a result that
// kept anything from the old patch would differ from the expected one. A refusal is reported
// together with the document text, but the patch is returned either way.
EnginePatch imported (const std::string& text)
{
    EnginePatch patch;
    patch.vcfCutoff = 123.0f;
    EXPECT_TRUE (readZt16Patch (text, patch)) << text;
    return patch;
}

TEST (Zt16Import, ExampleFileImportsItsFiveSettings)
{
    // The example mixes five known settings with a PARAM lacking an id and an unknown id whose
    // value is not a number; both are skipped without refusing the file. vco1Freq 3000 lies above
    // its range and arrives as 2000, and hardSync 0.5 counts as on.
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<ZEZIRA lfoDestinationSchema=\"2\">\n"
                             "  <PARAM id=\"cutoff\" value=\"1200\"/>\n"
                             "  <PARAM id=\"vco2Wave\" value=\"2\"/>\n"
                             "  <PARAM id=\"vco1Freq\" value=\"3000\"/>\n"
                             "  <PARAM id=\"lfoDest\" value=\"17\"/>\n"
                             "  <PARAM value=\"1\"/>\n"
                             "  <PARAM id=\"notASetting\" value=\"loud\"/>\n"
                             "  <PARAM id=\"hardSync\" value=\"0.5\"/>\n"
                             "</ZEZIRA>\n";
    // The expected patch is a default one with the five fields set and then sanitised, so fields
    // that sanitiseEnginePatch limits or derives compare equal on both sides.
    EnginePatch expected;
    expected.vcfCutoff = 1200.0f;
    expected.vco2Wave = kWaveSine;
    expected.vco1Freq = 2000.0f;
    expected.lfoDest = kLfoPan;
    expected.hardSync = true;
    sanitiseEnginePatch (expected);
    expectSamePatch (expected, imported (text));

    // gain 0.25 marks a patch that must come through each refusal unchanged.
    EnginePatch untouched;
    untouched.gain = 0.25f;
    // There are three refused variants. The first is the example with its last 10 characters (the
    // closing tag and its newline) cut off and a second cutoff appended, so cutoff appears twice
    // even though every other setting is valid. The second is a plain duplicate cutoff, and the
    // third is a hardSync value that is not a number.
    for (const auto& damaged : { text.substr (0, text.size() - 10) + param ("cutoff", "5") + "</ZEZIRA>",
                                 preset (param ("cutoff", "5") + param ("cutoff", "5")),
                                 preset (param ("hardSync", "on")) })
    {
        EnginePatch patch = untouched;
        EXPECT_FALSE (readZt16Patch (damaged, patch)) << damaged;
        expectSamePatch (untouched, patch);
    }
}

TEST (Zt16Import, EachSettingIsConvertedIntoItsField)
{
    // Each row gives the PARAM id and value written, the patch field name looked up with
    // findPatchField, and the number that field should end up holding.
    struct Case
    {
        const char* id;
        const char* value;
        const char* field;
        double expected;
    };
    // Out-of-range values are clamped: vcaDecay 5 gives 2.0 and vco1Freq 0.2 gives 1.0. Switches
    // split at 0.5, so hardSync 0.49 gives 0 and 0.5 gives 1. vco2Wave 2 becomes 3 while vco1Wave
    // 2.5 rounds to 3. Some ids differ from their field (vcoDecay fills vco1Decay, untz fills
    // envelopeShape, volume fills gain).
    const std::vector<Case> cases = {
        { "vcoDecay", "0.5", "vco1Decay", 0.5 },
        { "vco2Decay", "0.25", "vco2Decay", 0.25 },
        { "vcaDecay", "5", "vcaDecay", 2.0 },
        { "vcfDecay", "0.125", "vcfDecay", 0.125 },
        { "vco1Freq", "5000", "vco1Freq", 2000.0 },
        { "vco1Freq", "0.2", "vco1Freq", 1.0 },
        { "vco2Freq", "1e3", "vco2Freq", 1000.0 },
        { "vco1Level", "0.75", "vco1Level", 0.75 },
        { "vco2Level", "+0.5", "vco2Level", 0.5 },
        { "vco1Wave", "2.5", "vco1Wave", 3 },
        { "vco1Wave", "-0.5", "vco1Wave", 0 },
        { "vco1Wave", "1e300", "vco1Wave", 3 },
        { "vco2Wave", "0", "vco2Wave", 0 },
        { "vco2Wave", "1", "vco2Wave", 1 },
        { "vco2Wave", "2", "vco2Wave", 3 },
        { "vco2Wave", "7", "vco2Wave", 3 },
        { "vco2Wave", "-1e300", "vco2Wave", 0 },
        { "vco1EgAmt", "0.5", "vco1PitchEg", 0.5 },
        { "vco2EgAmt", "0.25", "vco2PitchEg", 0.25 },
        { "vcoEgShape", "1.5", "vcoEgShape", 2 },
        { "vcoEgShape", "9", "vcoEgShape", 2 },
        { "fmAmount", "0.5", "fmAmount", 0.5 },
        { "hardSync", "0.49", "hardSync", 0 },
        { "hardSync", "0.5", "hardSync", 1 },
        { "noiseLevel", "0.5", "noiseLevel", 0.5 },
        { "noiseColor", "0.25", "noiseColor", 0.25 },
        { "noiseDecay", "0.5", "noiseDecay", 0.5 },
        { "noiseVcfBypass", "1", "noiseVcfBypass", 1 },
        { "clickTune", "2000", "clickTune", 2000.0 },
        { "clickDecay", "0.02", "clickDecay", 0.02f },
        { "clickLevel", "0.5", "clickLevel", 0.5 },
        { "clickVcfBypass", "0", "clickVcfBypass", 0 },
        { "cutoff", "1200", "vcfCutoff", 1200.0 },
        { "resonance", "0.5", "vcfResonance", 0.5 },
        { "vcfMode", "0.5", "vcfMode", 1 },
        { "vcfMode", "0.49", "vcfMode", 0 },
        { "vcfMode", "-3", "vcfMode", 0 },
        { "vcfEgAmt", "0.5", "vcfEgAmount", 0.5 },
        { "velVcfDecaySens", "1", "velVcfDecaySens", 0.98f },
        { "noiseVcfMod", "0.5", "vcfNoiseMod", 0.5 },
        { "vcaEg", "0.25", "vcaEgAmount", 0.25 },
        { "untz", "0.5", "envelopeShape", 0.5 },
        { "preTrim", "0.5", "preTrim", 0.5 },
        { "preDrive", "2", "preDrive", 2.0 },
        { "postDrive", "1.5", "postDrive", 1.5 },
        { "lfoRate", "4", "lfoRate", 4.0 },
        { "lfoWave", "3.4", "lfoWave", 3 },
        { "lfoWave", "-2", "lfoWave", 0 },
        { "lfoSync", "0.7", "lfoSync", 1 },
        { "lfoRetrig", "0.2", "lfoRetrig", 0 },
        { "lfoAmt", "0.75", "lfoAmount", 0.75 },
        { "lfoDest", "1e12", "lfoDest", 0 },
        { "volume", "1.5", "gain", 1.5 },
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE (std::string (item.id) + " " + item.value);
        // An ASSERT returns from the whole test body, so an unknown field name ends the test
        // instead of dereferencing null.
        const auto* field = findPatchField (item.field);
        ASSERT_NE (nullptr, field);
        const EnginePatch patch = imported (preset (param (item.id, item.value)));
        EXPECT_EQ (storedValue (*field, item.expected), field->read (patch));
        // Nothing else moves away from the defaults.
        EnginePatch expected;
        // Copying only the tested field into a default patch and sanitising it gives the whole
        // patch the import should produce, so any other field that moved fails expectSamePatch.
        field->write (expected, field->read (patch));
        sanitiseEnginePatch (expected);
        expectSamePatch (expected, patch);
    }
}

// The legacy LFO destination numbers, row = legacy number 0..28, columns =
// schema 1 or less, 2, 3, 4, 5 or more.
constexpr int kLfoDestinations[29][5] = {
    { 0, 0, 0, 0, 0 },    { 1, 1, 1, 1, 1 },    { 2, 2, 2, 2, 2 },    { 5, 3, 3, 3, 3 },    { 8, 4, 4, 4, 4 },
    { 13, 5, 5, 5, 5 },   { 14, 6, 6, 6, 6 },   { 11, 7, 7, 7, 7 },   { 0, 8, 8, 8, 8 },    { 0, 9, 9, 9, 9 },
    { 16, 10, 10, 10, 10 }, { 0, 11, 11, 11, 11 }, { 0, 12, 12, 12, 12 }, { 6, 13, 13, 13, 13 }, { 7, 14, 14, 14, 14 },
    { 0, 16, 15, 15, 15 }, { 0, 17, 16, 16, 16 }, { 0, 24, 17, 17, 17 }, { 0, 18, 24, 24, 24 }, { 0, 0, 18, 18, 18 },
    { 0, 0, 0, 19, 19 },  { 0, 0, 0, 20, 20 },  { 0, 0, 0, 21, 21 },  { 0, 0, 0, 23, 23 },  { 0, 0, 0, 0, 25 },
    { 0, 0, 0, 0, 26 },   { 0, 0, 0, 0, 27 },   { 0, 0, 0, 0, 28 },   { 0, 0, 0, 0, 29 },
};

TEST (Zt16Import, LfoDestinationsFollowTheFilesSchema)
{
    // attribute is the schema text put on the root (none when absent), and column is the
    // kLfoDestinations column it must select. The schema is taken to the nearest whole number:
    // "1.49" picks column 0 and "1.5" column 1, "4.49" column 3 and "4.5" column 4. Absent, zero,
    // negative and up to 1 all share column 0, and anything from 5 up, even 1e300, uses the last
    // column.
    struct Schema
    {
        std::optional<std::string> attribute;
        int column;
    };
    const std::vector<Schema> schemas = {
        { std::nullopt, 0 }, { "1", 0 }, { "0", 0 }, { "-7", 0 }, { "1.49", 0 }, { "1.5", 1 }, { "2", 1 },
        { "3", 2 }, { "4", 3 }, { "4.49", 3 }, { "4.5", 4 }, { "5", 4 }, { "40", 4 }, { "1e300", 4 },
    };
    // Every schema is tried with legacy numbers -2 to 31, which run a few past both ends of the
    // table's rows 0 to 28.
    for (const auto& schema : schemas)
        for (int legacy = -2; legacy <= 31; ++legacy)
        {
            // Numbers outside the rows expect 0. Inside, row and column give the destination:
            // legacy 3 under schema 2 reads column 1 of row 3, which holds 3, while with no schema
            // it reads column 0, which holds 5.
            const int expected = legacy >= 0 && legacy <= 28 ? kLfoDestinations[legacy][schema.column] : 0;
            SCOPED_TRACE ("schema " + schema.attribute.value_or ("none") + ", legacy " + std::to_string (legacy));
            const std::string root = schema.attribute ? " lfoDestinationSchema=\"" + *schema.attribute + "\"" : "";
            EXPECT_EQ (expected, imported (preset (param ("lfoDest", std::to_string (legacy)), root)).lfoDest);
        }
    // Numbers far past every destination, as a damaged file may hold them.
    for (const auto& schema : schemas)
        for (const char* far : { "2147483647", "1e12", "-1e12" })
        {
            const std::string root = schema.attribute ? " lfoDestinationSchema=\"" + *schema.attribute + "\"" : "";
            // 2147483647 is the largest 32-bit int and ±1e12 lie beyond it; each must still give 0
            // under every schema.
            EXPECT_EQ (0, imported (preset (param ("lfoDest", far), root)).lfoDest) << far;
        }
    // A fractional legacy number is accepted, and the root attribute here uses single quotes.
    EXPECT_EQ (kLfoClickDecay, imported (preset (param ("lfoDest", "21.5"), " lfoDestinationSchema='4'")).lfoDest);
}

TEST (Zt16Import, SettingsNotGivenKeepTheirDefaultsWhateverThePatchHeld)
{
    // The patch passed in holds non-default retrigPulses, vcfCutoff and lfoDest. After importing
    // only volume, each is back at its default, with retrigPulses reading 1.
    EnginePatch patch;
    patch.retrigPulses = 5;
    patch.vcfCutoff = 50.0f;
    patch.lfoDest = 3;
    ASSERT_TRUE (readZt16Patch (preset (param ("volume", "0.5")), patch));
    EnginePatch expected;
    expected.gain = 0.5f;
    expectSamePatch (expected, patch);
    EXPECT_EQ (1, patch.retrigPulses);
}

TEST (Zt16Import, DocumentFormsThatAreAccepted)
{
    const std::string cutoff = param ("cutoff", "900");
    // Builds 31 nested a elements inside the root; counting the root, that is 32 levels, the
    // deepest accepted. The refusal test builds one level more.
    std::string deep;
    for (int depth = 1; depth < 32; ++depth)
        deep += "<a>";
    for (int depth = 1; depth < 32; ++depth)
        deep += "</a>";
    struct Case
    {
        const char* label;
        std::string text;
    };
    // Each text must import with cutoff 900. It tolerates declarations, comments, a DOCTYPE,
    // single quotes, tabs and CRLF inside tags, extra attributes and elements, a > inside a quoted
    // value, and bytes above 127. PARAM counts as a setting only as a direct child of the root and
    // in upper case, so the nested and lower-case copies holding x cause no refusal.
    const std::vector<Case> cases = {
        { "declaration, comments and a document type", "<?xml version=\"1.0\"?>\n<!-- a -->\n<!DOCTYPE ZEZIRA>\n<ZEZIRA><!-- b -->"
                                                           + cutoff + "<!-- c --></ZEZIRA>\n<!-- d -->\n" },
        { "single quotes, end tags and white space in tags", "<ZEZIRA ><PARAM\tid='cutoff'\r\nvalue = '900' ></PARAM ></ZEZIRA >" },
        { "other attributes and elements", preset ("<meta x=\"&amp;\"/><PARAM name=\"Cut\" id=\"cutoff\" value=\"900\"/>", " version=\"3\"") },
        { "other quote inside a value", preset ("<note text=\"it's > fine\"/>" + cutoff) },
        { "depth 2 and lower-case names are not settings", preset ("<group>" + param ("cutoff", "x") + "</group><param id=\"cutoff\" value=\"x\"/>" + cutoff) },
        { "unknown identifier twice and a setting without id", preset (param ("mystery", "x") + param ("mystery", "y") + "<PARAM value=\"5\"/>" + cutoff) },
        { "elements nested 32 deep", preset (deep + cutoff) },
        { "byte above 127 inside a value", preset ("<note text=\"Ünïcode\"/>" + cutoff) },
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE (item.label);
        EXPECT_EQ (900.0f, imported (item.text).vcfCutoff);
    }
}

TEST (Zt16Import, DamagedOrForeignTextIsRefusedAndLeavesThePatchAlone)
{
    const std::string cutoff = param ("cutoff", "900");
    // 32 nested a elements plus the root make 33 levels, one past the deepest accepted.
    std::string tooDeep;
    for (int depth = 1; depth < 33; ++depth)
        tooDeep += "<a>";
    for (int depth = 1; depth < 33; ++depth)
        tooDeep += "</a>";
    struct Case
    {
        const char* label;
        std::string text;
    };
    // Each text must be refused. Duplicates are found by id, not by text, so 900 and 9e2 still
    // count as two. Values must be a plain decimal with optional sign, point and exponent: spaces,
    // commas, hex, words, entities and overflow to infinity are all refused. A schema attribute,
    // when present, must be a number. The oversized text adds kMaxDocumentBytes spaces to a root
    // and a setting.
    const std::vector<Case> cases = {
        { "empty text", "" },
        { "white space only", " \n" },
        { "root only", "<ZEZIRA/>" },
        { "no recognised setting", preset ("<PARAM id=\"mystery\" value=\"1\"/><other/>") },
        { "root in other letter case", "<zezira>" + cutoff + "</zezira>" },
        { "root with a longer name", "<ZEZIRAX>" + cutoff + "</ZEZIRAX>" },
        { "text between elements", preset ("hello" + cutoff) },
        { "text after the root", preset (cutoff) + "x" },
        { "byte-order mark", "\xEF\xBB\xBF" + preset (cutoff) },
        { "character data", preset ("<![CDATA[x]]>" + cutoff) },
        { "unterminated comment", preset (cutoff) + "<!-- x" },
        { "unterminated processing instruction", "<?xml " + preset (cutoff) },
        { "unterminated declaration", "<!DOCTYPE " },
        { "empty end tag", preset (cutoff + "</>") },
        { "mismatched end tag", "<ZEZIRA>" + cutoff + "</ZEZIRB>" },
        { "end tag without an open element", preset (cutoff) + "</ZEZIRA>" },
        { "unterminated end tag", "<ZEZIRA>" + cutoff + "</ZEZIRA" },
        { "element still open", "<ZEZIRA>" + cutoff },
        { "second root", preset (cutoff) + "<ZEZIRA/>" },
        { "empty element name", preset ("< PARAM/>" + cutoff) },
        { "attribute without white space before it", preset ("<PARAM id=\"cutoff\"value=\"900\"/>") },
        { "attribute without a value", preset ("<PARAM id=\"cutoff\" value/>") },
        { "value without quotes", preset ("<PARAM id=cutoff value=\"900\"/>") },
        { "value without closing quote", preset ("<PARAM id=\"cutoff\" value=\"900/>") },
        { "value holding <", preset ("<x a=\"<\"/>" + cutoff) },
        { "repeated attribute", preset ("<PARAM id=\"cutoff\" id=\"cutoff\" value=\"900\"/>") },
        { "slash without >", preset ("<PARAM id=\"cutoff\" value=\"900\" / >") },
        { "end of text inside a tag", "<ZEZIRA><PARAM id=\"cutoff\"" },
        { "nested 33 deep", preset (tooDeep + cutoff) },
        { "entity in a value", preset (param ("cutoff", "&#57;00")) },
        { "setting given twice", preset (cutoff + cutoff) },
        { "setting given twice with different spellings of one value", preset (param ("cutoff", "900") + param ("cutoff", "9e2")) },
        { "setting without a value", preset ("<PARAM id=\"cutoff\"/>") },
        { "value with a leading space", preset (param ("cutoff", " 900")) },
        { "value with a trailing space", preset (param ("cutoff", "900 ")) },
        { "value with a comma", preset (param ("cutoff", "900,5")) },
        { "value not finite", preset (param ("cutoff", "1e999")) },
        { "value in hex", preset (param ("cutoff", "0x10")) },
        { "value spelled out", preset (param ("cutoff", "inf")) },
        { "value 1-2", preset (param ("cutoff", "1-2")) },
        { "lone point", preset (param ("cutoff", ".")) },
        { "exponent alone", preset (param ("cutoff", "e5")) },
        { "empty value", preset (param ("cutoff", "")) },
        { "schema a word", preset (cutoff, " lfoDestinationSchema=\"two\"") },
        { "schema empty", preset (cutoff, " lfoDestinationSchema=\"\"") },
        { "oversized", preset (cutoff + std::string (kMaxDocumentBytes, ' ')) },
    };
    // A non-default cutoff and retrigPulses let expectSamePatch catch any write made before the
    // refusal.
    EnginePatch untouched;
    untouched.vcfCutoff = 321.0f;
    untouched.retrigPulses = 4;
    for (const auto& item : cases)
    {
        SCOPED_TRACE (item.label);
        EnginePatch patch = untouched;
        EXPECT_FALSE (readZt16Patch (item.text, patch));
        expectSamePatch (untouched, patch);
    }
}

} // namespace
