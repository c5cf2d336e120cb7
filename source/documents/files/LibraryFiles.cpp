/*
 * Reads and writes the category catalog and lists library folders. Each overload without a file or
 * folder argument delegates to one that takes it, passing the fixed location from DocumentFolders.
 * Scanning lists matching files in one folder only, skips hidden ones, and resolves categories
 * only for this product's libraries. knownCategoryOf finds a slot's preset file in the factory
 * folder and reports its category only when it resolves to something other than Uncategorized.
 */
#include "LibraryFiles.h"

#include "DocumentFolders.h"
#include "PresetDocumentText.h"
#include "PresetFiles.h"
#include "TextFiles.h"

namespace kit::library
{

CategoryCatalog readCategoryCatalog()
{
    return readCategoryCatalog (categoryCatalogFile());
}

CategoryCatalog readCategoryCatalog (const juce::File& file)
{
    CategoryCatalog catalog;
    std::string text;
    // A missing or unreadable file gives a default-constructed catalog.
    if (files::loadTextFile (file, text))
        CategoryCatalog::read (text, catalog);
    return catalog;
}

bool writeCategoryCatalog (const CategoryCatalog& catalog)
{
    return writeCategoryCatalog (categoryCatalogFile(), catalog);
}

bool writeCategoryCatalog (const juce::File& file, const CategoryCatalog& catalog)
{
    // The parent folder is created first so the first save works on a fresh install. If creation
    // fails, && stops before any write.
    return file.getParentDirectory().createDirectory().wasOk() && files::replaceFileWithText (file, catalog.write());
}

std::vector<LibraryEntry> scanLibrary (VoiceLibrary library, const CategoryCatalog& catalog)
{
    return scanLibraryFolder (library, directoryFor (library), catalog);
}

std::vector<LibraryEntry> scanLibraryFolder (VoiceLibrary library, const juce::File& folder, const CategoryCatalog& catalog)
{
    std::vector<LibraryEntry> entries;
    // An unknown library or a missing folder gives an empty list rather than an error.
    if (! isKnownLibrary (library) || ! folder.isDirectory())
        return entries;
    for (const auto& file : folder.findChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, false, wildcardFor (library)))
    {
        LibraryEntry entry;
        entry.library = library;
        entry.fileName = file.getFileName().toStdString();
        // The display name is the file name without its extension.
        entry.name = file.getFileNameWithoutExtension().toStdString();
        // Sibling entries keep a default resolved value, since only this product's files are
        // categorised.
        if (! isSiblingLibrary (library))
            entry.resolved = resolveCategory (catalog, { library, entry.fileName });
        entries.push_back (std::move (entry));
    }
    return entries;
}

std::optional<Category> knownCategoryOf (const KitState& state, int slot)
{
    // The catalog is read from disk again on each call.
    return knownCategoryOf (state, slot, factoryVoiceDirectory(), readCategoryCatalog());
}

std::optional<Category> knownCategoryOf (const KitState& state, int slot, const juce::File& factoryFolder,
                                         const CategoryCatalog& catalog)
{
    const auto source = state.getPresetSource (slot);
    if (! isVoiceIndex (slot) || (source != PresetSource::KitFactory && source != PresetSource::KitUser))
        return std::nullopt;
    // KitUser presets are looked up in the factory folder as well, which matches directoryFor. The
    // category key always uses KitFactory.
    const auto file = files::presetFileIn (factoryFolder, state.getPresetLabel (slot), kVoiceFileExtension);
    if (file == juce::File() || ! file.existsAsFile())
        return std::nullopt;
    const auto resolved = resolveCategory (catalog, { VoiceLibrary::KitFactory, file.getFileName().toStdString() });
    // Uncategorized is reported as no known category.
    if (resolved.category == Category::Uncategorized)
        return std::nullopt;
    return resolved.category;
}

} // namespace kit::library
