/*
 * Pins down how voice files get a category. Names split into lower-case ASCII words that point to
 * at most one category. The resolver prefers a manual catalog row, then the curated factory list,
 * then a stored row, then the name. Catalog rows are keyed by kind, library and file name,
 * compared ignoring ASCII case. The catalog text is a versioned header line followed by one row
 * per line: reading keeps each well-formed row, while a bad header empties the catalog. The last
 * tests build catalogs from row text through catalogOf and check how saving and deleting a voice
 * file rewrite its rows.
 */
#include "CategoryCatalog.h"
#include "PresetLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace kit::library;
using Kind = CategoryCatalog::Kind;

// Letters are lower-cased and split from digits, so "808kick_V2" gives 808, kick, v and 2. A
// non-ASCII letter acts as a separator, so "Kück" gives k and ck, and a name of only symbols gives
// no words.
TEST (CategoryNames, WordsAreRunsOfAsciiLettersOrDigits)
{
    EXPECT_EQ ((std::vector<std::string> { "808", "kick", "v", "2" }), nameWords ("808kick_V2"));
    EXPECT_EQ ((std::vector<std::string> { "k", "ck", "bd" }), nameWords ("Kück -- BD"));
    EXPECT_TRUE (nameWords ("  .-☂ ").empty());
}

TEST (CategoryNames, NamesPointToOneCategoryOrNone)
{
    struct Case
    {
        const char* name;
        std::optional<Category> category;
    };
    // A name whose words point to two categories gives none, as does a name of unknown words.
    // "Bass Drum Bass" gives none even though "Bass Drum" alone is Kick and "Sub Bass" is
    // BassTonal. Words must match whole, so "Kicker" and the split-up "Kïck" give nothing.
    const std::vector<Case> cases = {
        { "Deep Kick 2", Category::Kick },
        { "808 BD", Category::Kick },
        { "BD-909", Category::Kick },
        { "808kick", Category::Kick },
        { "Bass Drum Long", Category::Kick },
        { "Snare Drum 1", Category::Snare },
        { "Hand Clap", Category::Clap },
        { "Hihat Open", Category::HatCymbal },
        { "Tom Drum", Category::Tom },
        { "Rim Shot", Category::Perc },
        { "RIMSHOT", Category::Perc },
        { "Sub Bass", Category::BassTonal },
        { "Bass Stab", Category::BassTonal },
        { "Laser Zap", Category::FxNoise },
        { "Kick Snare", std::nullopt },
        { "Kick Snare Combo", std::nullopt },
        { "Bass Drum Bass", std::nullopt },
        { "Pad", std::nullopt },
        { "Drum", std::nullopt },
        { "Kicker", std::nullopt },
        { "Ünïcode Kïck", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& item : cases)
        EXPECT_EQ (item.category, categoryFromName (item.name)) << item.name;
}

TEST (CategoryNames, EveryTermClassifiesAsItsCategoryAndTwoWordTermsComeFirst)
{
    for (std::size_t i = 0; i < kNameTerms.size(); ++i)
    {
        const auto& row = kNameTerms[i];
        EXPECT_EQ (row.category, categoryFromName (row.term)) << row.term;
        // Exactly the first five rows hold a space and no later row does, so every two-word term
        // is listed before the single words.
        EXPECT_EQ (i < 5, std::string_view (row.term).find (' ') != std::string_view::npos) << row.term;
        EXPECT_NE (Category::Uncategorized, row.category);
    }
}

// The stem drops only the text from the last dot, except that a name whose only dot leads it is
// kept whole. The case-insensitive compare folds ASCII letters only, so Ü and ü differ.
TEST (CategoryNames, StemsAndCaseInsensitiveComparison)
{
    EXPECT_EQ ("Deep Kick", fileNameStem ("Deep Kick.zantvoice"));
    EXPECT_EQ ("a.b", fileNameStem ("a.b.c"));
    EXPECT_EQ (".hidden", fileNameStem (".hidden"));
    EXPECT_EQ ("plain", fileNameStem ("plain"));
    EXPECT_TRUE (equalsIgnoreCase ("Jazzy BASE.zantvoice", "jazzy base.ZANTVOICE"));
    EXPECT_FALSE (equalsIgnoreCase ("Kick", "Kick "));
    EXPECT_FALSE (equalsIgnoreCase ("Ü", "ü"));
}

TEST (CategoryResolution, ManualThenCuratedThenStoredThenName)
{
    struct Case
    {
        const char* label;
        CategoryCatalog catalog;
        CatalogKey key;
        Category category;
        CategoryOrigin origin;
    };
    const CatalogKey jazzy { VoiceLibrary::KitFactory, "Jazzy Base.zantvoice" };
    // Takes the catalog by value, defaulting to an empty one, so each case gets its own copy with
    // a single row set.
    const auto with = [] (Kind kind, const CatalogKey& key, Category category, CategoryCatalog catalog = {}) {
        catalog.set (kind, key, category);
        return catalog;
    };
    // The Jazzy Base file is curated as BassTonal, which outranks a stored Kick but not a manual
    // Perc. Curated names match in any letter case, but only in the factory library. A stored row
    // also matches its file in another case. A row of another library is ignored, so the name
    // decides. Only the stem "Deep" is read as a name, never the extension.
    const std::vector<Case> cases = {
        { "manual over curated", with (Kind::Manual, jazzy, Category::Perc), jazzy, Category::Perc, CategoryOrigin::Manual },
        { "curated over stored", with (Kind::Stored, jazzy, Category::Kick), jazzy, Category::BassTonal, CategoryOrigin::Curated },
        { "curated in other letter case", {}, { VoiceLibrary::KitFactory, "WHAT.ZANTVOICE" }, Category::BassTonal, CategoryOrigin::Curated },
        { "curated only in the factory library", {}, { VoiceLibrary::KitUser, "Melodi.zantvoice" }, Category::Uncategorized, CategoryOrigin::Fallback },
        { "stored over the name", with (Kind::Stored, { VoiceLibrary::KitUser, "Kick 1.zantvoice" }, Category::Tom), { VoiceLibrary::KitUser, "KICK 1.zantvoice" }, Category::Tom, CategoryOrigin::Stored },
        { "rows of another library do not apply", with (Kind::Manual, { VoiceLibrary::KitUser, "Kick 1.zantvoice" }, Category::Tom), { VoiceLibrary::KitFactory, "Kick 1.zantvoice" }, Category::Kick, CategoryOrigin::Named },
        { "name of the stem only", {}, { VoiceLibrary::KitFactory, "Deep.kick" }, Category::Uncategorized, CategoryOrigin::Fallback },
        { "nothing matches", {}, { VoiceLibrary::KitFactory, "Pad.zantvoice" }, Category::Uncategorized, CategoryOrigin::Fallback },
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE (item.label);
        const auto resolved = resolveCategory (item.catalog, item.key);
        EXPECT_EQ (item.category, resolved.category);
        EXPECT_EQ (item.origin, resolved.origin);
    }
}

TEST (CategoryResolution, OlderCombinedTokensSplitByTheFileName)
{
    // Only the exact lower-case tokens snare_clap and tom_perc migrate. The file name then picks
    // the half: clap when it says clap, even next to snare, and otherwise snare; tom for "Low
    // Toms" but perc for "Cowbell". Any other token gives nullopt.
    EXPECT_EQ (Category::Clap, migratedLegacyCategory ("snare_clap", "Big Clap.zantvoice"));
    EXPECT_EQ (Category::Clap, migratedLegacyCategory ("snare_clap", "Snare Clap.zantvoice"));
    EXPECT_EQ (Category::Snare, migratedLegacyCategory ("snare_clap", "Fat.zantvoice"));
    EXPECT_EQ (Category::Tom, migratedLegacyCategory ("tom_perc", "Low Toms.zantvoice"));
    EXPECT_EQ (Category::Perc, migratedLegacyCategory ("tom_perc", "Cowbell.zantvoice"));
    EXPECT_EQ (std::nullopt, migratedLegacyCategory ("kick", "Kick.zantvoice"));
    EXPECT_EQ (std::nullopt, migratedLegacyCategory ("SNARE_CLAP", "Clap.zantvoice"));
}

TEST (CategoryResolution, EntriesSortByNameThenLibraryThenFileName)
{
    const auto entry = [] (VoiceLibrary library, std::string fileName, std::string name) {
        LibraryEntry e;
        e.library = library;
        e.fileName = std::move (fileName);
        e.name = std::move (name);
        return e;
    };
    std::vector<LibraryEntry> entries = {
        entry (VoiceLibrary::Zt16User, "kick.zt16", "kick"),
        entry (VoiceLibrary::KitFactory, "Kick.zantvoice", "Kick"),
        entry (VoiceLibrary::KitFactory, "Kick 2.zantvoice", "Kick 2"),
        entry (VoiceLibrary::KitFactory, "Ärger.zantvoice", "Ärger"),
        entry (VoiceLibrary::KitFactory, "Kic.zantvoice", "Kic"),
        entry (VoiceLibrary::KitFactory, "KICK.zantvoice", "KICK"),
        entry (VoiceLibrary::KitFactory, "bass.zantvoice", "bass"),
    };
    // Names compare ignoring case, with a shorter prefix first, giving bass, Kic, the three kick
    // entries, then Kick 2. Equal names order by library, KitFactory ahead of Zt16User. "Ärger",
    // starting with a non-ASCII byte, sorts after every ASCII name. The KitFactory Kick and KICK
    // entries keep their input order.
    std::stable_sort (entries.begin(), entries.end(), entryOrder);
    std::vector<std::string> order;
    for (const auto& e : entries)
        order.push_back (e.fileName);
    EXPECT_EQ ((std::vector<std::string> { "bass.zantvoice", "Kic.zantvoice", "Kick.zantvoice", "KICK.zantvoice", "kick.zt16",
                                           "Kick 2.zantvoice", "Ärger.zantvoice" }),
               order);
}

TEST (CategoryCatalog, RowsAreSetReplacedAndErasedIgnoringCase)
{
    CategoryCatalog catalog;
    // Setting the same kind and key in another letter case replaces the earlier row and its
    // spelling, as the DEEP KICK clap row shows; a different kind or library keeps its own row.
    // Each written row is the kind, the library token, the category token and then the file name.
    catalog.set (Kind::Manual, { VoiceLibrary::KitFactory, "Deep Kick.zantvoice" }, Category::Perc);
    catalog.set (Kind::Stored, { VoiceLibrary::KitFactory, "Deep Kick.zantvoice" }, Category::Kick);
    catalog.set (Kind::Manual, { VoiceLibrary::KitUser, "Deep Kick.zantvoice" }, Category::Tom);
    catalog.set (Kind::Manual, { VoiceLibrary::KitFactory, "DEEP KICK.zantvoice" }, Category::Clap);
    EXPECT_EQ ("ZANTORIK-KIT-CATEGORIES 1\n"
               "MANUAL kit_factory clap DEEP KICK.zantvoice\n"
               "STORED kit_factory kick Deep Kick.zantvoice\n"
               "MANUAL kit_user tom Deep Kick.zantvoice\n",
               catalog.write());
    // Erasing also matches the key ignoring case and removes only the manual kit_factory row.
    catalog.erase (Kind::Manual, { VoiceLibrary::KitFactory, "deep kick.ZANTVOICE" });
    EXPECT_EQ ("ZANTORIK-KIT-CATEGORIES 1\n"
               "STORED kit_factory kick Deep Kick.zantvoice\n"
               "MANUAL kit_user tom Deep Kick.zantvoice\n",
               catalog.write());
    // indexOf matches tokens exactly, so the capitalised "Kick" is not found and gives -1.
    EXPECT_EQ (2, CategoryCatalog::indexOf (kLibraryTokens, "zt16_factory"));
    EXPECT_EQ (-1, CategoryCatalog::indexOf (kCategoryTokens, "Kick"));
}

TEST (CategoryCatalog, ReadingKeepsGoodRowsAndSkipsBadOnes)
{
    const std::string text = "ZANTORIK-KIT-CATEGORIES 1 extra\r\n"
                             "MANUAL kit_factory perc Deep Kick.zantvoice\r\n"
                             "STORED  kit_user\tkick   Kick 808 (old) .zantvoice  \r\n"
                             "MANUAL kit_factory snare_clap Big Clap.zantvoice\r\n"
                             "MANUAL kit_factory tom_perc Shaker.zantvoice\r\n"
                             "manual kit_factory perc Lower Case Kind.zantvoice\r\n"
                             "MANUAL kit_unknown perc Unknown Library.zantvoice\r\n"
                             "MANUAL kit_factory unknown Unknown Category.zantvoice\r\n"
                             "MANUAL kit_factory perc\r\n"
                             "MANUAL kit_factory perc    \r\n"
                             "\r\n"
                             "MANUAL\r\n"
                             "MANUAL kit_factory clap deep kick.ZANTVOICE\r\n";
    CategoryCatalog catalog;
    // The header may carry extra words, and lines may end in CR LF. Fields are split by runs of
    // spaces or tabs, but the file name is the rest of the line, trailing spaces included. Legacy
    // combined tokens are migrated using the file name. Rows with a lower-case kind, an unknown
    // library or category, or no file name are skipped, and a later row for the same key replaces
    // the earlier one in its place.
    ASSERT_TRUE (CategoryCatalog::read (text, catalog));
    EXPECT_EQ ("ZANTORIK-KIT-CATEGORIES 1\n"
               "MANUAL kit_factory clap deep kick.ZANTVOICE\n"
               "STORED kit_user kick Kick 808 (old) .zantvoice  \n"
               "MANUAL kit_factory clap Big Clap.zantvoice\n"
               "MANUAL kit_factory perc Shaker.zantvoice\n",
               catalog.write());

    CategoryCatalog reread;
    // Text written from a read catalog reads back to the very same text.
    ASSERT_TRUE (CategoryCatalog::read (catalog.write(), reread));
    EXPECT_EQ (catalog.write(), reread.write());
}

TEST (CategoryCatalog, WrongHeadersReadAsAnEmptyCatalog)
{
    for (const char* text : { "", "ZANTORIK-KIT-CATEGORIES 2\nMANUAL kit_factory perc A.zantvoice\n",
                              "ZANTORIK-KIT-CATEGORIES\nMANUAL kit_factory perc A.zantvoice\n",
                              "MANUAL kit_factory perc A.zantvoice\n", "\xEF\xBB\xBFZANTORIK-KIT-CATEGORIES 1\n" })
    {
        CategoryCatalog catalog;
        catalog.set (Kind::Manual, { VoiceLibrary::KitFactory, "Old.zantvoice" }, Category::Kick);
        // An empty text, another version, a missing version, no header, or extra bytes before the
        // header all fail the read, and the row set beforehand is gone afterwards.
        EXPECT_FALSE (CategoryCatalog::read (text, catalog)) << text;
        EXPECT_TRUE (catalog.rows.empty());
    }
}

// A file name holding a line end cannot stand on one catalog line; written
// as it is it would smuggle a row of its own into the file.
TEST (CategoryCatalog, RowsThatCannotBeWrittenOnOneLineAreLeftOut)
{
    CategoryCatalog catalog;
    catalog.set (Kind::Stored, { VoiceLibrary::KitFactory, "Odd\nMANUAL kit_factory kick Other.zantvoice" }, Category::Perc);
    catalog.set (Kind::Stored, { VoiceLibrary::KitFactory, "Odd\r" }, Category::Perc);
    catalog.set (Kind::Stored, { VoiceLibrary::KitFactory, "" }, Category::Perc);
    catalog.set (Kind::Stored, { VoiceLibrary::KitFactory, "Fine.zantvoice" }, Category::Perc);
    // Setting accepts any file name; writing leaves out names holding a line feed or carriage
    // return, and the empty name, and keeps the rest.
    EXPECT_EQ ("ZANTORIK-KIT-CATEGORIES 1\nSTORED kit_factory perc Fine.zantvoice\n", catalog.write());
}

// Catalogs for the saving and deleting tests, written as their rows.
CategoryCatalog catalogOf (const std::string& rows)
{
    CategoryCatalog catalog;
    // The header is prepended, so tests give rows only; a failed read is recorded as a test
    // failure, but the catalog is still returned.
    EXPECT_TRUE (CategoryCatalog::read ("ZANTORIK-KIT-CATEGORIES 1\n" + rows, catalog));
    return catalog;
}

TEST (CategoryMemory, ASavedVoiceRemembersItsNameOrTheCategoryItHad)
{
    struct Case
    {
        const char* label;
        std::string before;
        const char* fileName;
        std::optional<Category> known;
        bool changed;
        std::string after;
    };
    // Rows that no save of another file may touch: a manual row for the
    // saved file, and rows of other files and of the user library.
    const std::string others = "MANUAL kit_factory perc Kick 909.zantvoice\n"
                               "STORED kit_factory tom Other.zantvoice\n"
                               "STORED kit_user clap Warm.zantvoice\n";
    const std::vector<Case> cases = {
        { "the name gives the category", others, "Kick 909.zantvoice", std::nullopt, true,
          others + "STORED kit_factory kick Kick 909.zantvoice\n" },
        { "the name wins over the category it had", "", "Kick 909.zantvoice", Category::Snare, true,
          "STORED kit_factory kick Kick 909.zantvoice\n" },
        { "only the stem is a name", "", "Clap.snare", std::nullopt, true, "STORED kit_factory clap Clap.snare\n" },
        { "a name without a category keeps the one it had", others, "Warm.zantvoice", Category::Tom, true,
          others + "STORED kit_factory tom Warm.zantvoice\n" },
        { "a name of two categories keeps the one it had", "", "Kick Snare.zantvoice", Category::Perc, true,
          "STORED kit_factory perc Kick Snare.zantvoice\n" },
        { "an earlier remembered category is replaced", "STORED kit_factory tom Pad.zantvoice\n", "Pad.zantvoice", Category::Clap,
          true, "STORED kit_factory clap Pad.zantvoice\n" },
        { "the same category again changes nothing", "STORED kit_factory clap Pad.zantvoice\n", "Pad.zantvoice", Category::Clap,
          false, "STORED kit_factory clap Pad.zantvoice\n" },
        { "a new spelling of the same file is kept", "STORED kit_factory clap PAD.zantvoice\n", "Pad.zantvoice", Category::Clap, true,
          "STORED kit_factory clap Pad.zantvoice\n" },
        { "neither forgets the remembered one in any letter case", others + "STORED kit_factory kick WARM.ZANTVOICE\n",
          "Warm.zantvoice", std::nullopt, true, others },
        { "known as uncategorized forgets it too", "STORED kit_factory kick Warm.zantvoice\n", "Warm.zantvoice",
          Category::Uncategorized, true, "" },
        { "neither, with nothing remembered, changes nothing", others, "Kick Snare.zantvoice", std::nullopt, false, others },
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE (item.label);
        auto catalog = catalogOf (item.before);
        // Saving writes a STORED kit_factory row for the file. The category its name gives wins
        // over the known one, and the known one is kept when the name gives none or two. With no
        // known category, or Uncategorized, any stored row for the file in any letter case is
        // removed instead. Manual rows and rows of other files or libraries stay. The result is
        // true exactly when the written text changes, including a new spelling of the same file.
        EXPECT_EQ (item.changed, rememberSavedVoiceCategory (catalog, item.fileName, item.known));
        EXPECT_EQ ("ZANTORIK-KIT-CATEGORIES 1\n" + item.after, catalog.write());
    }
}

TEST (CategoryMemory, ADeletedVoiceForgetsItsOwnRowsOnly)
{
    const std::string others = "MANUAL kit_factory perc Other.zantvoice\n"
                               "STORED kit_user clap Deep Kick.zantvoice\n"
                               "MANUAL kit_user tom Deep Kick.zantvoice\n"
                               "STORED kit_factory tom Deep Kick 2.zantvoice\n";
    struct Case
    {
        const char* label;
        std::string before;
        bool had;
    };
    const std::vector<Case> cases = {
        { "manual and stored rows", "MANUAL kit_factory snare DEEP KICK.zantvoice\n" + others + "STORED kit_factory kick deep kick.ZANTVOICE\n",
          true },
        { "a manual row only", others + "MANUAL kit_factory snare Deep Kick.zantvoice\n", true },
        { "a stored row only", "STORED kit_factory kick Deep Kick.zantvoice\n" + others, true },
        { "no rows of its own", others, false },
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE (item.label);
        auto catalog = catalogOf (item.before);
        // Every manual and stored kit_factory row of the key is removed in any letter case. The
        // kit_user rows of the same name and the longer Deep Kick 2 row stay. The result says
        // whether anything was removed.
        EXPECT_EQ (item.had, forgetVoiceFile (catalog, { VoiceLibrary::KitFactory, "Deep Kick.zantvoice" }));
        EXPECT_EQ ("ZANTORIK-KIT-CATEGORIES 1\n" + others, catalog.write());
    }
}

} // namespace
