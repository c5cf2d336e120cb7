// Gestures driven into the editor as mouse and key events: each must change
// the session as its command says, leave a session text that reads back, and
// undo as one step to exactly the text before.

#include "EditorHarness.h"

#include "KitState.h"

#include <thread>

namespace
{
namespace layout = kit::layout;

// Drives an editor with synthetic mouse and key events at panel places.
struct Hand
{
    // Holds a reference to the harness, which must outlive the Hand.
    explicit Hand (EditorHarness& h) : harness (h) {}

    // The centre of a panel rectangle in editor pixels.
    juce::Point<int> at (layout::PanelRect area) const { return harness.editor->ref (area).getCentre(); }
    // A panel point in editor pixels, truncated to whole pixels by toInt.
    juce::Point<int> at (layout::PanelPoint point) const { return harness.editor->refPoint (point).toInt(); }

    // The target is both the event and the original component, and the position doubles as the
    // press position. Times are the current time, so consecutive events are not spaced apart.
    juce::MouseEvent event (juce::Component& target, juce::Point<float> position, juce::ModifierKeys mods, int clicks) const
    {
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &target, &target, juce::Time::getCurrentTime(), position, juce::Time::getCurrentTime(), clicks, false);
    }

    // A move comes first, so state that depends on the hovered place is set before the press. The
    // left button is added to the given modifiers, so a shift click stays shifted. No release is
    // sent.
    void click (juce::Point<int> where, juce::ModifierKeys mods = {})
    {
        auto& editor = *harness.editor;
        editor.mouseMove (event (editor, where.toFloat(), mods, 0));
        editor.mouseDown (event (editor, where.toFloat(), mods.withFlags (juce::ModifierKeys::leftButtonModifier), 1));
    }

    // A first click with a count of one, then a second press and a double-click, each with a count
    // of two, as a double click arrives.
    void doubleClick (juce::Point<int> where)
    {
        auto& editor = *harness.editor;
        click (where);
        const auto pressed = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
        editor.mouseDown (event (editor, where.toFloat(), pressed, 2));
        editor.mouseDoubleClick (event (editor, where.toFloat(), pressed, 2));
    }

    // A move with no button held. Copy, cut, paste and backspace act on whatever step lies under
    // the last hover.
    void hover (juce::Point<int> where) { harness.editor->mouseMove (event (*harness.editor, where.toFloat(), {}, 0)); }

    // Returns whether the editor used the key.
    bool key (int code, juce::ModifierKeys mods = {}, juce::juce_wchar character = 0)
    {
        return harness.editor->keyPressed (juce::KeyPress (code, mods, character));
    }

    // The knob component lying over a panel place.
    KitKnob& knobAt (layout::PanelRect area) const
    {
        // Takes the first visible child whose bounds hold the place and that is a KitKnob. The
        // throw ends the test if no knob lies there.
        const auto place = harness.editor->ref (area).getCentre();
        for (auto* child : harness.editor->getChildren())
            if (child->isVisible() && child->getBounds().contains (place))
                if (auto* knob = dynamic_cast<KitKnob*> (child))
                    return *knob;
        throw std::runtime_error ("no knob there");
    }

    // Presses the knob and drags it up by the given pixels, then lets go.
    void drag (KitKnob& knob, float pixelsUp, juce::ModifierKeys mods = {})
    {
        // The press and drags use the knob's own coordinates. The drag goes in ten equal steps
        // upward; 80 pixels gives 8 pixels per step. The release comes at the full distance
        // without the button flag, and currentModifiers holds the button only for the drag.
        const auto centre = knob.getLocalBounds().getCentre().toFloat();
        const auto pressed = mods.withFlags (juce::ModifierKeys::leftButtonModifier);
        juce::ModifierKeys::currentModifiers = pressed;
        knob.mouseDown (event (knob, centre, pressed, 1));
        for (int step = 1; step <= 10; ++step)
            knob.mouseDrag (event (knob, centre.translated (0.0f, -pixelsUp * static_cast<float> (step) / 10.0f), pressed, 1));
        knob.mouseUp (event (knob, centre.translated (0.0f, -pixelsUp), mods, 1));
        juce::ModifierKeys::currentModifiers = {};
    }

    EditorHarness& harness;
};

// The platform's command key, used for the undo and clipboard shortcuts.
const juce::ModifierKeys command (juce::ModifierKeys::commandModifier);
const int kCutoff = kit::controls::indexForToken ("vcf_cutoff");

// setUp runs before the session fingerprint and kit text are taken, so its changes are part of the
// starting point. act is the gesture under test, and check confirms its effect.
struct Gesture
{
    const char* name;
    std::function<void (EditorHarness&, Hand&)> setUp;
    std::function<void (EditorHarness&, Hand&)> act;
    std::function<bool (KitProcessor&)> check;
    // The undo steps the gesture records: one per press that changes the
    // kit; none for mute, solo, the panel's settings and the editing context
    // (current pattern, selection, edit mode, the chain switch), which undo
    // never records.
    int steps = 1;
};

// Built once on first use; each entry runs on its own fresh harness.
const std::vector<Gesture>& gestures()
{
    static const std::vector<Gesture> list {
        { "click a step key in trig mode sets its trig", {}, [] (auto&, Hand& hand) { hand.click (hand.at (layout::kStepCellHit[layout::stepIndex (2, 5)])); },
          [] (KitProcessor& p) { return p.kit().getTrig (0, 2, 5); } },
        { "click a trigged step key in accent mode accents it",
          [] (EditorHarness& h, Hand&) {
              // Sets a trig on lane 1, step 3, in the default trig mode, then switches to accent
              // mode so the click lands on a trigged step.
              h.processor().cellClicked (1, 3);
              h.processor().selectEditTool (kit::EditMode::Accent);
          },
          [] (auto&, Hand& hand) { hand.click (hand.at (layout::kStepCellHit[layout::stepIndex (1, 3)])); },
          [] (KitProcessor& p) { return p.kit().getAccent (0, 1, 3); } },
        { "double-click a locked step in lock mode clears its locks",
          [] (EditorHarness& h, Hand&) {
              // Trigs lane 4, step 9, switches to lock mode and clicks the step again to select
              // it. Setting the cutoff then stores a lock on that step, which the double click
              // must clear.
              auto& p = h.processor();
              p.cellClicked (4, 9);
              p.selectEditTool (kit::EditMode::Lock);
              p.cellClicked (4, 9);
              p.setEngineControl (4, kCutoff, 300.0);
          },
          [] (auto&, Hand& hand) { hand.doubleClick (hand.at (layout::kStepCellHit[layout::stepIndex (4, 9)])); },
          [] (KitProcessor& p) { return ! p.kit().isEngineControlLocked (0, 4, 9, kCutoff); } },
        { "double-click a lane length display gives it sixteen steps", [] (EditorHarness& h, Hand&) { h.processor().setLength (3, 5); },
          [] (auto&, Hand& hand) { hand.doubleClick (hand.at (layout::kLaneLengthHit[3])); },
          [] (KitProcessor& p) { return p.kit().getLength (0, 3) == 16; } },
        { "drag an engine knob", {},
          [] (auto&, Hand& hand) { hand.drag (hand.knobAt (layout::kEnginePosition[static_cast<size_t> (kCutoff)]), 80.0f); },
          [] (KitProcessor& p) { return p.kit().getEngineControlValue (0, kCutoff) > 1000.0; } },
        { "arrow keys nudge a knob", {},
          [] (auto&, Hand& hand) {
              // Two nudges and a timer tick. The gesture they open is still running until the main
              // test waits and ticks again.
              auto& knob = hand.knobAt (layout::kEnginePosition[static_cast<size_t> (kCutoff)]);
              knob.keyPressed (juce::KeyPress (juce::KeyPress::upKey));
              knob.keyPressed (juce::KeyPress (juce::KeyPress::upKey));
              hand.harness.editor->timerCallback();
          },
          [] (KitProcessor& p) { return p.kit().getEngineControlValue (0, kCutoff) > 800.0; } },
        { "chain button starts the chain, a pattern click appends to it", {},
          [] (auto&, Hand& hand) {
              // Two presses, recorded as the entry's two undo steps.
              hand.click (hand.at (layout::kChainButton));
              hand.click (hand.at (layout::kPatternButton[2]));
          },
          [] (KitProcessor& p) { return p.kit().chainEnabled && p.kit().getChain().back() == 2; }, 2 },
        { "a pattern key switches the pattern", {}, [] (auto&, Hand& hand) { hand.click (hand.at (layout::kPatternButton[1])); },
          [] (KitProcessor& p) { return p.kit().currentPattern == 1; }, 0 },
        { "CLEAR empties the selected voice's lane",
          [] (EditorHarness& h, Hand&) {
              // Two trigs on lane 0 give CLEAR something to remove.
              h.processor().cellClicked (0, 0);
              h.processor().cellClicked (0, 4);
          },
          [] (auto&, Hand& hand) { hand.click (hand.at (layout::kClearButton)); },
          [] (KitProcessor& p) { return ! p.kit().getTrig (0, 0, 0) && ! p.kit().getTrig (0, 0, 4); } },
        { "clamp button", {}, [] (auto&, Hand& hand) { hand.click (hand.at (layout::kClampButton)); },
          [] (KitProcessor& p) { return p.kit().getClamp (0); } },
        { "MUTE", {}, [] (auto&, Hand& hand) { hand.click (hand.at (layout::kSlotMuteButton[2])); },
          [] (KitProcessor& p) { return p.live().mutes[2]; }, 0 },
        { "SOLO selects the voice and solos it", {}, [] (auto&, Hand& hand) { hand.click (hand.at (layout::kSlotSoloButton[5])); },
          [] (KitProcessor& p) { return p.live().solos[5] && p.getSelectedSlot() == 5; }, 0 },
        { "routing switch sends the voice to its own output", {}, [] (auto&, Hand& hand) { hand.click (hand.at (layout::kRoutingSwitchHit[6])); },
          [] (KitProcessor& p) { return p.kit().getRouting (6) == kit::Output::Direct; } },
        { "edit mode buttons", {}, [] (auto&, Hand& hand) { hand.click (hand.at (layout::kEditModeButton[2])); },
          [] (KitProcessor& p) { return p.kit().editMode == kit::EditMode::Lock; }, 0 },
        { "an engine button picks a wave", {},
          [] (auto&, Hand& hand) { hand.click (hand.at (layout::kEngineButton[1][2])); },
          [] (KitProcessor& p) { return p.kit().getEngineControlValue (0, 1) == 2.0; } },
        { "an engine slide switch flips", {},
          [] (auto&, Hand& hand) { hand.click (hand.at (layout::kEngineButton[13][0])); },
          [] (KitProcessor& p) { return p.kit().getEngineControlValue (0, 13) == 1.0; } },
        { "the length menu sets a lane's length", {},
          [] (auto&, Hand& hand) {
              // Opens lane 1's length menu. The option's place is then computed from the display:
              // mx is clamped to 8..2014, so a display at x 300 gives mx 300 + 17.7 - 127 = 190.7.
              hand.click (hand.at (layout::kLaneLengthHit[1]));
              // Option "05" of the menu: the menu sits under the display.
              const auto display = layout::kLaneLengthDisplay[1];
              const float mx = juce::jlimit (8.0f, 2014.0f, display.x + 17.7f - 127.0f);
              const float my = display.y + 35.4f + 6.0f;
              // The option rectangle starts 14 right of the menu's left and 110 below my, with
              // size 52 by 34; its centre is pressed.
              hand.click (hand.at (layout::PanelRect { mx + 14.0f, my + 70.0f + 40.0f, 52.0f, 34.0f }));
          },
          [] (KitProcessor& p) { return p.kit().getLength (0, 1) == 5; } },
        { "ctrl-Z undoes the last press",
          [] (EditorHarness&, Hand& hand) { hand.click (hand.at (layout::kStepCellHit[layout::stepIndex (0, 7)])); },
          [] (auto&, Hand& hand) { hand.key ('z', command); },
          [] (KitProcessor& p) { return ! p.kit().getTrig (0, 0, 7); }, -1 },
        { "ctrl-C and ctrl-V copy a step to the step under the mouse",
          [] (EditorHarness& h, Hand&) {
              // Trigs lane 3, step 0, then accents it, so the paste must carry both the trig and
              // the accent.
              h.processor().cellClicked (3, 0);
              h.processor().selectEditTool (kit::EditMode::Accent);
              h.processor().cellClicked (3, 0);
          },
          [] (auto&, Hand& hand) {
              // Copy takes the step under the hover and paste writes to the step under the next
              // hover, so each key follows its own hover.
              hand.hover (hand.at (layout::kStepCellHit[layout::stepIndex (3, 0)]));
              hand.key ('c', command);
              hand.hover (hand.at (layout::kStepCellHit[layout::stepIndex (3, 8)]));
              hand.key ('v', command);
          },
          [] (KitProcessor& p) { return p.kit().getTrig (0, 3, 8) && p.kit().getAccent (0, 3, 8); } },
        { "ctrl-X cuts the step under the mouse", [] (EditorHarness& h, Hand&) { h.processor().cellClicked (2, 2); },
          [] (auto&, Hand& hand) {
              // Cut takes the trig set in setUp from the hovered step.
              hand.hover (hand.at (layout::kStepCellHit[layout::stepIndex (2, 2)]));
              hand.key ('x', command);
          },
          [] (KitProcessor& p) { return ! p.kit().getTrig (0, 2, 2); } },
        { "backspace clears the step under the mouse", [] (EditorHarness& h, Hand&) { h.processor().cellClicked (5, 5); },
          [] (auto&, Hand& hand) {
              // Backspace clears only the hovered step, here the trig set in setUp.
              hand.hover (hand.at (layout::kStepCellHit[layout::stepIndex (5, 5)]));
              hand.key (juce::KeyPress::backspaceKey);
          },
          [] (KitProcessor& p) { return ! p.kit().getTrig (0, 5, 5); } },
        { "backspace over a pattern key clears the pattern", [] (EditorHarness& h, Hand&) { h.processor().cellClicked (1, 1); },
          [] (auto&, Hand& hand) {
              // Hovering pattern key 0 makes backspace clear the whole pattern, including lane 1's
              // trig from setUp.
              hand.hover (hand.at (layout::kPatternButton[0]));
              hand.key (juce::KeyPress::backspaceKey);
          },
          [] (KitProcessor& p) { return ! p.kit().getTrig (0, 1, 1); } },
        { "the SYNC key takes the sequencer off the host's transport", {},
          [] (auto&, Hand& hand) { hand.click (hand.at (layout::kHostSyncButton)); },
          [] (KitProcessor& p) { return ! p.kit().hostSync; } },
        { "the LISTEN switch flips step listening", {}, [] (auto&, Hand& hand) { hand.click (hand.at (layout::kStepListenSwitch)); },
          [] (KitProcessor& p) { return ! p.isStepListenOn(); }, 0 },
        { "\"v\" flips the value readout", {}, [] (auto&, Hand& hand) { hand.key ('v', {}, 'v'); },
          [] (KitProcessor& p) { return p.isValueReadoutOn(); }, 0 },
        { "a voice's number selects it", {}, [] (auto&, Hand& hand) { hand.click (hand.at (layout::kVoiceSelectLabel[4])); },
          [] (KitProcessor& p) { return p.getSelectedSlot() == 4; }, 0 },
    };
    return list;
}

// The lines that differ between two session texts, for a readable failure.
std::string changedLines (const std::string& before, const std::string& after)
{
    // Compares the texts line by line by index; a line missing on one side reads as an empty
    // string. An inserted line shifts and lists every line after it.
    juce::StringArray a, b;
    a.addLines (before);
    b.addLines (after);
    std::string out;
    for (int i = 0; i < juce::jmax (a.size(), b.size()); ++i)
        if (a[i] != b[i])
            out += "\n  - " + a[i].toStdString() + "\n  + " + b[i].toStdString();
    return out;
}

// The session text without the editing context that undo never records.
std::string recordedPart (const std::string& text)
{
    // Drops lines starting with PATTERN, SEL, MODE or CHAINON and keeps the rest in order, joined
    // by newlines.
    juce::StringArray lines;
    lines.addLines (text);
    juce::StringArray kept;
    for (const auto& line : lines)
        if (! (line.startsWith ("PATTERN ") || line.startsWith ("SEL ") || line.startsWith ("MODE ") || line.startsWith ("CHAINON ")))
            kept.add (line);
    return kept.joinIntoString ("\n").toStdString();
}

bool readsBack (const kit::KitState& kit)
{
    // The text must parse, and parsing must lose nothing: reserializing the copy gives the same
    // text.
    kit::KitState copy;
    return copy.deserialize (kit.serialize()) && copy.serialize() == kit.serialize();
}
} // namespace

TEST (PanelGestures, EachGestureChangesTheSessionAndUndoesInOneStep)
{
    for (const auto& g : gestures())
    {
        SCOPED_TRACE (g.name);
        EditorHarness h;
        Hand hand (h);
        auto& p = h.processor();
        // Runs before the baselines are taken, so setup changes do not count toward the gesture.
        if (g.setUp)
            g.setUp (h, hand);
        // The fingerprint must change even for gestures that record no step, such as MUTE or
        // LISTEN, which the kit text alone would not show.
        const auto before = p.sessionFingerprint();
        const auto kitBefore = p.kit().serialize();
        const auto steps = p.history().size();

        g.act (h, hand);
        // A keyboard gesture still open closes once its time is up.
        if (p.hasOpenEditGesture())
            std::this_thread::sleep_for (std::chrono::milliseconds (420));
        // After a 420 ms wait, past the 400 ms pause in KeyNudgesCloseTheirGestureAfterAPause,
        // this tick closes an open keyboard gesture.
        h.editor->timerCallback();

        EXPECT_TRUE (g.check (p));
        EXPECT_NE (p.sessionFingerprint(), before);
        EXPECT_TRUE (readsBack (p.kit()));
        EXPECT_FALSE (p.hasOpenEditGesture());
        // For ctrl-Z steps is -1, so the history must shrink by one.
        EXPECT_EQ (static_cast<int> (p.history().size()), static_cast<int> (steps) + g.steps) << "one undo step per press";
        // Runs no undo for gestures with 0 or -1 steps.
        for (int step = 0; step < g.steps; ++step)
            EXPECT_TRUE (p.undo());
        // The editing context is left out of the comparison, since undo never records it.
        if (g.steps > 0)
            EXPECT_TRUE (recordedPart (p.kit().serialize()) == recordedPart (kitBefore))
                << changedLines (recordedPart (kitBefore), recordedPart (p.kit().serialize()));
    }
}

// A shift click on a step key only listens: neither the session nor the empty history may change.
TEST (PanelGestures, ShiftClickListensAndEditsNothing)
{
    EditorHarness h;
    Hand hand (h);
    auto& p = h.processor();
    const auto before = p.sessionFingerprint();
    hand.click (hand.at (layout::kStepCellHit[layout::stepIndex (0, 3)]), juce::ModifierKeys (juce::ModifierKeys::shiftModifier));
    EXPECT_EQ (p.sessionFingerprint(), before);
    EXPECT_EQ (p.history().size(), 0u);
}

// A left drag of 60 pixels from the MIDI handle must change neither the session nor the undo
// history.
TEST (PanelGestures, DraggingTheMidiHandleEditsNothing)
{
    EditorHarness h;
    Hand hand (h);
    auto& p = h.processor();
    p.cellClicked (0, 0);
    const auto before = p.sessionFingerprint();
    const auto steps = p.history().size();
    auto& editor = *h.editor;
    const auto from = hand.at (layout::kMidiHandle).toFloat();
    const auto pressed = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    const auto now = juce::Time::getCurrentTime();
    // The last argument marks the event as dragged once it has moved, so only the first press
    // reads as an undragged one.
    const auto dragged = [&] (float dx, juce::ModifierKeys mods) {
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), from.translated (dx, 0.0f), mods, 1.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, &editor, &editor, now, from, now, 1, dx > 0.0f);
    };
    editor.mouseDown (dragged (0.0f, pressed));
    for (int step = 1; step <= 5; ++step)
        editor.mouseDrag (dragged (12.0f * static_cast<float> (step), pressed));
    editor.mouseUp (dragged (60.0f, {}));
    // A tick closes anything the drag might have left open before the comparison.
    h.editor->timerCallback();
    EXPECT_EQ (p.sessionFingerprint(), before);
    EXPECT_EQ (p.history().size(), steps);
}

// Nudges less than 400 ms apart merge into one undo step; a pause longer than that starts a new
// one. Both undos then restore the starting cutoff exactly.
TEST (PanelGestures, KeyNudgesCloseTheirGestureAfterAPause)
{
    EditorHarness h;
    Hand hand (h);
    auto& p = h.processor();
    auto& knob = hand.knobAt (layout::kEnginePosition[static_cast<size_t> (kCutoff)]);
    const auto start = p.kit().getEngineControlValue (0, kCutoff);

    // Three nudges 100 ms apart, each followed by a tick, so the gesture is checked but must stay
    // open.
    for (int press = 0; press < 3; ++press)
    {
        knob.keyPressed (juce::KeyPress (juce::KeyPress::upKey));
        std::this_thread::sleep_for (std::chrono::milliseconds (100));
        h.editor->timerCallback();
    }
    // 450 ms without a nudge closes the gesture on this tick.
    std::this_thread::sleep_for (std::chrono::milliseconds (450));
    h.editor->timerCallback();
    EXPECT_EQ (p.history().size(), 1u) << "three nudges within 400 ms of each other are one step";

    knob.keyPressed (juce::KeyPress (juce::KeyPress::upKey));
    std::this_thread::sleep_for (std::chrono::milliseconds (450));
    h.editor->timerCallback();
    EXPECT_EQ (p.history().size(), 2u) << "a nudge after a pause starts a new step";

    // Two undos, one per recorded step, must bring the cutoff back to its start.
    EXPECT_TRUE (p.undo());
    EXPECT_TRUE (p.undo());
    EXPECT_DOUBLE_EQ (p.kit().getEngineControlValue (0, kCutoff), start);
}

// With lock mode on and one step of two trigged steps selected, a cutoff drag must lock only that
// step and leave the voice's own value alone.
TEST (PanelGestures, ACutoffDragWithALockedStepSelectedEditsOnlyThatLock)
{
    EditorHarness h;
    Hand hand (h);
    auto& p = h.processor();
    p.cellClicked (0, 2);
    p.cellClicked (0, 6);
    p.selectEditTool (kit::EditMode::Lock);
    // In lock mode a click on a trigged step selects it; the ASSERT confirms step 2 is selected.
    hand.click (hand.at (layout::kStepCellHit[layout::stepIndex (0, 2)]));
    ASSERT_EQ (p.kit().selectedStep, 2);
    // The voice's own cutoff before the drag; the drag must leave it unchanged.
    const auto voiceCutoff = p.kit().getEnginePatch (0).vcfCutoff;

    hand.drag (hand.knobAt (layout::kEnginePosition[static_cast<size_t> (kCutoff)]), 120.0f);

    EXPECT_TRUE (p.kit().isEngineControlLocked (0, 0, 2, kCutoff));
    EXPECT_FALSE (p.kit().isEngineControlLocked (0, 0, 6, kCutoff));
    EXPECT_EQ (p.kit().getEnginePatch (0).vcfCutoff, voiceCutoff) << "the voice's own sound stays";
    // The step's effective value must rise above the voice's own cutoff, as the drag was upward.
    EXPECT_GT (p.kit().effectiveEngineControlValue (0, 0, 2, kCutoff), voiceCutoff);
}

TEST (PanelGestures, ADragMovesItsHostParameterBetweenOneBeginAndOneEnd)
{
    EditorHarness h;
    Hand hand (h);
    auto& p = h.processor();
    HostNotifications host;
    p.addListener (&host);
    // The host index of voice 0's cutoff parameter, looked up through its id.
    const int index = p.parameterTree().getParameter (KitProcessor::engineParameterId (0, kCutoff))->getParameterIndex();

    hand.drag (hand.knobAt (layout::kEnginePosition[static_cast<size_t> (kCutoff)]), 60.0f);

    // Exactly one begin and one end for this index, however many drag events came between them.
    EXPECT_EQ (std::count (host.begins.begin(), host.begins.end(), index), 1);
    EXPECT_EQ (std::count (host.ends.begin(), host.ends.end(), index), 1);
    EXPECT_GT (host.parameterChanges, 0);
    p.removeListener (&host);
}

// A shift drag of 200 pixels must move the knob by a tenth of its travel, within 0.01, so the
// whole travel takes 2000 pixels.
TEST (PanelGestures, AFineDragCoversTheTravelInTwoThousandPixels)
{
    EditorHarness h;
    Hand hand (h);
    auto& knob = hand.knobAt (layout::kEnginePosition[static_cast<size_t> (kCutoff)]);
    const double start = knob.valueToProportionOfLength (knob.getValue());
    hand.drag (knob, 200.0f, juce::ModifierKeys (juce::ModifierKeys::shiftModifier));
    EXPECT_NEAR (knob.valueToProportionOfLength (knob.getValue()) - start, 0.1, 0.01);
}

// With an oscillator knob hovered, a MIDI note sets its frequency on the next timer tick.
TEST (PanelGestures, AMidiNoteTunesTheHoveredOscillator)
{
    EditorHarness h;
    Hand hand (h);
    auto& p = h.processor();
    const int vco1 = kit::controls::indexForToken ("vco1_freq");
    auto& knob = hand.knobAt (layout::kEnginePosition[static_cast<size_t> (vco1)]);
    // mouseEnter on the knob marks it as hovered, which the note needs.
    knob.mouseEnter (hand.event (knob, knob.getLocalBounds().getCentre().toFloat(), {}, 0));

    // Note 69 is 440 Hz in standard tuning. Note 127 would be about 12544 Hz in the same tuning,
    // and the expected value is 8000.
    for (const auto& [note, hertz] : { std::pair { 69, 440.0 }, std::pair { 127, 8000.0 } })
    {
        h.audio.renderBlock (h.audio.blockSize, { { 0, note, 100 } });
        h.editor->timerCallback();
        EXPECT_NEAR (p.kit().getEngineControlValue (0, vco1), hertz, 0.01) << note;
    }
}

// Double-clicking an engine knob releases a lock only when the selected voice has a selected,
// locked step; with no selected step it must change nothing.
TEST (PanelGestures, DoubleClickingAnEngineKnobReleasesOnlyTheSelectedStepsLock)
{
    EditorHarness h;
    Hand hand (h);
    auto& p = h.processor();
    auto& knob = hand.knobAt (layout::kEnginePosition[static_cast<size_t> (kCutoff)]);
    const auto doubleClickKnob = [&] {
        const auto centre = knob.getLocalBounds().getCentre().toFloat();
        knob.mouseDoubleClick (hand.event (knob, centre, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 2));
    };

    // No selected step: nothing changes.
    const auto before = p.kit().serialize();
    doubleClickKnob();
    EXPECT_EQ (p.kit().serialize(), before);

    // A selected, locked step of the selected voice: the lock goes and the
    // knob shows the voice's own value again.
    p.cellClicked (0, 3);
    p.selectEditTool (kit::EditMode::Lock);
    p.cellClicked (0, 3);
    p.setEngineControl (0, kCutoff, 5000.0);
    // A tick brings the knob up to the locked value before the double click.
    h.editor->timerCallback();
    ASSERT_TRUE (p.kit().isEngineControlLocked (0, 0, 3, kCutoff));
    doubleClickKnob();
    EXPECT_FALSE (p.kit().isEngineControlLocked (0, 0, 3, kCutoff));
    // After the release, the knob shows the voice's own cutoff again.
    EXPECT_NEAR (knob.getValue(), p.kit().getEnginePatch (0).vcfCutoff, 1e-3);
}

// The editor reaches the kit only through the processor: what the processor
// hands out to read is const, so every change has to go through a command.
static_assert (std::is_const_v<std::remove_reference_t<decltype (std::declval<KitProcessor&>().kit())>>);
// The live state is only handed out as const too, so mutes and solos also change only through
// commands.
static_assert (std::is_const_v<std::remove_reference_t<decltype (std::declval<KitProcessor&>().live())>>);
