// A tick repaints only the parts of the window that changed. For each change
// the frame before it is painted whole; after the change and a tick, only
// the region the editor marked is painted over that old frame, as the
// window's peer would. The result must equal a whole frame of the new state
// pixel for pixel: a region too small leaves old pixels behind, and a change
// that marks nothing leaves all of them.

#include "EditorHarness.h"

#include <functional>
#include <optional>

namespace
{
namespace layout = kit::layout;

// One scene: setUp reaches the starting state, which is painted whole; change is the step whose
// marks must cover every pixel it alters.
struct Change
{
    const char* name;
    std::function<void (EditorHarness&)> setUp;
    std::function<void (EditorHarness&)> change;
    // A change of view repaints the whole window; the others a small part.
    bool wholeWindow = false;
};

// Takes one tick by default, which is the tick each change is followed by.
void tick (EditorHarness& h, int ticks = 1)
{
    for (int i = 0; i < ticks; ++i)
        h.editor->timerCallback();
}

// A groove to play: trigs in a few lanes, one accented, one lane shorter.
void writeGroove (EditorHarness& h)
{
    // Lanes 0 and 2 get four trigs each and lane 5 gets one at step 4; step 4 is where the arrival
    // case lands.
    auto& p = h.processor();
    for (int step : { 0, 4, 8, 12 })
        p.cellClicked (0, step);
    for (int step : { 2, 3, 6, 10 })
        p.cellClicked (2, step);
    p.cellClicked (5, 4);
    // The second click on (0, 4) accents the trig placed above, and the tool then goes back to
    // Trig.
    p.selectEditTool (kit::EditMode::Accent);
    p.cellClicked (0, 4);
    p.selectEditTool (kit::EditMode::Trig);
    // Lane 2 is cut to 12 steps so that it wraps while the other lanes go on.
    p.setLength (2, 12);
}

// Ticks once after reaching the step, so the arrival is already in the frame taken as 'before'.
void playing (EditorHarness& h, int step)
{
    writeGroove (h);
    h.playUntilStep (step);
    tick (h);
}

// Looked up once, during static initialisation.
const int cutoff = kit::controls::indexForToken ("vcf_cutoff");

// Presses the knob lying over a panel place and drags it up, and leaves it
// held: the value readout shows while it is.
void turnKnob (EditorHarness& h, layout::PanelRect place)
{
    juce::Slider* knob = nullptr;
    // Takes the last visible child whose bounds contain the place's centre; dynamic_cast leaves
    // null if that child is not a Slider.
    for (auto* child : h.editor->getChildren())
        if (child->isVisible() && child->getBounds().contains (h.editor->ref (place).getCentre()))
            knob = dynamic_cast<juce::Slider*> (child);
    // In a void helper a failed ASSERT returns only from the helper; the change is then left
    // unmade.
    ASSERT_NE (knob, nullptr);
    const auto centre = knob->getLocalBounds().getCentre().toFloat();
    const juce::ModifierKeys pressed (juce::ModifierKeys::leftButtonModifier);
    const auto event = [&] (juce::Point<float> at) {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at, pressed, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, knob, knob, now,
                                 centre, now, 1, false);
    };
    // The button is set as held for the press and the drag, then cleared; no mouseUp is sent, so
    // the knob stays held and its readout shows.
    juce::ModifierKeys::currentModifiers = pressed;
    knob->mouseDown (event (centre));
    // A drag 40 pixels up from the centre.
    knob->mouseDrag (event (centre.translated (0.0f, -40.0f)));
    juce::ModifierKeys::currentModifiers = {};
}

const std::vector<Change>& changes()
{
    // Built once and shared by both window sizes.
    static const std::vector<Change> list {
        { "the playhead moves onto an empty step", [] (EditorHarness& h) { playing (h, 5); }, [] (EditorHarness& h) { h.playUntilStep (6); } },
        { "the playhead arrives on trigs, their voices flash", [] (EditorHarness& h) { playing (h, 3); },
          [] (EditorHarness& h) { h.playUntilStep (4); } },
        { "the tick after the arrival lights the trig under the playhead", [] (EditorHarness& h) { playing (h, 4); },
          [] (EditorHarness&) {} },
        { "a shorter lane wraps while the others go on", [] (EditorHarness& h) { playing (h, 11); },
          [] (EditorHarness& h) { h.playUntilStep (12); } },
        { "a voice hit lights its lamp",
          [] (EditorHarness&) {},
          [] (EditorHarness& h) {
              h.processor().auditionVoice (3);
              // One block is rendered so the audition goes through the audio path before the tick
              // reads it.
              h.audio.renderBlock (h.audio.blockSize);
          } },
        { "the hit lamp goes dark after four ticks",
          [] (EditorHarness& h) {
              h.processor().auditionVoice (3);
              h.audio.renderBlock (h.audio.blockSize);
              // Four ticks already taken, so the test's own tick is the fifth, the one on which
              // the snapshot test expects the lamp dark.
              tick (h, 4);
          },
          [] (EditorHarness&) {} },
        { "an accented trig blinks",
          [] (EditorHarness& h) {
              writeGroove (h);
              // The change is empty, so only the test's own tick can mark anything; fourteen ticks
              // are expected to leave that tick on a turn of the blink.
              tick (h, 14);
          },
          [] (EditorHarness&) {} },
        { "the play lamp lights and the playhead shows", [] (EditorHarness& h) { writeGroove (h); },
          [] (EditorHarness& h) { h.playUntilStep (1); } },
        { "stopping puts out the play lamp and the playhead", [] (EditorHarness& h) { playing (h, 7); },
          [] (EditorHarness& h) {
              h.processor().setRunning (false);
              h.audio.renderBlock (h.audio.blockSize);
          } },
        { "another pattern's lamp", [] (EditorHarness&) {}, [] (EditorHarness& h) { h.processor().setPattern (3); } },
        { "a pattern chosen while playing waits for the bar", [] (EditorHarness& h) { playing (h, 2); },
          [] (EditorHarness& h) { h.processor().setPattern (5); } },
        { "and its lamp blinks",
          [] (EditorHarness& h) {
              playing (h, 2);
              h.processor().setPattern (5);
              // Thirteen ticks after the pattern is chosen, the test's own tick is expected to
              // turn its lamp's blink.
              tick (h, 13);
          },
          [] (EditorHarness&) {} },
        { "a lane length display", [] (EditorHarness&) {}, [] (EditorHarness& h) { h.processor().setLength (6, 7); } },
        { "an edited preset's name gains its star and the cutoff pointer turns", [] (EditorHarness&) {},
          [] (EditorHarness& h) { h.processor().setEngineControl (h.processor().getSelectedSlot(), cutoff, 300.0); } },
        { "a choice display",
          [] (EditorHarness&) {},
          [] (EditorHarness& h) {
              // Sets the choice control to 4.0 on the selected voice, so its display shows another
              // entry.
              h.processor().setEngineControl (h.processor().getSelectedSlot(), kit::controls::indexForToken ("lfo_dest"), 4.0);
          } },
        { "the volume knob's pointer", [] (EditorHarness&) {},
          [] (EditorHarness& h) { h.processor().setVol (h.processor().getSelectedSlot(), 0.3f); } },
        { "the cutoff knob turned by hand with its value read out", [] (EditorHarness& h) { h.processor().toggleValueReadout(); },
          [] (EditorHarness& h) { turnKnob (h, layout::kEnginePosition[static_cast<size_t> (cutoff)]); } },
        { "the volume knob turned by hand with its value read out", [] (EditorHarness& h) { h.processor().toggleValueReadout(); },
          [] (EditorHarness& h) { turnKnob (h, layout::kVolumeKnobBounds); } },
        { "another voice selected: its lamp, its knobs, its engine lamps",
          [] (EditorHarness& h) { h.processor().setEngineControl (4, cutoff, 9000.0); },
          [] (EditorHarness& h) { h.processor().setSelectedSlot (4); } },
        { "mute, solo and a routing switch",
          [] (EditorHarness&) {},
          [] (EditorHarness& h) {
              h.processor().setMute (1, true);
              h.processor().setSolo (6, true);
              h.processor().cycleRouting (7);
          } },
        { "the step listen switch", [] (EditorHarness&) {}, [] (EditorHarness& h) { h.processor().toggleStepListen(); } },
        { "lock mode dims the keys around the selected step",
          [] (EditorHarness& h) { writeGroove (h); },
          [] (EditorHarness& h) {
              h.processor().selectEditTool (kit::EditMode::Lock);
              h.processor().cellClicked (2, 6);
          } },
        { "a menu opens over the panel",
          [] (EditorHarness&) {},
          [] (EditorHarness& h) {
              // Clicks the centre of lane 3's length area; this case is marked wholeWindow.
              const auto at = h.editor->ref (layout::kLaneLengthHit[3]).getCentre().toFloat();
              const auto now = juce::Time::getCurrentTime();
              h.editor->mouseDown ({ juce::Desktop::getInstance().getMainMouseSource(), at, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                                     1.0f, 0.0f, 0.0f, 0.0f, 0.0f, h.editor.get(), h.editor.get(), now, at, now, 1, false });
          },
          true },
    };
    return list;
}

// The first pixel where the two frames differ, if any.
std::optional<juce::Point<int>> firstDifference (const juce::Image& a, const juce::Image& b)
{
    // Scans row by row and returns the first differing pixel in that order; both images are read
    // over the size of a.
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return juce::Point<int> (x, y);
    return std::nullopt;
}

// Sums the rectangle areas in 64 bits; rectangles that overlap would count twice.
juce::int64 areaOf (const juce::RectangleList<int>& region)
{
    juce::int64 area = 0;
    for (const auto& r : region)
        area += static_cast<juce::int64> (r.getWidth()) * r.getHeight();
    return area;
}
} // namespace

class RegionalRepaint : public testing::TestWithParam<int>
{
};

TEST_P (RegionalRepaint, TheMarkedRegionRepaintsEveryChangedPixel)
{
    for (const auto& c : changes())
    {
        SCOPED_TRACE (c.name);
        EditorHarness h (GetParam());
        c.setUp (h);
        // The frame painted before the change serves as the old picture the region is painted
        // over.
        const auto before = h.frame();

        // What the change and the tick after it mark, the frame's own
        // repaints and the tick's, is what the window's peer would paint.
        c.change (h);
        tick (h);
        // The region marked since that frame, which here means the change and the tick after it.
        const auto region = h.editor->markedRegion();
        ASSERT_FALSE (region.isEmpty()) << "the change marked nothing";

        // A copy, so the region is painted over the old frame while before itself stays untouched.
        auto patched = before.createCopy();
        {
            juce::Graphics g (patched);
            g.reduceClipRegion (region);
            // Paints the whole editor, clipped to the marked region.
            h.editor->paintEntireComponent (g, true);
        }
        const auto fresh = h.frame();
        const auto wrong = firstDifference (patched, fresh);
        // Google Test evaluates the streamed message only when the expectation fails, so wrong is
        // dereferenced only when it holds a point.
        EXPECT_FALSE (wrong.has_value()) << "stale pixel at " << wrong->toString() << ": " << patched.getPixelAt (wrong->x, wrong->y).toDisplayString (true)
                                         << " where a whole frame has " << fresh.getPixelAt (wrong->x, wrong->y).toDisplayString (true);

        // The window area in 64 bits, with which the marked area is compared.
        const auto whole = static_cast<juce::int64> (h.editor->getWidth()) * h.editor->getHeight();
        if (c.wholeWindow)
            EXPECT_TRUE (region.containsRectangle (h.editor->getLocalBounds()));
        else
            EXPECT_LT (areaOf (region), whole / 10) << "a change on the panel repaints a small part of the window";
    }
}

TEST_P (RegionalRepaint, AnIdleTickMarksNothing)
{
    EditorHarness h (GetParam());
    // A plain trig with no accent, so the accent blink has nothing on the panel to show.
    h.processor().cellClicked (1, 1);
    tick (h);
    // The frame is painted here; the marks taken by the ticks below are judged from this point.
    h.frame();
    // Over a second and more: the accent blink comes and goes with no accent
    // on the panel to show it.
    tick (h, 40);
    EXPECT_TRUE (h.editor->markedRegion().isEmpty());
}

// The same two widths as the snapshot suite.
INSTANTIATE_TEST_SUITE_P (SmallestAndLargest, RegionalRepaint, testing::Values (1300, 2276));
