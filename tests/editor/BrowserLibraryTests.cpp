// What the preset browsers list: the factory library by category with the
// totals the navigation shows, the sibling product's presets only when it is
// installed, the row of the sound loaded now, and files changed on disk
// while the browser was closed.

#include "BrowserFixture.h"
#include "FactoryExpectations.h"
#include "LibraryFiles.h"

#include <algorithm>
#include <map>

namespace
{
using kit::library::Category;
using Command = PresetBrowser::BrowserCommand;

std::string lowered (std::string text)
{
    std::transform (text.begin(), text.end(), text.begin(), [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
    return text;
}

std::string stemOf (std::string_view fileName)
{
    return std::string (fileName.substr (0, fileName.rfind ('.')));
}

// A fake installation of the sibling product, as its installer leaves it.
void installSibling (const juce::File& home)
{
    kit::testing::ScratchHome::writeBytes (home.getChildFile (".vst3/ZANTORIK-16.vst3/Contents/x86_64-linux/ZANTORIK-16.so"), "ELF");
}

const std::string kSiblingPreset = "<ZEZIRA><PARAM id=\"vcoDecay\" value=\"0.5\"/><PARAM id=\"volume\" value=\"1\"/></ZEZIRA>";
} // namespace

TEST (BrowserLibrary, FactoryVoicesAreListedUnderTheirCategoriesWithTheTotalsShown)
{
    BrowserFixture f;
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    f.openVoiceBrowser (2);
    ASSERT_EQ (f.openMenu(), KitEditor::Menu::voicePreset);

    // The sibling product is not installed: no ZT16 entry.
    const auto nav = f.look().nav;
    ASSERT_EQ (nav.size(), 10u);
    EXPECT_EQ (nav[0].label, "UTILITY");
    EXPECT_EQ (nav[0].total, 2);

    std::map<int, std::vector<std::string>> expected;
    for (const auto& voice : factory_expectations::kVoices)
        expected[static_cast<int> (voice.category)].push_back (stemOf (voice.file));
    for (int c = 0; c < kit::library::kCategoryCount; ++c)
    {
        auto names = expected[c];
        std::sort (names.begin(), names.end(), [] (const std::string& a, const std::string& b) { return lowered (a) < lowered (b); });
        const int entry = c + 1;
        EXPECT_EQ (nav[static_cast<size_t> (entry)].label, juce::String (kit::library::kCategoryLabels[static_cast<size_t> (c)].data()));
        EXPECT_EQ (nav[static_cast<size_t> (entry)].total, static_cast<int> (names.size())) << entry;

        f.clickNav (entry);
        ASSERT_EQ (f.openMenu(), KitEditor::Menu::voicePreset);
        const auto look = f.look();
        // A category opens at its top: its first rows are in view, the
        // total counts them all.
        auto inView = names;
        inView.resize (std::min (inView.size(), static_cast<size_t> (kit::layout::kBrowserVisibleRows)));
        EXPECT_EQ (f.rowNames(), inView) << look.infoLeft;
        EXPECT_EQ (look.infoLeft, "CATEGORY  " + nav[static_cast<size_t> (entry)].label);
        EXPECT_EQ (look.infoRight, "PRESET 1 OF " + juce::String (names.size()));
        if (! names.empty())
            EXPECT_EQ (look.rows.front().number, "001");
    }

    f.clickNav (0);
    EXPECT_EQ (f.rowNames(), (std::vector<std::string> { "INIT", "EMPTY" }));
    EXPECT_EQ (f.look().titleLeft, "SOUND ARCHIVE");
    EXPECT_EQ (f.look().titleRight, "VOICE 3 OF 8");
}

TEST (BrowserLibrary, SiblingPresetsAppearOnlyWhenItsPluginIsInstalled)
{
    BrowserFixture f;
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    using kit::testing::ScratchHome;
    ScratchHome::writeBytes (kit::library::zt16UserDirectory().getChildFile ("Mine.zt16"), kSiblingPreset);
    ScratchHome::writeBytes (kit::library::zt16PresetsDirectory().getChildFile ("Old Kick.zt16"), kSiblingPreset);
    ScratchHome::writeBytes (kit::library::zt16LibraryDirectory().getChildFile ("Shipped.zt16"), kSiblingPreset);

    f.openVoiceBrowser (0);
    EXPECT_EQ (f.look().nav.size(), 10u);
    for (const auto& row : f.browser().getBrowserRows())
        EXPECT_TRUE (row.library == kit::library::VoiceLibrary::KitFactory || row.builtIn != PresetBrowser::BrowserRow::BuiltIn::None) << row.name;
    f.key (juce::KeyPress::escapeKey);

    installSibling (f.scratch.home());
    f.openVoiceBrowser (0);
    const auto nav = f.look().nav;
    ASSERT_EQ (nav.size(), 11u);
    EXPECT_EQ (nav[10].label, "ZT16");
    EXPECT_EQ (nav[10].total, 2);
    f.clickNav (10);
    // The user's presets and those directly in the preset folder, sorted by
    // name; a sibling preset is never counted under a category of ours,
    // however its name reads.
    EXPECT_EQ (f.rowNames(), (std::vector<std::string> { "Mine", "Old Kick" }));
    const auto factoryKicks = std::count_if (std::begin (factory_expectations::kVoices), std::end (factory_expectations::kVoices),
                                             [] (const auto& voice) { return voice.category == Category::Kick; });
    EXPECT_EQ (f.look().nav[1].total, static_cast<int> (factoryKicks));

    // Marking one previews it as a sibling preset; it can't be given a
    // category of ours or deleted.
    f.clickRow ("Mine");
    EXPECT_EQ (f.processor().currentPreview().source, kit::PresetSource::Zt16User);
    EXPECT_FALSE (f.commandEnabled (Command::Category));
    EXPECT_FALSE (f.commandEnabled (Command::Delete));
    f.clickRow ("Old Kick");
    EXPECT_EQ (f.processor().currentPreview().source, kit::PresetSource::Zt16Legacy);
    EXPECT_EQ (f.processor().currentPreview().voice.name, "Old Kick");
}

TEST (BrowserLibrary, TheLoadedVoiceIsDottedAndCentredUnderItsCategory)
{
    BrowserFixture f;
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    auto& p = f.processor();

    // Slot 0 holds the untouched "Init": UTILITY, INIT dotted.
    f.openVoiceBrowser (0);
    auto look = f.look();
    EXPECT_EQ (look.infoLeft, "CATEGORY  UTILITY");
    ASSERT_EQ (look.rows.size(), 2u);
    EXPECT_TRUE (look.rows[0].loaded);
    EXPECT_FALSE (look.rows[1].loaded);
    EXPECT_EQ (look.status, "LOADED  INIT");
    f.key (juce::KeyPress::escapeKey);

    // A factory voice: its category, its row dotted; "LOADED" names it.
    ASSERT_TRUE (p.loadVoicePresetFromFile (4, kit::library::factoryVoiceDirectory().getChildFile ("Sub Bass.zantvoice"),
                                            kit::PresetSource::KitFactory));
    f.openVoiceBrowser (4);
    look = f.look();
    EXPECT_EQ (look.infoLeft, "CATEGORY  BASS / TONAL");
    const int at = f.rowInView ("Sub Bass");
    ASSERT_GE (at, 0);
    EXPECT_TRUE (look.rows[static_cast<size_t> (at)].loaded);
    EXPECT_EQ (std::count_if (look.rows.begin(), look.rows.end(), [] (const auto& r) { return r.loaded; }), 1);
    EXPECT_EQ (look.status, "LOADED  Sub Bass");
    f.key (juce::KeyPress::escapeKey);

    // Edited since it was loaded: still its row, now with a star.
    p.setEngineControl (4, kit::controls::indexForToken ("vcf_cutoff"), 321.0);
    f.openVoiceBrowser (4);
    EXPECT_EQ (f.look().status, "LOADED  Sub Bass *");
    EXPECT_EQ (f.look().infoLeft, "CATEGORY  BASS / TONAL");
    f.key (juce::KeyPress::escapeKey);

    // Two files whose names differ only in letter case: which one is loaded
    // can't be told, so neither is dotted.
    kit::library::factoryVoiceDirectory().getChildFile ("Sub Bass.zantvoice").copyFileTo (
        kit::library::factoryVoiceDirectory().getChildFile ("SUB BASS.zantvoice"));
    f.openVoiceBrowser (4);
    look = f.look();
    EXPECT_EQ (look.infoLeft, "CATEGORY  UTILITY");
    EXPECT_TRUE (std::none_of (look.rows.begin(), look.rows.end(), [] (const auto& r) { return r.loaded; }));
}

TEST (BrowserLibrary, ALongCategoryOpensWithTheLoadedRowInTheMiddle)
{
    BrowserFixture f (1320, false);
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    auto& p = f.processor();
    const auto folder = kit::library::factoryVoiceDirectory();
    BrowserFixture::writeKicks (40);
    ASSERT_TRUE (p.loadVoicePresetFromFile (1, folder.getChildFile ("Kick 25.zantvoice"), kit::PresetSource::KitFactory));

    f.openVoiceBrowser (1);
    const auto look = f.look();
    EXPECT_EQ (look.infoLeft, "CATEGORY  KICK");
    EXPECT_EQ (look.shown, 40);
    // Position 24 of 40, with six rows above it in view.
    EXPECT_EQ (look.scroll, 18);
    ASSERT_EQ (look.rows.size(), 13u);
    EXPECT_TRUE (look.rows[6].loaded);
    EXPECT_EQ (look.rows[6].name, "   Kick 25");
    EXPECT_EQ (look.rows[6].number, "025");
}

TEST (BrowserLibrary, FilesChangedOnDiskShowWhenTheBrowserOpensAgain)
{
    BrowserFixture f;
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    const auto voices = kit::library::factoryVoiceDirectory();
    const auto kits = kit::library::defaultKitDirectory();

    // The kicks in view: the first rows of the category in name order.
    std::vector<std::string> kicks;
    for (const auto& voice : factory_expectations::kVoices)
        if (voice.category == kit::library::Category::Kick)
            kicks.push_back (stemOf (voice.file));
    const auto inView = [] (std::vector<std::string> names) {
        std::sort (names.begin(), names.end(), [] (const std::string& a, const std::string& b) { return lowered (a) < lowered (b); });
        names.resize (std::min (names.size(), static_cast<size_t> (kit::layout::kBrowserVisibleRows)));
        return names;
    };

    f.openVoiceBrowser (0);
    f.clickNav (1);
    EXPECT_EQ (f.rowNames(), inView (kicks));
    f.key (juce::KeyPress::escapeKey);

    // Added, renamed and deleted while the browser was closed.
    voices.getChildFile ("Punch Kick.zantvoice").copyFileTo (voices.getChildFile ("Attack Kick.zantvoice"));
    ASSERT_TRUE (voices.getChildFile ("Dusty Kick.zantvoice").moveFileTo (voices.getChildFile ("Zebra Kick.zantvoice")));
    ASSERT_TRUE (voices.getChildFile ("Boom Kick.zantvoice").deleteFile());
    ASSERT_TRUE (kits.getChildFile ("808 Boom.zantkit").moveFileTo (kits.getChildFile ("Zulu.zantkit")));

    std::erase (kicks, "Boom Kick");
    std::replace (kicks.begin(), kicks.end(), std::string ("Dusty Kick"), std::string ("Zebra Kick"));
    kicks.push_back ("Attack Kick");
    f.openVoiceBrowser (0);
    f.clickNav (1);
    EXPECT_EQ (f.rowNames(), inView (kicks));
    EXPECT_EQ (f.look().nav[1].total, static_cast<int> (kicks.size()));
    f.key (juce::KeyPress::escapeKey);

    f.openKitBrowser();
    EXPECT_EQ (f.rowNames(), (std::vector<std::string> { "Init Kit", "Broken Electro", "Lo-Fi Percussion", "Tight Techno", "Zulu" }));
    EXPECT_EQ (f.look().titleRight, "KIT 0 OF 5");
    // The Init Kit is loaded, and the column shows the live kit.
    EXPECT_TRUE (f.look().rows[0].loaded);
    EXPECT_EQ (f.look().kitColumn.front(), "01  INIT");
    EXPECT_EQ (f.look().kitColumn.back(), "08  EMPTY");
    EXPECT_EQ (f.look().status, "LOADED  Init Kit");
}

TEST (BrowserLibrary, WithNoLibraryFoldersTheListsAreEmptyAndSayItOnce)
{
    BrowserFixture f (1320, false);
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    f.openVoiceBrowser (0);
    for (int entry = 1; entry <= kit::library::kCategoryCount; ++entry)
        EXPECT_EQ (f.look().nav[static_cast<size_t> (entry)].total, 0);
    f.clickNav (1);
    EXPECT_TRUE (f.look().rows.empty());
    EXPECT_EQ (f.look().infoRight, "PRESET 1 OF 0");
    f.key (juce::KeyPress::downKey);
    EXPECT_EQ (f.processor().currentPreview().kind, KitProcessor::Preview::none);
    f.key (juce::KeyPress::escapeKey);

    f.openKitBrowser();
    EXPECT_EQ (f.rowNames(), (std::vector<std::string> { "Init Kit" }));
}
