#include "TrashFolder.h"

#include "DocumentFolders.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace kit::files
{
namespace
{

// True when the inner path lies strictly below the outer one; both must be
// canonical, so a plain comparison of their components is enough.
bool liesBelow (const std::filesystem::path& inner, const std::filesystem::path& outer)
{
    const auto [outerAt, innerAt] = std::mismatch (outer.begin(), outer.end(), inner.begin(), inner.end());
    return outerAt == outer.end() && innerAt != inner.end();
}

#if ! (JUCE_MAC || defined(__APPLE__))

// Far more deletions of one name than any real Trash holds; the bound only
// keeps a Trash cluttered with leftovers from stalling a deletion.
constexpr int kMaxNameVariants = 10000;

std::string pathBytes (const juce::File& file)
{
    return file.getFullPathName().toStdString();
}

// Creates the folder when missing; true when it is a folder afterwards.
bool ensureFolder (const juce::File& folder)
{
    if (mkdir (pathBytes (folder).c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return folder.isDirectory();
}

bool pathExists (const std::string& path)
{
    struct stat status;
    return lstat (path.c_str(), &status) == 0;
}

// The absolute path as a URL path (RFC 2396): every byte other than the
// unreserved characters and '/' is written as %XX, so file managers read
// spaces, '%' and UTF-8 names back unchanged.
std::string encodedPath (const std::string& path)
{
    static constexpr std::string_view kept = "-_.!~*'()/";
    static constexpr const char* digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : path)
    {
        const auto byte = static_cast<unsigned char> (c);
        const bool alphanumeric = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9');
        if (alphanumeric || kept.find (c) != std::string_view::npos)
        {
            encoded += c;
        }
        else
        {
            encoded += '%';
            encoded += digits[byte >> 4];
            encoded += digits[byte & 0x0f];
        }
    }
    return encoded;
}

// The record for an item deleted now, its date in local time without a zone;
// nothing when the clock cannot be read, so no record goes out undated.
std::string trashInfoText (const juce::File& original)
{
    const std::time_t now = std::time (nullptr);
    std::tm local {};
    char date[32] = {};
    if (localtime_r (&now, &local) == nullptr || std::strftime (date, sizeof (date), "%Y-%m-%dT%H:%M:%S", &local) == 0)
        return {};
    return "[Trash Info]\nPath=" + encodedPath (pathBytes (original)) + "\nDeletionDate=" + date + "\n";
}

// "Kick.zantvoice", then "Kick.2.zantvoice", "Kick.3.zantvoice"...; a name
// without an extension (or a hidden one like ".kit") takes the number last.
std::string nameVariant (const std::string& name, int number)
{
    if (number == 1)
        return name;
    const auto dot = name.rfind ('.');
    const auto split = (dot == std::string::npos || dot == 0) ? name.size() : dot;
    return name.substr (0, split) + "." + std::to_string (number) + name.substr (split);
}

bool writeAll (int descriptor, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size())
    {
        const auto result = write (descriptor, text.data() + written, text.size() - written);
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return false;
        written += static_cast<std::size_t> (result);
    }
    return true;
}

enum class Reservation
{
    Reserved,
    Taken,
    Failed
};

// Claims a name in the Trash by creating its info record exclusively, so a
// second deletion (from this or any other program) can never take the same
// name; a name whose record is free but whose file is still there, left
// behind by some other program, counts as taken too.
Reservation reserveName (const std::string& infoPath, const std::string& filesPath, const std::string& record)
{
    const int descriptor = open (infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return errno == EEXIST ? Reservation::Taken : Reservation::Failed;
    const bool taken = pathExists (filesPath);
    const bool written = ! taken && writeAll (descriptor, record);
    if (close (descriptor) == 0 && written)
        return Reservation::Reserved;
    unlink (infoPath.c_str());
    return taken ? Reservation::Taken : Reservation::Failed;
}

#endif

} // namespace

#if JUCE_MAC || defined(__APPLE__)

bool moveToTrash (const juce::File& file)
{
    // The framework returns true for a file that is not there; a deletion of
    // nothing is not a success here.
    return file.exists() && file.moveToTrash();
}

#else

bool moveToTrash (const juce::File& file)
{
    if (file == juce::File() || ! pathExists (pathBytes (file)))
        return false;

    const auto dataFolder = library::xdgDataFolder();
    const auto trash = dataFolder.getChildFile ("Trash");
    const auto filesFolder = trash.getChildFile ("files");
    const auto infoFolder = trash.getChildFile ("info");
    if (! dataFolder.createDirectory().wasOk() || ! ensureFolder (trash) || ! ensureFolder (filesFolder)
        || ! ensureFolder (infoFolder))
        return false;

    const auto record = trashInfoText (file);
    if (record.empty())
        return false;
    const auto name = file.getFileName().toStdString();
    for (int number = 1; number <= kMaxNameVariants; ++number)
    {
        const auto variant = nameVariant (name, number);
        const auto infoPath = pathBytes (infoFolder) + "/" + variant + ".trashinfo";
        const auto filesPath = pathBytes (filesFolder) + "/" + variant;
        const auto reservation = reserveName (infoPath, filesPath, record);
        if (reservation == Reservation::Taken)
            continue;
        if (reservation == Reservation::Failed)
            return false;
        // A plain rename only: across file systems it fails, and copying the
        // file before deleting it would risk losing it half way.
        if (std::rename (pathBytes (file).c_str(), filesPath.c_str()) == 0)
            return true;
        unlink (infoPath.c_str());
        return false;
    }
    return false;
}

#endif

bool movePresetToTrash (const juce::File& file, const juce::File& libraryFolder)
{
    if (file == juce::File() || libraryFolder == juce::File())
        return false;
    const std::filesystem::path path (file.getFullPathName().toStdString());
    std::error_code error;
    if (! std::filesystem::is_regular_file (std::filesystem::symlink_status (path, error)))
        return false;
    const auto canonicalFile = std::filesystem::canonical (path, error);
    if (error)
        return false;
    const auto canonicalLibrary = std::filesystem::canonical (libraryFolder.getFullPathName().toStdString(), error);
    if (error || ! liesBelow (canonicalFile, canonicalLibrary))
        return false;
    return moveToTrash (file);
}

} // namespace kit::files
