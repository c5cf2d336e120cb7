/*
 * Reads, writes and edits the category catalog's rows. `read` takes a header line, then one row
 * per line: kind word, library token, category token and file name. It skips malformed rows, and a
 * later row with the same kind, library and case-folded file name overwrites the earlier one in
 * place. `write` prints the rows back in the same layout, leaving out any row that `read` could
 * not bring back. `set`, `erase` and `find` scan the rows one by one with `sameKey`.
 */
#include "CategoryCatalog.h"

#include "DocumentFields.h"
#include "PresetDocumentText.h"
#include "TextLines.h"

#include <algorithm>
#include <unordered_map>

namespace kit::library
{
namespace
{

// A word's index is its `Kind` value, MANUAL 0 and STORED 1, so `read` casts the found index
// straight to `Kind` and `write` indexes by it.
constexpr std::array<std::string_view, 2> kKindWords { "MANUAL", "STORED" };

// Kind and library must match exactly and the file name only up to ASCII case, so "Kick 1" and
// "KICK 1" are one key.
bool sameKey (const CategoryCatalog::Row& row, CategoryCatalog::Kind kind, const CatalogKey& key)
{
    return row.kind == kind && row.library == key.library && equalsIgnoreCase (row.fileName, key.fileName);
}

// A file name that cannot stand on one line of the catalog: written as it
// is, it would end its row early and could make its tail read as a row of
// its own.
bool fitsOnOneLine (std::string_view fileName)
{
    // A carriage return counts as well as a line feed.
    return fileName.find_first_of ("\r\n") == std::string_view::npos;
}

// Rows are looked up by kind, library and lower-cased file name while a
// catalog is read, so a long catalog reads in linear time.
std::string lookupKey (CategoryCatalog::Kind kind, VoiceLibrary library, std::string_view fileName)
{
    // One character for the kind, one for the library, then the file name with ASCII capitals
    // lowered: `Stored` (1), a library of value 0 and "Kick A" give "10kick a". The lowering
    // matches `sameKey`, so the duplicates `read` merges are the rows `find` would treat as one.
    std::string key;
    key.reserve (fileName.size() + 2);
    key += static_cast<char> ('0' + static_cast<int> (kind));
    key += static_cast<char> ('0' + static_cast<int> (library));
    for (const char c : fileName)
        key += c >= 'A' && c <= 'Z' ? static_cast<char> (c - 'A' + 'a') : c;
    return key;
}

std::string_view withoutLeadingBlanks (std::string_view text)
{
    // A name made only of blanks becomes empty, and `read` then skips the row.
    const auto first = text.find_first_not_of (" \t\n\v\f\r");
    return first == std::string_view::npos ? std::string_view() : text.substr (first);
}

} // namespace

bool CategoryCatalog::read (std::string_view text, CategoryCatalog& catalog)
{
    // Cleared first, so every false return leaves the catalog empty.
    catalog.rows.clear();
    if (text.size() > kMaxDocumentBytes)
        return false;
    TextLines lines (text);
    std::string_view line;
    // The first line must be the header with this exact version; no later line is looked at
    // otherwise.
    if (! lines.next (line) || ! documents::isHeader (line, kHeader, kVersion))
        return false;

    // Maps each row's lookup key to its position in `rows`.
    std::unordered_map<std::string, std::size_t> rowIndex;
    while (lines.next (line))
    {
        LineFields fields (line);
        std::string_view kindWord, libraryToken, categoryToken;
        // A line with fewer than three fields is skipped.
        if (! fields.next (kindWord) || ! fields.next (libraryToken) || ! fields.next (categoryToken))
            continue;
        // The file name is everything after the third field, so it may hold spaces of its own.
        const auto fileName = withoutLeadingBlanks (fields.rest());
        const int kind = indexOf (kKindWords, kindWord);
        const int library = indexOf (kLibraryTokens, libraryToken);
        if (fileName.empty() || kind < 0 || library < 0)
            continue;
        std::optional<Category> category;
        // An unknown category token is still accepted when it is one of the old combined tokens
        // `migratedLegacyCategory` splits by file name; any other unknown token drops the row.
        if (const int index = indexOf (kCategoryTokens, categoryToken); index >= 0)
            category = static_cast<Category> (index);
        else
            category = migratedLegacyCategory (categoryToken, fileName);
        if (! category)
            continue;

        Row row { static_cast<Kind> (kind), static_cast<VoiceLibrary> (library), *category, std::string (fileName) };
        // A new key is given the next position. A repeated key overwrites the earlier row at its
        // first position. "MANUAL … snare Kick" followed by "MANUAL … clap kick" leaves one row,
        // category clap, spelled "kick", where the first stood.
        const auto [found, added] = rowIndex.try_emplace (lookupKey (row.kind, row.library, fileName), catalog.rows.size());
        if (added)
            catalog.rows.push_back (std::move (row));
        else
            catalog.rows[found->second] = std::move (row);
    }
    // True even when no row was kept.
    return true;
}

std::string CategoryCatalog::write() const
{
    // The header line comes out as "ZANTORIK-KIT-CATEGORIES 1".
    std::string text (kHeader);
    text += ' ';
    text += std::to_string (kVersion);
    text += '\n';
    for (const auto& row : rows)
    {
        const auto kind = static_cast<std::size_t> (row.kind);
        const auto library = static_cast<std::size_t> (row.library);
        const auto category = static_cast<std::size_t> (row.category);
        // A row with an index outside a token table, an empty name or a line break in its name is
        // left out rather than written in a form `read` would misread.
        if (kind >= kKindWords.size() || library >= kLibraryTokens.size() || category >= kCategoryTokens.size()
            || row.fileName.empty() || ! fitsOnOneLine (row.fileName))
            continue;
        text += kKindWords[kind];
        text += ' ';
        text += kLibraryTokens[library];
        text += ' ';
        text += kCategoryTokens[category];
        text += ' ';
        text += row.fileName;
        text += '\n';
    }
    return text;
}

// The first row with this key takes the new category and the key's spelling of the file name.
// `set` does not check the name for line breaks; `write` drops such a row.
void CategoryCatalog::set (Kind kind, const CatalogKey& key, Category category)
{
    for (auto& row : rows)
        if (sameKey (row, kind, key))
        {
            row.category = category;
            row.fileName = key.fileName;
            return;
        }
    rows.push_back ({ kind, key.library, category, key.fileName });
}

void CategoryCatalog::erase (Kind kind, const CatalogKey& key)
{
    // Every matching row goes, even several, since `rows` is public and may hold duplicates.
    rows.erase (std::remove_if (rows.begin(), rows.end(), [&] (const Row& row) { return sameKey (row, kind, key); }),
                rows.end());
}

const CategoryCatalog::Row* CategoryCatalog::find (Kind kind, const CatalogKey& key) const
{
    // The first matching row, in row order.
    for (const auto& row : rows)
        if (sameKey (row, kind, key))
            return &row;
    return nullptr;
}

} // namespace kit::library
