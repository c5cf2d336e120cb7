/*
 * Tests that moving a preset into the XDG Trash under a scratch home leaves the item in
 * Trash/files and writes a matching record that names the original path and the local deletion
 * time. Each test builds a ScratchHome and derives from it the library, a folder outside the
 * library and the Trash through Folders. It then arranges files, calls movePresetToTrash or
 * moveToTrash, and checks the result with expectRecord and snapshot. Refusal tests compare a
 * snapshot of the whole home taken before and after the call, which shows that nothing moved,
 * appeared or changed. Other cases cover folders created on demand, numbered variants for names
 * already taken, and a library reached through a linked folder.
 */
#include "ScratchHome.h"
#include "TrashFolder.h"
#include "TrashInfoReader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

// On macOS the system's own Trash receives the files, and it lies outside any
// scratch folder, so these tests run only where the Trash is the XDG one.
#if ! (JUCE_MAC || defined(__APPLE__))

namespace
{

using namespace kit::files;
using kit::testing::ScratchHome;
using kit::testing::readTrashInfo;
namespace fs = std::filesystem;

// Converts from UTF-8 explicitly so the non-ASCII names used below reach juce as the same
// characters.
juce::File fileNamed (const juce::File& folder, const std::string& name)
{
    return folder.getChildFile (juce::String::fromUTF8 (name.c_str()));
}

// One test's library and the Trash in its scratch home's data folder.
struct Folders
{
    // All three folders lie below the scratch home; the tests look for trashed items only at this
    // Trash path.
    explicit Folders (const ScratchHome& scratch)
        : library (scratch.documents().getChildFile ("ZANTORIK-KIT/Presets")),
          elsewhere (scratch.home().getChildFile ("Elsewhere")),
          trash (scratch.home().getChildFile (".local/share/Trash"))
    {
    }

    // A trashed item keeps its name under files/.
    juce::File trashed (const std::string& name) const { return fileNamed (trash.getChildFile ("files"), name); }
    // The record's name is the item's name plus ".trashinfo", so "Kick.2.zantvoice" has its record
    // at info/Kick.2.zantvoice.trashinfo.
    juce::File info (const std::string& name) const { return fileNamed (trash.getChildFile ("info"), name + ".trashinfo"); }

    juce::File library, elsewhere, trash;
};

// Checks that the record of a trashed item names its original path and a
// deletion between the two times.
void expectRecord (const juce::File& infoFile, const juce::File& original, std::time_t before, std::time_t after)
{
    const auto info = readTrashInfo (infoFile);
    ASSERT_TRUE (info.has_value()) << "no [Trash Info] header in " << infoFile.getFullPathName();
    // The record must give back the full path of the original, not of the trashed copy, once the
    // reader has decoded it.
    EXPECT_EQ (std::optional<std::string> (original.getFullPathName().toStdString()), info->path);
    ASSERT_TRUE (info->deletedAt.has_value());
    // Times are whole seconds taken around the call, so one second of slack is allowed on each
    // side; with before 100 and after 100, anything from 99 to 101 passes.
    EXPECT_GE (*info->deletedAt, before - 1);
    EXPECT_LE (*info->deletedAt, after + 1);
}

// Everything below a folder: each path with a folder mark, a link's target
// or a file's bytes. Links are not followed.
std::map<std::string, std::string> snapshot (const juce::File& folder)
{
    // Keys are full paths, so two equal maps hold the same entries with the same kinds, targets
    // and contents.
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator (folder.getFullPathName().toStdString()))
    {
        // symlink_status describes the link itself, so a link is recorded by its target path and
        // what it points to is never read.
        const auto status = entry.symlink_status();
        if (fs::is_symlink (status))
            entries[entry.path()] = "link " + fs::read_symlink (entry.path()).string();
        else if (fs::is_directory (status))
            entries[entry.path()] = "folder";
        else
            entries[entry.path()] = "file " + ScratchHome::readBytes (juce::File (entry.path().string()));
    }
    return entries;
}

// A zone five hours east of UTC while the object lives, so a date written
// in UTC rather than local time would be five hours off.
class EasternTimeZone
{
public:
    // The previous TZ is saved as it was, and its absence is kept as an empty optional so the
    // destructor can unset it instead of setting it to a blank value.
    EasternTimeZone()
    {
        if (const char* zone = std::getenv ("TZ"))
            saved = zone;
        // In POSIX TZ notation a negative offset lies east of UTC, so "ZKT-5" is UTC+5.
        setenv ("TZ", "ZKT-5", 1);
        // tzset makes the C library's local-time conversions see the new TZ at once.
        tzset();
    }

    ~EasternTimeZone()
    {
        if (saved)
            setenv ("TZ", saved->c_str(), 1);
        else
            unsetenv ("TZ");
        // Reapplies the restored zone so later tests convert times as before.
        tzset();
    }

private:
    std::optional<std::string> saved;
};

TEST (Trash, MovedPresetLandsInTheTrashWithARecordOfItsPathAndLocalTime)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    const Folders folders (scratch);
    // The zone stays in force for every name; a record written in UTC would land five hours
    // outside the one-second window of expectRecord.
    const EasternTimeZone zone;
    // The names carry spaces, percent signs, URI punctuation, non-ASCII letters, a tab and a
    // newline. Each must come back from the record exactly, and a name that already holds percent
    // sequences must not be decoded twice.
    const std::vector<std::string> names = {
        "Deep Kick.zantvoice", "100% Snare.zantvoice", "Ünï ☂ Hat.zantvoice", "%41%2F.zantvoice",
        "a#b?c&d=e+f;g,h$i@j:k.zantvoice", "it's (really) ~fine*!.zantvoice", "Tab\tand\nnewline.zantvoice",
    };
    for (const auto& name : names)
    {
        // Adds the name to any failure message raised in this iteration.
        SCOPED_TRACE (name);
        const auto file = fileNamed (folders.library, name);
        ScratchHome::writeBytes (file, "voice " + name);
        const auto before = std::time (nullptr);
        ASSERT_TRUE (movePresetToTrash (file, folders.library));
        const auto after = std::time (nullptr);

        EXPECT_FALSE (file.exists());
        EXPECT_EQ ("voice " + name, ScratchHome::readBytes (folders.trashed (name)));
        expectRecord (folders.info (name), file, before, after);
    }
}

TEST (Trash, MissingTrashFoldersAreCreated)
{
    struct Case
    {
        const char* what;
        // Folders below the home created before the move; createDirectory also makes any missing
        // parents.
        std::vector<std::string> existing;
    };
    const std::vector<Case> cases = {
        { "no data folder", {} },
        { "data folder only", { ".local/share" } },
        { "Trash without subfolders", { ".local/share/Trash" } },
        { "Trash without info", { ".local/share/Trash/files" } },
        { "Trash without files", { ".local/share/Trash/info" } },
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE (test.what);
        ScratchHome scratch;
        KIT_REQUIRE_SCRATCH_HOME (scratch);
        const Folders folders (scratch);
        for (const auto& folder : test.existing)
            ASSERT_TRUE (scratch.home().getChildFile (folder).createDirectory().wasOk());
        // Read before the move, because the permission check applies only when the move itself had
        // to create the Trash.
        const bool trashExisted = folders.trash.isDirectory();
        const auto file = folders.library.getChildFile ("Kick.zantvoice");
        ScratchHome::writeBytes (file, "kick");

        const auto before = std::time (nullptr);
        ASSERT_TRUE (movePresetToTrash (file, folders.library));
        const auto after = std::time (nullptr);
        EXPECT_EQ ("kick", ScratchHome::readBytes (folders.trashed ("Kick.zantvoice")));
        expectRecord (folders.info ("Kick.zantvoice"), file, before, after);
        if (! trashExisted)
        {
            struct stat status;
            ASSERT_EQ (0, stat (folders.trash.getFullPathName().toRawUTF8(), &status));
            // Masking with 07777 keeps the permission, setuid, setgid and sticky bits, so only an
            // owner-only 0700 Trash passes.
            EXPECT_EQ (0700u, status.st_mode & 07777u);
        }
    }
}

TEST (Trash, NamesAlreadyTakenInTheTrashGetTheirOwnVariant)
{
    struct Case
    {
        std::string name;
        std::vector<std::string> leftovers; // below the Trash, left by some other program
        // The leftovers show that a name counts as taken when either files/ or info/ holds it; for
        // Tom, the record Tom.zantvoice.trashinfo and the file Tom.2.zantvoice push the first
        // deletion to Tom.3.zantvoice.
        std::vector<std::string> landsAs;   // one per deletion of a file of that name
    };
    // The number goes before the last extension, is appended when there is none, and follows the
    // whole name for ".hidden", whose leading dot does not start an extension.
    const std::vector<Case> cases = {
        { "Kick.zantvoice", {}, { "Kick.zantvoice", "Kick.2.zantvoice", "Kick.3.zantvoice" } },
        { "Notes", {}, { "Notes", "Notes.2" } },
        { ".hidden", {}, { ".hidden", ".hidden.2" } },
        { "Snare.zantvoice", { "files/Snare.zantvoice" }, { "Snare.2.zantvoice" } },
        { "Clap.zantvoice", { "info/Clap.zantvoice.trashinfo" }, { "Clap.2.zantvoice" } },
        { "Tom.zantvoice", { "info/Tom.zantvoice.trashinfo", "files/Tom.2.zantvoice" }, { "Tom.3.zantvoice" } },
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE (test.name);
        ScratchHome scratch;
        KIT_REQUIRE_SCRATCH_HOME (scratch);
        const Folders folders (scratch);
        for (const auto& leftover : test.leftovers)
            ScratchHome::writeBytes (folders.trash.getChildFile (leftover), "left over");
        const auto file = fileNamed (folders.library, test.name);
        for (std::size_t round = 0; round < test.landsAs.size(); ++round)
        {
            // Each round writes different bytes to the same path, so the contents of every variant
            // show which deletion put it there.
            const auto bytes = "round " + std::to_string (round);
            ScratchHome::writeBytes (file, bytes);
            const auto before = std::time (nullptr);
            ASSERT_TRUE (movePresetToTrash (file, folders.library));
            const auto after = std::time (nullptr);
            EXPECT_EQ (bytes, ScratchHome::readBytes (folders.trashed (test.landsAs[round])));
            expectRecord (folders.info (test.landsAs[round]), file, before, after);
        }
        // Read again after all rounds to show that no later deletion overwrote an earlier variant.
        for (std::size_t round = 0; round < test.landsAs.size(); ++round)
            EXPECT_EQ ("round " + std::to_string (round), ScratchHome::readBytes (folders.trashed (test.landsAs[round])));
        // Files left by other programs must keep their contents.
        for (const auto& leftover : test.leftovers)
            EXPECT_EQ ("left over", ScratchHome::readBytes (folders.trash.getChildFile (leftover)));
    }
}

TEST (Trash, AnythingButARegularFileInsideTheLibraryIsRefusedAndStaysInPlace)
{
    struct Arranged
    {
        juce::File file;
        juce::File library;
    };
    struct Case
    {
        const char* what;
        std::function<Arranged (const Folders&)> arrange;
    };
    // Creates the link's parent first, then a symbolic link at the given place that points to the
    // target.
    const auto link = [] (const juce::File& at, const juce::File& target) {
        at.getParentDirectory().createDirectory();
        fs::create_symlink (target.getFullPathName().toStdString(), at.getFullPathName().toStdString());
    };
    const std::vector<Case> cases = {
        { "a file outside the library",
          [] (const Folders& f) {
              ScratchHome::writeBytes (f.elsewhere.getChildFile ("Kick.zantvoice"), "outside");
              return Arranged { f.elsewhere.getChildFile ("Kick.zantvoice"), f.library };
          } },
        { "a file in a folder whose name starts like the library's",
          [] (const Folders& f) {
              // The path of Presets2 begins with the library's path as text, so only a comparison
              // by whole path components sets it apart.
              const auto file = f.library.getSiblingFile ("Presets2").getChildFile ("Kick.zantvoice");
              ScratchHome::writeBytes (file, "beside");
              return Arranged { file, f.library };
          } },
        { "the library folder itself",
          [] (const Folders& f) { return Arranged { f.library, f.library }; } },
        { "a folder inside the library",
          [] (const Folders& f) {
              ScratchHome::writeBytes (f.library.getChildFile ("Folder.zantvoice/Kick.zantvoice"), "inner");
              return Arranged { f.library.getChildFile ("Folder.zantvoice"), f.library };
          } },
        { "a link to a file outside",
          [link] (const Folders& f) {
              ScratchHome::writeBytes (f.elsewhere.getChildFile ("Secret.zantvoice"), "secret");
              link (f.library.getChildFile ("Link.zantvoice"), f.elsewhere.getChildFile ("Secret.zantvoice"));
              return Arranged { f.library.getChildFile ("Link.zantvoice"), f.library };
          } },
        { "a link to a file inside",
          [link] (const Folders& f) {
              ScratchHome::writeBytes (f.library.getChildFile ("Kick.zantvoice"), "kick");
              // The target lies inside the library, yet the item passed in is a link and not a
              // regular file.
              link (f.library.getChildFile ("Link.zantvoice"), f.library.getChildFile ("Kick.zantvoice"));
              return Arranged { f.library.getChildFile ("Link.zantvoice"), f.library };
          } },
        { "a file reached through a linked folder that leads outside",
          [link] (const Folders& f) {
              ScratchHome::writeBytes (f.elsewhere.getChildFile ("Secret.zantvoice"), "secret");
              link (f.library.getChildFile ("Linked"), f.elsewhere);
              return Arranged { f.library.getChildFile ("Linked/Secret.zantvoice"), f.library };
          } },
        { "a name climbing out with ..",
          [] (const Folders& f) {
              ScratchHome::writeBytes (f.library.getChildFile ("Kick.zantvoice"), "kick");
              ScratchHome::writeBytes (f.library.getSiblingFile ("Up.zantvoice"), "up");
              // Up.zantvoice sits beside the library, so this path leads out of it through its ..
              // component.
              return Arranged { juce::File (f.library.getFullPathName() + "/../Up.zantvoice"), f.library };
          } },
        { "a missing file",
          [] (const Folders& f) { return Arranged { f.library.getChildFile ("Missing.zantvoice"), f.library }; } },
        { "no library folder",
          [] (const Folders& f) {
              ScratchHome::writeBytes (f.library.getChildFile ("Kick.zantvoice"), "kick");
              // An empty juce::File stands for no library at all.
              return Arranged { f.library.getChildFile ("Kick.zantvoice"), juce::File() };
          } },
        { "a library folder that does not exist",
          [] (const Folders& f) {
              ScratchHome::writeBytes (f.library.getChildFile ("Kick.zantvoice"), "kick");
              return Arranged { f.library.getChildFile ("Kick.zantvoice"), f.library.getChildFile ("Missing") };
          } },
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE (test.what);
        ScratchHome scratch;
        KIT_REQUIRE_SCRATCH_HOME (scratch);
        const Folders folders (scratch);
        // The library exists in every case, so each one is refused for its
        // own reason and not because the library is missing.
        ASSERT_TRUE (folders.library.createDirectory().wasOk());
        const auto arranged = test.arrange (folders);
        // Taken after arranging, so only changes made by the refused call show up, including a
        // Trash folder or record left behind.
        const auto before = snapshot (scratch.home());

        EXPECT_FALSE (movePresetToTrash (arranged.file, arranged.library));
        EXPECT_EQ (before, snapshot (scratch.home()));
    }
}

TEST (Trash, ALibraryReachedThroughALinkedFolderKeepsItsPresetsDeletable)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    const Folders folders (scratch);
    // The real library lies outside the path the tests use; the library path becomes a link to it
    // below.
    const auto realLibrary = scratch.home().getChildFile ("Synced/Presets");
    ScratchHome::writeBytes (realLibrary.getChildFile ("Kick.zantvoice"), "kick");
    ASSERT_TRUE (folders.library.getParentDirectory().createDirectory().wasOk());
    // create_symlink takes the target first and the new link second.
    fs::create_symlink (realLibrary.getFullPathName().toStdString(), folders.library.getFullPathName().toStdString());

    const auto file = folders.library.getChildFile ("Kick.zantvoice");
    const auto before = std::time (nullptr);
    // The record is checked against the path through the link, which is the path the caller gave.
    ASSERT_TRUE (movePresetToTrash (file, folders.library));
    const auto after = std::time (nullptr);
    // The real file behind the link must be gone, not just the link's view of it.
    EXPECT_FALSE (realLibrary.getChildFile ("Kick.zantvoice").exists());
    EXPECT_EQ ("kick", ScratchHome::readBytes (folders.trashed ("Kick.zantvoice")));
    expectRecord (folders.info ("Kick.zantvoice"), file, before, after);
}

TEST (Trash, AMoveTheFileSystemRefusesLeavesNoRecordBehind)
{
    // Renaming a folder into one of its own subfolders fails for every user,
    // the superuser included, which makes it a dependable failed rename.
    const std::vector<std::string> folders = { ".local", ".local/share", ".local/share/Trash", ".local/share/Trash/files" };
    for (const auto& folder : folders)
    {
        SCOPED_TRACE (folder);
        ScratchHome scratch;
        KIT_REQUIRE_SCRATCH_HOME (scratch);
        const Folders trashFolders (scratch);
        // A trashed item and its record already exist, so the snapshot shows that a failed rename
        // removes no earlier record and leaves no new one.
        ScratchHome::writeBytes (trashFolders.trashed ("Old.zantvoice"), "old");
        ScratchHome::writeBytes (trashFolders.info ("Old.zantvoice"), "[Trash Info]\n");
        const auto before = snapshot (scratch.home());

        EXPECT_FALSE (moveToTrash (scratch.home().getChildFile (folder)));
        EXPECT_EQ (before, snapshot (scratch.home()));
    }
}

TEST (Trash, NothingToMoveIsNotASuccess)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    // Both a path that does not exist and an empty juce::File must be refused.
    EXPECT_FALSE (moveToTrash (scratch.home().getChildFile ("Missing.zantvoice")));
    EXPECT_FALSE (moveToTrash (juce::File()));
    // Neither refused call may create the Trash folder.
    EXPECT_FALSE (Folders (scratch).trash.exists());
}

} // namespace

#endif
