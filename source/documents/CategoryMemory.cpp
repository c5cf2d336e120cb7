// How the catalog follows the files: a saved voice remembers its category, a
// deleted one forgets it.

#include "CategoryCatalog.h"

namespace kit::library
{

// A saved voice is always keyed under the `KitFactory` library. The file name's own category comes
// first, then `known`, then `Uncategorized`.
bool rememberSavedVoiceCategory (CategoryCatalog& catalog, std::string_view fileName, std::optional<Category> known)
{
    const CatalogKey key { VoiceLibrary::KitFactory, std::string (fileName) };
    const auto category = categoryFromName (fileNameStem (fileName)).value_or (known.value_or (Category::Uncategorized));
    if (category != Category::Uncategorized)
    {
        const auto* existing = catalog.find (CategoryCatalog::Kind::Stored, key);
        // Nothing changes when the stored row already has this category and spelling, so the false
        // return tells the caller there is nothing to rewrite.
        if (existing != nullptr && existing->category == category && existing->fileName == key.fileName)
            return false;
        catalog.set (CategoryCatalog::Kind::Stored, key, category);
        return true;
    }
    // With no category to remember, an earlier stored row is dropped if there is one.
    if (catalog.find (CategoryCatalog::Kind::Stored, key) == nullptr)
        return false;
    catalog.erase (CategoryCatalog::Kind::Stored, key);
    return true;
}

bool forgetVoiceFile (CategoryCatalog& catalog, const CatalogKey& key)
{
    // Both lookups come first, so the return value says whether the erases removed anything.
    if (catalog.find (CategoryCatalog::Kind::Manual, key) == nullptr && catalog.find (CategoryCatalog::Kind::Stored, key) == nullptr)
        return false;
    catalog.erase (CategoryCatalog::Kind::Manual, key);
    catalog.erase (CategoryCatalog::Kind::Stored, key);
    return true;
}

} // namespace kit::library
