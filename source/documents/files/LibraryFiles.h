#pragma once

#include "CategoryCatalog.h"
#include "KitState.h"
#include "PresetLibrary.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

// The preset library on disk: the category catalog file and the preset
// files of each library folder.
namespace kit::library
{

// The catalog from "Preset Categories.txt" (or the given file); empty when
// the file is missing, oversized or its header is refused.
CategoryCatalog readCategoryCatalog();
CategoryCatalog readCategoryCatalog (const juce::File& file);

// Writes the catalog through a temporary file, creating the product folder
// if needed. On false the previous file is as it was.
bool writeCategoryCatalog (const CategoryCatalog& catalog);
bool writeCategoryCatalog (const juce::File& file, const CategoryCatalog& catalog);

// The preset files directly in a library's folder (no subfolders, no hidden
// files) that match its file pattern, in the order the folder lists them.
// Voices of the product's own libraries are resolved against the catalog;
// the sibling's presets are uncategorized.
std::vector<LibraryEntry> scanLibrary (VoiceLibrary library, const CategoryCatalog& catalog);
std::vector<LibraryEntry> scanLibraryFolder (VoiceLibrary library, const juce::File& folder, const CategoryCatalog& catalog);

// The category of a slot's voice loaded from the product's voice library,
// resolved against the catalog on disk; nothing for another source, a
// missing file, a label that names no file in that folder, or uncategorized.
std::optional<Category> knownCategoryOf (const KitState& state, int slot);
std::optional<Category> knownCategoryOf (const KitState& state, int slot, const juce::File& factoryFolder,
                                         const CategoryCatalog& catalog);

} // namespace kit::library
