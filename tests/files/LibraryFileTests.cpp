/*
 * Tests the category catalog file and the scans of voice libraries, all inside a scratch home. The
 * catalog round trip checks the exact bytes written, and that a header with another version number
 * reads back as empty. The scan test checks which files of a library folder count as entries and
 * where each entry's category comes from. The last test checks that a slot's category is known
 * only when its label names a voice file in the factory folder.
 */
#include "DocumentFolders.h"
#include "LibraryFiles.h"
#include "ScratchHome.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using namespace kit;
using namespace kit::library;
using kit::testing::ScratchHome;
using Kind = CategoryCatalog::Kind;

TEST (LibraryFiles, CatalogIsWrittenWithItsFolderAndReadBack)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    // Before anything is written the catalog file does not exist, and reading it is expected to
    // give no rows rather than fail.
    EXPECT_TRUE (readCategoryCatalog().rows.empty());

    CategoryCatalog catalog;
    catalog.set (Kind::Manual, { VoiceLibrary::KitFactory, "Deep Kick.zantvoice" }, Category::Perc);
    catalog.set (Kind::Stored, { VoiceLibrary::KitUser, "Ünï ☂.zantvoice" }, Category::FxNoise);
    ASSERT_TRUE (writeCategoryCatalog (catalog));
    // The expected text shows the format: a versioned header, then one CRLF-ended row per entry
    // giving kind, library, category and file name. The file name comes last, so it may hold
    // spaces and non-ASCII characters.
    EXPECT_EQ ("ZANTORIK-KIT-CATEGORIES 1\r\nMANUAL kit_factory perc Deep Kick.zantvoice\r\nSTORED kit_user fx_noise Ünï ☂.zantvoice\r\n",
               ScratchHome::readBytes (categoryCatalogFile()));
    EXPECT_EQ (catalog.write(), readCategoryCatalog().write());

    // Only the version number differs from a valid file, yet every row is expected to be
    // discarded.
    ScratchHome::writeBytes (categoryCatalogFile(), "ZANTORIK-KIT-CATEGORIES 2\r\nMANUAL kit_factory perc A.zantvoice\r\n");
    EXPECT_TRUE (readCategoryCatalog().rows.empty());
}

TEST (LibraryFiles, ScanListsMatchingVisibleFilesOfOneFolder)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    const auto folder = factoryVoiceDirectory();
    // Of these six, only the three visible voice files directly in the folder are expected as
    // entries. The hidden one, the text file and the one in a subfolder are skipped, as is the
    // directory named like a voice below.
    for (const char* name : { "Deep Kick.zantvoice", "Jazzy Base.zantvoice", "Pad.zantvoice", ".Hidden Kick.zantvoice",
                              "Notes.txt", "Sub/Snare.zantvoice" })
        ScratchHome::writeBytes (folder.getChildFile (name), "x");
    folder.getChildFile ("Folder.zantvoice").createDirectory();

    CategoryCatalog catalog;
    // The catalog key differs from Pad's file name only in case, yet it is expected to match, so
    // the lookup ignores case.
    catalog.set (Kind::Stored, { VoiceLibrary::KitFactory, "pad.ZANTVOICE" }, Category::BassTonal);
    auto entries = scanLibrary (VoiceLibrary::KitFactory, catalog);
    // After sorting, the entries are expected in the order Deep Kick, Jazzy Base, Pad, which is
    // why index 2 carries the stored category.
    std::stable_sort (entries.begin(), entries.end(), entryOrder);
    ASSERT_EQ (3u, entries.size());
    EXPECT_EQ ("Deep Kick", entries[0].name);
    EXPECT_EQ ("Deep Kick.zantvoice", entries[0].fileName);
    EXPECT_EQ (Category::Kick, entries[0].resolved.category);
    EXPECT_EQ (CategoryOrigin::Named, entries[0].resolved.origin);
    EXPECT_EQ (CategoryOrigin::Curated, entries[1].resolved.origin);
    EXPECT_EQ (Category::BassTonal, entries[2].resolved.category);
    EXPECT_EQ (CategoryOrigin::Stored, entries[2].resolved.origin);

    // The sibling's user library keeps only files with its own extension. Its entry is expected to
    // stay uncategorized even though the name contains Kick.
    ScratchHome::writeBytes (zt16UserDirectory().getChildFile ("Kick.zt16"), "x");
    ScratchHome::writeBytes (zt16UserDirectory().getChildFile ("Kick.zantvoice"), "x");
    const auto sibling = scanLibrary (VoiceLibrary::Zt16User, catalog);
    ASSERT_EQ (1u, sibling.size());
    EXPECT_EQ ("Kick.zt16", sibling[0].fileName);
    EXPECT_EQ (Category::Uncategorized, sibling[0].resolved.category);
    EXPECT_TRUE (scanLibrary (VoiceLibrary::Zt16Factory, catalog).empty());
    // An empty factory folder and a value outside the enum both give no entries.
    EXPECT_TRUE (scanLibrary (static_cast<VoiceLibrary> (7), catalog).empty());
}

TEST (LibraryFiles, KnownCategoryNeedsAFactoryVoiceFileOfTheLabel)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    const auto folder = factoryVoiceDirectory();
    ScratchHome::writeBytes (folder.getChildFile ("Fat.zantvoice"), "x");
    ScratchHome::writeBytes (folder.getChildFile ("Deep Kick.zantvoice"), "x");
    ScratchHome::writeBytes (folder.getChildFile ("Sub/Hat.zantvoice"), "x");
    CategoryCatalog catalog;
    // Slot 0, labelled Fat, is expected to take Tom from this manual row.
    catalog.set (Kind::Manual, { VoiceLibrary::KitFactory, "Fat.zantvoice" }, Category::Tom);
    ASSERT_TRUE (writeCategoryCatalog (catalog));

    KitState state;
    // Each load sets a slot's label and marks it clean with a source, as if the voice had just
    // been read from that library.
    const auto load = [&] (int slot, const char* label, PresetSource source) {
        state.setPresetLabel (slot, label);
        state.markPresetClean (slot, source);
    };
    load (0, "Fat", PresetSource::KitFactory);
    // KitUser shares the factory folder, so Deep Kick is found there and is expected to resolve to
    // Kick from its name.
    load (1, "Deep Kick", PresetSource::KitUser);
    load (2, "Deep Kick", PresetSource::Zt16User);
    load (3, "Missing Kick", PresetSource::KitFactory);
    load (4, "Sub/Hat", PresetSource::KitFactory);
    load (5, "../ZANTORIK-KIT/Presets/Fat", PresetSource::KitFactory);
    EXPECT_EQ (Category::Tom, knownCategoryOf (state, 0));
    EXPECT_EQ (Category::Kick, knownCategoryOf (state, 1));
    // Each of these is expected to be unknown: a sibling source, a label with no file, labels
    // reaching into a subfolder or out through .., the never-loaded slot 6, and slot numbers
    // outside the kit.
    for (const int slot : { 2, 3, 4, 5, 6, 8, -1 })
        EXPECT_EQ (std::nullopt, knownCategoryOf (state, slot)) << slot;
}

} // namespace
