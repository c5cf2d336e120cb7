/*
 * Tests the voice file text. It is a version-3 header followed by NAME, PATCH, PERF (three macro
 * defaults in 0..1) and, when standalone, a VOL line in 0..2. Inside a kit the VOL line must be
 * absent and the volume reads as 1. Reading accepts unknown keywords, blank lines, any line order,
 * extra words after the version and a missing final line feed. Any other deviation is refused and
 * leaves the target unchanged. Control bytes in names are dropped on both write and read.
 */
#include "DocumentFixtures.h"
#include "PatchLine.h"
#include "PresetDocumentText.h"
#include "TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace kit;
using namespace kit::testing;

const std::string kInitPatchLine = writeEnginePatchFields (makeZantorik16InitPatch());

TEST (VoiceDocumentText, StandaloneInitVoiceIsWrittenLineByLine)
{
    // The PERF line's last value is the slot's velocity default: 0.85 for slot 0 and 0.75 for slot
    // 1. Only the standalone text ends with VOL.
    EXPECT_EQ ("ZANTORIK-VOICE-FILE 3\nNAME Init\nPATCH " + kInitPatchLine + "\nPERF 0.5 0.5 0.85\nVOL 1\n",
               writeVoiceDocument (makeInitVoiceDocument (0), false));
    EXPECT_EQ ("ZANTORIK-VOICE-FILE 3\nNAME Init\nPATCH " + kInitPatchLine + "\nPERF 0.5 0.5 0.75\n",
               writeVoiceDocument (makeInitVoiceDocument (1), true));
}

struct RoundTripCase
{
    const char* label;
    VoiceDocument voice;
};

// Takes the voice by value and returns the changed copy, so the original case stays as it was.
VoiceDocument withVolume (VoiceDocument voice, float vol)
{
    voice.vol = vol;
    return voice;
}

TEST (VoiceDocumentText, EveryVoiceReadsBackAndRewritesIdentically)
{
    // The name is the rest of the NAME line, so empty, blank-only, multi-byte and keyword-like
    // names all survive. Volumes 0 and 2 are the inclusive ends of the range.
    const std::vector<RoundTripCase> cases = {
        { "sample", sampleVoice ("Jazzy Base") },
        { "init", makeInitVoiceDocument (3) },
        { "empty", makeEmptyVoiceDocument (7) },
        { "UTF-8 name", sampleVoice ("Kick – 808 ✓ Ünïcode") },
        { "empty name", sampleVoice ("") },
        { "name of blanks", sampleVoice ("   ") },
        { "name that looks like a keyword", sampleVoice ("VOL 2") },
        { "volume 0", withVolume (sampleVoice ("Quiet"), 0.0f) },
        { "volume 2", withVolume (sampleVoice ("Loud"), 2.0f) },
    };
    for (const bool insideKit : { false, true })
        for (const auto& item : cases)
        {
            SCOPED_TRACE (std::string (item.label) + (insideKit ? " inside a kit" : " standalone"));
            const std::string text = writeVoiceDocument (item.voice, insideKit);
            VoiceDocument read;
            ASSERT_TRUE (readVoiceDocument (text, read, insideKit));
            // Inside a kit the volume belongs to the kit, and a block reads as 1.
            VoiceDocument expected = insideKit ? withVolume (item.voice, 1.0f) : item.voice;
            // Patches are compared at the precision the text keeps.
            expected.patch = asWritten (expected.patch);
            expectSameVoice (expected, read);
            EXPECT_EQ (text, writeVoiceDocument (read, insideKit));
        }
}

TEST (VoiceDocumentText, CrLfLineEndsReadLikeLineFeeds)
{
    const auto voice = sampleVoice ("Crisp");
    const std::string text = writeVoiceDocument (voice, false);
    VoiceDocument fromLf, fromCrLf;
    ASSERT_TRUE (readVoiceDocument (text, fromLf, false));
    ASSERT_TRUE (readVoiceDocument (withCrLfLineEnds (text), fromCrLf, false));
    expectSameVoice (fromLf, fromCrLf);
    EXPECT_EQ (voice.name, fromCrLf.name);
}

TEST (VoiceDocumentText, ControlBytesInNamesAreDropped)
{
    // The tab and the 0x01 byte are removed when writing, so the NAME line holds "Tabhere".
    auto voice = sampleVoice ("Tab\there\x01");
    const std::string text = writeVoiceDocument (voice, false);
    EXPECT_NE (std::string::npos, text.find ("\nNAME Tabhere\n"));

    VoiceDocument read;
    ASSERT_TRUE (readVoiceDocument (replaceLine (text, "NAME", "NAME A\tB"), read, false));
    EXPECT_EQ ("AB", read.name);
    // Only the first space after NAME separates the keyword, so a second space becomes part of the
    // name. A bare "NAME" gives an empty name.
    ASSERT_TRUE (readVoiceDocument (replaceLine (text, "NAME", "NAME  Lead"), read, false));
    EXPECT_EQ (" Lead", read.name);
    ASSERT_TRUE (readVoiceDocument (replaceLine (text, "NAME", "NAME"), read, false));
    EXPECT_EQ ("", read.name);
}

struct TextEdit
{
    const char* label;
    std::string (*edit) (const std::string&);
};

// The base text for every edit case. It is a standalone voice, so it includes a VOL line.
const std::string kStandalone = writeVoiceDocument (sampleVoice ("Sample"), false);

TEST (VoiceDocumentText, TolerableVariationsAreAccepted)
{
    // KIT_IDENTITY is unknown in a standalone voice and is skipped. A lower-case "name" line is
    // not a second NAME. The reordered text uses the sample patch, so only order differs.
    const std::vector<TextEdit> cases = {
        { "word after the version", [] (const std::string& t) { return replaceLine (t, "ZANTORIK", "ZANTORIK-VOICE-FILE 3 beta"); } },
        { "unknown keyword", [] (const std::string& t) { return replaceLine (t, "PERF", "KIT_IDENTITY 1 0\nPERF 0.25 0.625 0.9"); } },
        { "blank lines", [] (const std::string& t) { return replaceLine (t, "PERF", "\n   \nPERF 0.25 0.625 0.9"); } },
        { "lines in another order", [] (const std::string&) {
              return "ZANTORIK-VOICE-FILE 3\nVOL 1.5\nPERF 0.25 0.625 0.9\nPATCH "
                  + writeEnginePatchFields (sampleVoice ("").patch) + "\nNAME Sample\n";
          } },
        { "no final line feed", [] (const std::string& t) { return t.substr (0, t.size() - 1); } },
        { "lower-case keyword is just unknown", [] (const std::string& t) { return t + "name Other\n"; } },
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE (item.label);
        VoiceDocument read;
        ASSERT_TRUE (readVoiceDocument (item.edit (kStandalone), read, false));
        EXPECT_EQ ("Sample", read.name);
    }
}

TEST (VoiceDocumentText, DamagedTextIsRefusedAndLeavesTheDocumentAlone)
{
    // The header must be the very first bytes, which is why a byte-order mark or a leading blank
    // line is refused, and it must hold exactly version 3. Each of NAME, PATCH, PERF and VOL must
    // appear once. PATCH must have its exact field count with nothing glued to the first number.
    // PERF needs three plain decimals in 0..1, with no nan, inf, hex or comma. VOL needs one value
    // in 0..2, and an overflowing value is refused.
    const std::vector<TextEdit> cases = {
        { "empty text", [] (const std::string&) { return std::string(); } },
        { "version 2", [] (const std::string& t) { return replaceLine (t, "ZANTORIK", "ZANTORIK-VOICE-FILE 2"); } },
        { "version 4", [] (const std::string& t) { return replaceLine (t, "ZANTORIK", "ZANTORIK-VOICE-FILE 4"); } },
        { "version missing", [] (const std::string& t) { return replaceLine (t, "ZANTORIK", "ZANTORIK-VOICE-FILE"); } },
        { "version not a number", [] (const std::string& t) { return replaceLine (t, "ZANTORIK", "ZANTORIK-VOICE-FILE 3x"); } },
        { "kit header", [] (const std::string& t) { return replaceLine (t, "ZANTORIK", "ZANTORIK-KIT-FILE 3"); } },
        { "header not first", [] (const std::string& t) { return "\n" + t; } },
        { "byte-order mark", [] (const std::string& t) { return "\xEF\xBB\xBF" + t; } },
        { "no name", [] (const std::string& t) { return removeLine (t, "NAME"); } },
        { "no patch", [] (const std::string& t) { return removeLine (t, "PATCH"); } },
        { "no macro defaults", [] (const std::string& t) { return removeLine (t, "PERF"); } },
        { "no volume", [] (const std::string& t) { return removeLine (t, "VOL"); } },
        { "two names", [] (const std::string& t) { return duplicateLine (t, "NAME"); } },
        { "two patches", [] (const std::string& t) { return duplicateLine (t, "PATCH"); } },
        { "two macro lines", [] (const std::string& t) { return duplicateLine (t, "PERF"); } },
        { "two volumes", [] (const std::string& t) { return duplicateLine (t, "VOL"); } },
        { "patch cut short", [] (const std::string& t) { return replaceLine (t, "PATCH", "PATCH 0.05 0.05 0.05"); } },
        { "patch with a word", [] (const std::string& t) { return replaceLine (t, "PATCH", "PATCH x" + kInitPatchLine); } },
        { "two macro defaults", [] (const std::string& t) { return replaceLine (t, "PERF", "PERF 0.5 0.5"); } },
        { "macro default above 1", [] (const std::string& t) { return replaceLine (t, "PERF", "PERF 0.5 0.5 1.2"); } },
        { "negative macro default", [] (const std::string& t) { return replaceLine (t, "PERF", "PERF -0.1 0.5 0.5"); } },
        { "four macro defaults", [] (const std::string& t) { return replaceLine (t, "PERF", "PERF 0.5 0.5 0.5 0.5"); } },
        { "macro default nan", [] (const std::string& t) { return replaceLine (t, "PERF", "PERF nan 0.5 0.5"); } },
        { "macro default inf", [] (const std::string& t) { return replaceLine (t, "PERF", "PERF 0.5 inf 0.5"); } },
        { "macro default in hex", [] (const std::string& t) { return replaceLine (t, "PERF", "PERF 0x1p-1 0.5 0.5"); } },
        { "macro default with a comma", [] (const std::string& t) { return replaceLine (t, "PERF", "PERF 0,5 0.5 0.5"); } },
        { "volume above 2", [] (const std::string& t) { return replaceLine (t, "VOL", "VOL 2.01"); } },
        { "volume below 0", [] (const std::string& t) { return replaceLine (t, "VOL", "VOL -1"); } },
        { "volume with a second value", [] (const std::string& t) { return replaceLine (t, "VOL", "VOL 1 1"); } },
        { "volume overflowing", [] (const std::string& t) { return replaceLine (t, "VOL", "VOL 1e999"); } },
        { "oversized", [] (const std::string& t) { return t + std::string (kMaxDocumentBytes, ' '); } },
    };
    // A refused read must leave every field of the target as it was.
    const VoiceDocument before = sampleVoice ("Untouched");
    for (const auto& item : cases)
    {
        SCOPED_TRACE (item.label);
        VoiceDocument target = before;
        EXPECT_FALSE (readVoiceDocument (item.edit (kStandalone), target, false));
        expectSameVoice (before, target);
    }
}

TEST (VoiceDocumentText, InsideAKitTheVolumeLineIsForbiddenAndItsAbsenceRequired)
{
    VoiceDocument target = sampleVoice ("Untouched");
    // A standalone text carries VOL, so it is refused as a kit block and the target's name stays.
    EXPECT_FALSE (readVoiceDocument (kStandalone, target, true));
    EXPECT_EQ ("Untouched", target.name);

    const std::string block = removeLine (kStandalone, "VOL");
    EXPECT_FALSE (readVoiceDocument (block, target, false));
    // The same text without VOL is refused standalone but accepted inside a kit, where the volume
    // is set to 1 and replaces the sample voice's value.
    ASSERT_TRUE (readVoiceDocument (block, target, true));
    EXPECT_EQ ("Sample", target.name);
    EXPECT_EQ (1.0f, target.vol);
}

} // namespace
