// Frames painted off screen at the smallest and the largest window, probed at
// lamp centres taken from the layout tables: what the kit says is lit must be
// lit there, and what is off must stay dark.

#include "EditorHarness.h"
#include "PanelFonts.h"

#include <functional>

namespace
{
namespace layout = kit::layout;

// How far red stands above the mean of green and blue, with integer division; a grey pixel gives
// zero and a blue one goes negative. Example: (220, 100, 60) gives 220 - 80 = 140.
int redness (juce::Colour c)
{
    return c.getRed() - (c.getGreen() + c.getBlue()) / 2;
}

// The same measure for blue, so (40, 60, 200) gives 200 - 50 = 150 and (200, 200, 200) gives 0.
int blueness (juce::Colour c)
{
    return c.getBlue() - (c.getRed() + c.getGreen()) / 2;
}

// What a probe expects to find at its point; matches turns each value into a colour test on one
// pixel.
enum class Shows
{
    litRed,
    litBlue,
    dark,
    // The playhead on an empty step: a faint red dot over the dark lens.
    faintRed,
    // The lock bar under a step lamp.
    blueBar
};

// Used only to word a failed expectation.
const char* describe (Shows shows)
{
    switch (shows)
    {
        case Shows::litRed: return "lit red";
        case Shows::litBlue: return "lit blue";
        case Shows::dark: return "dark";
        case Shows::faintRed: return "faint red";
        case Shows::blueBar: return "blue bar";
    }
    return "?";
}

struct Probe
{
    // Where: a lamp point, and for the lock bar the step lamp it sits under.
    layout::PanelPoint lamp;
    Shows shows;
};

// One scene: setUp runs on a fresh harness, the frame is painted once after it, and every probe is
// read from that single frame.
struct Case
{
    const char* name;
    std::function<void (EditorHarness&)> setUp;
    std::vector<Probe> probes;
};

// Looks up a step lamp's lens point through stepIndex, passing voice before step.
layout::PanelPoint stepLamp (int voice, int step)
{
    return layout::kStepCellLens[layout::stepIndex (voice, step)];
}

// Calls the editor's timer callback by hand, so blink, flash and playhead counters advance with no
// real time passing.
void tick (EditorHarness& h, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        h.editor->timerCallback();
}

// untouched is the pixel at the same point in a frame from a harness that was never set up, and
// only faintRed reads it. Example for dark: (100, 90, 80) has red 100 < 120 and blueness 80 - 95 =
// -15 < 40, so it counts as dark.
bool matches (Shows shows, juce::Colour seen, juce::Colour untouched)
{
    switch (shows)
    {
        // A lit lamp's hot centre is nearly white with a red cast.
        case Shows::litRed: return seen.getRed() > 200 && seen.getRed() - seen.getBlue() > 50;
        case Shows::litBlue: return blueness (seen) > 60;
        case Shows::dark: return seen.getRed() < 120 && blueness (seen) < 40;
        // The dot must raise redness by more than 25 over the bare lens and still keep red at or
        // below 200, so a fully lit lamp fails this test.
        case Shows::faintRed: return redness (seen) > redness (untouched) + 25 && seen.getRed() <= 200;
        case Shows::blueBar: return blueness (seen) > 40;
    }
    return false;
}

// Built on the first call as a function-local static and reused for both window sizes; none of the
// lambdas capture anything.
const std::vector<Case>& cases()
{
    static const std::vector<Case> list {
        { "a trig lights its step, its neighbours stay dark",
          [] (EditorHarness& h) { h.processor().cellClicked (2, 5); },
          { { stepLamp (2, 5), Shows::litRed }, { stepLamp (2, 6), Shows::dark }, { stepLamp (3, 5), Shows::dark } } },
        { "an accented trig is lit in the first half of the blink",
          [] (EditorHarness& h) {
              // The first click places the trig; the second, made with the Accent tool, accents
              // it.
              h.processor().cellClicked (1, 3);
              h.processor().selectEditTool (kit::EditMode::Accent);
              h.processor().cellClicked (1, 3);
              // Three ticks stay in the half of the blink where the accented lamp is lit.
              tick (h, 3);
          },
          { { stepLamp (1, 3), Shows::litRed }, { layout::kEditModeLens[1], Shows::litRed }, { layout::kEditModeLens[0], Shows::dark } } },
        { "an accented trig goes dark in the second half of the blink, a plain trig stays lit",
          [] (EditorHarness& h) {
              h.processor().cellClicked (1, 3);
              h.processor().cellClicked (1, 4);
              h.processor().selectEditTool (kit::EditMode::Accent);
              h.processor().cellClicked (1, 3);
              // Sixteen ticks, against three in the case above, reach the half where the accented
              // lamp is dark while the plain trig at (1, 4) stays lit.
              tick (h, 16);
          },
          { { stepLamp (1, 3), Shows::dark }, { stepLamp (1, 4), Shows::litRed } } },
        { "the playhead shows on an empty step as a faint dot",
          [] (EditorHarness& h) {
              h.playUntilStep (6);
              // The tick lets the editor pick up the new playhead step before the frame is
              // painted.
              tick (h, 1);
          },
          { { stepLamp (0, 6), Shows::faintRed }, { stepLamp (0, 7), Shows::dark }, { layout::kPlayLens, Shows::litRed },
            { layout::kStopLens, Shows::dark } } },
        { "a trig goes dark on the tick the playhead arrives",
          [] (EditorHarness& h) {
              h.processor().cellClicked (0, 2);
              h.playUntilStep (2);
              // One tick after arrival the lamp is dark; the next case repeats this setup with two
              // ticks and expects it lit.
              tick (h, 1);
          },
          { { stepLamp (0, 2), Shows::dark } } },
        { "and is lit by the playhead on the ticks after",
          [] (EditorHarness& h) {
              h.processor().cellClicked (0, 2);
              h.playUntilStep (2);
              tick (h, 2);
          },
          { { stepLamp (0, 2), Shows::litRed } } },
        { "a trig with locks carries the blue bar",
          [] (EditorHarness& h) {
              // The lock is made in lock mode, then the selection is cleared and the tool set back
              // to Trig, so the blue bar can only come from the stored lock and not from a
              // selection mark.
              auto& p = h.processor();
              p.cellClicked (4, 9);
              p.selectEditTool (kit::EditMode::Lock);
              p.cellClicked (4, 9);
              // Setting cutoff while step (4, 9) is selected in lock mode is what the case relies
              // on to give that step its lock.
              p.setEngineControl (4, kit::controls::indexForToken ("vcf_cutoff"), 300.0);
              p.clearSelection();
              p.selectEditTool (kit::EditMode::Trig);
          },
          { { stepLamp (4, 9), Shows::blueBar }, { stepLamp (4, 10), Shows::dark } } },
        { "in lock mode the selected step is marked and the mode lamp is blue",
          [] (EditorHarness& h) {
              auto& p = h.processor();
              p.cellClicked (6, 12);
              p.selectEditTool (kit::EditMode::Lock);
              // The second click, made in lock mode, selects the step that the first click filled.
              p.cellClicked (6, 12);
          },
          { { stepLamp (6, 12), Shows::blueBar }, { layout::kEditModeLens[2], Shows::litBlue }, { layout::kEditModeLens[0], Shows::dark } } },
        { "out of lock mode the lock lamp draws nothing",
          [] (EditorHarness&) {},
          { { layout::kEditModeLens[2], Shows::dark }, { layout::kEditModeLens[0], Shows::litRed } } },
        { "mute and solo light their own voice's lamps",
          [] (EditorHarness& h) {
              h.processor().setMute (2, true);
              // Mute is set on voice 2 and solo on voice 5, so each probe also checks that the
              // other lamp of the same voice stays dark.
              h.processor().setSolo (5, true);
          },
          { { layout::kSlotMuteLens[2], Shows::litRed }, { layout::kSlotSoloLens[2], Shows::dark }, { layout::kSlotSoloLens[5], Shows::litRed },
            { layout::kSlotMuteLens[5], Shows::dark } } },
        { "the selected voice's lamp follows the selection",
          [] (EditorHarness& h) { h.processor().setSelectedSlot (3); },
          { { layout::kSlotOpenLens[3], Shows::litRed }, { layout::kSlotOpenLens[0], Shows::dark } } },
        { "the current pattern's lamp is lit",
          [] (EditorHarness& h) { h.processor().setPattern (2); },
          { { layout::kPatternLens[2], Shows::litRed }, { layout::kPatternLens[0], Shows::dark }, { layout::kStopLens, Shows::litRed } } },
        { "a direct output lights the routing lamp",
          [] (EditorHarness& h) { h.processor().cycleRouting (7); },
          { { layout::kRoutingLens[7], Shows::litRed }, { layout::kRoutingLens[6], Shows::dark } } },
        { "a voice audition lights its hit lamp for four ticks",
          [] (EditorHarness& h) {
              h.processor().auditionVoice (2);
              // One block is rendered so the audition reaches the audio path before the ticks read
              // it.
              h.audio.renderBlock (h.audio.blockSize);
              // Four ticks keep the hit lamp lit; the next case takes five and expects it dark.
              tick (h, 4);
          },
          { { layout::kSlotHitLens[2], Shows::litRed }, { layout::kSlotHitLens[1], Shows::dark } } },
        { "and goes dark on the fifth",
          [] (EditorHarness& h) {
              h.processor().auditionVoice (2);
              h.audio.renderBlock (h.audio.blockSize);
              tick (h, 5);
          },
          { { layout::kSlotHitLens[2], Shows::dark } } },
    };
    return list;
}

} // namespace

// The parameter goes straight to EditorHarness; the suite is instantiated with 1300 and 2276.
class PanelSnapshot : public testing::TestWithParam<int>
{
};

TEST_P (PanelSnapshot, LampsShowTheKit)
{
    // A harness left as built gives the reference frame, painted once and shared by every case for
    // the faintRed comparison.
    EditorHarness untouched (GetParam());
    const auto before = untouched.frame();
    for (const auto& c : cases())
    {
        SCOPED_TRACE (c.name);
        // Each case gets a new harness, so no case's setup carries into another.
        EditorHarness h (GetParam());
        c.setUp (h);
        const auto frame = h.frame();
        for (const auto& probe : c.probes)
        {
            // refPoint maps the panel point to window pixels at this size.
            auto point = h.editor->refPoint (probe.lamp);
            if (probe.shows == Shows::blueBar)
                point.y += 13.07f * h.editor->refScale();
            const auto seen = EditorHarness::pixelAt (frame, point);
            // The message prints the panel coordinates from the table, not the window pixel, so it
            // reads the same at both sizes.
            EXPECT_TRUE (matches (probe.shows, seen, EditorHarness::pixelAt (before, point)))
                << "expected " << describe (probe.shows) << " at (" << probe.lamp.x << ", " << probe.lamp.y << "), saw "
                << seen.toDisplayString (true);
        }
    }
}

TEST_P (PanelSnapshot, DisplaysShowTheNamesInCapitals)
{
    EditorHarness h (GetParam());
    auto& p = h.processor();
    // ASSERT stops the test here if loading fails, since every check below depends on the loaded
    // name.
    ASSERT_TRUE (p.loadVoicePresetFromFile (0, juce::File (KIT_FACTORY_DIR "/Presets/Boom Kick.zantvoice"),
                                            kit::PresetSource::KitFactory));
    const auto frame = h.frame();

    // The rightmost glowing column of a display ends where the upper-case
    // name, set in the display font, would end.
    const auto rightmostGlow = [&] (kit::layout::PanelRect rect) {
        const auto area = h.editor->ref (rect);
        // Stays -1 if no pixel in the rectangle glows.
        int right = -1;
        // Scans column by column and keeps the last x holding a glowing pixel: blue above 150,
        // brightness above one half and blueness above 20.
        for (int x = area.getX(); x < area.getRight(); ++x)
            for (int y = area.getY(); y < area.getBottom(); ++y)
                if (frame.getPixelAt (x, y).getBlue() > 150 && frame.getPixelAt (x, y).getBrightness() > 0.5f && blueness (frame.getPixelAt (x, y)) > 20)
                    right = x;
        return right;
    };
    const float s = h.editor->refScale();
    // The display font at 25 panel units, scaled like the rest of the panel.
    const auto font = displayFont (25.0f * s);
    for (int voice : { 0, 1 })
    {
        // Voice 0 holds the preset loaded above; voice 1 is expected to read EMPTY. Both names are
        // given in capitals.
        const juce::String name = voice == 0 ? "BOOM KICK" : "EMPTY";
        const auto display = h.editor->ref (kit::layout::kPresetDisplay[static_cast<size_t> (voice)]);
        // The text starts a rounded 4 units plus a truncated 7 units into the display. At s = 1.5
        // that is roundToInt (6) + int (10.5) = 6 + 10 = 16 pixels.
        const float textLeft = static_cast<float> (display.getX() + juce::roundToInt (4.0f * s) + static_cast<int> (7.0f * s));
        const float expectedRight = textLeft + font.getStringWidthFloat (name);
        // The tolerance grows with the scale: 7 pixels at s = 1 and 8.5 at s = 1.5.
        EXPECT_NEAR (static_cast<float> (rightmostGlow (kit::layout::kPresetDisplay[static_cast<size_t> (voice)])), expectedRight, 4.0f + 3.0f * s)
            << name;
    }

    // An edited preset is marked with a star.
    p.setEngineControl (0, kit::controls::indexForToken ("vcf_cutoff"), 300.0);
    const auto edited = h.frame();
    const auto area = h.editor->ref (kit::layout::kPresetDisplay[0]);
    int glowingAfterName = 0;
    // The same 11 units as textLeft, but added as floats and rounded only once, so it may differ
    // by a pixel.
    const int nameEnd = juce::roundToInt (static_cast<float> (area.getX()) + 11.0f * s + font.getStringWidthFloat ("BOOM KICK"));
    // The scan starts 2 pixels past the name, so the edge of its last letter is not taken for the
    // star.
    for (int x = nameEnd + 2; x < area.getRight(); ++x)
        for (int y = area.getY(); y < area.getBottom(); ++y)
            if (blueness (edited.getPixelAt (x, y)) > 20 && edited.getPixelAt (x, y).getBrightness() > 0.5f)
                ++glowingAfterName;
    EXPECT_GT (glowingAfterName, 0);
}

TEST_P (PanelSnapshot, LaneLengthsShowTwoDigits)
{
    EditorHarness h (GetParam());
    // Only lane 3 is changed; lane 2 keeps the length it starts with and is checked as well.
    h.processor().setLength (3, 5);
    const auto frame = h.frame();
    // "05" fills both character cells: a lone "5" would leave the right one
    // blank. Count the glowing pixels in the right third of each display.
    const auto glowInRightThird = [&] (int voice) {
        const auto area = h.editor->ref (kit::layout::kLaneLengthDisplay[static_cast<size_t> (voice)]);
        int glowing = 0;
        // The right third starts at integer width * 2 / 3, so a width of 91 starts at x + 60.
        for (int x = area.getX() + area.getWidth() * 2 / 3; x < area.getRight(); ++x)
            for (int y = area.getY(); y < area.getBottom(); ++y)
                if (blueness (frame.getPixelAt (x, y)) > 20 && frame.getPixelAt (x, y).getBrightness() > 0.5f)
                    ++glowing;
        return glowing;
    };
    EXPECT_GT (glowInRightThird (3), 0);
    EXPECT_GT (glowInRightThird (2), 0);
}

// Each test runs once per width given here.
INSTANTIATE_TEST_SUITE_P (SmallestAndLargest, PanelSnapshot, testing::Values (1300, 2276));
