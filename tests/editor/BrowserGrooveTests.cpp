// Grooves in the kit browser: marking one plays its sounds and patterns at
// its swing while the kit stays as it is; LOAD, Return or a double-click
// takes the whole session as one undo step; every other way out leaves it
// exactly as it was. Saving, deleting, a damaged file and the tempo shown.

#include "BrowserFixture.h"
#include "TrashInfoReader.h"

#include <functional>

namespace
{
using Command = PresetBrowser::BrowserCommand;
using Section = PresetBrowser::KitSection;
namespace layout = kit::layout;

constexpr int kGroovesTab = 1;

kit::GrooveDocument factoryGroove (const std::string& name)
{
    kit::GrooveDocument groove;
    EXPECT_TRUE (KitProcessor::readGrooveFile (KitProcessor::grooveDirectory().getChildFile (name + ".zantgroove"), groove)) << name;
    return groove;
}

// Everything a groove may change: the session, the kit name, the tempo it
// came with and the host's swing.
std::string wholeSession (BrowserFixture& f)
{
    auto& p = f.processor();
    return f.sessionText() + "\ntempo: " + std::to_string (p.grooveTempo()) + "\nswing: " + std::to_string (rawValue (p, "swing"));
}

// Every trig and accent of every pattern, as the sequencer would play them.
std::string patternsOf (const kit::KitState& session)
{
    std::string steps;
    for (int pattern = 0; pattern < kit::kPatternCount; ++pattern)
        for (int voice = 0; voice < kit::kVoiceCount; ++voice)
            for (int step = 0; step < kit::kStepCount; ++step)
                steps += session.getAccent (pattern, voice, step) ? 'A' : session.getTrig (pattern, voice, step) ? 'x' : '.';
    return steps;
}

enum class Mark
{
    click,     // GROOVES tab, then a click on the row
    keys,      // right arrow to GROOVES, then down twice
};

void openAndMark (BrowserFixture& f, Mark mark)
{
    f.openKitBrowser();
    if (mark == Mark::click)
    {
        f.clickSection (kGroovesTab);
        f.clickRow ("Acid Line");
        return;
    }
    f.key (juce::KeyPress::rightKey);
    f.key (juce::KeyPress::downKey);
    f.key (juce::KeyPress::downKey);
}

std::string markedName (Mark mark)
{
    // Sorted ignoring case: "2-Step Garage", "808 Boom", "Acid Line", ...
    return mark == Mark::click ? "Acid Line" : "808 Boom";
}

void doubleClickMarkedRow (BrowserFixture& f)
{
    const auto look = f.look();
    for (size_t i = 0; i < look.rows.size(); ++i)
        if (look.rows[i].marked)
        {
            f.doubleClick (f.row (static_cast<int> (i)));
            return;
        }
    FAIL() << "no row is marked";
}
} // namespace

TEST (BrowserGrooves, MarkThenCommitOrCancel)
{
    struct Case
    {
        const char* what;
        Mark mark;
        std::function<void (BrowserFixture&)> leave;
        bool commits;
    };
    const std::function<void (BrowserFixture&)> load = [] (BrowserFixture& f) { f.clickCommand (Command::Load); };
    const std::function<void (BrowserFixture&)> returnKey = [] (BrowserFixture& f) { f.key (juce::KeyPress::returnKey); };
    const std::function<void (BrowserFixture&)> cancel = [] (BrowserFixture& f) { f.clickCommand (Command::Cancel); };
    const std::function<void (BrowserFixture&)> escape = [] (BrowserFixture& f) { f.key (juce::KeyPress::escapeKey); };
    const std::function<void (BrowserFixture&)> outside = [] (BrowserFixture& f) { f.click (layout::kVoiceSelectLabel[0]); };
    const std::function<void (BrowserFixture&)> backToKits = [] (BrowserFixture& f) {
        f.clickSection (0);
        f.key (juce::KeyPress::escapeKey);
    };
    const std::function<void (BrowserFixture&)> closeEditor = [] (BrowserFixture& f) { f.harness->editor.reset(); };

    const Case cases[] = {
        { "click, LOAD", Mark::click, load, true },
        { "keys, LOAD", Mark::keys, load, true },
        { "click, Return", Mark::click, returnKey, true },
        { "keys, Return", Mark::keys, returnKey, true },
        { "click, double-click", Mark::click, doubleClickMarkedRow, true },
        { "keys, double-click", Mark::keys, doubleClickMarkedRow, true },
        { "CANCEL", Mark::click, cancel, false },
        { "Escape", Mark::keys, escape, false },
        { "a click outside", Mark::click, outside, false },
        { "back to KITS, then Escape", Mark::click, backToKits, false },
        { "the editor closes", Mark::keys, closeEditor, false },
    };

    for (const auto& c : cases)
    {
        BrowserFixture f;
        KIT_REQUIRE_BROWSER_FIXTURE (f);
        auto& p = f.processor();
        // Something to undo that is not the load.
        f.recordATrig (3, 4);
        const auto before = wholeSession (f);
        const auto undoSteps = p.history().size();

        openAndMark (f, c.mark);
        const auto expected = markedName (c.mark);
        const auto groove = factoryGroove (expected);
        ASSERT_EQ (p.currentPreview().kind, KitProcessor::Preview::groovePreview) << c.what;
        EXPECT_EQ (p.currentPreview().kitName, juce::String (expected)) << c.what;
        EXPECT_EQ (patternsOf (p.currentPreview().groove.session), patternsOf (groove.session)) << c.what;
        // The column lists the groove's sounds; the status line its tempo.
        EXPECT_EQ (f.look().kitColumn.front(), "01  " + juce::String (groove.session.getPresetLabel (0))) << c.what;
        EXPECT_EQ (f.look().status, juce::String ("PREVIEW  ") + expected + juce::String::fromUTF8 ("  \xc2\xb7  ")
                                        + juce::String (juce::roundToInt (groove.tempo)) + " BPM")
            << c.what;
        EXPECT_EQ (f.look().titleRight.upToFirstOccurrenceOf (" ", false, false), "GROOVE") << c.what;
        EXPECT_TRUE (f.commandEnabled (Command::Load)) << c.what;
        // A preview never touches the session.
        EXPECT_EQ (wholeSession (f), before) << c.what;

        c.leave (f);
        EXPECT_EQ (p.currentPreview().kind, KitProcessor::Preview::none) << c.what;
        EXPECT_FALSE (p.hasOpenEditGesture()) << c.what;
        if (f.harness->editor != nullptr)
            EXPECT_EQ (f.openMenu(), KitEditor::Menu::none) << c.what;
        if (! c.commits)
        {
            EXPECT_EQ (wholeSession (f), before) << c.what;
            EXPECT_EQ (p.history().size(), undoSteps) << c.what;
            continue;
        }
        EXPECT_EQ (p.getKitName(), juce::String (expected)) << c.what;
        EXPECT_EQ (patternsOf (p.kit()), patternsOf (groove.session)) << c.what;
        EXPECT_EQ (p.kit().getPresetLabel (0), groove.session.getPresetLabel (0)) << c.what;
        EXPECT_DOUBLE_EQ (p.grooveTempo(), groove.tempo) << c.what;
        EXPECT_NEAR (rawValue (p, "swing"), groove.swing, 1.0e-6f) << c.what;
        EXPECT_EQ (p.history().size(), undoSteps + 1) << c.what;
        ASSERT_TRUE (p.undo()) << c.what;
        EXPECT_EQ (wholeSession (f), before) << c.what;
    }
}

TEST (BrowserGrooves, TheSectionsSwitchWithoutLosingTheKitBrowser)
{
    BrowserFixture f;
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    auto& p = f.processor();
    f.openKitBrowser();
    // The kits as before: the Init Kit first, loaded; KITS chosen.
    EXPECT_EQ (f.look().section, 0);
    EXPECT_EQ (f.rowNames().front(), "Init Kit");
    EXPECT_TRUE (f.look().rows.front().loaded);
    EXPECT_EQ (f.commandLabel (Command::Browse), "BROWSE KITS...");

    // A kit marked, then GROOVES: the kit's preview ends and only grooves show.
    f.clickRow ("Broken Electro");
    ASSERT_EQ (p.currentPreview().kind, KitProcessor::Preview::kitPreview);
    f.clickSection (kGroovesTab);
    EXPECT_EQ (p.currentPreview().kind, KitProcessor::Preview::none);
    EXPECT_EQ (f.look().section, 1);
    const auto grooves = KitProcessor::grooveDirectory().findChildFiles (juce::File::findFiles, false, "*.zantgroove");
    EXPECT_EQ (f.look().shown, grooves.size());
    EXPECT_EQ (f.rowNames().front(), "2-Step Garage");
    EXPECT_EQ (f.look().titleRight, "GROOVE 0 OF " + juce::String (grooves.size()));
    EXPECT_EQ (f.look().status, "LOADED  Init Kit");
    EXPECT_EQ (f.commandLabel (Command::Browse), "BROWSE GROOVES...");
    EXPECT_FALSE (f.commandEnabled (Command::Load));

    // Taken, the groove is the loaded row the next time, and the browser
    // opens on GROOVES; the kit list is back with the left arrow, where the
    // kit of the same name is not what is loaded.
    f.clickRow ("808 Boom");
    f.key (juce::KeyPress::returnKey);
    const auto tempo = factoryGroove ("808 Boom").tempo;
    f.openKitBrowser();
    EXPECT_EQ (f.look().section, 1);
    const int loaded = f.rowInView ("808 Boom");
    ASSERT_GE (loaded, 0);
    EXPECT_TRUE (f.look().rows[static_cast<size_t> (loaded)].loaded);
    EXPECT_EQ (f.look().status, "LOADED  808 Boom" + juce::String::fromUTF8 ("  \xc2\xb7  ") + juce::String (juce::roundToInt (tempo)) + " BPM");
    f.key (juce::KeyPress::leftKey);
    EXPECT_EQ (f.look().section, 0);
    ASSERT_GE (f.rowInView ("808 Boom"), 0);
    for (const auto& row : f.look().rows)
        EXPECT_FALSE (row.loaded) << row.name;
    f.key (juce::KeyPress::escapeKey);
    EXPECT_EQ (f.openMenu(), KitEditor::Menu::none);
}

TEST (BrowserGrooves, ADamagedGrooveIsRefusedAndChangesNothing)
{
    // Garbage after the header, a groove whose session is damaged, and a kit file.
    for (const char* bytes : { "ZANTORIK-KIT-GROOVE 1\r\n\x01\xff not a groove",
                               "ZANTORIK-KIT-GROOVE 1\r\nNAME Broken\r\nTEMPO 120\r\nSWING 0\r\nSESSION\r\nZANTORIK-KIT-STATE 16\r\nPATTERN 9\r\n",
                               "ZANTORIK-KIT-FILE 4\r\nNAME a kit, not a groove\r\n" })
    {
        BrowserFixture f;
        KIT_REQUIRE_BROWSER_FIXTURE (f);
        auto& p = f.processor();
        kit::testing::ScratchHome::writeBytes (KitProcessor::grooveDirectory().getChildFile ("Broken.zantgroove"), bytes);
        const auto before = wholeSession (f);

        openAndMark (f, Mark::click);
        f.clickRow ("Broken");
        const auto look = f.look();
        EXPECT_EQ (look.status, "REFUSED  Broken  is not a groove this version can open") << bytes;
        EXPECT_TRUE (look.statusIsMessage);
        // The earlier mark and its preview stay.
        EXPECT_EQ (p.currentPreview().kitName, "Acid Line");
        EXPECT_EQ (wholeSession (f), before);
        f.key (juce::KeyPress::returnKey);
        EXPECT_EQ (p.getKitName(), "Acid Line") << "LOAD takes the groove still under preview";

        // Chosen from a file chooser, it is reported and changes nothing.
        const auto loaded = wholeSession (f);
        f.browser().grooveChosenForLoading (KitProcessor::grooveDirectory().getChildFile ("Broken.zantgroove"));
        EXPECT_EQ (f.problems, std::vector<std::string> { "This is not a groove this version can open" });
        EXPECT_EQ (wholeSession (f), loaded);
    }
}

TEST (BrowserGrooves, SaveAsWritesTheSessionAsAGrooveAndDeleteMovesItToTheTrash)
{
    BrowserFixture f;
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    auto& p = f.processor();
    ASSERT_TRUE (p.loadKitFromFile (kit::library::defaultKitDirectory().getChildFile ("Tight Techno.zantkit")));
    f.recordATrig (2, 5);
    p.setGlobalParameter ("swing", 0.3f);

    // Saved under a name without the extension, in the Grooves folder.
    const auto file = KitProcessor::grooveDirectory().getChildFile ("My Beat");
    f.browser().grooveChosenForSaving (file);
    const auto saved = file.withFileExtension ("zantgroove");
    ASSERT_TRUE (saved.existsAsFile());
    EXPECT_TRUE (f.problems.empty());
    kit::GrooveDocument groove;
    ASSERT_TRUE (KitProcessor::readGrooveFile (saved, groove));
    EXPECT_EQ (patternsOf (groove.session), patternsOf (p.kit()));
    EXPECT_TRUE (groove.session.getTrig (p.kit().currentPattern, 2, 5));
    EXPECT_NEAR (groove.swing, 0.3f, 1.0e-6f);
    EXPECT_EQ (p.getKitName(), "My Beat");
    EXPECT_GT (p.grooveTempo(), 0.0);
    // A groove that can't be written says so.
    f.browser().grooveChosenForSaving (f.scratch.home().getChildFile ("No Such Folder/Groove.zantgroove"));
    EXPECT_EQ (f.problems, std::vector<std::string> { "This groove could not be written" });

    // DELETE as for kits: armed by the first press, the second moves the file.
    f.openKitBrowser();
    EXPECT_EQ (f.look().section, 1) << "the saved groove is the loaded row";
    f.clickRow ("My Beat");
    EXPECT_TRUE (f.commandEnabled (Command::Delete));
    f.clickCommand (Command::Delete);
    EXPECT_EQ (f.commandLabel (Command::Delete), "DELETE?");
    const int before = f.look().shown;
    const auto session = wholeSession (f);
    f.clickCommand (Command::Delete);
    EXPECT_FALSE (saved.exists());
    EXPECT_EQ (f.look().shown, before - 1);
    EXPECT_EQ (f.rowInView ("My Beat"), -1);
    EXPECT_EQ (p.currentPreview().kind, KitProcessor::Preview::none);
    EXPECT_EQ (wholeSession (f), session) << "deleting a groove file leaves the session";
    const auto trash = f.scratch.home().getChildFile (".local/share/Trash");
    EXPECT_TRUE (trash.getChildFile ("files/My Beat.zantgroove").existsAsFile());
    const auto info = kit::testing::readTrashInfo (trash.getChildFile ("info/My Beat.zantgroove.trashinfo"));
    ASSERT_TRUE (info.has_value());
    EXPECT_EQ (info->path, saved.getFullPathName().toStdString());
}

TEST (BrowserGrooves, TheKitDisplayShowsTheTempoOfAGrooveOnly)
{
    for (const int width : { 1300, 2276 })
    {
        BrowserFixture f (width);
        KIT_REQUIRE_BROWSER_FIXTURE (f);
        auto& p = f.processor();
        ASSERT_TRUE (p.loadKitFromFile (kit::library::defaultKitDirectory().getChildFile ("Tight Techno.zantkit")));
        EXPECT_EQ (f.editor().lookNow().grooveTempo, 0.0);
        const auto asKit = f.harness->frame();
        ASSERT_TRUE (p.loadGrooveFromFile (KitProcessor::grooveDirectory().getChildFile ("Tight Techno.zantgroove")));
        EXPECT_EQ (f.editor().lookNow().grooveTempo, factoryGroove ("Tight Techno").tempo);
        const auto asGroove = f.harness->frame();

        // The same name, now over a tempo line: the display's lower part
        // lights up where the kit alone left it dark.
        const auto display = f.editor().ref (layout::kKitNameDisplay);
        const auto lower = display.withTop (display.getBottom() - display.getHeight() / 3).reduced (2);
        int changed = 0;
        for (int y = lower.getY(); y < lower.getBottom(); ++y)
            for (int x = lower.getX(); x < lower.getRight(); ++x)
                changed += asKit.getPixelAt (x, y) != asGroove.getPixelAt (x, y) ? 1 : 0;
        EXPECT_GT (changed, lower.getWidth()) << width;
        // A kit loaded after it drops the tempo again.
        ASSERT_TRUE (p.loadKitFromFile (kit::library::defaultKitDirectory().getChildFile ("Tight Techno.zantkit")));
        EXPECT_EQ (f.editor().lookNow().grooveTempo, 0.0);
    }
}
