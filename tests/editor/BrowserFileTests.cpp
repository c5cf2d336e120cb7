// What the browsers change on disk: categories assigned by hand kept in the
// catalog, presets moved to the Trash (never deleted, never outside their
// library), and the file choosers' results with their messages.

#include "BrowserFixture.h"
#include "LibraryFiles.h"
#include "TrashInfoReader.h"

#include <filesystem>

namespace
{
using Command = PresetBrowser::BrowserCommand;
using Kind = kit::library::CategoryCatalog::Kind;
using kit::library::Category;
using kit::library::VoiceLibrary;
using kit::testing::ScratchHome;
namespace layout = kit::layout;

// Returns the scratch home's Trash in the freedesktop layout, which puts moved files under files/
// and one .trashinfo record per file under info/.
juce::File trashFolder (const BrowserFixture& f)
{
    return f.scratch.home().getChildFile (".local/share/Trash");
}

// Reads the catalog from disk afresh on each call and returns its manual row for a KitFactory
// file, or null. The catalog is static, so the pointer outlives the call. The next call overwrites
// it, so a pointer is only good until then.
const kit::library::CategoryCatalog::Row* manualRowFor (const std::string& fileName)
{
    static kit::library::CategoryCatalog catalog;
    catalog = kit::library::readCategoryCatalog();
    return catalog.find (Kind::Manual, { VoiceLibrary::KitFactory, fileName });
}
} // namespace

TEST (BrowserCategories, AHandAssignedCategoryIsKeptInTheCatalogUntilReset)
{
    BrowserFixture f;
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    // Opens the voice browser for slot 0 and picks nav 1, the listing that holds Punch Kick.
    // Category stays disabled until a row is marked.
    f.openVoiceBrowser (0);
    f.clickNav (1);
    EXPECT_FALSE (f.commandEnabled (Command::Category)) << "nothing is marked";
    f.clickRow ("Punch Kick");
    // Browsing totals are read before assigning: nav 1 counts kicks and nav 6 counts PERC.
    const int kicks = f.look().nav[1].total;
    const int percs = f.look().nav[6].total;
    ASSERT_TRUE (f.commandEnabled (Command::Category));
    f.clickCommand (Command::Category);

    // In assignment mode the nav holds ten entries: the categories from index 0, with RESET AUTO
    // last. Each category therefore sits one index lower than while browsing, so PERC is 5 here
    // and 6 there. The row's current category is dotted, and RESET AUTO stays dimmed until a
    // manual choice exists.
    auto look = f.look();
    EXPECT_EQ (look.infoLeft, "ASSIGN CATEGORY");
    ASSERT_EQ (look.nav.size(), 10u);
    EXPECT_EQ (look.nav[5].label, "PERC");
    EXPECT_EQ (look.nav[9].label, "RESET AUTO");
    EXPECT_TRUE (look.nav[0].dotted) << "the row's category now";
    EXPECT_TRUE (look.nav[9].dimmed) << "nothing to reset yet";
    EXPECT_TRUE (look.status.startsWith ("CATEGORY FOR  Punch Kick")) << look.status;

    // Choosing PERC writes a Manual catalog row and moves one count from KICK to PERC. It then
    // shows the PERC listing with the row still in view.
    f.clickNav (5);
    look = f.look();
    EXPECT_EQ (look.infoLeft, "CATEGORY  PERC");
    EXPECT_GE (f.rowInView ("Punch Kick"), 0);
    EXPECT_EQ (look.nav[6].total, percs + 1);
    EXPECT_EQ (look.nav[1].total, kicks - 1);
    const auto* manual = manualRowFor ("Punch Kick.zantvoice");
    ASSERT_NE (manual, nullptr);
    EXPECT_EQ (manual->category, Category::Perc);
    f.key (juce::KeyPress::escapeKey);

    // A restart reads the catalog again: the next editor finds it under PERC.
    f.harness = std::make_unique<EditorHarness>();
    // The new harness builds an editor that reads the catalog from disk again. Its problem
    // reporter ignores reports, and Punch Kick is loaded into slot 0 so the browser opens on that
    // voice's category.
    f.browser().reportKitProblem = [] (const juce::String&, const juce::File&) {};
    ASSERT_TRUE (f.processor().loadVoicePresetFromFile (0, kit::library::factoryVoiceDirectory().getChildFile ("Punch Kick.zantvoice"),
                                                        kit::PresetSource::KitFactory));
    f.openVoiceBrowser (0);
    EXPECT_EQ (f.look().infoLeft, "CATEGORY  PERC");
    f.clickRow ("Punch Kick");
    f.clickCommand (Command::Category);
    // The reopened assignment dots PERC, enables RESET AUTO and ends the status with (MANUAL), all
    // taken from the stored catalog.
    EXPECT_TRUE (f.look().nav[5].dotted);
    EXPECT_FALSE (f.look().nav[9].dimmed);
    EXPECT_TRUE (f.look().status.endsWith ("(MANUAL)"));
    // Escape leaves the assignment first, then the browser.
    f.key (juce::KeyPress::escapeKey);
    EXPECT_EQ (f.look().infoLeft, "CATEGORY  PERC");
    // RESET AUTO drops the Manual row, so the row goes back to KICK and manualRowFor finds
    // nothing.
    f.clickCommand (Command::Category);
    f.clickNav (9);
    EXPECT_EQ (f.look().infoLeft, "CATEGORY  KICK");
    EXPECT_EQ (manualRowFor ("Punch Kick.zantvoice"), nullptr);
}

TEST (BrowserCategories, ARenamedFileIsSortedByItsNewName)
{
    BrowserFixture f;
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    const auto folder = kit::library::factoryVoiceDirectory();
    f.openVoiceBrowser (0);
    f.clickNav (8); // FX / NOISE
    // Laser Zap is listed under FX / NOISE and is assigned TOM, which is index 4 in assignment
    // mode but 5 when browsing.
    f.clickRow ("Laser Zap");
    f.clickCommand (Command::Category);
    f.clickNav (4); // TOM
    ASSERT_NE (manualRowFor ("Laser Zap.zantvoice"), nullptr);
    f.key (juce::KeyPress::escapeKey);

    // A category belongs to a file name: renamed, the file is what its new
    // name says, and a file that takes the old name takes its category.
    ASSERT_TRUE (folder.getChildFile ("Laser Zap.zantvoice").moveFileTo (folder.getChildFile ("Big Snare.zantvoice")));
    f.openVoiceBrowser (0);
    f.clickNav (2); // SNARE
    EXPECT_GE (f.rowInView ("Big Snare"), 0);
    f.clickNav (5); // TOM
    EXPECT_LT (f.rowInView ("Big Snare"), 0);
    f.key (juce::KeyPress::escapeKey);

    // A copy of Cowbell named laser zap, in lower case, lands under TOM. The catalog's name match
    // ignores letter case, and the category follows the file name, not its content.
    ASSERT_TRUE (folder.getChildFile ("Cowbell.zantvoice").copyFileTo (folder.getChildFile ("laser zap.zantvoice")));
    f.openVoiceBrowser (0);
    f.clickNav (5);
    EXPECT_GE (f.rowInView ("laser zap"), 0);
}

TEST (BrowserDelete, ArmingDisarmingAndMovingToTheTrash)
{
    BrowserFixture f;
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    auto& p = f.processor();
    const auto folder = kit::library::factoryVoiceDirectory();
    const auto file = folder.getChildFile ("Open Hat.zantvoice");
    {
        auto catalog = kit::library::readCategoryCatalog();
        catalog.set (Kind::Manual, { VoiceLibrary::KitFactory, "Open Hat.zantvoice" }, Category::FxNoise);
        catalog.set (Kind::Stored, { VoiceLibrary::KitFactory, "open hat.zantvoice" }, Category::Perc);
        catalog.set (Kind::Manual, { VoiceLibrary::KitFactory, "Closed Hat.zantvoice" }, Category::Perc);
        ASSERT_TRUE (kit::library::writeCategoryCatalog (catalog));
    }
    // Open Hat is loaded into slot 6 and the session text is saved, so the test can show the
    // delete never touches the loaded voice.
    ASSERT_TRUE (p.loadVoicePresetFromFile (6, file, kit::PresetSource::KitFactory));
    const auto before = f.sessionText();

    f.openVoiceBrowser (6);
    // The browser opens on FX / NOISE, so the Manual row wins over the Stored PERC one.
    EXPECT_EQ (f.look().infoLeft, "CATEGORY  FX / NOISE");
    EXPECT_FALSE (f.commandEnabled (Command::Delete));
    f.clickRow ("Open Hat");
    EXPECT_EQ (f.commandLabel (Command::Delete), "DELETE...");

    // The first press only arms: the label becomes DELETE? and the status asks for a second press.
    f.clickCommand (Command::Delete);
    EXPECT_EQ (f.commandLabel (Command::Delete), "DELETE?");
    EXPECT_EQ (f.look().status, "DELETE  Open Hat ?  It goes to the Trash.  Press DELETE again to confirm.");
    // Arming never moves the buttons.
    const auto armedBounds = f.browser().browserCommandBounds (3);
    f.key (juce::KeyPress::escapeKey);
    EXPECT_EQ (f.openMenu(), KitEditor::Menu::voicePreset) << "Escape disarms first";
    EXPECT_EQ (f.commandLabel (Command::Delete), "DELETE...");
    EXPECT_EQ (f.browser().browserCommandBounds (3).x, armedBounds.x);
    EXPECT_EQ (f.browser().browserCommandBounds (3).width, armedBounds.width);
    EXPECT_TRUE (file.existsAsFile());

    // A click anywhere else disarms too.
    f.clickCommand (Command::Delete);
    // Clicking nav 0 while armed disarms without deleting.
    f.click (f.nav (0));
    EXPECT_EQ (f.commandLabel (Command::Delete), "DELETE...");
    EXPECT_TRUE (file.existsAsFile());

    // The row is marked again under FX / NOISE (nav 8), and that listing's total is noted for the
    // check after the delete.
    f.clickNav (8);
    f.clickRow ("Open Hat");
    const int fxNoise = f.look().nav[8].total;
    // std::time is read just before and after the confirmed delete. The recorded deletion time
    // must fall between the two readings, with one second of slack on each side for a whole-second
    // stamp.
    const auto deletedAfter = std::time (nullptr);
    f.clickCommand (Command::Delete);
    f.clickCommand (Command::Delete);
    const auto deletedBefore = std::time (nullptr);
    EXPECT_FALSE (file.exists());
    // The file keeps its name under files/, and its info record must hold the original full path.
    const auto trashed = trashFolder (f).getChildFile ("files/Open Hat.zantvoice");
    EXPECT_TRUE (trashed.existsAsFile());
    const auto info = kit::testing::readTrashInfo (trashFolder (f).getChildFile ("info/Open Hat.zantvoice.trashinfo"));
    ASSERT_TRUE (info.has_value());
    EXPECT_EQ (info->path, std::optional<std::string> (file.getFullPathName().toStdString()));
    ASSERT_TRUE (info->deletedAt.has_value());
    EXPECT_GE (*info->deletedAt, deletedAfter - 1);
    EXPECT_LE (*info->deletedAt, deletedBefore + 1);

    // Its catalog rows went with it; another file's stayed.
    const auto catalog = kit::library::readCategoryCatalog();
    // Both kinds of catalog row for Open Hat are gone, while Closed Hat's Manual row remains.
    EXPECT_EQ (catalog.find (Kind::Manual, { VoiceLibrary::KitFactory, "Open Hat.zantvoice" }), nullptr);
    EXPECT_EQ (catalog.find (Kind::Stored, { VoiceLibrary::KitFactory, "Open Hat.zantvoice" }), nullptr);
    EXPECT_NE (catalog.find (Kind::Manual, { VoiceLibrary::KitFactory, "Closed Hat.zantvoice" }), nullptr);

    // The row is gone, nothing is marked or previewed, the voice is as it was.
    EXPECT_LT (f.rowInView ("Open Hat"), 0);
    EXPECT_EQ (f.look().nav[8].total, fxNoise - 1);
    // With the marked row gone, nothing previews and Load is disabled. The unchanged session text
    // shows slot 6 still holds the voice loaded from the file now in the Trash.
    EXPECT_EQ (p.currentPreview().kind, KitProcessor::Preview::none);
    EXPECT_FALSE (f.commandEnabled (Command::Load));
    EXPECT_EQ (f.sessionText(), before);
    // The full row list from getBrowserRows is checked as well as the view, so the file is absent
    // entirely, not just scrolled out of view.
    for (const auto& row : f.browser().getBrowserRows())
        EXPECT_NE (row.name, "Open Hat");
}

TEST (BrowserDelete, AKitFileGoesToTheTrashAndTheInitKitCannot)
{
    BrowserFixture f;
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    f.openKitBrowser();
    // Init Kit's Delete is disabled, and clicking it leaves the label unarmed.
    f.clickRow ("Init Kit");
    EXPECT_FALSE (f.commandEnabled (Command::Delete));
    f.clickCommand (Command::Delete);
    EXPECT_EQ (f.commandLabel (Command::Delete), "DELETE...");

    // Two presses move Lo-Fi Percussion to the Trash, leaving four kits with Init Kit first.
    f.clickRow ("Lo-Fi Percussion");
    f.clickCommand (Command::Delete);
    f.clickCommand (Command::Delete);
    EXPECT_FALSE (kit::library::defaultKitDirectory().getChildFile ("Lo-Fi Percussion.zantkit").exists());
    EXPECT_TRUE (trashFolder (f).getChildFile ("files/Lo-Fi Percussion.zantkit").existsAsFile());
    EXPECT_EQ (f.rowNames(), (std::vector<std::string> { "Init Kit", "808 Boom", "Broken Electro", "Tight Techno" }));
    // The live kit shows in the column again.
    EXPECT_EQ (f.look().kitColumn.front(), "01  INIT");
    EXPECT_EQ (f.look().titleRight, "KIT 0 OF 4");
}

TEST (BrowserDelete, ARefusedOrFailedMoveSaysSoAndKeepsTheRow)
{
    // Each case names a row whose delete must fail, plus a prepare step that sets up that failure
    // in a fresh fixture's scratch home.
    struct Case
    {
        const char* what;
        const char* name;
        // Prepares the scratch home; returns the files that must stay as they are.
        std::function<std::vector<juce::File> (BrowserFixture&)> prepare;
    };
    const Case cases[] = {
        { "the Trash can't be made", "Dry Clap",
          [] (BrowserFixture& f) {
              // A plain file where the Trash folder should be.
              ScratchHome::writeBytes (trashFolder (f), "not a folder");
              return std::vector<juce::File> { kit::library::factoryVoiceDirectory().getChildFile ("Dry Clap.zantvoice") };
          } },
        { "a link out of the library", "Outside Clap",
          [] (BrowserFixture& f) {
              // Copies Wide Clap to a folder outside the library and puts a symlink named Outside
              // Clap in the factory voice folder pointing at it. Both the target and the link must
              // survive the refused delete.
              const auto outside = f.scratch.home().getChildFile ("Elsewhere/Precious.zantvoice");
              outside.getParentDirectory().createDirectory();
              kit::library::factoryVoiceDirectory().getChildFile ("Wide Clap.zantvoice").copyFileTo (outside);
              const auto link = kit::library::factoryVoiceDirectory().getChildFile ("Outside Clap.zantvoice");
              std::filesystem::create_symlink (outside.getFullPathName().toStdString(), link.getFullPathName().toStdString());
              return std::vector<juce::File> { outside, link };
          } },
    };
    for (const auto& c : cases)
    {
        // A fresh fixture per case keeps one case's blocked Trash or link from affecting the
        // other.
        BrowserFixture f;
        KIT_REQUIRE_BROWSER_FIXTURE (f);
        const auto keep = c.prepare (f);
        // Each kept file's bytes are recorded before the delete attempt and compared after it.
        std::vector<std::string> bytes;
        for (const auto& file : keep)
            bytes.push_back (ScratchHome::readBytes (file));

        f.openVoiceBrowser (0);
        f.clickNav (3); // CLAP
        f.clickRow (c.name);
        ASSERT_TRUE (f.commandEnabled (Command::Delete)) << c.what;
        f.clickCommand (Command::Delete);
        // Both presses are made, so the failure happens at the confirmed move, not at arming.
        f.clickCommand (Command::Delete);

        // A failed move shows COULD NOT DELETE and the name as a message, and the row stays
        // listed.
        EXPECT_EQ (f.look().status, juce::String ("COULD NOT DELETE  ") + c.name) << c.what;
        EXPECT_TRUE (f.look().statusIsMessage) << c.what;
        EXPECT_GE (f.rowInView (c.name), 0) << c.what;
        for (size_t i = 0; i < keep.size(); ++i)
        {
            EXPECT_TRUE (keep[i].existsAsFile()) << c.what << ": " << keep[i].getFullPathName();
            EXPECT_EQ (ScratchHome::readBytes (keep[i]), bytes[i]) << c.what;
        }
    }
}

TEST (BrowserChoosers, ChosenFilesLoadSaveOrAreReported)
{
    BrowserFixture f;
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    auto& p = f.processor();
    auto& browser = f.browser();
    const auto elsewhere = f.scratch.home().getChildFile ("Elsewhere");
    elsewhere.createDirectory();

    // Loading from anywhere: one undo step each, a refusal changes nothing.
    const auto undoSteps = p.history().size();
    // Each chooser load counts as one undo step, so the voice load and the kit load add two.
    browser.voicePresetChosenForLoading (2, kit::library::factoryVoiceDirectory().getChildFile ("Cowbell.zantvoice"));
    EXPECT_EQ (p.kit().getPresetLabel (2), "Cowbell");
    EXPECT_EQ (p.kit().getPresetSource (2), kit::PresetSource::KitFactory);
    browser.kitChosenForLoading (kit::library::defaultKitDirectory().getChildFile ("808 Boom.zantkit"));
    EXPECT_EQ (p.getKitName(), "808 Boom");
    EXPECT_EQ (p.history().size(), undoSteps + 2);

    // A plain-text file is offered as both a voice and a kit. Each is refused with its own report,
    // and neither the session nor the undo history changes.
    const auto before = f.sessionText();
    const auto garbage = elsewhere.getChildFile ("Garbage.zantvoice");
    ScratchHome::writeBytes (garbage, "nothing of use");
    browser.voicePresetChosenForLoading (2, garbage);
    browser.kitChosenForLoading (garbage);
    EXPECT_EQ (f.problems, (std::vector<std::string> { "This is not a voice preset this version can open", "This is not a kit this version can open" }));
    EXPECT_EQ (f.sessionText(), before);
    EXPECT_EQ (p.history().size(), undoSteps + 2);
    f.problems.clear();

    // Saving into the sibling's presets is refused before anything is written.
    const auto sibling = kit::library::zt16UserDirectory().getChildFile ("Mine");
    // Saving into zt16UserDirectory is refused before anything is written, so no Mine.zantvoice
    // appears.
    browser.voicePresetChosenForSaving (2, sibling);
    EXPECT_EQ (f.problems, (std::vector<std::string> { "ZANTORIK-16 presets are read-only; save the KIT version in KIT Presets" }));
    EXPECT_FALSE (sibling.withFileExtension ("zantvoice").exists());
    f.problems.clear();

    // A voice saved as "Kick 909" is remembered as a kick; one saved under a
    // name that says nothing keeps the category its voice was known by.
    browser.voicePresetChosenForSaving (2, kit::library::factoryVoiceDirectory().getChildFile ("Kick 909"));
    browser.voicePresetChosenForSaving (2, kit::library::factoryVoiceDirectory().getChildFile ("Tock.zantvoice"));
    EXPECT_TRUE (f.problems.empty());
    // Kick 909 was chosen without an extension and is written as Kick 909.zantvoice.
    EXPECT_TRUE (kit::library::factoryVoiceDirectory().getChildFile ("Kick 909.zantvoice").existsAsFile());
    const auto catalog = kit::library::readCategoryCatalog();
    const auto* kick = catalog.find (Kind::Stored, { VoiceLibrary::KitFactory, "Kick 909.zantvoice" });
    ASSERT_NE (kick, nullptr);
    EXPECT_EQ (kick->category, Category::Kick);
    // "Tock" was saved from the voice now labelled "Kick 909".
    const auto* tock = catalog.find (Kind::Stored, { VoiceLibrary::KitFactory, "Tock.zantvoice" });
    ASSERT_NE (tock, nullptr);
    EXPECT_EQ (tock->category, Category::Kick);
    // The slot's label follows its last save.
    EXPECT_EQ (p.kit().getPresetLabel (2), "Tock");

    // A kit saved under a new name takes it; a kit that can't be written says so.
    browser.kitChosenForSaving (kit::library::defaultKitDirectory().getChildFile ("Deep"));
    // Saving a kit under Deep renames the live kit to Deep and writes Deep.zantkit.
    EXPECT_EQ (p.getKitName(), "Deep");
    EXPECT_TRUE (kit::library::defaultKitDirectory().getChildFile ("Deep.zantkit").existsAsFile());
    // A path inside a folder that doesn't exist cannot be written. The report appears and the kit
    // name stays Deep.
    browser.kitChosenForSaving (f.scratch.home().getChildFile ("No Such Folder/Kit.zantkit"));
    EXPECT_EQ (f.problems, (std::vector<std::string> { "This kit could not be written" }));
    EXPECT_EQ (p.getKitName(), "Deep");
}

TEST (BrowserScroll, WheelThumbAndKeysMoveTheView)
{
    BrowserFixture f (1320, false);
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    // Forty kick presets make the KICK listing scroll. The thumb's 13/40 and the largest scroll of
    // 27 show that 13 rows fit in view.
    BrowserFixture::writeKicks (40);
    f.openVoiceBrowser (0);
    f.clickNav (1);
    auto& editor = f.editor();
    // wheel sends one wheel event with the given deltaY at row 3's centre and returns the
    // resulting scroll. Traced: -0.01 moves the minimum one row; -1.0 moves ten more, to 11;
    // reversed flips the sign, back to 10; -5.0 would pass the end and stops at 27; 0.26 moves
    // back three rows, to 24; 9.0 stops at 0.
    const auto wheel = [&] (float delta, bool reversed = false) {
        juce::MouseWheelDetails details {};
        details.deltaY = delta;
        details.isReversed = reversed;
        auto mouse = juce::Desktop::getInstance().getMainMouseSource();
        const auto at = editor.ref (f.row (3)).getCentre().toFloat();
        const auto now = juce::Time::getCurrentTime();
        editor.mouseWheelMove (juce::MouseEvent (mouse, at, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &editor, &editor, now, at, now, 0, false), details);
        return f.look().scroll;
    };
    EXPECT_EQ (wheel (-0.01f), 1) << "at least one row for a small turn";
    EXPECT_EQ (wheel (-1.0f), 11) << "ten rows per unit";
    EXPECT_EQ (wheel (-0.01f, true), 10) << "a reversed wheel turns the other way";
    EXPECT_EQ (wheel (-5.0f), 27) << "no further than the last row";
    EXPECT_EQ (wheel (0.26f), 24);
    EXPECT_EQ (wheel (9.0f), 0);

    // The thumb: 13/40 of the track; dragged to the bottom it shows the end.
    const auto track = editor.refFloat (layout::browserScrollTrack (f.panel(), true));
    // The thumb is 13/40 of the track tall, and the grab point is its centre while the scroll is
    // 0.
    const auto thumbHeight = track.getHeight() * 13.0f / 40.0f;
    const juce::Point<int> grab (juce::roundToInt (track.getCentreX()), juce::roundToInt (track.getY() + thumbHeight * 0.5f));
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    const auto event = [&] (juce::Point<int> at, juce::ModifierKeys mods) {
        return juce::MouseEvent (source, at.toFloat(), mods, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &editor, &editor, now, grab.toFloat(), now, 1, false);
    };
    const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
    editor.mouseDown (event (grab, left));
    EXPECT_TRUE (f.look().thumbDragging);
    EXPECT_EQ (f.processor().currentPreview().kind, KitProcessor::Preview::none) << "a press on the thumb marks nothing";
    // Dragging by 0.6 of the travel (track height less thumb) gives 0.6 × 27 = 16.2 rows, shown as
    // scroll 16.
    editor.mouseDrag (event (grab.translated (0, juce::roundToInt ((track.getHeight() - thumbHeight) * 0.6f)), left));
    EXPECT_EQ (f.look().scroll, 16) << "0.6 of the travel, 0.6 of the 27 rows the view can move";
    // A drag far below the track stops at the last position, 27.
    editor.mouseDrag (event (grab.translated (0, 2000), left));
    EXPECT_EQ (f.look().scroll, 27);
    // The release ends the thumb drag, so a later drag event moves nothing.
    editor.mouseUp (event (grab.translated (0, 2000), {}));
    EXPECT_FALSE (f.look().thumbDragging);
    editor.mouseDrag (event (grab, left));
    EXPECT_EQ (f.look().scroll, 27) << "the drag ended with the release";

    // Keys: from no mark, down starts at the first row and the view follows.
    f.key (juce::KeyPress::downKey);
    EXPECT_EQ (f.look().scroll, 0);
    EXPECT_TRUE (f.look().rows[0].marked);
    // Thirteen more downs mark preset 14 (index 13). The view scrolls by one, so that preset is
    // row 12 in view and the info reads PRESET 14 OF 40.
    for (int i = 0; i < 13; ++i)
        f.key (juce::KeyPress::downKey);
    EXPECT_EQ (f.look().scroll, 1);
    EXPECT_TRUE (f.look().rows[12].marked);
    EXPECT_EQ (f.look().infoRight, "PRESET 14 OF 40");
    // One up marks preset 13, which is still in view, so the scroll stays 1. Fifty more stop at
    // the first row and bring the view back to 0.
    f.key (juce::KeyPress::upKey);
    EXPECT_EQ (f.look().scroll, 1);
    for (int i = 0; i < 50; ++i)
        f.key (juce::KeyPress::upKey);
    EXPECT_EQ (f.look().scroll, 0);
    EXPECT_TRUE (f.look().rows[0].marked);
}

TEST (BrowserScroll, FourteenRowsScrollByOne)
{
    BrowserFixture f (2276, false);
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    const auto folder = kit::library::defaultKitDirectory();
    folder.createDirectory();
    const auto source = juce::File (KIT_FACTORY_DIR).getChildFile ("Kits/Tight Techno.zantkit");
    // Copies Tight Techno as Kit 01 to Kit 13. Padding to two digits lets Kit 13 sort last among
    // them.
    for (int i = 1; i <= 13; ++i)
        source.copyFileTo (folder.getChildFile ("Kit " + juce::String (i).paddedLeft ('0', 2) + ".zantkit"));
    f.openKitBrowser();
    // With 14 rows listed and 13 fitting, the thumb is 13/14 of the track and the view can move by
    // exactly one row.
    EXPECT_EQ (f.look().shown, 14);
    // Computes the expected thumb from the track, the current scroll and the number of rows
    // listed.
    const auto thumb = [&f] {
        const auto track = f.editor().refFloat (layout::browserScrollTrack (layout::kKitBrowserBounds, false));
        return layout::browserScrollThumb (track.getY(), track.getHeight(), 1.0f, f.look().scroll, f.look().shown);
    };
    const auto track = f.editor().refFloat (layout::browserScrollTrack (layout::kKitBrowserBounds, false));
    EXPECT_NEAR (thumb().height, track.getHeight() * 13.0f / 14.0f, 0.01f);
    EXPECT_EQ (f.look().scroll, 0);
    // From the loaded Init Kit to the last row.
    for (int i = 0; i < 13; ++i)
        f.key (juce::KeyPress::downKey);
    // Thirteen downs from row 0 reach row 13, the last one, and scroll the view by one. That row
    // is marked and the title reads KIT 14 OF 14.
    EXPECT_EQ (f.look().scroll, 1);
    EXPECT_EQ (f.rowNames().back(), "Kit 13");
    EXPECT_TRUE (f.look().rows.back().marked);
    EXPECT_EQ (f.look().titleRight, "KIT 14 OF 14");
}
