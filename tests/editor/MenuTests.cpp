// The overlay menus driven through the editor with synthetic presses and
// keys: what a click inside, between the options, outside or on the opener
// does to the kit, that one undo takes a pick back, that only one menu is open
// at a time and that the knobs let the mouse through to it; and that an open
// menu is painted.

#include "EditorHarness.h"
#include "MenuLayout.h"
#include "PanelPalette.h"

#include <functional>

namespace
{
namespace layout = kit::layout;

// Both control indices are looked up once by token, so the tests follow the control table instead
// of fixed positions. kLfoDest then picks the opener's place and the choice menu's bounds.
const int kLfoDest = kit::controls::indexForToken ("lfo_dest");
const int kCutoff = kit::controls::indexForToken ("vcf_cutoff");

// A left press and release at an editor pixel, as the mouse makes it.
void click (KitEditor& editor, juce::Point<int> at)
{
    // Only a press reaches the editor. It is sent straight to mouseDown with the editor as both
    // event and original component and a click count of one. currentModifiers holds the left
    // button for the call and is cleared after, so later events do not see a held button.
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const juce::ModifierKeys pressed (juce::ModifierKeys::leftButtonModifier);
    const auto position = at.toFloat();
    const auto now = juce::Time::getCurrentTime();
    juce::ModifierKeys::currentModifiers = pressed;
    editor.mouseDown (juce::MouseEvent (source, position, pressed, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &editor, &editor, now, position, now, 1, false));
    juce::ModifierKeys::currentModifiers = {};
}

// Maps a panel rectangle to editor pixels through ref and presses its centre. A case can therefore
// name a panel place that holds at any harness width.
void clickOn (KitEditor& editor, layout::PanelRect area)
{
    click (editor, editor.ref (area).getCentre());
}

// The menus as a musician opens them: by clicking what they belong to.
enum class Opener
{
    // Voice 2's lane and browser are used. The cases below also press lane 0 and lane 5, one on
    // each side of it.
    lengthOfVoice2,
    lfoDestination,
    voiceBrowserOfVoice2,
    kitBrowser
};

// Presses the opener's place. A menu opens only if none is open yet; a press while another menu is
// open only closes that one (see OnlyOneMenuIsOpenAtATime), so callers check openMenu afterwards.
void open (KitEditor& editor, Opener opener)
{
    switch (opener)
    {
        case Opener::lengthOfVoice2: clickOn (editor, layout::kLaneLengthHit[2]); break;
        case Opener::lfoDestination: clickOn (editor, layout::kEnginePosition[static_cast<size_t> (kLfoDest)]); break;
        case Opener::voiceBrowserOfVoice2: clickOn (editor, layout::kPresetDisplayHit[2]); break;
        case Opener::kitBrowser: clickOn (editor, layout::kKitPresetDisplay); break;
    }
}

// The menu kind the editor reports for each opener. The final none is reached only by a value
// outside the enum.
KitEditor::Menu menuOpenedBy (Opener opener)
{
    switch (opener)
    {
        case Opener::lengthOfVoice2: return KitEditor::Menu::length;
        case Opener::lfoDestination: return KitEditor::Menu::engineChoice;
        case Opener::voiceBrowserOfVoice2: return KitEditor::Menu::voicePreset;
        case Opener::kitBrowser: return KitEditor::Menu::kitPreset;
    }
    return KitEditor::Menu::none;
}

// The panel bounds of each opener's menu. A case's at function takes these bounds, so option, gap,
// title and footer places follow the menu. The length and voice browser bounds are taken for lane
// 2, the choice bounds for the LFO destination control.
layout::PanelRect boundsOf (Opener opener)
{
    switch (opener)
    {
        case Opener::lengthOfVoice2: return layout::lengthMenuBounds (2);
        case Opener::lfoDestination: return layout::choiceMenuBounds (kLfoDest);
        case Opener::voiceBrowserOfVoice2: return layout::voiceBrowserBounds (2);
        case Opener::kitBrowser: return layout::kKitBrowserBounds;
    }
    return {};
}

// One opener of each menu kind, so the looped tests cover all four menus.
const Opener kEveryOpener[] = { Opener::lengthOfVoice2, Opener::lfoDestination, Opener::voiceBrowserOfVoice2, Opener::kitBrowser };

// The editor's look keeps the open menu as a number; it is cast back to the enum for comparison.
KitEditor::Menu openMenu (KitEditor& editor)
{
    return static_cast<KitEditor::Menu> (editor.lookNow().menu);
}

// Keeps the editor's direct children that are sliders, are visible and have a non-empty area. Only
// knobs that take a place on the panel are checked against getComponentAt.
std::vector<juce::Slider*> visibleKnobs (KitEditor& editor)
{
    std::vector<juce::Slider*> knobs;
    for (auto* child : editor.getChildren())
        if (auto* knob = dynamic_cast<juce::Slider*> (child); knob != nullptr && child->isVisible() && ! child->getBounds().isEmpty())
            knobs.push_back (knob);
    return knobs;
}

// Each of red, green and blue must lie within the tolerance, and alpha is ignored. For example,
// red 100 against 104 passes at tolerance 6 and fails at 2.
bool closeTo (juce::Colour a, juce::Colour b, int tolerance)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}

// The strip between two side-by-side options, and between two rows.
layout::PanelRect gapRightOf (layout::PanelRect option)
{
    // A strip 6 units wide, starting at the option's right edge and as tall as the option. An
    // option at x 14 with width 52 gives a strip from x 66 to 72.
    return { option.x + option.width, option.y, 6.0f, option.height };
}

// A strip 6 units tall, starting at the option's bottom edge and as wide as the option. An option
// at y 100 with height 34 gives a strip from y 134 to 140.
layout::PanelRect gapBelow (layout::PanelRect option)
{
    return { option.x, option.y + option.height, option.width, 6.0f };
}
} // namespace

// Each case opens one menu on a fresh harness and presses one place. It checks whether the menu
// stays open and that no edit gesture is left open. Then it checks either that the kit text and
// undo history are untouched, or that the change is exactly one undo step that restores the text.
TEST (Menus, ClicksInsideOutsideAndOnTheOpener)
{
    struct Case
    {
        const char* what;
        Opener opener;
        // Receives the menu's panel bounds, so places inside the menu are worked out from where it
        // lies. Cases that press outside the menu ignore the argument.
        std::function<layout::PanelRect (layout::PanelRect menu)> at;
        bool staysOpen;
        // What the kit shows afterwards; null when nothing may change.
        std::function<bool (const kit::KitState&)> changed;
    };
    // Builds a check on lane 2's length in the current pattern. Options count from zero, so option
    // 4 means length 5 and option 0 means length 1.
    const auto lengthIs = [] (int length) {
        return [length] (const kit::KitState& kit) { return kit.getLength (kit.currentPattern, 2) == length; };
    };
    // Option 15 is the current length, sixteen, so picking it closes the menu but must change
    // nothing and record no step. Presses on the title, the footer and the gaps keep the menu
    // open. A press on a lane above it closes the menu, while a press on a lane below it does not.
    const Case cases[] = {
        { "length: an option sets the lane's length", Opener::lengthOfVoice2, [] (auto m) { return layout::lengthMenuOption (m, 4); }, false,
          lengthIs (5) },
        { "length: the first option", Opener::lengthOfVoice2, [] (auto m) { return layout::lengthMenuOption (m, 0); }, false, lengthIs (1) },
        { "length: the current length's option", Opener::lengthOfVoice2, [] (auto m) { return layout::lengthMenuOption (m, 15); }, false,
          nullptr },
        { "length: between two options", Opener::lengthOfVoice2, [] (auto m) { return gapRightOf (layout::lengthMenuOption (m, 5)); }, true,
          nullptr },
        { "length: between two rows", Opener::lengthOfVoice2, [] (auto m) { return gapBelow (layout::lengthMenuOption (m, 9)); }, true,
          nullptr },
        { "length: the title", Opener::lengthOfVoice2, [] (auto m) { return layout::lengthMenuTitle (m); }, true, nullptr },
        { "length: the footer", Opener::lengthOfVoice2, [] (auto m) { return layout::lengthMenuFooter (m); }, true, nullptr },
        { "length: outside, on a step key", Opener::lengthOfVoice2, [] (auto) { return layout::kStepCellHit[layout::stepIndex (0, 0)]; },
          false, nullptr },
        { "length: on its opener", Opener::lengthOfVoice2, [] (auto) { return layout::kLaneLengthHit[2]; }, false, nullptr },
        { "length: on another lane's display", Opener::lengthOfVoice2, [] (auto) { return layout::kLaneLengthHit[0]; }, false, nullptr },
        // The lanes below lie under the open menu: their displays are its inside.
        { "length: over a lower lane's display", Opener::lengthOfVoice2, [] (auto) { return layout::kLaneLengthHit[5]; }, true, nullptr },
        { "choice: an option sets the control", Opener::lfoDestination, [] (auto m) { return layout::choiceMenuOption (m, 7); }, false,
          [] (const kit::KitState& kit) { return kit.getEngineControlValue (0, kLfoDest) == 7.0; } },
        { "choice: the last option", Opener::lfoDestination, [] (auto m) { return layout::choiceMenuOption (m, kit::kLfoDestCount - 1); },
          false, [] (const kit::KitState& kit) { return kit.getEngineControlValue (0, kLfoDest) == kit::kLfoDestCount - 1; } },
        { "choice: between two options", Opener::lfoDestination, [] (auto m) { return gapRightOf (layout::choiceMenuOption (m, 4)); }, true,
          nullptr },
        { "choice: between two rows", Opener::lfoDestination, [] (auto m) { return gapBelow (layout::choiceMenuOption (m, 0)); }, true,
          nullptr },
        { "choice: on its opener", Opener::lfoDestination, [] (auto) { return layout::kEnginePosition[static_cast<size_t> (kLfoDest)]; },
          false, nullptr },
        // The knob lets the press through to the editor, which only closes the menu.
        { "choice: outside, on a knob", Opener::lfoDestination, [] (auto) { return layout::kEnginePosition[static_cast<size_t> (kCutoff)]; },
          false, nullptr },
    };
    // A new harness per case, so every case starts from the same fresh kit with no menu open.
    for (const auto& c : cases)
    {
        EditorHarness h;
        auto& p = h.processor();
        // Taken before the menu is opened, so the checks also cover that opening alone changes
        // nothing.
        const std::string before = p.kit().serialize();
        const auto undoSteps = p.history().size();
        open (*h.editor, c.opener);
        // ASSERT ends the whole test, not just this case, because every later check assumes the
        // menu is open.
        ASSERT_EQ (openMenu (*h.editor), menuOpenedBy (c.opener)) << c.what;
        EXPECT_EQ (p.kit().serialize(), before) << c.what << ": opening changes nothing";

        // The place comes from the opener's own menu bounds; clickOn presses its centre.
        clickOn (*h.editor, c.at (boundsOf (c.opener)));
        EXPECT_EQ (openMenu (*h.editor), c.staysOpen ? menuOpenedBy (c.opener) : KitEditor::Menu::none) << c.what;
        // Whether or not a press picks an option, it must leave no edit gesture open.
        EXPECT_FALSE (p.hasOpenEditGesture()) << c.what;
        // A null check means neither the kit text nor the undo history may change.
        if (! c.changed)
        {
            EXPECT_EQ (p.kit().serialize(), before) << c.what;
            EXPECT_EQ (p.history().size(), undoSteps) << c.what;
            continue;
        }
        EXPECT_TRUE (c.changed (p.kit())) << c.what;
        // The pick is one undo step, and undoing it restores the session exactly.
        EXPECT_EQ (p.history().size(), undoSteps + 1) << c.what;
        // undo reports whether it stepped back. After it, the text must equal the one taken before
        // opening.
        EXPECT_TRUE (p.undo()) << c.what;
        EXPECT_EQ (p.kit().serialize(), before) << c.what;
        // A fresh state must accept the restored text.
        kit::KitState readBack;
        EXPECT_TRUE (readBack.deserialize (p.kit().serialize())) << c.what << ": the session reads back";
    }
}

// Escape on each kind of menu must close it, report the key as handled, and leave both the kit and
// the undo history as they were.
TEST (Menus, EscapeClosesEveryMenuWithNothingChanged)
{
    for (const Opener opener : kEveryOpener)
    {
        EditorHarness h;
        auto& p = h.processor();
        const std::string before = p.kit().serialize();
        const auto undoSteps = p.history().size();
        open (*h.editor, opener);
        ASSERT_EQ (openMenu (*h.editor), menuOpenedBy (opener));

        // keyPressed must return true, so the key counts as used by the editor.
        EXPECT_TRUE (h.editor->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
        EXPECT_EQ (openMenu (*h.editor), KitEditor::Menu::none) << static_cast<int> (opener);
        EXPECT_EQ (p.kit().serialize(), before) << static_cast<int> (opener);
        EXPECT_EQ (p.history().size(), undoSteps) << static_cast<int> (opener);
    }
}

// Opening a second menu takes two presses: the first only closes the open menu.
TEST (Menus, OnlyOneMenuIsOpenAtATime)
{
    EditorHarness h;
    open (*h.editor, Opener::lengthOfVoice2);
    ASSERT_EQ (openMenu (*h.editor), KitEditor::Menu::length);

    // Another menu's opener is outside this one: the press only closes it,
    // and a second press opens the other.
    open (*h.editor, Opener::lfoDestination);
    // The LFO destination opener lies outside the length menu, so this press only closes it.
    EXPECT_EQ (openMenu (*h.editor), KitEditor::Menu::none);
    open (*h.editor, Opener::lfoDestination);
    EXPECT_EQ (openMenu (*h.editor), KitEditor::Menu::engineChoice);
    // An engine choice menu records its control index and no voice slot (-1).
    EXPECT_EQ (h.editor->lookNow().menuControl, kLfoDest);
    EXPECT_EQ (h.editor->lookNow().menuSlot, -1);

    // The kit browser opener is also outside the choice menu: one press closes, the next opens.
    open (*h.editor, Opener::kitBrowser);
    EXPECT_EQ (openMenu (*h.editor), KitEditor::Menu::none);
    open (*h.editor, Opener::kitBrowser);
    EXPECT_EQ (openMenu (*h.editor), KitEditor::Menu::kitPreset);
    // With the kit browser open, voice 2's preset display is outside it, so this press too only
    // closes.
    open (*h.editor, Opener::voiceBrowserOfVoice2);
    EXPECT_EQ (openMenu (*h.editor), KitEditor::Menu::none);
}

// While any menu is open, each knob must refuse clicks so that getComponentAt at its centre finds
// the editor. Once the menu closes, each knob must take clicks again.
TEST (Menus, KnobsLetTheMouseThroughWhileAMenuIsOpen)
{
    for (const Opener opener : kEveryOpener)
    {
        EditorHarness h;
        // Only a visible component finds what lies under a point.
        h.editor->setVisible (true);
        // Collected before the menu opens, so the same knobs are checked in both states.
        const auto knobs = visibleKnobs (*h.editor);
        ASSERT_FALSE (knobs.empty());
        open (*h.editor, opener);
        for (auto* knob : knobs)
        {
            // Set opposite to the expected result, so the check fails if getInterceptsMouseClicks
            // does not write them.
            bool self = true;
            bool children = true;
            knob->getInterceptsMouseClicks (self, children);
            EXPECT_FALSE (self) << static_cast<int> (opener);
            // A press on the knob's place reaches the editor, and so the menu.
            EXPECT_EQ (h.editor->getComponentAt (knob->getBounds().getCentre()), h.editor.get()) << static_cast<int> (opener);
        }

        // However the menu closes, the knobs take the mouse again: here by a
        // press on the voice select label, which no menu covers.
        clickOn (*h.editor, layout::kVoiceSelectLabel[0]);
        ASSERT_EQ (openMenu (*h.editor), KitEditor::Menu::none) << static_cast<int> (opener);
        for (auto* knob : knobs)
        {
            // Again set opposite to the expected result, so the flags must be written by the call.
            bool self = false;
            bool children = false;
            knob->getInterceptsMouseClicks (self, children);
            EXPECT_TRUE (self) << static_cast<int> (opener);
            EXPECT_EQ (h.editor->getComponentAt (knob->getBounds().getCentre()), knob) << static_cast<int> (opener);
        }
    }
}

// A voice preset preview must end both when any menu opens and when Escape closes it.
TEST (Menus, OpeningAndClosingDropThePreview)
{
    for (const Opener opener : kEveryOpener)
    {
        EditorHarness h;
        auto& p = h.processor();
        // Starts a preview of slot 1's init voice. The ASSERT makes sure a preview is running
        // before the open is checked for dropping it.
        p.previewVoicePreset (1, kit::makeInitVoiceDocument (1), kit::PresetSource::None);
        ASSERT_NE (p.currentPreview().kind, KitProcessor::Preview::none);
        open (*h.editor, opener);
        EXPECT_EQ (p.currentPreview().kind, KitProcessor::Preview::none) << static_cast<int> (opener);

        // A new preview is started while the menu is open; Escape must close the menu and drop
        // this one too.
        p.previewVoicePreset (1, kit::makeInitVoiceDocument (1), kit::PresetSource::None);
        h.editor->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        EXPECT_EQ (p.currentPreview().kind, KitProcessor::Preview::none) << static_cast<int> (opener);
    }
}

// With voice 2's browser open, a press on another voice's preset display moves the browser and the
// selection there instead of closing.
TEST (Menus, TheVoiceBrowserMovesToAnotherVoicesDisplay)
{
    EditorHarness h;
    h.editor->setVisible (true);
    auto& p = h.processor();
    open (*h.editor, Opener::voiceBrowserOfVoice2);
    ASSERT_EQ (openMenu (*h.editor), KitEditor::Menu::voicePreset);
    EXPECT_EQ (h.editor->lookNow().menuSlot, 2);

    // Voice 5's preset display keeps the browser open, now for slot 5, and selects voice 5.
    clickOn (*h.editor, layout::kPresetDisplayHit[5]);
    EXPECT_EQ (openMenu (*h.editor), KitEditor::Menu::voicePreset);
    EXPECT_EQ (h.editor->lookNow().menuSlot, 5);
    EXPECT_EQ (p.getSelectedSlot(), 5);
    // The knobs moved with the selection and still let the mouse through.
    for (auto* knob : visibleKnobs (*h.editor))
        EXPECT_EQ (h.editor->getComponentAt (knob->getBounds().getCentre()), h.editor.get());

    // Its own display closes it.
    clickOn (*h.editor, layout::kPresetDisplayHit[5]);
    // Closing through its own display leaves the selection on voice 5.
    EXPECT_EQ (openMenu (*h.editor), KitEditor::Menu::none);
    EXPECT_EQ (p.getSelectedSlot(), 5);
}

// Each case opens a browser on a fresh harness and presses once. It checks whether the browser
// stays open, that kit text, mutes and selection are unchanged, and which voice, if any, is
// auditioned.
TEST (Menus, BrowsersStayOpenForHitsAndClicksInsideAndCloseOnOthers)
{
    struct Case
    {
        const char* what;
        Opener opener;
        layout::PanelRect at;
        bool staysOpen;
        // The voice that must be heard, or -1.
        int auditioned;
    };
    // The voice browser covers the HIT buttons, so a press there belongs to the browser. The kit
    // browser leaves them uncovered, so a HIT press auditions that voice and the browser stays
    // open. The MUTE button closes the kit browser without muting.
    const Case cases[] = {
        // The voice browser reaches over the HIT buttons: a press there is
        // the browser's, not an audition.
        { "voice browser, inside over a HIT button", Opener::voiceBrowserOfVoice2, layout::kSlotHitButton[3], true, -1 },
        { "voice browser, inside", Opener::voiceBrowserOfVoice2, layout::voiceBrowserBounds (2), true, -1 },
        { "voice browser, a step key", Opener::voiceBrowserOfVoice2, layout::kStepCellHit[layout::stepIndex (4, 12)], false, -1 },
        { "voice browser, a voice select label", Opener::voiceBrowserOfVoice2, layout::kVoiceSelectLabel[3], false, -1 },
        { "voice browser, the kit display", Opener::voiceBrowserOfVoice2, layout::kKitPresetDisplay, false, -1 },
        { "kit browser, HIT of voice 6", Opener::kitBrowser, layout::kSlotHitButton[6], true, 6 },
        { "kit browser, HIT of voice 0", Opener::kitBrowser, layout::kSlotHitButton[0], true, 0 },
        { "kit browser, inside", Opener::kitBrowser, layout::kKitBrowserBounds, true, -1 },
        { "kit browser, its own display", Opener::kitBrowser, layout::kKitPresetDisplay, false, -1 },
        { "kit browser, a voice's display", Opener::kitBrowser, layout::kPresetDisplayHit[3], false, -1 },
        { "kit browser, MUTE of voice 3", Opener::kitBrowser, layout::kSlotMuteButton[3], false, -1 },
    };
    for (const auto& c : cases)
    {
        EditorHarness h;
        auto& p = h.processor();
        const std::string before = p.kit().serialize();
        // Mutes are live state outside the kit text, so they are compared separately.
        const auto liveBefore = p.live().mutes;
        // Each voice's hit count before the press, so exactly one added hit can be told apart from
        // none.
        std::array<int, kit::kVoiceCount> hitsBefore {};
        for (int v = 0; v < kit::kVoiceCount; ++v)
            hitsBefore[static_cast<size_t> (v)] = p.voiceHitCount (v);
        open (*h.editor, c.opener);
        // Read after opening, so only the press under test is checked for moving the selection.
        const int selected = p.getSelectedSlot();

        clickOn (*h.editor, c.at);
        EXPECT_EQ (openMenu (*h.editor), c.staysOpen ? menuOpenedBy (c.opener) : KitEditor::Menu::none) << c.what;
        EXPECT_EQ (p.kit().serialize(), before) << c.what;
        EXPECT_EQ (p.live().mutes, liveBefore) << c.what;
        EXPECT_EQ (p.getSelectedSlot(), selected) << c.what;

        // The HIT lamp lights and the voice sounds on the next block; no other does.
        const auto look = h.editor->lookNow();
        // The hit counter only grows once a block is rendered.
        h.audio.renderBlock (h.audio.blockSize);
        for (int v = 0; v < kit::kVoiceCount; ++v)
        {
            const bool heard = v == c.auditioned;
            EXPECT_EQ (look.hitLit[static_cast<size_t> (v)], heard) << c.what << ", voice " << v;
            // Exactly the auditioned voice gains one hit; every other voice's count must stay
            // where it was.
            EXPECT_EQ (p.voiceHitCount (v), hitsBefore[static_cast<size_t> (v)] + (heard ? 1 : 0)) << c.what << ", voice " << v;
        }
    }
}

// The kit browser must close once a voice it covers is replaced, but not merely because the sounds
// changed before it was opened.
TEST (Menus, ABrowserClosesWhenTheSoundsUnderItAreReplaced)
{
    EditorHarness h;
    auto& p = h.processor();
    // An undo replaces the sounds: the browser opened after it lists the new ones.
    p.beginEditGesture (kit::edit::Reach::CurrentPattern);
    p.setEngineControl (0, kCutoff, 1234.0);
    p.endEditGesture();
    ASSERT_TRUE (p.undo());

    open (*h.editor, Opener::kitBrowser);
    // Five idle timer ticks leave the browser open, so the close below comes from initVoice and
    // not from ticking.
    for (int tick = 0; tick < 5; ++tick)
        h.editor->timerCallback();
    EXPECT_EQ (openMenu (*h.editor), KitEditor::Menu::kitPreset);

    // Replacing voice 3's sound under the open browser closes it on the next tick.
    p.initVoice (3);
    h.editor->timerCallback();
    EXPECT_EQ (openMenu (*h.editor), KitEditor::Menu::none);
}

// For two editor widths and each menu, a point just inside the menu's left edge must change to the
// menu ground colour when the menu opens. The length and choice menus must also show their current
// option in the highlight and another option in the plain ground.
TEST (Menus, AnOpenMenuIsPaintedOverThePanel)
{
    for (const int width : { 1300, 2276 })
        for (const Opener opener : kEveryOpener)
        {
            EditorHarness h (width);
            const auto menu = boundsOf (opener);
            // Inside the frame, left of any option: plain menu ground.
            const auto ground = h.editor->ref ({ menu.x + 4.0f, menu.centreY(), 4.0f, 4.0f }).getCentre();
            // Before opening, the point must not already match the menu ground, or the check after
            // opening would prove nothing.
            const auto closed = h.frame().getPixelAt (ground.x, ground.y);
            // A looser tolerance (6) is used for "not the ground" than for "is the ground" (2), so
            // a near match before opening counts as a failure.
            EXPECT_FALSE (closeTo (closed, palette::kMenuBack, 6)) << width << " " << static_cast<int> (opener) << ": the panel shows there";

            open (*h.editor, opener);
            const auto frame = h.frame();
            EXPECT_TRUE (closeTo (frame.getPixelAt (ground.x, ground.y), palette::kMenuBack, 2)) << width << " " << static_cast<int> (opener);

            // The current choice is filled with the highlight.
            layout::PanelRect current {};
            // The length menu's current option is 15, the default sixteen; the choice menu's is
            // the control's current value. The browsers skip the option checks.
            if (opener == Opener::lengthOfVoice2)
                current = layout::lengthMenuOption (menu, 15);
            else if (opener == Opener::lfoDestination)
                current = layout::choiceMenuOption (menu, static_cast<int> (h.processor().kit().getEngineControlValue (0, kLfoDest)));
            else
                continue;
            // A point one unit in from the option's left edge, at its vertical middle, where the
            // fill lies.
            const auto fill = h.editor->ref ({ current.x + 1.0f, current.centreY(), 2.0f, 2.0f }).getCentre();
            EXPECT_TRUE (closeTo (frame.getPixelAt (fill.x, fill.y), palette::kMenuHighlight, 2)) << width << " " << static_cast<int> (opener);
            // Another option is not.
            const auto other = opener == Opener::lengthOfVoice2
                                   ? layout::lengthMenuOption (menu, 0)
                                   : layout::choiceMenuOption (menu, (static_cast<int> (h.processor().kit().getEngineControlValue (0, kLfoDest)) + 1)
                                                                          % kit::kLfoDestCount);
            // The other choice option is the current one plus one, wrapping at kLfoDestCount; a
            // current value of kLfoDestCount - 1 gives option 0.
            const auto plain = h.editor->ref ({ other.x + 1.0f, other.centreY(), 2.0f, 2.0f }).getCentre();
            EXPECT_TRUE (closeTo (frame.getPixelAt (plain.x, plain.y), palette::kMenuBack, 2)) << width << " " << static_cast<int> (opener);
        }
}
