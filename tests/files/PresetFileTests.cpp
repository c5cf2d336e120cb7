/*
 * Tests the preset and kit files. It covers which names may become file names and that a kit
 * survives write, read and write byte for byte. It checks how a kit's factory instruments are
 * refreshed from the factory folder without following hostile names, how voice and legacy presets
 * are read, and which sources may be written as voice files. It also checks that a damaged kit
 * file changes nothing. voiceNamed builds the voices these tests write, and its cutoff is the
 * marker that tells which copy of a voice was read.
 */
#include "DocumentFolders.h"
#include "PatchLine.h"
#include "PresetDocumentText.h"
#include "PresetFiles.h"
#include "PrintableText.h"
#include "ScratchHome.h"
#include "TextLines.h"
#include "Zt16Import.h"

#include <gtest/gtest.h>

namespace
{

using namespace kit;
using namespace kit::files;
using kit::testing::ScratchHome;

// Gives the slot-0 init voice with the chosen name and cutoff; tests read the cutoff back to tell
// which file supplied a voice.
VoiceDocument voiceNamed (const std::string& name, float cutoff)
{
    VoiceDocument voice = makeInitVoiceDocument (0);
    voice.name = name;
    voice.patch.vcfCutoff = cutoff;
    voice.patch.vcaDecay = 0.5f;
    voice.patch.noiseDecay = 0.25f;
    return voice;
}

TEST (PresetFiles, FileNamesThatCouldLeaveTheirFolderAreRefused)
{
    const juce::File folder ("/tmp/kit-presets/Presets");
    // Each of these is expected to give an empty File. They cover an empty name, the folder itself
    // or its parent, names with a path separator or a control byte, a few raw byte sequences, and
    // a 300-character name. The NUL case is built with an explicit length so the bytes after the
    // NUL are kept.
    const std::vector<std::string> refused = {
        "", "..", ".", "../Evil", "a/b", "/etc/passwd", "..\\Evil", std::string ("Kick\0/../x", 10), "Tab\tName",
        "\xC0\xAF..", "\xED\xA0\x80", "\xFF", std::string (300, 'a'),
    };
    for (const auto& name : refused)
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (juce::File(), presetFileIn (folder, name, ""));
    }
    EXPECT_EQ (folder.getChildFile ("Deep Kick.zantvoice"), presetFileIn (folder, "Deep Kick", ".zantvoice"));
    // Once the extension is appended, .. becomes an ordinary name of three dots plus the
    // extension, so it is accepted here although it was refused above with an empty extension.
    EXPECT_EQ (folder.getChildFile ("...zantvoice"), presetFileIn (folder, "..", ".zantvoice"));
    EXPECT_EQ (folder.getChildFile ("Ünï ☂.zantvoice"), presetFileIn (folder, "Ünï ☂", ".zantvoice"));
    // An empty folder gives an empty File even for a valid name.
    EXPECT_EQ (juce::File(), presetFileIn (juce::File(), "Kick", ".zantvoice"));
}

TEST (PresetFiles, KitSavedReadAndSavedAgainIsTheSameFile)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    KitState state;
    // A label with a tab and a few non-default controls, so the round trip carries more than
    // defaults.
    state.setPresetLabel (2, "Snäre\t2");
    state.setEngineControlBase (2, 4, 0.5);
    state.setVol (6, 0.3f);
    const auto file = scratch.home().getChildFile ("Kit ✓.zantkit");
    ASSERT_TRUE (writeKitFile (file, state));
    const std::string first = ScratchHome::readBytes (file);
    // Slot 5 is left untouched and is expected to get no instrument block of its own.
    EXPECT_EQ (std::string::npos, first.find ("INSTRUMENT_BEGIN 5"));
    // The file bytes must equal the in-memory document with CRLF line ends, so writing the file
    // adds nothing else.
    EXPECT_EQ (withCrLfLineEnds (writeKitDocument (state)), first);

    KitDocument read;
    // The factory folder passed here does not exist, so no instrument can be taken from a factory
    // file.
    ASSERT_TRUE (readKitFile (file, read, scratch.home().getChildFile ("NoFactory")));
    KitState restored;
    applyKitDocument (restored, read);
    ASSERT_TRUE (writeKitFile (file, restored));
    // Writing the restored state must give the same bytes again, so reading and applying lose
    // nothing the writer emits.
    EXPECT_EQ (first, ScratchHome::readBytes (file));
}

// A kit whose factory instruments carry the given names; the kit's own copy
// of each has a cutoff of 500.
std::string kitNaming (const std::vector<std::string>& names)
{
    KitDocument kit = makeInitKitDocument();
    for (std::size_t slot = 0; slot < names.size(); ++slot)
        kit.instruments[slot] = { voiceNamed (names[slot], 500.0f), PresetSource::KitFactory, false };
    return writeKitDocument (kit);
}

TEST (PresetFiles, FactoryInstrumentsFollowTheirFileButNeverReadOutsideTheFactoryFolder)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    const auto factory = scratch.home().getChildFile ("Library/Presets");
    // Factory copies carry cutoff 2000, so an instrument read back with 2000 was refreshed from
    // its file, and one with 500 kept the kit's copy.
    ScratchHome::writeBytes (factory.getChildFile ("Deep Kick.zantvoice"), writeVoiceDocument (voiceNamed ("Deep Kick", 2000.0f), false));
    ScratchHome::writeBytes (factory.getChildFile ("Ünï ☂.zantvoice"), writeVoiceDocument (voiceNamed ("Ünï ☂", 2000.0f), false));
    // This file's inner name is Other, so slot 2, which names Wrong Name, is expected to keep 500:
    // a factory file is used only when its own name matches.
    ScratchHome::writeBytes (factory.getChildFile ("Wrong Name.zantvoice"), writeVoiceDocument (voiceNamed ("Other", 2000.0f), false));
    // Files a hostile instrument name would reach if it were used as a path.
    const auto outside = writeVoiceDocument (voiceNamed ("x", 9000.0f), false);
    for (const char* path : { "Library/Evil.zantvoice", "Evil.zantvoice", "Library/Presets/Sub/Evil.zantvoice" })
        ScratchHome::writeBytes (scratch.home().getChildFile (path), outside);

    const std::vector<std::string> names = {
        "Deep Kick", "Ünï ☂", "Wrong Name", "../Evil", "../../Evil",
        (scratch.home().getFullPathName() + "/Evil").toStdString(), "Sub/Evil", std::string ("Deep Kick\0../Evil", 17),
    };
    const auto kitFile = scratch.home().getChildFile ("Hostile.zantkit");
    ScratchHome::writeBytes (kitFile, kitNaming (names));
    KitDocument read;
    ASSERT_TRUE (readKitFile (kitFile, read, factory));
    // Worked through: slots 0 and 1 match a factory file and get 2000, and slot 2's file names
    // another voice. Slots 3 to 6 lead outside the factory folder or into a subfolder, and slot 7
    // holds a NUL. All of these keep 500, so none of the 9000 files is ever read.
    const std::vector<float> expectedCutoffs = { 2000.0f, 2000.0f, 500.0f, 500.0f, 500.0f, 500.0f, 500.0f, 500.0f };
    for (std::size_t slot = 0; slot < names.size(); ++slot)
    {
        SCOPED_TRACE (names[slot]);
        EXPECT_EQ (expectedCutoffs[slot], read.instruments[slot].voice.patch.vcfCutoff);
        // Each read name is expected to equal the written one with control bytes removed,
        // whichever copy supplied the patch.
        EXPECT_EQ (withoutControlBytes (names[slot]), read.instruments[slot].voice.name);
    }

    // A name with a NUL byte is refused before it becomes a path; the file
    // up to the NUL must not stand in for it.
    VoiceDocument voice;
    EXPECT_FALSE (readFactoryVoice (factory, std::string ("Deep Kick\0x", 11), voice));
    EXPECT_TRUE (readFactoryVoice (factory, "Deep Kick", voice));
}

TEST (PresetFiles, VoicePresetsAndLegacyPresetsRead)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    // A minimal legacy document with one parameter; everything it lacks is expected to come from
    // defaults.
    const std::string legacy = "<ZEZIRA><PARAM id=\"cutoff\" value=\"1500\"/></ZEZIRA>";
    // The three spellings show that the legacy extension is matched regardless of case.
    for (const char* name : { "Old Bass.zt16", "Old Bass.ZT16", "Old Bass.Zt16" })
    {
        SCOPED_TRACE (name);
        const auto file = scratch.home().getChildFile (name);
        ScratchHome::writeBytes (file, legacy);
        VoiceDocument voice;
        // Slot 5 is passed so the third macro default can be checked against that slot's velocity
        // default.
        ASSERT_TRUE (readVoicePresetFile (5, file, voice));
        // The legacy text holds no name, so the expected name is the file name without its
        // extension.
        EXPECT_EQ ("Old Bass", voice.name);
        EXPECT_EQ (1500.0f, voice.patch.vcfCutoff);
        EXPECT_EQ (EnginePatch().vcaDecay, voice.patch.vcaDecay);
        EXPECT_EQ ((std::array<float, 3> { 0.5f, 0.5f, kVelDefaults[5] }), voice.macroDefaults);
        EXPECT_EQ (1.0f, voice.vol);
        // Deleted before the next spelling is written, so each case reads its own file.
        file.deleteFile();
    }

    const auto own = scratch.home().getChildFile ("Mine.zantvoice");
    // The voice is saved with CRLF line ends under a file name that differs from its inner name,
    // and the inner name is expected to win.
    ScratchHome::writeBytes (own, withCrLfLineEnds (writeVoiceDocument (voiceNamed ("Inside Name", 800.0f), false)));
    VoiceDocument voice;
    ASSERT_TRUE (readVoicePresetFile (0, own, voice));
    EXPECT_EQ ("Inside Name", voice.name);
    EXPECT_EQ (800.0f, voice.patch.vcfCutoff);

    // A legacy text under the voice extension, a voice text under the legacy
    // extension, a missing file and a slot out of range all fail untouched.
    const auto mislabelled = scratch.home().getChildFile ("Legacy.zantvoice");
    ScratchHome::writeBytes (mislabelled, legacy);
    const auto misnamed = scratch.home().getChildFile ("Voice.zt16");
    ScratchHome::writeBytes (misnamed, ScratchHome::readBytes (own));
    // Copied before the failing reads, so the checks below can show that each failure leaves the
    // output voice as it was.
    const VoiceDocument before = voice;
    EXPECT_FALSE (readVoicePresetFile (0, mislabelled, voice));
    EXPECT_FALSE (readVoicePresetFile (0, misnamed, voice));
    EXPECT_FALSE (readVoicePresetFile (0, scratch.home().getChildFile ("None.zantvoice"), voice));
    // Slots 8 and -1 lie outside the kit and are refused even for a readable file.
    EXPECT_FALSE (readVoicePresetFile (8, own, voice));
    EXPECT_FALSE (readVoicePresetFile (-1, own, voice));
    EXPECT_EQ (before.name, voice.name);
    EXPECT_EQ (before.patch.vcfCutoff, voice.patch.vcfCutoff);
}

TEST (PresetFiles, VoicesOfTheSiblingsLibrariesAreNeverWritten)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    const auto file = scratch.home().getChildFile ("Voice.zantvoice");
    // The three sibling sources and an out-of-range value must each be refused before any file is
    // created.
    for (const auto source : { PresetSource::Zt16Legacy, PresetSource::Zt16Factory, PresetSource::Zt16User, static_cast<PresetSource> (9) })
    {
        EXPECT_FALSE (writeVoicePresetFile (file, voiceNamed ("Voice", 900.0f), source));
        EXPECT_FALSE (file.exists());
    }
    // None and both kit sources are accepted. Each write replaces the previous file, and reading
    // it back gives the cutoff written.
    for (const auto source : { PresetSource::None, PresetSource::KitFactory, PresetSource::KitUser })
    {
        ASSERT_TRUE (writeVoicePresetFile (file, voiceNamed ("Voice", 900.0f), source));
        VoiceDocument read;
        ASSERT_TRUE (readVoicePresetFile (0, file, read));
        EXPECT_EQ (900.0f, read.patch.vcfCutoff);
    }
}

TEST (PresetFiles, DamagedKitFileLeavesTheDocumentAlone)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    const auto file = scratch.home().getChildFile ("Damaged.zantkit");
    // A valid header followed by an instrument block that is opened and never closed.
    ScratchHome::writeBytes (file, "ZANTORIK-KIT-FILE 4\r\nINSTRUMENT_BEGIN 0\r\n");
    KitDocument kit;
    // A marker value that would change if either failed read wrote into the document.
    kit.vols[3] = 0.5f;
    EXPECT_FALSE (readKitFile (file, kit, scratch.home()));
    EXPECT_FALSE (readKitFile (scratch.home().getChildFile ("Missing.zantkit"), kit, scratch.home()));
    EXPECT_EQ (0.5f, kit.vols[3]);
}

} // namespace
