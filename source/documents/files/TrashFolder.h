#pragma once

#include <juce_core/juce_core.h>

// Deleting a preset moves it to the user's Trash, from where the file manager
// can put it back; nothing here ever deletes a file outright.
namespace kit::files
{

// Moves a file (or folder) to the Trash. On macOS that is the system's own
// Trash. Elsewhere it is the freedesktop.org home Trash ($XDG_DATA_HOME/Trash,
// by default ~/.local/share/Trash), laid out the way desktop file managers
// read it: the item goes to "files" under a name not yet taken there, and an
// "info" record of the same name plus ".trashinfo" keeps its original path
// and the local time of deletion. Missing Trash folders are created. False,
// with nothing moved, when the item does not exist or cannot be renamed into
// the Trash, for instance because it lies on another file system.
bool moveToTrash (const juce::File& file);

// Moves a preset to the Trash only when it is a regular file (not a symbolic
// link, not a folder) lying inside the library folder once every symbolic
// link and ".." of both paths is resolved; false, with nothing moved,
// otherwise. This keeps a hostile file name from reaching anything outside
// the library.
bool movePresetToTrash (const juce::File& file, const juce::File& libraryFolder);

} // namespace kit::files
