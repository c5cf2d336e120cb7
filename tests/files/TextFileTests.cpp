/*
 * Tests the text file layer under a scratch home. replaceFileWithText writes UTF-8 with CRLF line
 * ends and replaces its target without leaving other files behind. A write that fails part way
 * leaves the previous file as it was, and unwritable targets are refused. loadTextFile turns UTF-8
 * and UTF-16 files with byte-order marks into UTF-8 text. Files over kMaxDocumentBytes, and paths
 * that are not files, are refused without touching the output string.
 */
#include "PresetDocumentText.h"
#include "ScratchHome.h"
#include "TextFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace
{

using namespace kit;
using namespace kit::files;
using kit::testing::ScratchHome;

TEST (TextFiles, WritesUtf8WithCrLfAndReplacesTheTargetWithoutLeftovers)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    const auto target = scratch.home().getChildFile ("Kick ✓.zantvoice");

    ASSERT_TRUE (replaceFileWithText (target, "first\nsecond\r\nthird"));
    // A bare LF becomes CRLF, an existing CRLF stays a single CRLF, and a last line without a line
    // end gets none.
    EXPECT_EQ ("first\r\nsecond\r\nthird", ScratchHome::readBytes (target));
    ASSERT_TRUE (replaceFileWithText (target, "Ü\n"));
    EXPECT_EQ ("Ü\r\n", ScratchHome::readBytes (target));
    // After two replacements only the target is expected in the folder, so no temporary file is
    // left behind.
    EXPECT_EQ (std::vector<std::string> { "Kick ✓.zantvoice" }, ScratchHome::listing (scratch.home()));
}

TEST (TextFiles, AFailingWriteLeavesThePreviousFileIntact)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    const auto target = scratch.home().getChildFile ("Kit.zantkit");
    ASSERT_TRUE (replaceFileWithText (target, "previous\n"));

    // The system refuses to let this process grow any file past 64 bytes,
    // so writing the longer text fails part way through.
    rlimit saved {};
    ASSERT_EQ (0, getrlimit (RLIMIT_FSIZE, &saved));
    // Growing a file past the size limit sends SIGXFSZ, which would end the process; with the
    // signal ignored, the write fails with an error instead.
    const auto previousHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised back to the saved value afterwards.
    small.rlim_cur = 64;
    ASSERT_EQ (0, setrlimit (RLIMIT_FSIZE, &small));
    const bool written = replaceFileWithText (target, std::string (100000, 'x'));
    // The limit and the handler are restored before any check, so a failed assertion below cannot
    // leave them in place for later tests.
    setrlimit (RLIMIT_FSIZE, &saved);
    std::signal (SIGXFSZ, previousHandler);

    EXPECT_FALSE (written);
    // The previous text with its CRLF is still there, and no partial or temporary file remains.
    EXPECT_EQ ("previous\r\n", ScratchHome::readBytes (target));
    EXPECT_EQ (std::vector<std::string> { "Kit.zantkit" }, ScratchHome::listing (scratch.home()));
}

TEST (TextFiles, TargetsThatCannotBeWrittenAreRefusedUntouched)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    const auto folderTarget = scratch.home().getChildFile ("Folder.zantkit");
    // The target is a folder holding a file; replacing it must fail and leave that file's content
    // alone.
    ScratchHome::writeBytes (folderTarget.getChildFile ("inside.txt"), "kept");

    EXPECT_FALSE (replaceFileWithText (folderTarget, "text\n"));
    EXPECT_EQ ("kept", ScratchHome::readBytes (folderTarget.getChildFile ("inside.txt")));
    // A missing parent folder is expected to be refused, not created.
    EXPECT_FALSE (replaceFileWithText (scratch.home().getChildFile ("Missing/Kit.zantkit"), "text\n"));
    EXPECT_FALSE (replaceFileWithText (juce::File(), "text\n"));
    EXPECT_EQ (std::vector<std::string> { "Folder.zantkit" }, ScratchHome::listing (scratch.home()));
}

TEST (TextFiles, LoadsUtf8AndDecodesUtf16WithByteOrderMarks)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    struct Case
    {
        const char* label;
        std::string bytes;
        std::string text;
    };
    // Every case writes the same file name. The byte-order mark is expected to be dropped and
    // UTF-16 turned into UTF-8, while bytes that are not UTF-8 pass through unchanged.
    const std::vector<Case> cases = {
        { "plain UTF-8", "NAME K\xC3\xBC\r\n", "NAME K\xC3\xBC\r\n" },
        { "UTF-8 with byte-order mark", "\xEF\xBB\xBFNAME A\n", "NAME A\n" },
        { "UTF-16 little endian", std::string ("\xFF\xFEN\0\xFC\0\n\0", 8), "N\xC3\xBC\n" },
        { "UTF-16 big endian", std::string ("\xFE\xFF\0N\0\xFC\0\n", 8), "N\xC3\xBC\n" },
        { "bytes that are not UTF-8 stay as they are", "NAME \xFF\xC0\xAF\n", "NAME \xFF\xC0\xAF\n" },
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE (item.label);
        const auto file = scratch.home().getChildFile ("text.zantvoice");
        ScratchHome::writeBytes (file, item.bytes);
        std::string text;
        ASSERT_TRUE (loadTextFile (file, text));
        EXPECT_EQ (item.text, text);
    }
}

TEST (TextFiles, MissingFoldersAndOversizedFilesAreNotLoaded)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    const auto largest = scratch.home().getChildFile ("largest.zantkit");
    const auto oversized = scratch.home().getChildFile ("oversized.zantkit");
    ScratchHome::writeBytes (largest, "x");
    ScratchHome::writeBytes (oversized, "x");
    // resize_file pads with zero bytes, giving one file exactly at the limit and one a single byte
    // over it.
    std::filesystem::resize_file (largest.getFullPathName().toStdString(), kMaxDocumentBytes);
    std::filesystem::resize_file (oversized.getFullPathName().toStdString(), kMaxDocumentBytes + 1);

    std::string text = "untouched";
    EXPECT_FALSE (loadTextFile (oversized, text));
    EXPECT_FALSE (loadTextFile (scratch.home().getChildFile ("missing.zantkit"), text));
    // The home folder itself is not a file and is refused.
    EXPECT_FALSE (loadTextFile (scratch.home(), text));
    // None of the three failures writes into text.
    EXPECT_EQ ("untouched", text);
    ASSERT_TRUE (loadTextFile (largest, text));
    // A file exactly at the limit is loaded in full.
    EXPECT_EQ (kMaxDocumentBytes, text.size());
}

} // namespace
