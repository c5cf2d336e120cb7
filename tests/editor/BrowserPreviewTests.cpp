// Hearing and taking a preset in the browsers: a mark previews at once,
// also while the pattern plays; LOAD, Return and a double-click take it as
// one undo step; every other way out leaves the session exactly as it was.
// A file that can't be read is refused in the status line.

#include "BrowserFixture.h"
#include "PanelPalette.h"

#include <algorithm>
#include <functional>

namespace
{
using Command = PresetBrowser::BrowserCommand;
namespace layout = kit::layout;

// Selects which browser a case opens: the voice browser for slot 3, or the kit browser.
enum class Browser
{
    voice,
    kit
};

enum class Mark
{
    click,       // a click on the row
    downTwice,   // the mark moved down twice with the keys
};

// One row of the table. `what` labels every failure message. `browser` and `mark` say how the
// preview is reached. `leave` is the way out. `commits` says whether that way out must load the
// marked preset as exactly one undo step (true) or leave session and history as they were (false).
struct Case
{
    const char* what;
    Browser browser;
    Mark mark;
    // Runs only after the preview has been checked. For the closeEditor case it destroys the
    // editor, so the checks after it must not assume an editor exists.
    std::function<void (BrowserFixture&)> leave;
    bool commits;
};

// Marks a row and gives its name.
std::string openAndMark (BrowserFixture& f, Browser browser, Mark mark)
{
    // Voice branch: opens slot 3's browser and picks navigation entry 1. The tests below expect
    // slot 3 and a KitFactory source from this path.
    if (browser == Browser::voice)
    {
        f.openVoiceBrowser (3);
        f.clickNav (1); // KICK
        if (mark == Mark::click)
        {
            f.clickRow ("Electro Kick");
            return "Electro Kick";
        }
        // The slot's EMPTY is not among the kicks: the first press marks
        // the first kick, the second the one after it.
        const auto second = f.rowNames().at (1);
        f.key (juce::KeyPress::downKey);
        f.key (juce::KeyPress::downKey);
        return second;
    }
    else
    {
        f.openKitBrowser();
        if (mark == Mark::click)
            f.clickRow ("Broken Electro");
        else
        {
            // From the loaded Init Kit, two rows down.
            f.key (juce::KeyPress::downKey);
            f.key (juce::KeyPress::downKey);
        }
    }
    // Shared return for both kit marks.
    return "Broken Electro";
}

// The double-click way out. It finds the first row whose look says it is marked and double-clicks
// it, so it works whichever mark the case used. If no row is marked, the current case fails.
void clickMarkedRow (BrowserFixture& f)
{
    const auto look = f.look();
    for (size_t i = 0; i < look.rows.size(); ++i)
        if (look.rows[i].marked)
        {
            // The look's row index is passed straight to `f.row`, so both must count rows the same
            // way.
            f.doubleClick (f.row (static_cast<int> (i)));
            return;
        }
    FAIL() << "no row is marked";
}
} // namespace

// Each case gets a fresh fixture. Fatal ASSERTs inside the loop end the whole test, not just the
// current case.
TEST (BrowserPreview, MarkThenCommitOrCancel)
{
    const std::function<void (BrowserFixture&)> load = [] (BrowserFixture& f) { f.clickCommand (Command::Load); };
    const std::function<void (BrowserFixture&)> returnKey = [] (BrowserFixture& f) { f.key (juce::KeyPress::returnKey); };
    const std::function<void (BrowserFixture&)> doubleClick = clickMarkedRow;
    const std::function<void (BrowserFixture&)> cancel = [] (BrowserFixture& f) { f.clickCommand (Command::Cancel); };
    const std::function<void (BrowserFixture&)> escape = [] (BrowserFixture& f) { f.key (juce::KeyPress::escapeKey); };
    const std::function<void (BrowserFixture&)> outside = [] (BrowserFixture& f) {
        // A click on the first voice-select label, which lies outside the browser. It must close
        // the browser without loading.
        f.click (layout::kVoiceSelectLabel[0]);
    };
    // Destroys the editor while the preview is live. The processor alone must end the preview and
    // keep the session unchanged.
    const std::function<void (BrowserFixture&)> closeEditor = [] (BrowserFixture& f) { f.harness->editor.reset(); };

    const Case cases[] = {
        { "voice, click, LOAD", Browser::voice, Mark::click, load, true },
        { "voice, keys, LOAD", Browser::voice, Mark::downTwice, load, true },
        { "voice, click, Return", Browser::voice, Mark::click, returnKey, true },
        { "voice, keys, Return", Browser::voice, Mark::downTwice, returnKey, true },
        { "voice, click, double-click", Browser::voice, Mark::click, doubleClick, true },
        { "voice, keys, double-click", Browser::voice, Mark::downTwice, doubleClick, true },
        { "voice, CANCEL", Browser::voice, Mark::click, cancel, false },
        { "voice, Escape", Browser::voice, Mark::downTwice, escape, false },
        { "voice, a click outside", Browser::voice, Mark::click, outside, false },
        { "voice, the editor closes", Browser::voice, Mark::click, closeEditor, false },
        { "kit, click, LOAD", Browser::kit, Mark::click, load, true },
        { "kit, keys, Return", Browser::kit, Mark::downTwice, returnKey, true },
        { "kit, click, double-click", Browser::kit, Mark::click, doubleClick, true },
        { "kit, CANCEL", Browser::kit, Mark::click, cancel, false },
        { "kit, Escape", Browser::kit, Mark::downTwice, escape, false },
        { "kit, a click outside", Browser::kit, Mark::click, outside, false },
        { "kit, the editor closes", Browser::kit, Mark::click, closeEditor, false },
    };

    for (const auto& c : cases)
    {
        BrowserFixture f;
        KIT_REQUIRE_BROWSER_FIXTURE (f);
        auto& p = f.processor();
        // Something to undo that is not the load.
        f.recordATrig (3, 4);
        const auto before = f.sessionText();
        // Baseline history depth. Cancelling ways out must leave it unchanged; committing ways out
        // must add exactly one.
        const auto undoSteps = p.history().size();

        const auto expected = openAndMark (f, c.browser, c.mark);
        // A fatal check: without a live preview none of the later expectations make sense.
        ASSERT_NE (p.currentPreview().kind, KitProcessor::Preview::none) << c.what;
        if (c.browser == Browser::voice)
        {
            EXPECT_EQ (p.currentPreview().slot, 3) << c.what;
            EXPECT_EQ (p.currentPreview().voice.name, expected) << c.what;
            EXPECT_EQ (p.currentPreview().source, kit::PresetSource::KitFactory) << c.what;
        }
        else
        {
            EXPECT_EQ (p.currentPreview().kitName, juce::String (expected)) << c.what;
            // The column shows the kit under preview.
            EXPECT_EQ (f.look().kitColumn.front(), "01  Electro Kick") << c.what;
        }
        // The status line is "PREVIEW", two spaces, then the preset name, e.g. "PREVIEW  Broken
        // Electro".
        EXPECT_EQ (f.look().status, juce::String ("PREVIEW  ") + expected) << c.what;
        EXPECT_TRUE (f.commandEnabled (Command::Load)) << c.what;
        // A preview never touches the session.
        EXPECT_EQ (f.sessionText(), before) << c.what;

        // The way out under test; after it, every case must have ended the preview.
        c.leave (f);
        EXPECT_EQ (p.currentPreview().kind, KitProcessor::Preview::none) << c.what;
        // No host edit gesture may stay open, whether the preset was loaded or the editor was
        // destroyed.
        EXPECT_FALSE (p.hasOpenEditGesture()) << c.what;
        // The closeEditor case has no editor left to ask for its open menu.
        if (f.harness->editor != nullptr)
            EXPECT_EQ (f.openMenu(), KitEditor::Menu::none) << c.what;
        // Non-committing ways out: the session text and the undo depth must both match the values
        // taken before the mark.
        if (! c.commits)
        {
            EXPECT_EQ (f.sessionText(), before) << c.what;
            EXPECT_EQ (p.history().size(), undoSteps) << c.what;
            continue;
        }
        if (c.browser == Browser::voice)
        {
            // The committed voice lands in slot 3 as a clean KitFactory preset, not dirty.
            EXPECT_EQ (p.kit().getPresetLabel (3), expected) << c.what;
            EXPECT_EQ (p.kit().getPresetSource (3), kit::PresetSource::KitFactory) << c.what;
            EXPECT_FALSE (p.kit().isPresetDirty (3)) << c.what;
        }
        else
        {
            EXPECT_EQ (p.getKitName(), juce::String (expected)) << c.what;
            // A loaded factory kit must no longer count as the Init Kit.
            EXPECT_FALSE (p.isInitKit()) << c.what;
        }
        EXPECT_EQ (p.history().size(), undoSteps + 1) << c.what;
        // Undo must succeed and restore the exact pre-mark session.
        ASSERT_TRUE (p.undo()) << c.what;
        EXPECT_EQ (f.sessionText(), before) << c.what;
    }
}

TEST (BrowserPreview, AMarkIsHeardAtOnceWhileThePatternPlays)
{
    BrowserFixture f;
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    auto& p = f.processor();
    auto& audio = f.harness->audio;
    // Voice 5 holds "Empty", which is silent, on every step.
    for (int step = 0; step < kit::kStepCount; ++step)
        p.toggleTrig (5, step);
    p.setRunning (true);
    // Renders 400 blocks and returns the highest peak seen on either output channel. Below 1e-4
    // counts as silent; above 0.05 counts as audible.
    const auto loudest = [&audio] {
        float peak = 0.0f;
        for (int block = 0; block < 400; ++block)
        {
            audio.renderBlock (audio.blockSize);
            peak = std::max ({ peak, audio.peak (0), audio.peak (1) });
        }
        return peak;
    };
    EXPECT_LT (loudest(), 1.0e-4f);

    f.openVoiceBrowser (5);
    f.clickNav (1);
    // Only a mark, with no load. The running pattern must already play the previewed kick through
    // slot 5.
    f.clickRow ("Punch Kick");
    EXPECT_GT (loudest(), 0.05f) << "the previewed kick plays in the running pattern";

    f.key (juce::KeyPress::escapeKey);
    // This render is discarded so the tail of the last kick decays before silence is measured.
    loudest(); // the last kick rings out
    EXPECT_LT (loudest(), 1.0e-4f) << "after a cancel the voice is silent again";
}

TEST (BrowserPreview, ClickingTheMarkedRowAgainPlaysItWithoutReadingItAgain)
{
    BrowserFixture f;
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    auto& p = f.processor();
    f.openVoiceBrowser (2);
    f.clickNav (1);
    f.clickRow ("Boom Kick");
    // The hit count is taken before rendering, so the difference counts only hits from this mark.
    const auto heard = p.voiceHitCount (2);
    f.harness->audio.renderBlock (f.harness->audio.blockSize);
    EXPECT_EQ (p.voiceHitCount (2), heard + 1) << "a mark plays the voice once";

    // The file changes under the preview: a second click plays what is
    // already previewed instead of reading the file again.
    kit::testing::ScratchHome::writeBytes (kit::library::factoryVoiceDirectory().getChildFile ("Boom Kick.zantvoice"), "garbage");
    // A second click on the already marked row. Success here means two things: the voice plays
    // again (count +2), and there is no refusal message, which shows the file was not read a
    // second time.
    f.clickRow ("Boom Kick");
    f.harness->audio.renderBlock (f.harness->audio.blockSize);
    EXPECT_EQ (p.voiceHitCount (2), heard + 2);
    EXPECT_EQ (p.currentPreview().voice.name, "Boom Kick");
    EXPECT_FALSE (f.look().statusIsMessage);

    // Keys move the mark without playing it.
    const auto names = f.rowNames();
    const auto boom = std::find (names.begin(), names.end(), "Boom Kick");
    // The test needs a row below Boom Kick for the key to move to.
    ASSERT_TRUE (boom != names.end() && boom + 1 != names.end());
    // A key move changes which row is previewed but triggers no hit. The count stays at +2 while
    // the preview name follows the next row.
    f.key (juce::KeyPress::downKey);
    f.harness->audio.renderBlock (f.harness->audio.blockSize);
    EXPECT_EQ (p.voiceHitCount (2), heard + 2);
    EXPECT_EQ (p.currentPreview().voice.name, *(boom + 1));
}

TEST (BrowserPreview, DamagedFilesAreRefusedInTheStatusLineAndChangeNothing)
{
    for (const bool voice : { true, false })
    {
        BrowserFixture f;
        KIT_REQUIRE_BROWSER_FIXTURE (f);
        auto& p = f.processor();
        const auto folder = voice ? kit::library::factoryVoiceDirectory() : kit::library::defaultKitDirectory();
        // Writes a file whose bytes are not a valid preset into the folder the browser lists. The
        // voice case gets a voice file and the kit case a kit file.
        kit::testing::ScratchHome::writeBytes (folder.getChildFile (voice ? "Broken Kick.zantvoice" : "Broken.zantkit"),
                                               "ZANTORIK-KIT-FILE 4\r\n\x01\xff not a preset");
        const auto before = f.sessionText();

        // Marks a good preset first, so the test can check that a refused click keeps the earlier
        // preview.
        openAndMark (f, voice ? Browser::voice : Browser::kit, Mark::click);
        // Records the current preview's name from whichever field its kind uses: the kit name for
        // a kit preview, the voice name otherwise.
        const auto previewed = p.currentPreview().kind == KitProcessor::Preview::kitPreview ? p.currentPreview().kitName.toStdString()
                                                                                            : p.currentPreview().voice.name;
        f.clickRow (voice ? "Broken Kick" : "Broken");
        const auto look = f.look();
        // The refusal names the file between double spaces, with wording specific to voice or kit.
        EXPECT_EQ (look.status, voice ? "REFUSED  Broken Kick  is not a voice preset this version can open"
                                      : "REFUSED  Broken  is not a kit this version can open");
        EXPECT_TRUE (look.statusIsMessage);
        // The earlier mark and its preview stay.
        const auto still = p.currentPreview().kind == KitProcessor::Preview::kitPreview ? p.currentPreview().kitName.toStdString()
                                                                                        : p.currentPreview().voice.name;
        EXPECT_EQ (still, previewed);
        EXPECT_EQ (f.sessionText(), before);

        // The next good mark clears the message.
        f.key (juce::KeyPress::downKey);
        EXPECT_FALSE (f.look().statusIsMessage);
        EXPECT_TRUE (f.look().status.startsWith ("PREVIEW  "));
        // Escape cancels. The session must still be exactly as before, despite the refused file
        // and two previews.
        f.key (juce::KeyPress::escapeKey);
        EXPECT_EQ (f.sessionText(), before);
    }
}

TEST (BrowserPreview, TheBuiltInRowsPreviewTheBuiltInSounds)
{
    BrowserFixture f;
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    auto& p = f.processor();
    // Loads Clave into slot 0 first, so the built-in EMPTY row differs from what the slot holds.
    ASSERT_TRUE (p.loadVoicePresetFromFile (0, kit::library::factoryVoiceDirectory().getChildFile ("Clave.zantvoice"),
                                            kit::PresetSource::KitFactory));
    f.openVoiceBrowser (0);
    f.clickNav (0);
    f.clickRow ("EMPTY");
    // The built-in EMPTY row previews a voice named "Empty" with no preset source. It cannot be
    // deleted or recategorised.
    EXPECT_EQ (p.currentPreview().voice.name, "Empty");
    EXPECT_EQ (p.currentPreview().source, kit::PresetSource::None);
    EXPECT_FALSE (f.commandEnabled (Command::Delete));
    EXPECT_FALSE (f.commandEnabled (Command::Category));
    f.clickCommand (Command::Load);
    EXPECT_EQ (p.kit().getPresetLabel (0), "Empty");

    f.openVoiceBrowser (0);
    // After reopening, the status uses the "LOADED" prefix with the row's upper-case label. Row 1
    // carries the loaded marker.
    EXPECT_EQ (f.look().status, "LOADED  EMPTY");
    EXPECT_TRUE (f.look().rows[1].loaded);
    f.key (juce::KeyPress::escapeKey);

    // The kit browser's Init Kit.
    f.openKitBrowser();
    // Loads another kit first, so choosing Init Kit below is a real change.
    f.clickRow ("Tight Techno");
    f.clickCommand (Command::Load);
    ASSERT_EQ (p.getKitName(), "Tight Techno");
    f.openKitBrowser();
    f.clickRow ("Init Kit");
    EXPECT_FALSE (f.commandEnabled (Command::Delete));
    // Return takes the built-in Init Kit: the kit reports itself as Init, and slot 0 is labelled
    // "Init".
    f.key (juce::KeyPress::returnKey);
    EXPECT_EQ (p.getKitName(), "Init Kit");
    EXPECT_TRUE (p.isInitKit());
    EXPECT_EQ (p.kit().getPresetLabel (0), "Init");
}

TEST (BrowserPreview, TheKitColumnAuditionsOnlyWhileThePatternIsStopped)
{
    BrowserFixture f;
    KIT_REQUIRE_BROWSER_FIXTURE (f);
    auto& p = f.processor();
    auto& audio = f.harness->audio;
    f.openKitBrowser();
    const auto heard = p.voiceHitCount (4);
    // While stopped, a click on kit-column row 4 auditions voice 4 once on the next block.
    f.click (layout::browserKitColumnRow (layout::kKitBrowserBounds, 4));
    audio.renderBlock (audio.blockSize);
    EXPECT_EQ (p.voiceHitCount (4), heard + 1);

    // Once the pattern plays, the same click adds no hit. The kit preset menu stays open rather
    // than closing on the click.
    f.harness->playUntilStep (1);
    const auto playing = p.voiceHitCount (4);
    f.click (layout::browserKitColumnRow (layout::kKitBrowserBounds, 4));
    audio.renderBlock (audio.blockSize);
    EXPECT_EQ (p.voiceHitCount (4), playing);
    EXPECT_EQ (f.openMenu(), KitEditor::Menu::kitPreset);
}

TEST (BrowserPreview, ABrowserClosesWhenItsSoundsAreReplacedUnderIt)
{
    struct Case
    {
        const char* what;
        std::function<void (BrowserFixture&)> replace;
    };
    const Case cases[] = {
        { "an undo from the host's side", [] (BrowserFixture& f) { f.processor().undo(); } },
        { "Ctrl-Z in the browser", [] (BrowserFixture& f) {
              // Ctrl-Z delivered to the editor's key handler. On macOS the command modifier maps
              // to Cmd.
              f.editor().keyPressed (juce::KeyPress ('z', juce::ModifierKeys::commandModifier, 0));
          } },
        { "a kit loaded elsewhere", [] (BrowserFixture& f) {
              f.processor().loadKitFromFile (kit::library::defaultKitDirectory().getChildFile ("Tight Techno.zantkit"));
          } },
        { "the host restoring a state", [] (BrowserFixture& f) {
              juce::MemoryBlock state;
              f.processor().getStateInformation (state);
              // A state round trip: the processor's own state is saved and then restored through
              // the host path.
              f.processor().setStateInformation (state.getData(), static_cast<int> (state.getSize()));
          } },
    };
    for (const bool voice : { true, false })
        for (const auto& c : cases)
        {
            BrowserFixture f;
            KIT_REQUIRE_BROWSER_FIXTURE (f);
            auto& p = f.processor();
            // Gives the undo cases a step to undo, so they actually replace the session.
            f.recordATrig (0, 0);
            openAndMark (f, voice ? Browser::voice : Browser::kit, Mark::click);
            // A timer tick lets the editor catch up; a browser must be open before the
            // replacement.
            f.editor().timerCallback();
            ASSERT_NE (f.openMenu(), KitEditor::Menu::none) << c.what;

            c.replace (f);
            // The tick after the replacement must close the browser, end the preview and leave no
            // edit gesture open. `voice` prints as 1 or 0 in the failure label.
            f.editor().timerCallback();
            EXPECT_EQ (f.openMenu(), KitEditor::Menu::none) << voice << " " << c.what;
            EXPECT_EQ (p.currentPreview().kind, KitProcessor::Preview::none) << voice << " " << c.what;
            EXPECT_FALSE (p.hasOpenEditGesture()) << voice << " " << c.what;
        }
}

TEST (BrowserPreview, TheMarkedRowAndAnArmedDeleteArePaintedAtBothSizes)
{
    // The smallest and largest widths the constrainer allows, per the frame tests' 1300x731 and
    // 2276x1280.
    for (const int width : { 1300, 2276 })
    {
        BrowserFixture f (width);
        KIT_REQUIRE_BROWSER_FIXTURE (f);
        f.openVoiceBrowser (2);
        f.clickNav (1);
        f.clickRow ("Dusty Kick");
        // Arms Delete on the marked row without confirming it.
        f.clickCommand (Command::Delete);
        // Away from everything, so nothing is hovered.
        f.editor().mouseExit (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                                &f.editor(), &f.editor(), juce::Time(), {}, juce::Time(), 0, false));
        const auto frame = f.harness->frame();
        // Samples one screen pixel near an area's top-left corner. A 2x2 box 3 panel units inside
        // is mapped through `ref`, and its centre pixel is read, avoiding the border.
        const auto probe = [&] (layout::PanelRect area) {
            const auto at = f.editor().ref ({ area.x + 3.0f, area.y + 3.0f, 2.0f, 2.0f }).getCentre();
            return frame.getPixelAt (at.x, at.y);
        };
        const int marked = f.rowInView ("Dusty Kick");
        ASSERT_GE (marked, 0);
        EXPECT_EQ (probe (f.row (marked)), palette::kMenuHighlight) << width;
        // Compares against a different visible row: row 1 if the mark is on row 0, otherwise row
        // 0.
        EXPECT_EQ (probe (f.row (marked == 0 ? 1 : 0)), palette::kMenuBack) << width;
        EXPECT_EQ (probe (f.nav (1)), palette::kMenuHighlight) << width << ": the chosen category";
        EXPECT_EQ (probe (f.browser().browserCommandBounds (3)), palette::kMenuDanger) << width << ": DELETE armed";
    }
}
