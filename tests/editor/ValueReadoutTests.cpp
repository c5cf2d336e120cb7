// The value readout, driven by real drags of the knobs: the control's own
// text while a knob turns with the readout switched on, placed under or
// beside the knob on the panel, painted, and gone when the knob is let go or
// the readout is off.

#include "EditorHarness.h"
#include "ReadoutLayout.h"

#include <functional>

namespace
{
namespace layout = kit::layout;
namespace controls = kit::controls;

// Turns a control's token into its index, which the engine tables below are indexed by.
int control (const char* id)
{
    return controls::indexForToken (id);
}

juce::Slider* knobAt (KitEditor& editor, layout::PanelRect bounds)
{
    // editor.ref turns the panel rectangle into pixels; the first visible child slider whose
    // bounds contain the centre is taken, and nullptr comes back when none does, which every
    // caller asserts against.
    const auto place = editor.ref (bounds).getCentre();
    for (auto* child : editor.getChildren())
        if (child->isVisible() && child->getBounds().contains (place))
            if (auto* knob = dynamic_cast<juce::Slider*> (child))
                return knob;
    return nullptr;
}

// Presses a knob and drags it upward, keeping the button down.
class KnobDrag
{
public:
    // The press and a 40 px upward drag happen in the constructor, so the knob is mid-drag from
    // construction until release(). The global modifiers are set first so the slider sees the left
    // button held.
    explicit KnobDrag (juce::Slider& k) : knob (k), centre (k.getLocalBounds().getCentre().toFloat())
    {
        juce::ModifierKeys::currentModifiers = pressed;
        knob.mouseDown (event (centre));
        knob.mouseDrag (event (centre.translated (0.0f, -40.0f)));
    }

    // Lets go at the dragged point, then clears the global modifiers so the next knob tested does
    // not start with the button already down.
    void release()
    {
        knob.mouseUp (event (centre.translated (0.0f, -40.0f)));
        juce::ModifierKeys::currentModifiers = {};
    }

private:
    juce::MouseEvent event (juce::Point<float> at) const
    {
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        // Each event comes from the main mouse source with the left button held, the knob as both
        // event and originating component, the press position at the knob's centre and a click
        // count of 1.
        return juce::MouseEvent (source, at, pressed, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &knob, &knob, juce::Time::getCurrentTime(), centre,
                                 juce::Time::getCurrentTime(), 1, false);
    }

    juce::Slider& knob;
    juce::Point<float> centre;
    const juce::ModifierKeys pressed { juce::ModifierKeys::leftButtonModifier };
};

// One knob to drag. bounds finds the slider, face is the dial the readout box is placed against,
// text gives the string expected for a value, below chooses between the two placements, and synced
// turns lfo_sync on before the drag.
struct KnobCase
{
    const char* what;
    layout::PanelRect bounds;
    layout::PanelRect face;
    std::function<std::string (double value)> text;
    bool below;
    bool synced = false;
};

std::vector<KnobCase> everyKindOfKnob()
{
    const auto engine = [] (const char* id, bool below) {
        const int i = control (id);
        // The row pointer is captured so the expected text comes from that control's own entry
        // through formatValue.
        const auto* row = &controls::kEngineControls[i];
        return KnobCase { id, layout::kEnginePosition[static_cast<size_t> (i)], layout::kEnginePositionFace[static_cast<size_t> (i)],
                          [row] (double v) { return controls::formatValue (*row, v); }, below };
    };
    const auto panel = [] (const char* what, layout::PanelRect bounds, layout::PanelRect face, controls::PanelKnob knob) {
        // Every panel knob expects its readout below the face.
        return KnobCase { what, bounds, face, [knob] (double v) { return controls::formatPanelValue (knob, v); }, true };
    };
    // lfo_rate appears twice with the same bounds and face; only its formatter changes with the
    // sync flag.
    const int rate = control ("lfo_rate");
    const auto rateBounds = layout::kEnginePosition[static_cast<size_t> (rate)];
    const auto rateFace = layout::kEnginePositionFace[static_cast<size_t> (rate)];
    return {
        engine ("vcf_cutoff", false),
        engine ("vco1_freq", true),
        engine ("vco2_freq", true),
        engine ("retrig_pulses", false),
        // The right-most engine knob.
        engine ("lfo_amount", false),
        { "lfo_rate free", rateBounds, rateFace, [] (double v) { return controls::formatLfoRateValue (v, false); }, false },
        { "lfo_rate synced", rateBounds, rateFace, [] (double v) { return controls::formatLfoRateValue (v, true); }, false, true },
        panel ("volume", layout::kVolumeKnobBounds, layout::kVolumeReadoutFace, controls::PanelKnob::volume),
        panel ("pan", layout::kPanKnobBounds, layout::kPanReadoutFace, controls::PanelKnob::pan),
        panel ("TUNE", layout::kPerformanceKnobBounds[0], layout::kInstrumentMacroFace[0], controls::PanelKnob::tune),
        panel ("VEL", layout::kPerformanceKnobBounds[2], layout::kInstrumentMacroFace[2], controls::PanelKnob::velocity),
        panel ("glue", layout::kGlobalKnobBounds[0], layout::kGlobalKnobFace[0], controls::PanelKnob::glue),
        panel ("swing", layout::kGlobalKnobBounds[3], layout::kGlobalKnobFace[3], controls::PanelKnob::swing),
    };
}

bool inside (juce::Rectangle<float> box, const layout::PixelRectF& area)
{
    // Lets the box touch the area's edges despite float rounding.
    constexpr float slack = 1e-3f;
    return box.getX() >= area.x - slack && box.getY() >= area.y - slack && box.getRight() <= area.x + area.width + slack
           && box.getBottom() <= area.y + area.height + slack;
}

// Counts differing pixels in area; the caller must clip area to the images' bounds.
int differingPixels (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                ++count;
    return count;
}
} // namespace

TEST (ValueReadout, ShowsTheControlsTextBesideOrBelowTheTurningKnob)
{
    // The two widths give the editor different scales, so every placement is checked at both.
    for (const int width : { 1300, 2276 })
        for (const auto& c : everyKindOfKnob())
        {
            const std::string what = std::string (c.what) + " at " + std::to_string (width);
            EditorHarness h (width);
            auto& p = h.processor();
            // The readout starts off, so one toggle turns it on.
            p.toggleValueReadout();
            ASSERT_TRUE (p.isValueReadoutOn());
            if (c.synced)
                p.setEngineControl (0, control ("lfo_sync"), 1.0);
            auto* knob = knobAt (*h.editor, c.bounds);
            ASSERT_NE (knob, nullptr) << what;
            // Taken before the drag, as the baseline for the painted check.
            const auto idle = h.frame();
            EXPECT_TRUE (h.editor->lookNow().readoutText.isEmpty()) << what << ": nothing shows before the drag";

            KnobDrag drag (*knob);
            const auto look = h.editor->lookNow();
            // The shown text must be exactly the control's formatted value at the knob's value
            // after the drag.
            EXPECT_EQ (look.readoutText, juce::String (c.text (knob->getValue()))) << what;
            EXPECT_FALSE (look.readoutText.isEmpty()) << what;

            const float s = h.editor->refScale();
            const auto face = h.editor->refFloat (c.face);
            const auto box = look.readoutBox;
            // The box is 31.2 panel units tall, scaled by the editor's current scale.
            EXPECT_NEAR (box.getHeight(), 31.2f * s, 1e-3f) << what;
            EXPECT_TRUE (inside (box, layout::readoutArea (layout::PanelView (h.editor->getWidth(), h.editor->getHeight())))) << what;
            if (c.below)
            {
                // Below: centred under the face, with its top 11 scaled units below the face's
                // bottom.
                EXPECT_NEAR (box.getCentreX(), face.getCentreX(), 1e-2f) << what;
                EXPECT_NEAR (box.getY(), face.getBottom() + 11.0f * s, 1e-2f) << what;
            }
            else
            {
                // Up and to the right, where there is room for every knob of
                // the panel: the middle of the box's left edge lies on the
                // face's up-right diagonal, the gap beyond its rim.
                const juce::Point<float> leftMiddle (box.getX(), box.getCentreY());
                // y grows downward, so x equal to minus y puts the point on the up-right diagonal.
                // For a face 40 units wide at scale 1, the distance is 20 + 11 = 31, so the box's
                // left middle sits about 21.9 right of and 21.9 above the face's centre.
                const auto fromCentre = leftMiddle - face.getCentre();
                EXPECT_NEAR (fromCentre.x, -fromCentre.y, 1e-2f) << what;
                EXPECT_GT (fromCentre.x, 0.0f) << what;
                EXPECT_NEAR (fromCentre.getDistanceFromOrigin(), face.getWidth() * 0.5f + 11.0f * s, 1e-2f) << what;
            }

            // It is painted: the frame differs from the idle one inside the box.
            const auto turning = h.frame();
            // The box is rounded out to whole pixels and clipped to the frame, and more than 10
            // pixels there must change.
            EXPECT_GT (differingPixels (idle, turning, box.getSmallestIntegerContainer().getIntersection (idle.getBounds())), 10) << what;

            drag.release();
            // The readout clears on mouseUp alone, with no frame drawn in between.
            EXPECT_TRUE (h.editor->lookNow().readoutText.isEmpty()) << what << ": it goes when the knob is let go";
        }
}

TEST (ValueReadout, NothingShowsWithTheReadoutOff)
{
    EditorHarness h;
    // The readout is off in a fresh editor; this test never turns it on.
    ASSERT_FALSE (h.processor().isValueReadoutOn());
    for (const auto& c : everyKindOfKnob())
    {
        auto* knob = knobAt (*h.editor, c.bounds);
        ASSERT_NE (knob, nullptr) << c.what;
        KnobDrag drag (*knob);
        EXPECT_TRUE (h.editor->lookNow().readoutText.isEmpty()) << c.what;
        // Each drag is released before the next knob is pressed, so the held-button modifier does
        // not carry over.
        drag.release();
    }
}

TEST (ValueReadout, TheSwitchTakesEffectInTheMiddleOfADrag)
{
    EditorHarness h;
    auto& p = h.processor();
    auto* knob = knobAt (*h.editor, layout::kEnginePosition[static_cast<size_t> (control ("vcf_cutoff"))]);
    ASSERT_NE (knob, nullptr);
    KnobDrag drag (*knob);
    // The drag starts with the readout off; toggling during the drag shows the readout and
    // toggling again hides it, with no mouse events in between.
    EXPECT_TRUE (h.editor->lookNow().readoutText.isEmpty());
    p.toggleValueReadout();
    EXPECT_FALSE (h.editor->lookNow().readoutText.isEmpty());
    p.toggleValueReadout();
    EXPECT_TRUE (h.editor->lookNow().readoutText.isEmpty());
    drag.release();
}
