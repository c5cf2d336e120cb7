/*
 * Builds every folder the library uses from the user's home or documents folder. Whether to use
 * macOS locations or XDG-style ones is chosen at compile time. applicationSupportFolder,
 * pluginBundleInstalled and pluginFolders have one definition per branch, and the public functions
 * compose them. Elsewhere than macOS, the documents folder comes from the XDG_DOCUMENTS_DIR
 * variable, then the user-dirs.dirs file, then ~/Documents. Each call recomputes its path; nothing
 * is cached.
 */
#include "DocumentFolders.h"

#include "PresetDocumentText.h"
#include "UserDirsConfig.h"

#include <cstdlib>
#include <vector>

namespace kit::library
{
namespace
{

const char* const kProductFolder = "ZANTORIK-KIT";
const char* const kSiblingName = "ZANTORIK-16";

juce::File homeFolder()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
}

#if JUCE_MAC || defined(__APPLE__)

juce::File userLibraryFolder()
{
    return homeFolder().getChildFile ("Library");
}

// The product's folders in the user's Library folder.
juce::File applicationSupportFolder()
{
    return userLibraryFolder().getChildFile ("Application Support");
}

bool pluginBundleInstalled (const juce::File& pluginsFolder)
{
    // A bundle counts only when its executable exists inside Contents/MacOS, so an empty or
    // partial bundle folder is not taken as installed.
    const auto bundles = { "Components/ZANTORIK-16.component", "VST3/ZANTORIK-16.vst3" };
    for (const auto* bundle : bundles)
        if (pluginsFolder.getChildFile (bundle).getChildFile ("Contents/MacOS").getChildFile (kSiblingName).existsAsFile())
            return true;
    return false;
}

std::vector<juce::File> pluginFolders()
{
    // The per-user folder comes before the system-wide one.
    return { userLibraryFolder().getChildFile ("Audio/Plug-Ins"), juce::File ("/Library/Audio/Plug-Ins") };
}

#else

// An absolute path from the environment, or nothing.
juce::File folderFromEnvironment (const char* name)
{
    const char* value = std::getenv (name);
    // An empty value fails the test too, since its first byte is the terminator. The default
    // juce::File returned is what callers compare against to mean unset.
    if (value == nullptr || value[0] != '/')
        return {};
    return juce::File (juce::String::fromUTF8 (value));
}

juce::File xdgConfigFolder()
{
    const auto fromEnvironment = folderFromEnvironment ("XDG_CONFIG_HOME");
    return fromEnvironment != juce::File() ? fromEnvironment : homeFolder().getChildFile (".config");
}

// What macOS keeps under Application Support lives in the XDG data folder.
juce::File applicationSupportFolder()
{
    return xdgDataFolder();
}

// A Linux VST3 bundle holds its library in "Contents/<architecture>-linux".
bool pluginBundleInstalled (const juce::File& pluginsFolder)
{
    const auto contents = pluginsFolder.getChildFile ("ZANTORIK-16.vst3/Contents");
    // The search is not recursive. Any architecture folder matching "*-linux", such as
    // "x86_64-linux" or "aarch64-linux", holding "ZANTORIK-16.so" is enough.
    for (const auto& architecture : contents.findChildFiles (juce::File::findDirectories, false, "*-linux"))
        if (architecture.getChildFile (juce::String (kSiblingName) + ".so").existsAsFile())
            return true;
    return false;
}

std::vector<juce::File> pluginFolders()
{
    return { homeFolder().getChildFile (".vst3"), juce::File ("/usr/lib/vst3"), juce::File ("/usr/local/lib/vst3") };
}

#endif

} // namespace

#if ! (JUCE_MAC || defined(__APPLE__))
juce::File xdgDataFolder()
{
    const auto fromEnvironment = folderFromEnvironment ("XDG_DATA_HOME");
    return fromEnvironment != juce::File() ? fromEnvironment : homeFolder().getChildFile (".local/share");
}
#endif

juce::File userDocumentsFolder()
{
#if JUCE_MAC || defined(__APPLE__)
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
#else
    // The environment variable takes precedence over the user-dirs file.
    const auto fromEnvironment = folderFromEnvironment ("XDG_DOCUMENTS_DIR");
    if (fromEnvironment != juce::File())
        return fromEnvironment;
    const auto config = xdgConfigFolder().getChildFile ("user-dirs.dirs");
    // The size cap is checked before the file is loaded.
    if (config.existsAsFile() && config.getSize() <= static_cast<juce::int64> (kMaxDocumentBytes))
        if (const auto path = userDirFromConfig (config.loadFileAsString().toStdString(), "XDG_DOCUMENTS_DIR",
                                                 homeFolder().getFullPathName().toStdString()))
            return juce::File (juce::String::fromUTF8 (path->c_str()));
    return homeFolder().getChildFile ("Documents");
#endif
}

juce::File productDocumentsFolder()
{
    return userDocumentsFolder().getChildFile (kProductFolder);
}

juce::File factoryVoiceDirectory()
{
    return productDocumentsFolder().getChildFile ("Presets");
}

juce::File defaultKitDirectory()
{
    return productDocumentsFolder().getChildFile ("Kits");
}

juce::File grooveDirectory()
{
    return productDocumentsFolder().getChildFile ("Grooves");
}

juce::File categoryCatalogFile()
{
    return productDocumentsFolder().getChildFile ("Preset Categories.txt");
}

juce::File zt16PresetsDirectory()
{
    return applicationSupportFolder().getChildFile ("Orvikstrand DSP").getChildFile (kSiblingName).getChildFile ("Presets");
}

juce::File zt16LibraryDirectory()
{
    return zt16PresetsDirectory().getChildFile ("Factory");
}

juce::File zt16UserDirectory()
{
    return zt16PresetsDirectory().getChildFile ("User");
}

juce::File directoryFor (VoiceLibrary library)
{
    switch (library)
    {
        case VoiceLibrary::KitFactory:
        // Both kit libraries share one folder, so presetSourceForFile never returns KitUser.
        case VoiceLibrary::KitUser: return factoryVoiceDirectory();
        case VoiceLibrary::Zt16Factory: return zt16LibraryDirectory();
        case VoiceLibrary::Zt16User: return zt16UserDirectory();
        case VoiceLibrary::Zt16Legacy: return zt16PresetsDirectory();
    }
    // This is reached only for a value outside the listed enumerators.
    return {};
}

juce::String wildcardFor (VoiceLibrary library)
{
    switch (library)
    {
        case VoiceLibrary::KitFactory:
        case VoiceLibrary::KitUser: return kVoiceFileWildcard;
        case VoiceLibrary::Zt16Factory:
        case VoiceLibrary::Zt16User:
        case VoiceLibrary::Zt16Legacy: return "*.zt16";
    }
    return {};
}

PresetSource presetSourceForFile (const juce::File& file)
{
    // isAChildOf matches at any depth. Files in other subfolders of the sibling's preset folder
    // fail all four tests and give None.
    if (file.isAChildOf (factoryVoiceDirectory()))
        return PresetSource::KitFactory;
    if (file.isAChildOf (zt16LibraryDirectory()))
        return PresetSource::Zt16Factory;
    if (file.isAChildOf (zt16UserDirectory()))
        return PresetSource::Zt16User;
    if (file.getParentDirectory() == zt16PresetsDirectory())
        return PresetSource::Zt16Legacy;
    return PresetSource::None;
}

bool zt16PluginInstalled()
{
    // The folders are tried in pluginFolders order, and the first installed bundle ends the
    // search.
    for (const auto& folder : pluginFolders())
        if (pluginBundleInstalled (folder))
            return true;
    return false;
}

} // namespace kit::library
