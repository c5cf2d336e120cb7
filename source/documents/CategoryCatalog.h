#pragma once

#include "PresetLibrary.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit::library
{

// The categories the user assigned by hand and those remembered when voices
// were saved, kept in "Preset Categories.txt". At most one row exists per
// kind, library and file name (ignoring case).
class CategoryCatalog
{
public:
    enum class Kind : std::int32_t
    {
        Manual = 0, // written "MANUAL": wins over everything
        Stored = 1  // written "STORED": wins over the file name only
    };

    struct Row
    {
        Kind kind = Kind::Manual;
        VoiceLibrary library = VoiceLibrary::KitFactory;
        Category category = Category::Uncategorized;
        std::string fileName;
    };

    static constexpr std::string_view kHeader = "ZANTORIK-KIT-CATEGORIES";
    static constexpr int kVersion = 1;

    // Empties the catalog, then reads the text. False when the header is
    // missing or wrong (the catalog stays empty); malformed rows are skipped.
    static bool read (std::string_view text, CategoryCatalog& catalog);
    // The header and every row, each line ending in a line feed.
    std::string write() const;

    // Replaces the category and the file name's spelling of an existing row
    // of this kind and key, or appends a row.
    void set (Kind kind, const CatalogKey& key, Category category);
    // Removes every row of this kind and key.
    void erase (Kind kind, const CatalogKey& key);
    // The row of this kind and key, or null.
    const Row* find (Kind kind, const CatalogKey& key) const;

    // The index of the token in the table (exact comparison), or -1.
    template <std::size_t N>
    static int indexOf (const std::array<std::string_view, N>& tokens, std::string_view token)
    {
        for (std::size_t i = 0; i < N; ++i)
            if (tokens[i] == token)
                return static_cast<int> (i);
        return -1;
    }

    std::vector<Row> rows;
};

// Manual row, curated table, stored row, file name, in that order of
// precedence; uncategorized when none of them decides.
ResolvedCategory resolveCategory (const CategoryCatalog& catalog, const CatalogKey& key);

// After a voice was saved into the voice library as this file: remembers the
// category the file's name gives, else the one the saved voice was known by
// (taken before the save); forgets an earlier remembered category when
// neither gives one. True when the catalog changed.
bool rememberSavedVoiceCategory (CategoryCatalog& catalog, std::string_view fileName, std::optional<Category> known);

// A deleted voice file takes its manual and remembered categories with it.
// True when it had any.
bool forgetVoiceFile (CategoryCatalog& catalog, const CatalogKey& key);

} // namespace kit::library
