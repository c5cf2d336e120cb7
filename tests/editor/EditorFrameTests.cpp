// The editor's frame: the sizes it opens and resizes to, the bars beside a
// panel of another aspect, the plain panel when the picture is missing, and
// what closing the window closes.

#include "EditorHarness.h"
#include "PanelGround.h"
#include "PanelPalette.h"

namespace
{
namespace layout = kit::layout;

// Compares red, green and blue within a per-channel tolerance and ignores alpha.
bool closeTo (juce::Colour a, juce::Colour b, int tolerance)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}
} // namespace

TEST (EditorFrame, OpensAtTheSavedWidthAndWritesItsWidthBack)
{
    struct Case
    {
        int saved, width, height;
    };
    // Saved widths 0, 1299 and 1321 open at 1320x742; 1310 is kept and opens at 1310x737. Either
    // way the opened width is written back to the processor.
    for (const Case& c : { Case { 0, 1320, 742 }, Case { 1299, 1320, 742 }, Case { 1310, 1310, 737 }, Case { 1321, 1320, 742 } })
    {
        ProcessorHarness audio;
        audio.processor->setEditorWidth (c.saved);
        KitEditor editor (*audio.processor);
        EXPECT_EQ (editor.getWidth(), c.width) << c.saved;
        EXPECT_EQ (editor.getHeight(), c.height) << c.saved;
        EXPECT_EQ (audio.processor->getEditorWidth(), c.width) << c.saved;

        // A resize is remembered with the session.
        editor.setSize (1600, layout::editorHeightForWidth (1600));
        EXPECT_EQ (audio.processor->getEditorWidth(), 1600);
    }
}

TEST (EditorFrame, ResizingKeepsTheAspectWithinTheLimits)
{
    EditorHarness h;
    auto* constrainer = h.editor->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    struct Case
    {
        int width, height;
    };
    // A corner drag to sizes beyond the limits and off the aspect.
    for (const Case& c : { Case { 4000, 3000 }, Case { 800, 400 }, Case { 1300, 400 }, Case { 2000, 731 }, Case { 1500, 1200 },
                           Case { 1777, 1000 }, Case { 2276, 1280 }, Case { 1300, 731 } })
    {
        // The two trailing true flags stretch the bottom and right edges, as a drag on the
        // bottom-right corner would.
        constrainer->setBoundsForComponent (h.editor.get(), { 0, 0, c.width, c.height }, false, false, true, true);
        const int w = h.editor->getWidth();
        const int ht = h.editor->getHeight();
        EXPECT_GE (w, layout::kMinEditorWidth) << c.width << "x" << c.height;
        EXPECT_LE (w, layout::kMaxEditorWidth) << c.width << "x" << c.height;
        EXPECT_GE (ht, layout::kMinEditorHeight) << c.width << "x" << c.height;
        EXPECT_LE (ht, layout::kMaxEditorHeight) << c.width << "x" << c.height;
        // The aspect must match within 0.002 even when the requested size is far off it.
        EXPECT_NEAR (static_cast<double> (w) / ht, layout::kEditorAspectRatio, 0.002) << c.width << "x" << c.height;
    }
    // Oversized and undersized drags clamp to the exact limits, 2276x1280 and 1300x731.
    constrainer->setBoundsForComponent (h.editor.get(), { 0, 0, 5000, 5000 }, false, false, true, true);
    EXPECT_EQ (h.editor->getBounds(), juce::Rectangle<int> (0, 0, 2276, 1280));
    constrainer->setBoundsForComponent (h.editor.get(), { 0, 0, 10, 10 }, false, false, true, true);
    EXPECT_EQ (h.editor->getBounds(), juce::Rectangle<int> (0, 0, 1300, 731));
}

TEST (EditorFrame, AWiderWindowShowsThePanelCentredBetweenEqualBars)
{
    EditorHarness h;
    // A host may force a size the constrainer never chose.
    h.editor->setSize (2000, 731);
    const auto panel = h.editor->ref (layout::kWholePanel);
    const auto drawn = h.editor->refFloat (layout::kWholePanel);
    // Equal bars: the gap on the left equals the gap on the right.
    EXPECT_EQ (panel.getX(), 2000 - panel.getRight());
    EXPECT_EQ (panel.getY(), 0);
    EXPECT_EQ (panel.getHeight(), 731);
    // The integer and float panel rectangles must agree within rounding, so drawing and hit areas
    // line up.
    EXPECT_NEAR (panel.getX(), drawn.getX(), 0.5);
    EXPECT_NEAR (panel.getRight(), drawn.getRight(), 1.0);

    const auto frame = h.frame();
    // Pixels from the middle of each bar must match each other and clearly differ from a pixel 4
    // px inside the panel.
    const auto bar = frame.getPixelAt (panel.getX() / 2, 300);
    const auto otherBar = frame.getPixelAt (2000 - panel.getX() / 2, 300);
    const auto inside = frame.getPixelAt (panel.getX() + 4, 300);
    EXPECT_EQ (bar, otherBar);
    EXPECT_FALSE (closeTo (bar, inside, 20)) << "the panel must not spill into the bars";
}

TEST (EditorFrame, AMissingPictureLeavesThePlainPanel)
{
    juce::Image ground (juce::Image::ARGB, 400, 225, false);
    fillPanelMaterial (ground, {});

    // Undecodable bytes give no image; the plain panel takes its place.
    const char garbage[] = "not a picture at all";
    // `loadFrom` gives an invalid image for bytes that form no known format.
    const auto decoded = juce::ImageFileFormat::loadFrom (garbage, sizeof (garbage));
    ASSERT_FALSE (decoded.isValid());
    // The scale 400/2276 relates the ground's width to the largest editor width.
    const auto plain = panelPictureOrPlain (decoded, ground, 400.0f / 2276.0f);
    ASSERT_TRUE (plain.isValid());
    EXPECT_EQ (plain.getBounds(), ground.getBounds());

    // The edge is drawn over the material, the middle is the material itself.
    EXPECT_FALSE (closeTo (plain.getPixelAt (0, 100), ground.getPixelAt (0, 100), 2));
    EXPECT_EQ (plain.getPixelAt (200, 100), ground.getPixelAt (200, 100));

    // A decodable picture is used as it is.
    juce::Image picture (juce::Image::RGB, 8, 8, true);
    // A valid picture is returned at its own 8-pixel width, not the ground's 400.
    EXPECT_EQ (panelPictureOrPlain (picture, ground, 1.0f).getWidth(), 8);
}

TEST (EditorFrame, TheGeneratedMaterialRunsFromHighToLowWithGrain)
{
    // 101 rows make row 35 fall at 35 % and row 100 at the bottom, so the three probes land on the
    // blend's anchor colours.
    juce::Image material (juce::Image::ARGB, 64, 101, false);
    fillPanelMaterial (material, {});
    // Row colours blend high to base over the first 35 %, then base to low;
    // every pixel adds a grain of -3..+4 per channel.
    const auto near = [] (juce::Colour seen, juce::Colour row) {
        for (int c : { seen.getRed() - row.getRed(), seen.getGreen() - row.getGreen(), seen.getBlue() - row.getBlue() })
            if (c < -3 || c > 4)
                return false;
        return true;
    };
    for (int x = 0; x < 64; ++x)
    {
        EXPECT_TRUE (near (material.getPixelAt (x, 0), palette::kPanelHigh));
        EXPECT_TRUE (near (material.getPixelAt (x, 35), palette::kPanelBase));
        EXPECT_TRUE (near (material.getPixelAt (x, 100), palette::kPanelLow));
    }
    // The grain is not flat.
    EXPECT_NE (material.getPixelAt (0, 50), material.getPixelAt (1, 50));
}

TEST (EditorFrame, ClosingInTheMiddleOfAKnobDragClosesItsGestures)
{
    ProcessorHarness audio;
    auto& processor = *audio.processor;
    HostNotifications host;
    processor.addListener (&host);

    // The parameter index of slot 0's cutoff, as the host sees it in its begin and end
    // notifications.
    const int cutoff = kit::controls::indexForToken ("vcf_cutoff");
    const auto parameterIndex = processor.parameterTree().getParameter (KitProcessor::engineParameterId (0, cutoff))->getParameterIndex();
    const double before = processor.kit().getEngineControlValue (0, cutoff);
    {
        KitEditor editor (processor);
        const auto place = editor.ref (layout::kEnginePosition[static_cast<size_t> (cutoff)]).getCentre();
        juce::Slider* knob = nullptr;
        // Finds the visible child lying over the cutoff's panel place; if several match, the last
        // one wins.
        for (auto* child : editor.getChildren())
            if (child->isVisible() && child->getBounds().contains (place))
                knob = dynamic_cast<juce::Slider*> (child);
        ASSERT_NE (knob, nullptr) << "the cutoff knob lies over its place on the panel";

        // Press and drag upward with the mouse, and never let go.
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto centre = knob->getLocalBounds().getCentre().toFloat();
        const auto event = [&] (juce::Point<float> at, juce::ModifierKeys mods) {
            return juce::MouseEvent (source, at, mods, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, knob, knob, juce::Time::getCurrentTime(), centre,
                                     juce::Time::getCurrentTime(), 1, false);
        };
        const juce::ModifierKeys pressed (juce::ModifierKeys::leftButtonModifier);
        // Marks the left button as held so the slider treats the drag as a real one. It is cleared
        // afterwards so later code doesn't see a held button.
        juce::ModifierKeys::currentModifiers = pressed;
        knob->mouseDown (event (centre, pressed));
        // Dragging 60 px upward must raise the cutoff.
        knob->mouseDrag (event (centre.translated (0.0f, -60.0f), pressed));
        juce::ModifierKeys::currentModifiers = {};

        EXPECT_TRUE (processor.hasOpenEditGesture());
        // Exactly one begin for the cutoff and no end: the gesture is still open when the editor
        // is destroyed at the end of the block.
        EXPECT_EQ (std::count (host.begins.begin(), host.begins.end(), parameterIndex), 1);
        EXPECT_TRUE (host.ends.empty());
        EXPECT_GT (processor.kit().getEngineControlValue (0, cutoff), before);
    }

    // The window is gone: the drag's host gesture is closed, and the edit is
    // one undo step.
    EXPECT_EQ (std::count (host.ends.begin(), host.ends.end(), parameterIndex), 1);
    EXPECT_FALSE (processor.hasOpenEditGesture());
    EXPECT_TRUE (processor.undo());
    EXPECT_NEAR (processor.kit().getEngineControlValue (0, cutoff), before, 1e-3);
    // `host` is destroyed before the processor, so it must stop listening first.
    processor.removeListener (&host);
}

TEST (EditorFrame, OnlyAChangeOnThePanelCallsForAFrame)
{
    EditorHarness h;
    auto& p = h.processor();
    const auto idle = h.editor->lookNow();
    // Thirty idle ticks must leave the look equal to the snapshot.
    for (int tick = 0; tick < 30; ++tick)
        h.editor->timerCallback();
    EXPECT_TRUE (h.editor->lookNow() == idle) << "a second of idle ticks changes nothing on the panel";

    // Each of these changes what the panel shows.
    const std::vector<std::pair<const char*, std::function<void()>>> changes {
        { "mute", [&] { p.setMute (3, true); } },
        { "trig", [&] { p.cellClicked (1, 1); } },
        { "pattern", [&] { p.setPattern (4); } },
        { "routing", [&] { p.cycleRouting (2); } },
        { "knob", [&] { p.setEngineControl (p.getSelectedSlot(), kit::controls::indexForToken ("vcf_cutoff"), 3000.0); } },
        { "choice", [&] { p.setEngineControl (p.getSelectedSlot(), kit::controls::indexForToken ("lfo_dest"), 4.0); } },
        { "audition", [&] {
              p.auditionVoice (5);
              // The audition shows on the panel only after a block has been rendered.
              h.audio.renderBlock (h.audio.blockSize);
          } },
    };
    for (const auto& [name, change] : changes)
    {
        const auto before = h.editor->lookNow();
        change();
        // One tick after each change must be enough for the look to differ.
        h.editor->timerCallback();
        EXPECT_FALSE (h.editor->lookNow() == before) << name;
    }

    // An accented trig blinks: the look changes halfway through the second.
    p.selectEditTool (kit::EditMode::Accent);
    p.cellClicked (1, 1);
    // Forty ticks pass before counting starts.
    for (int tick = 0; tick < 40; ++tick)
        h.editor->timerCallback();
    int blinks = 0;
    auto last = h.editor->lookNow();
    for (int tick = 0; tick < 30; ++tick)
    {
        h.editor->timerCallback();
        const auto now = h.editor->lookNow();
        blinks += now == last ? 0 : 1;
        last = now;
    }
    // Over 30 ticks the look changes exactly twice, i.e. the blink toggles twice.
    EXPECT_EQ (blinks, 2);
}
