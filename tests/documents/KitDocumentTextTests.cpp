/*
 * Tests the kit file text. It is a version-4 header and a KIT_VOL line of eight volumes, followed
 * by one INSTRUMENT_BEGIN/INSTRUMENT_END block for each slot that is not empty. A block holds a
 * voice text without VOL plus a KIT_IDENTITY line of source and edited flag. Slots left out read
 * back as their slot's exact "Empty" voice. Texts must survive a write, read and rewrite
 * unchanged, including through a KitState. Refused texts must leave the target kit untouched.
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

// Built once from the init patch, so the expected texts stay correct if the patch's field list
// changes.
const std::string kInitPatchLine = writeEnginePatchFields (makeZantorik16InitPatch());

TEST (KitDocumentText, InitKitWritesOnlyItsFirstSlot)
{
    // In the init kit only slot 0 differs from its slot's Empty voice, so it gets the only block.
    // Its PERF line ends in slot 0's velocity default.
    EXPECT_EQ ("ZANTORIK-KIT-FILE 4\nKIT_VOL 1 1 1 1 1 1 1 1\nINSTRUMENT_BEGIN 0\nZANTORIK-VOICE-FILE 3\nNAME Init\nPATCH "
                   + kInitPatchLine + "\nPERF 0.5 0.5 0.85\nKIT_IDENTITY 0 0\nINSTRUMENT_END\n",
               writeKitDocument (makeInitKitDocument()));
    EXPECT_EQ (writeKitDocument (makeInitKitDocument()), writeKitDocument (KitState()));
}

TEST (KitDocumentText, AnEditedEmptySlotIsWritten)
{
    KitState state;
    // Changing one macro default of slot 3 makes that slot differ from its Empty voice, so it gets
    // a block. The untouched slot 4 stays out.
    state.setVoiceDefault (3, 1, 0.25f);
    const std::string text = writeKitDocument (state);
    EXPECT_NE (std::string::npos, text.find ("INSTRUMENT_BEGIN 3\n"));
    EXPECT_EQ (std::string::npos, text.find ("INSTRUMENT_BEGIN 4\n"));
}

TEST (KitDocumentText, KitsReadBackAndRewriteIdentically)
{
    struct Case
    {
        const char* label;
        KitDocument kit;
    };
    // Every slot gets a distinct name, so no slot is empty. The source cycles through the six
    // accepted values and the edited flag alternates. Volume is set to 1 because a block carries
    // no VOL line and reads back as 1.
    KitDocument allSlots = sampleKit();
    for (int slot = 0; slot < kVoiceCount; ++slot)
    {
        allSlots.instruments[slot] = { sampleVoice ("Voice " + std::to_string (slot)), static_cast<PresetSource> (slot % 6), slot % 2 == 1 };
        allSlots.instruments[slot].voice.vol = 1.0f;
    }
    KitDocument renamedEmpty = makeInitKitDocument();
    // The trailing blank makes the name differ from "Empty", so the slot must be written and the
    // blank kept.
    renamedEmpty.instruments[6].voice.name = "Empty ";
    KitDocument emptyFromFactory = makeInitKitDocument();
    // A source other than None alone makes the slot count as used.
    emptyFromFactory.instruments[1].source = PresetSource::KitFactory;

    const std::vector<Case> cases = {
        { "init kit", makeInitKitDocument() },
        { "sample kit", sampleKit() },
        { "every slot used", allSlots },
        { "an empty slot with another name", renamedEmpty },
        { "an empty slot with a source", emptyFromFactory },
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE (item.label);
        const std::string text = writeKitDocument (item.kit);
        KitDocument read;
        ASSERT_TRUE (readKitDocument (text, read));
        // Slots left out read as the exact "Empty" voice; the others as
        // their text holds them.
        KitDocument expected = item.kit;
        // Written patches are compared after passing through asWritten, the precision the text
        // keeps. Slots left out come back as the exact Empty voice and need no rounding.
        for (int slot = 0; slot < kVoiceCount; ++slot)
            if (! isEmptyInstrument (expected.instruments[slot], slot))
                expected.instruments[slot].voice.patch = asWritten (expected.instruments[slot].voice.patch);
        expectSameKit (expected, read);
        EXPECT_EQ (text, writeKitDocument (read));
        KitDocument fromCrLf;
        // CRLF input must read to the same kit as LF input.
        ASSERT_TRUE (readKitDocument (withCrLfLineEnds (text), fromCrLf));
        expectSameKit (read, fromCrLf);
    }
}

// A kit saved, restored into a kit state and saved again writes the same
// text; the restored "Empty" slots hold the init values only to six digits,
// and must still be left out.
TEST (KitDocumentText, SavedRestoredAndSavedAgainIsTheSameText)
{
    for (const auto& kit : { makeInitKitDocument(), sampleKit() })
    {
        const std::string first = writeKitDocument (kit);
        KitDocument read;
        ASSERT_TRUE (readKitDocument (first, read));
        KitState state;
        // Writing from the KitState must give the same text as writing the document. After
        // serialize/deserialize, the Empty slots still compare as empty and stay out.
        applyKitDocument (state, read);
        EXPECT_EQ (first, writeKitDocument (state));

        KitState restored;
        ASSERT_TRUE (restored.deserialize (state.serialize()));
        EXPECT_EQ (first, writeKitDocument (restored));
    }
}

TEST (KitDocumentText, HeaderAndVolumesAloneReadAsEightEmptyVoices)
{
    KitDocument read = sampleKit();
    // The target is pre-filled with the sample kit, so this checks that absent slots are reset
    // rather than kept. Volumes from 0 to 2 inclusive are accepted.
    ASSERT_TRUE (readKitDocument ("ZANTORIK-KIT-FILE 4\r\nKIT_VOL 0 0.5 1 1.5 2 1 1 1\r\n", read));
    for (int slot = 0; slot < kVoiceCount; ++slot)
    {
        SCOPED_TRACE (slot);
        expectSameVoice (makeEmptyVoiceDocument (slot), read.instruments[slot].voice);
        EXPECT_EQ (PresetSource::None, read.instruments[slot].source);
        EXPECT_FALSE (read.instruments[slot].dirty);
    }
    EXPECT_EQ ((std::array<float, 8> { 0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 1.0f, 1.0f, 1.0f }), read.vols);
}

// The default identity "2 1" reads as a KitUser source with the edited flag set, which the
// tolerance test expects for slot 5.
std::string block (int slot, const std::string& identity = "KIT_IDENTITY 2 1")
{
    return "INSTRUMENT_BEGIN " + std::to_string (slot) + "\nZANTORIK-VOICE-FILE 3\nNAME Block\nPATCH " + kInitPatchLine
        + "\nPERF 0.5 0.5 0.5\n" + identity + "\nINSTRUMENT_END\n";
}

// The smallest valid head: the header followed directly by the volumes.
const std::string kHead = "ZANTORIK-KIT-FILE 4\nKIT_VOL 1 1 1 1 1 1 1 1\n";

TEST (KitDocumentText, TolerableVariationsAreAccepted)
{
    struct Case
    {
        const char* label;
        std::string text;
    };
    // Each text must still yield slot 5 as written: blocks in any order, extra words after the
    // version, slot or identity, and unknown or blank lines between and inside blocks.
    const std::vector<Case> cases = {
        { "blocks out of order", kHead + block (5) + block (2) },
        { "word after the version", "ZANTORIK-KIT-FILE 4 extra\nKIT_VOL 1 1 1 1 1 1 1 1\n" + block (5) },
        { "unknown lines and blank lines between blocks", kHead + "\nCOMMENT x\n   \n" + block (5) },
        { "words after the slot and the identity", kHead + replaceLine (block (5, "KIT_IDENTITY 2 1 more"), "INSTRUMENT_BEGIN", "INSTRUMENT_BEGIN 5 x") },
        { "blank line inside a block", kHead + replaceLine (block (5), "PERF", "\nPERF 0.5 0.5 0.5") },
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE (item.label);
        KitDocument read;
        ASSERT_TRUE (readKitDocument (item.text, read));
        EXPECT_EQ ("Block", read.instruments[5].voice.name);
        EXPECT_EQ (PresetSource::KitUser, read.instruments[5].source);
        EXPECT_TRUE (read.instruments[5].dirty);
    }
}

TEST (KitDocumentText, DamagedTextIsRefusedAndLeavesTheDocumentAlone)
{
    struct Case
    {
        const char* label;
        std::string text;
    };
    // Only version 4 is accepted, and KIT_VOL must come once, before any block, with exactly eight
    // values in 0..2. Each slot number in 0..7 may appear once. A block needs one complete
    // KIT_IDENTITY with a source in 0..5 and a flag of 0 or 1, a valid voice text without VOL, and
    // a closing line; blocks cannot nest. Replacing the begin line with itself minus its number
    // yields the "slot missing" text.
    const std::vector<Case> cases = {
        { "empty text", "" },
        { "version 3", replaceLine (kHead, "ZANTORIK", "ZANTORIK-KIT-FILE 3") + block (1) },
        { "version 5", replaceLine (kHead, "ZANTORIK", "ZANTORIK-KIT-FILE 5") + block (1) },
        { "voice header", replaceLine (kHead, "ZANTORIK", "ZANTORIK-VOICE-FILE 4") },
        { "no volumes", "ZANTORIK-KIT-FILE 4\n" },
        { "block before the volumes", "ZANTORIK-KIT-FILE 4\n" + block (1) + "KIT_VOL 1 1 1 1 1 1 1 1\n" },
        { "volumes twice", kHead + "KIT_VOL 1 1 1 1 1 1 1 1\n" },
        { "seven volumes", "ZANTORIK-KIT-FILE 4\nKIT_VOL 1 1 1 1 1 1 1\n" },
        { "nine volumes", "ZANTORIK-KIT-FILE 4\nKIT_VOL 1 1 1 1 1 1 1 1 1\n" },
        { "volume above 2", "ZANTORIK-KIT-FILE 4\nKIT_VOL 1 1 1 1 1 1 1 2.5\n" },
        { "volume not a number", "ZANTORIK-KIT-FILE 4\nKIT_VOL 1 1 1 nan 1 1 1 1\n" },
        { "slot 8", kHead + block (8) },
        { "slot -1", kHead + block (-1) },
        { "slot missing", kHead + replaceLine (block (1), "INSTRUMENT_BEGIN", "INSTRUMENT_BEGIN") },
        { "same slot twice", kHead + block (1) + block (1) },
        { "no identity", kHead + removeLine (block (1), "KIT_IDENTITY") },
        { "two identities", kHead + duplicateLine (block (1), "KIT_IDENTITY") },
        { "source 6", kHead + block (1, "KIT_IDENTITY 6 0") },
        { "source -1", kHead + block (1, "KIT_IDENTITY -1 0") },
        { "dirty flag 2", kHead + block (1, "KIT_IDENTITY 1 2") },
        { "identity cut short", kHead + block (1, "KIT_IDENTITY 1") },
        { "ending inside a block", kHead + removeLine (block (1), "INSTRUMENT_END") },
        { "end without a block", kHead + "INSTRUMENT_END\n" },
        { "block inside a block", kHead + replaceLine (block (1), "PERF", "INSTRUMENT_BEGIN 2\nPERF 0.5 0.5 0.5") },
        { "volume line inside a block", kHead + replaceLine (block (1), "PERF", "VOL 1\nPERF 0.5 0.5 0.5") },
        { "damaged voice inside a block", kHead + replaceLine (block (1), "PERF", "PERF 0.5 0.5") },
        { "voice header missing in a block", kHead + removeLine (block (1), "ZANTORIK-VOICE") },
        { "oversized", kHead + block (1) + std::string (kMaxDocumentBytes, '\n') },
    };
    // Each case starts from the same sample kit and must end identical to it, volumes included.
    const KitDocument before = sampleKit();
    for (const auto& item : cases)
    {
        SCOPED_TRACE (item.label);
        KitDocument target = before;
        EXPECT_FALSE (readKitDocument (item.text, target));
        expectSameKit (before, target);
    }
}

} // namespace
