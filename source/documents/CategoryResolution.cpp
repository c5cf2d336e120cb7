/*
 * Settles a voice file's category from the catalog, the curated factory table and the file name,
 * in a fixed precedence. It also turns the old combined category tokens into single categories
 * when a catalog is read, and orders library entries by name, then library, then file name,
 * ignoring case.
 */
#include "CategoryCatalog.h"

#include <algorithm>

namespace kit::library
{
namespace
{

bool hasAnyWord (const std::vector<std::string>& words, std::initializer_list<std::string_view> wanted)
{
    return std::any_of (words.begin(), words.end(), [&] (const std::string& word) {
        return std::find (wanted.begin(), wanted.end(), word) != wanted.end();
    });
}

// Unsigned bytewise comparison of the lower-cased texts; a prefix sorts first.
int compareIgnoringCase (std::string_view a, std::string_view b)
{
    // Bytes are compared as unsigned after lowering, so bytes from 0x80 up sort after all ASCII.
    const auto lower = [] (char c) { return static_cast<unsigned char> (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    const auto common = std::min (a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (lower (a[i]) != lower (b[i]))
            return lower (a[i]) < lower (b[i]) ? -1 : 1;
    // Equal up to the shorter text: the shorter sorts first, so "Kick" comes before "Kick 2".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

std::optional<Category> curatedCategory (VoiceLibrary library, std::string_view fileName)
{
    // The first curated row whose library matches exactly and whose file name matches ignoring
    // case wins.
    for (const auto& row : kCuratedFactoryCategories)
        if (row.library == library && equalsIgnoreCase (row.fileName, fileName))
            return row.category;
    return std::nullopt;
}

std::optional<Category> migratedLegacyCategory (std::string_view token, std::string_view fileName)
{
    const auto stem = fileNameStem (fileName);
    if (token == "snare_clap")
    {
        // The name counts as a clap either when it names Clap alone or when it holds any clap word
        // at all. So "Snare Clap", which is ambiguous to `categoryFromName`, still becomes Clap.
        const bool clap = categoryFromName (stem) == Category::Clap || hasAnyWord (nameWords (stem), { "clap", "claps", "handclap" });
        return clap ? Category::Clap : Category::Snare;
    }
    if (token == "tom_perc")
    {
        // The same test for "tom_perc": a tom word anywhere makes it Tom, anything else Perc.
        const bool tom = categoryFromName (stem) == Category::Tom || hasAnyWord (nameWords (stem), { "tom", "toms" });
        return tom ? Category::Tom : Category::Perc;
    }
    return std::nullopt;
}

ResolvedCategory resolveCategory (const CategoryCatalog& catalog, const CatalogKey& key)
{
    if (const auto* row = catalog.find (CategoryCatalog::Kind::Manual, key))
        return { row->category, CategoryOrigin::Manual };
    if (const auto curated = curatedCategory (key.library, key.fileName))
        return { *curated, CategoryOrigin::Curated };
    if (const auto* row = catalog.find (CategoryCatalog::Kind::Stored, key))
        return { row->category, CategoryOrigin::Stored };
    if (const auto named = categoryFromName (fileNameStem (key.fileName)))
        return { *named, CategoryOrigin::Named };
    return {};
}

// Orders by display name ignoring case, then by library, then by file name ignoring case.
bool entryOrder (const LibraryEntry& a, const LibraryEntry& b)
{
    if (const int byName = compareIgnoringCase (a.name, b.name); byName != 0)
        return byName < 0;
    if (a.library != b.library)
        return a.library < b.library;
    return compareIgnoringCase (a.fileName, b.fileName) < 0;
}

} // namespace kit::library
