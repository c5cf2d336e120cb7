#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Voice libraries and the nine categories the preset browser sorts voices
// into. A category depends only on the library, the file name and the
// catalog of manual and remembered assignments, never on a file's contents.
namespace kit::library
{

// Written as tokens in the catalog file: never renumber.
enum class Category : std::int32_t
{
    Kick = 0,
    Snare = 1,
    Clap = 2,
    HatCymbal = 3,
    Tom = 4,
    Perc = 5,
    BassTonal = 6,
    FxNoise = 7,
    Uncategorized = 8
};
inline constexpr int kCategoryCount = 9;
inline constexpr std::array<std::string_view, kCategoryCount> kCategoryTokens {
    "kick", "snare", "clap", "hat_cymbal", "tom", "perc", "bass_tonal", "fx_noise", "uncategorized"
};
inline constexpr std::array<std::string_view, kCategoryCount> kCategoryLabels {
    "KICK", "SNARE", "CLAP", "HAT / CYMBAL", "TOM", "PERC", "BASS / TONAL", "FX / NOISE", "UNCATEGORIZED"
};

enum class VoiceLibrary : std::int32_t
{
    KitFactory = 0,  // the product's voice folder
    KitUser = 1,     // the same folder
    Zt16Factory = 2, // the sibling product's "Factory" presets
    Zt16User = 3,    // the sibling product's "User" presets
    Zt16Legacy = 4   // presets directly in the sibling product's preset folder
};
inline constexpr int kLibraryCount = 5;
inline constexpr std::array<std::string_view, kLibraryCount> kLibraryTokens {
    "kit_factory", "kit_user", "zt16_factory", "zt16_user", "zt16_legacy"
};

constexpr bool isKnownLibrary (VoiceLibrary library)
{
    return static_cast<std::uint32_t> (library) < kLibraryCount;
}

// The sibling product's libraries: read-only here, and never sorted into
// this product's categories.
constexpr bool isSiblingLibrary (VoiceLibrary library)
{
    return library == VoiceLibrary::Zt16Factory || library == VoiceLibrary::Zt16User || library == VoiceLibrary::Zt16Legacy;
}

// A preset file: its library and its file name with extension, no folder.
// File names compare ignoring (ASCII) letter case everywhere.
struct CatalogKey
{
    VoiceLibrary library = VoiceLibrary::KitFactory;
    std::string fileName;
};

enum class CategoryOrigin : std::int32_t
{
    Manual = 0,  // assigned by hand in the browser
    Curated = 1, // one of the four curated factory voices
    Stored = 2,  // remembered when the voice was saved
    Named = 3,   // from the words of the file name
    Fallback = 4 // nothing matched: uncategorized
};

struct ResolvedCategory
{
    Category category = Category::Uncategorized;
    CategoryOrigin origin = CategoryOrigin::Fallback;
};

// One preset file found in a library folder.
struct LibraryEntry
{
    VoiceLibrary library = VoiceLibrary::KitFactory;
    std::string fileName; // with extension
    std::string name;     // without extension, as the browser shows it
    ResolvedCategory resolved;
};

struct CuratedCategory
{
    VoiceLibrary library;
    std::string_view fileName;
    Category category;
};
inline constexpr std::array<CuratedCategory, 4> kCuratedFactoryCategories { {
    { VoiceLibrary::KitFactory, "Jazzy Base.zantvoice", Category::BassTonal },
    { VoiceLibrary::KitFactory, "Melodi.zantvoice", Category::BassTonal },
    { VoiceLibrary::KitFactory, "Transistor 2.zantvoice", Category::BassTonal },
    { VoiceLibrary::KitFactory, "What.zantvoice", Category::BassTonal },
} };

struct NameTerm
{
    std::string_view term; // one or two lower-case words
    Category category;
};
inline constexpr int kNameTermCount = 65;
extern const std::array<NameTerm, kNameTermCount> kNameTerms;

// The words of a name, lower-cased: each run of ASCII letters and each run
// of digits is a word ("808kick" is "808" and "kick"); every other byte,
// including all bytes of multi-byte UTF-8 characters, separates words.
std::vector<std::string> nameWords (std::string_view text);

// Same length, and equal once ASCII letters are lower-cased.
bool equalsIgnoreCase (std::string_view a, std::string_view b);

// The name up to its last ".", unless that dot is the first character.
std::string_view fileNameStem (std::string_view fileName);

// The one category the name's words point to; nothing when none or when
// they point to two different categories ("Kick Snare").
std::optional<Category> categoryFromName (std::string_view name);

// The curated category of one of the four factory voices, in the factory
// library only.
std::optional<Category> curatedCategory (VoiceLibrary library, std::string_view fileName);

// The combined tokens "snare_clap" and "tom_perc" of older catalogs, split
// by the file name.
std::optional<Category> migratedLegacyCategory (std::string_view token, std::string_view fileName);

// Browser order: by lower-cased name, then library, then lower-cased file
// name.
bool entryOrder (const LibraryEntry& a, const LibraryEntry& b);

} // namespace kit::library
