/*
 * Test fixture that builds a plugin editor inside a scratch home, optionally seeded first with the
 * factory voices, four named kits and the grooves, and then drives it through synthetic mouse and
 * key events. Every check reads the editor's current look, and rows and commands are found by name
 * and turned into screen areas through the layout helpers. When the scratch home is not ready, the
 * harness is never built and every accessor would dereference null, so each test must pass
 * KIT_REQUIRE_BROWSER_FIXTURE before using the fixture. The geometry of the voice browser follows
 * the slot recorded by openVoiceBrowser.
 */
#pragma once

#include "BrowserLayout.h"
#include "DocumentFolders.h"
#include "EditorHarness.h"
#include "MenuLayout.h"
#include "ScratchHome.h"

#include <string>
#include <vector>

// An editor in a scratch home whose product folders hold the factory voices,
// kits and grooves, with presses, double-clicks and keys driven in as the mouse and
// keyboard make them.
struct BrowserFixture
{
    explicit BrowserFixture (int width = 1320, bool withFactory = true)
    {
        // Returning here leaves harness null; the files and the editor are only set up when the
        // scratch home exists.
        if (! scratch.ready())
            return;
        if (withFactory)
        {
            // The library files are copied before the harness is built below, so they are already
            // on disk when the editor and processor come up.
            copyFolder (juce::File (KIT_FACTORY_DIR).getChildFile ("Presets"), kit::library::factoryVoiceDirectory());
            // The kit tests list, mark and delete these four by name.
            kit::library::defaultKitDirectory().createDirectory();
            for (const auto* name : { "808 Boom", "Broken Electro", "Lo-Fi Percussion", "Tight Techno" })
                juce::File (KIT_FACTORY_DIR).getChildFile ("Kits").getChildFile (juce::String (name) + ".zantkit")
                    .copyFileTo (kit::library::defaultKitDirectory().getChildFile (juce::String (name) + ".zantkit"));
            copyFolder (juce::File (KIT_FACTORY_DIR).getChildFile ("Grooves"), KitProcessor::grooveDirectory());
        }
        harness = std::make_unique<EditorHarness> (width);
        // Each reported message is kept in problems so tests can compare the whole list; the file
        // argument is ignored.
        browser().reportKitProblem = [this] (const juce::String& message, const juce::File&) { problems.push_back (message.toStdString()); };
    }

    // Copies only files directly inside the folder, without descending into subfolders.
    static void copyFolder (const juce::File& from, const juce::File& to)
    {
        to.createDirectory();
        for (const auto& file : from.findChildFiles (juce::File::findFiles, false))
            file.copyFileTo (to.getChildFile (file.getFileName()));
    }

    // Voice files "Kick 01" .. in the voice library, each named inside as
    // its file is, as saving them would have made them.
    static void writeKicks (int count)
    {
        // Each copy rewrites the name line, so i = 7 gives the file "Kick 07.zantvoice" containing
        // "NAME Kick 07". Padding is to two digits, so counts above 99 give three-digit names.
        const auto text = juce::File (KIT_FACTORY_DIR).getChildFile ("Presets/Punch Kick.zantvoice").loadFileAsString();
        for (int i = 1; i <= count; ++i)
        {
            const auto name = "Kick " + juce::String (i).paddedLeft ('0', 2);
            kit::testing::ScratchHome::writeBytes (kit::library::factoryVoiceDirectory().getChildFile (name + ".zantvoice"),
                                                   text.replace ("NAME Punch Kick", "NAME " + name).toStdString());
        }
    }

    // One undo step that is no load: a trig set through its own gesture.
    void recordATrig (int voice, int step)
    {
        auto& p = processor();
        // Bracketing the toggle in a gesture makes it exactly one undo step in the history.
        p.beginEditGesture (kit::edit::Reach::CurrentPattern);
        p.toggleTrig (voice, step);
        p.endEditGesture();
    }

    KitEditor& editor() { return *harness->editor; }
    PresetBrowser& browser() { return harness->editor->browser(); }
    KitProcessor& processor() { return harness->processor(); }
    PresetBrowser::BrowserLook look() { return editor().lookNow().browser; }
    KitEditor::Menu openMenu() { return static_cast<KitEditor::Menu> (editor().lookNow().menu); }

    // The whole session as the host would save it, plus the kit's name.
    std::string sessionText()
    {
        auto& p = processor();
        return p.kit().serialize() + "\nkit name: " + p.getKitName().toStdString() + (p.isInitKit() ? " (init)" : "");
    }

    void press (juce::Point<int> at, int clicks = 1)
    {
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const juce::ModifierKeys pressed (juce::ModifierKeys::leftButtonModifier);
        const auto position = at.toFloat();
        const auto now = juce::Time::getCurrentTime();
        // The left button is shown as held only while the two events run, then cleared so later
        // code sees no button down.
        juce::ModifierKeys::currentModifiers = pressed;
        // Down and up come at the same point and time, carrying the same click count; the up event
        // carries no held buttons.
        editor().mouseDown (juce::MouseEvent (source, position, pressed, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &editor(), &editor(), now, position, now, clicks, false));
        editor().mouseUp (juce::MouseEvent (source, position, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &editor(), &editor(), now, position, now, clicks, false));
        juce::ModifierKeys::currentModifiers = {};
    }

    void click (kit::layout::PanelRect area) { press (editor().ref (area).getCentre()); }

    // Two presses and the double-click the second one completes.
    void doubleClick (kit::layout::PanelRect area)
    {
        const auto at = editor().ref (area).getCentre();
        press (at, 1);
        // Calling the handlers directly never produces a double-click on its own, so one is sent
        // explicitly after the second press.
        press (at, 2);
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto position = at.toFloat();
        const auto now = juce::Time::getCurrentTime();
        editor().mouseDoubleClick (juce::MouseEvent (source, position, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &editor(), &editor(), now, position, now, 2, false));
    }

    void key (int code) { editor().keyPressed (juce::KeyPress (code)); }

    kit::layout::PanelRect panel() const
    {
        // Kit browser bounds are used when the kit menu is open; in every other case the voice
        // browser bounds for the current slot are used.
        return harness->editor->lookNow().menu == static_cast<int> (KitEditor::Menu::kitPreset) ? kit::layout::kKitBrowserBounds
                                                                                               : kit::layout::voiceBrowserBounds (slot);
    }
    bool voiceBrowser() const { return harness->editor->lookNow().menu == static_cast<int> (KitEditor::Menu::voicePreset); }

    void openVoiceBrowser (int voice)
    {
        // The slot is set before the click so that panel() and row() measure the browser of this
        // voice.
        slot = voice;
        click (kit::layout::kPresetDisplayHit[static_cast<size_t> (voice)]);
    }
    void openKitBrowser() { click (kit::layout::kKitPresetDisplay); }
    // The kit browser's KITS (0) or GROOVES (1) tab.
    void clickSection (int section) { click (kit::layout::browserSectionTab (kit::layout::kKitBrowserBounds, section)); }

    // inView counts from the top visible row, not from the start of the list.
    kit::layout::PanelRect row (int inView) const { return kit::layout::browserListRow (panel(), voiceBrowser(), inView); }
    kit::layout::PanelRect nav (int entry) const { return kit::layout::browserNavEntry (panel(), entry); }
    void clickNav (int entry) { click (nav (entry)); }

    // The rows in view, by name without the mark.
    std::vector<std::string> rowNames()
    {
        std::vector<std::string> names;
        for (const auto& line : look().rows)
            names.push_back (line.name.substring (3).toStdString());
        return names;
    }

    // Where a row of this name is in view, or -1.
    int rowInView (const std::string& name)
    {
        const auto names = rowNames();
        // When names repeat, the first match in view wins.
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return static_cast<int> (i);
        return -1;
    }

    void clickRow (const std::string& name)
    {
        const int at = rowInView (name);
        // A failed ASSERT here returns from clickRow only, so no click is made.
        ASSERT_GE (at, 0) << name << " is not in view";
        click (row (at));
    }

    void clickCommand (PresetBrowser::BrowserCommand command)
    {
        // A command's position in browserCommands is used as its index into browserCommandBounds
        // and look().commands alike.
        const auto commands = browser().browserCommands();
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i] == command)
            {
                click (browser().browserCommandBounds (static_cast<int> (i)));
                return;
            }
        FAIL() << "no such command in this browser";
    }

    juce::String commandLabel (PresetBrowser::BrowserCommand command)
    {
        const auto commands = browser().browserCommands();
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i] == command)
                return look().commands[i].label;
        // A command this browser lacks reads as an empty label, and as disabled in commandEnabled.
        return {};
    }

    bool commandEnabled (PresetBrowser::BrowserCommand command)
    {
        const auto commands = browser().browserCommands();
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i] == command)
                return look().commands[i].enabled;
        return false;
    }

    // The navigation entry labelled so, or -1.
    int navEntry (const juce::String& label)
    {
        const auto entries = look().nav;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].label == label)
                return static_cast<int> (i);
        return -1;
    }

    // Declared before harness, so the editor is destroyed before the scratch home goes away.
    kit::testing::ScratchHome scratch;
    std::unique_ptr<EditorHarness> harness;
    std::vector<std::string> problems;
    // Voice slot of the last voice browser opened; 0 until openVoiceBrowser is called.
    int slot = 0;
};

#define KIT_REQUIRE_BROWSER_FIXTURE(f) KIT_REQUIRE_SCRATCH_HOME ((f).scratch)
