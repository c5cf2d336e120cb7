/*
 * Provides the scratch home the file tests run in. The constructor checks that HOME is the
 * runner's test home, saves the four variables it will change, makes a fresh folder under that
 * home and points HOME and the XDG folders into it. The destructor puts the saved values back and
 * deletes the folder. The static helpers write, read and list files for the tests without needing
 * an instance.
 */
#include "ScratchHome.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace kit::testing
{
namespace
{

// Every variable the constructor overwrites. Each one is saved first, with absent ones kept as
// nullopt, so the destructor can restore or unset it.
const char* const kVariables[] = { "HOME", "XDG_DOCUMENTS_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME" };

} // namespace

ScratchHome::ScratchHome()
{
    const char* home = std::getenv ("HOME");
    // When HOME is not the test home, the constructor returns with folder empty and nothing saved,
    // so ready() is false and the destructor does nothing.
    if (home == nullptr || ! juce::String (home).endsWith ("/test-home"))
        return;
    for (const char* name : kVariables)
    {
        const char* value = std::getenv (name);
        savedEnvironment.emplace_back (name, value == nullptr ? std::nullopt : std::optional<std::string> (value));
    }
    // ctest runs several of these programs at once: the folder is named
    // after the process and created only if it did not exist yet, so no two
    // tests ever share (or delete) one folder.
    static int serial = 0;
    std::error_code error;
    // Up to 100 names are tried, and create_directory fails on a path that already exists, so the
    // loop moves on to the next serial. If every attempt fails, folder stays empty.
    for (int attempt = 0; attempt < 100 && folder == juce::File(); ++attempt)
    {
        const auto candidate = std::filesystem::path (home) / ("files-test-" + std::to_string (getpid()) + "-" + std::to_string (++serial));
        if (std::filesystem::create_directory (candidate, error))
            folder = juce::File (juce::String (candidate.string()));
    }
    if (folder == juce::File())
        return;
    const auto path = folder.getFullPathName().toStdString();
    setenv ("HOME", path.c_str(), 1);
    // The XDG variables are set inside the new folder, so code that reads them resolves under the
    // scratch home.
    setenv ("XDG_DOCUMENTS_DIR", (path + "/Documents").c_str(), 1);
    setenv ("XDG_DATA_HOME", (path + "/.local/share").c_str(), 1);
    setenv ("XDG_CONFIG_HOME", (path + "/.config").c_str(), 1);
}

ScratchHome::~ScratchHome()
{
    // Variables are restored before the folder is deleted; after an early return both the list and
    // folder are empty, so nothing happens.
    for (const auto& [name, value] : savedEnvironment)
    {
        if (value)
            setenv (name.c_str(), value->c_str(), 1);
        else
            unsetenv (name.c_str());
    }
    if (folder != juce::File())
        folder.deleteRecursively();
}

void ScratchHome::writeBytes (const juce::File& file, const std::string& bytes)
{
    // Parent folders are created first, so a test can name a file deep inside folders that do not
    // exist yet.
    file.getParentDirectory().createDirectory();
    file.replaceWithData (bytes.data(), bytes.size());
}

std::string ScratchHome::readBytes (const juce::File& file)
{
    juce::MemoryBlock data;
    // The block starts empty, so a file that cannot be loaded reads as an empty string, with no
    // error reported.
    file.loadFileAsData (data);
    return std::string (static_cast<const char*> (data.getData()), data.getSize());
}

std::vector<std::string> ScratchHome::listing (const juce::File& folder)
{
    std::vector<std::string> names;
    for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
        names.push_back (child.getFileName().toStdString());
    // Sorted so tests can compare the listing against a fixed vector.
    std::sort (names.begin(), names.end());
    return names;
}

} // namespace kit::testing
