/*
 * Checks where the library's folders resolve under a scratch home. It covers the documents folder,
 * the product's preset, kit and category-catalog paths, the sibling plugin's preset folders, and
 * how each voice library maps to a folder and a file pattern. It also checks which preset source a
 * file's location implies. Each test builds a ScratchHome first, so every path lands inside a
 * throwaway folder set as HOME, with the XDG variables pointing into it. Outside macOS, two more
 * tests change the environment and the user-dirs config file to check the fallback order and how
 * an installed sibling plugin binary is detected.
 */
#include "DocumentFolders.h"
#include "ScratchHome.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using namespace kit;
using namespace kit::library;
using kit::testing::ScratchHome;

TEST (DocumentFolders, ProductFoldersLieInTheDocumentsFolder)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    // The product folder is expected as a direct child of Documents, and each product path below
    // is checked as a child of it.
    const auto product = scratch.documents().getChildFile ("ZANTORIK-KIT");
    EXPECT_EQ (scratch.documents(), userDocumentsFolder());
    EXPECT_EQ (product.getChildFile ("Presets"), factoryVoiceDirectory());
    EXPECT_EQ (product.getChildFile ("Kits"), defaultKitDirectory());
    EXPECT_EQ (product.getChildFile ("Preset Categories.txt"), categoryCatalogFile());

    // The sibling's folders sit under XDG_DATA_HOME, which ScratchHome points at .local/share
    // inside the scratch folder, so this path is derived from that variable.
    const auto sibling = scratch.home().getChildFile (".local/share/Orvikstrand DSP/ZANTORIK-16/Presets");
    EXPECT_EQ (sibling, zt16PresetsDirectory());
    EXPECT_EQ (sibling.getChildFile ("Factory"), zt16LibraryDirectory());
    EXPECT_EQ (sibling.getChildFile ("User"), zt16UserDirectory());

    // Both of the kit's own libraries are expected to share the factory voice folder; only the
    // sibling's libraries get folders of their own.
    EXPECT_EQ (factoryVoiceDirectory(), directoryFor (VoiceLibrary::KitFactory));
    EXPECT_EQ (factoryVoiceDirectory(), directoryFor (VoiceLibrary::KitUser));
    EXPECT_EQ (zt16LibraryDirectory(), directoryFor (VoiceLibrary::Zt16Factory));
    EXPECT_EQ (zt16UserDirectory(), directoryFor (VoiceLibrary::Zt16User));
    EXPECT_EQ (zt16PresetsDirectory(), directoryFor (VoiceLibrary::Zt16Legacy));
    // A value outside the enum is expected to give an empty File here and an empty pattern below,
    // not a folder.
    EXPECT_EQ (juce::File(), directoryFor (static_cast<VoiceLibrary> (5)));
    EXPECT_EQ ("*.zantvoice", wildcardFor (VoiceLibrary::KitUser));
    EXPECT_EQ ("*.zt16", wildcardFor (VoiceLibrary::Zt16Legacy));
    EXPECT_EQ ("", wildcardFor (static_cast<VoiceLibrary> (-1)));
}

#if ! (JUCE_MAC || defined(__APPLE__))
TEST (DocumentFolders, DocumentsFolderComesFromTheEnvironmentThenUserDirsThenHome)
{
    // The ScratchHome destructor restores every variable this test changes, so later tests see the
    // environment as it was.
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    const auto config = scratch.home().getChildFile (".config/user-dirs.dirs");
    // The config names a documents folder that differs from the one ScratchHome sets in
    // XDG_DOCUMENTS_DIR, so each step below shows which source won.
    ScratchHome::writeBytes (config, "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");

    EXPECT_EQ (scratch.documents(), userDocumentsFolder());
    // With the variable gone, the config's $HOME-based entry is expected to be used.
    unsetenv ("XDG_DOCUMENTS_DIR");
    EXPECT_EQ (scratch.home().getChildFile ("Dokumente"), userDocumentsFolder());
    // A relative value is expected to be ignored, so the config entry is used again.
    setenv ("XDG_DOCUMENTS_DIR", "relative/path", 1);
    EXPECT_EQ (scratch.home().getChildFile ("Dokumente"), userDocumentsFolder());
    // With neither a usable variable nor the config file, the expected fallback is Documents under
    // HOME.
    config.deleteFile();
    EXPECT_EQ (scratch.home().getChildFile ("Documents"), userDocumentsFolder());

    // Without XDG_DATA_HOME the base is .local/share under HOME; setting the variable to another
    // folder moves the sibling's presets there.
    unsetenv ("XDG_DATA_HOME");
    EXPECT_EQ (scratch.home().getChildFile (".local/share/Orvikstrand DSP/ZANTORIK-16/Presets"), zt16PresetsDirectory());
    setenv ("XDG_DATA_HOME", scratch.home().getChildFile ("data").getFullPathName().toRawUTF8(), 1);
    EXPECT_EQ (scratch.home().getChildFile ("data/Orvikstrand DSP/ZANTORIK-16/Presets"), zt16PresetsDirectory());
}

TEST (DocumentFolders, SiblingIsInstalledOnlyWithItsPluginBinary)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    const auto bundle = scratch.home().getChildFile (".vst3/ZANTORIK-16.vst3");
    // A system-wide install may already exist on the machine, so the result is compared with this
    // baseline rather than with false until the bundle holds a binary.
    const bool installedForAllUsers = zt16PluginInstalled();
    bundle.getChildFile ("Contents/x86_64-linux").createDirectory();
    EXPECT_EQ (installedForAllUsers, zt16PluginInstalled());
    // The plugin is expected to count as installed only once the shared library file is inside the
    // bundle's architecture folder.
    ScratchHome::writeBytes (bundle.getChildFile ("Contents/x86_64-linux/ZANTORIK-16.so"), "binary");
    EXPECT_TRUE (zt16PluginInstalled());
}
#endif

TEST (DocumentFolders, PresetSourceFollowsWhereTheFileLies)
{
    ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    struct Case
    {
        juce::File file;
        PresetSource source;
    };
    // Files nested below a library folder keep that library's source, but the legacy folder is
    // expected to claim only its direct children. For example, Other/Bass under it gives None,
    // while Sub/Bass under the User folder stays Zt16User. Paths leaving with .. or lying
    // elsewhere give None.
    const std::vector<Case> cases = {
        { factoryVoiceDirectory().getChildFile ("Kick.zantvoice"), PresetSource::KitFactory },
        { factoryVoiceDirectory().getChildFile ("Deeper/Kick.zantvoice"), PresetSource::KitFactory },
        { zt16LibraryDirectory().getChildFile ("Bass.zt16"), PresetSource::Zt16Factory },
        { zt16UserDirectory().getChildFile ("Sub/Bass.zt16"), PresetSource::Zt16User },
        { zt16PresetsDirectory().getChildFile ("Bass.zt16"), PresetSource::Zt16Legacy },
        { zt16PresetsDirectory().getChildFile ("Other/Bass.zt16"), PresetSource::None },
        { factoryVoiceDirectory().getChildFile ("../Kick.zantvoice"), PresetSource::None },
        { scratch.home().getChildFile ("Kick.zantvoice"), PresetSource::None },
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE (item.file.getFullPathName().toStdString());
        EXPECT_EQ (item.source, presetSourceForFile (item.file));
    }
}

} // namespace
