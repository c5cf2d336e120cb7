#pragma once

#include "KitTypes.h"
#include "PresetLibrary.h"

#include <juce_core/juce_core.h>

// Where presets live. On macOS: the user's Documents folder holds
// "ZANTORIK-KIT" with "Presets", "Kits" and "Preset Categories.txt"; the
// sibling product ZANTORIK-16 keeps its presets under the user's Library
// folder, and its installation is recognised in the "Audio/Plug-Ins"
// folders. Elsewhere the same names are placed in the platform's natural
// folders (on Linux: the XDG documents folder, the XDG data folder and the
// VST3 folders).
namespace kit::library
{

juce::File userDocumentsFolder();
#if ! (JUCE_MAC || defined(__APPLE__))
// The XDG data folder: $XDG_DATA_HOME when it holds an absolute path, else
// ~/.local/share. It holds the sibling's presets and the user's Trash.
juce::File xdgDataFolder();
#endif
// Documents, "ZANTORIK-KIT".
juce::File productDocumentsFolder();
// Documents, "ZANTORIK-KIT", "Presets": the voice library.
juce::File factoryVoiceDirectory();
// Documents, "ZANTORIK-KIT", "Kits": where kit files are offered.
juce::File defaultKitDirectory();
// Documents, "ZANTORIK-KIT", "Grooves": whole sessions with their tempo and swing.
juce::File grooveDirectory();
// Documents, "ZANTORIK-KIT", "Preset Categories.txt".
juce::File categoryCatalogFile();

// The sibling product's preset folder, and its "Factory" and "User"
// subfolders. These libraries are read-only for this product.
juce::File zt16PresetsDirectory();
juce::File zt16LibraryDirectory();
juce::File zt16UserDirectory();

// The folder and file pattern of a library; no folder (an empty file) and an
// empty pattern for a value outside the five libraries.
juce::File directoryFor (VoiceLibrary library);
juce::String wildcardFor (VoiceLibrary library);

// The preset source a file counts as by where it lies: anywhere inside the
// voice library, inside the sibling's "Factory" or "User" folder, or
// directly in the sibling's preset folder; None anywhere else.
PresetSource presetSourceForFile (const juce::File& file);

// True when the sibling product's plug-in is installed for this user or for
// all users; only then are its presets listed.
bool zt16PluginInstalled();

} // namespace kit::library
