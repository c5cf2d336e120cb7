// What is drawn over the invisible knobs: their pointers, turned by each
// knob's own taper.

#include "PluginEditor.h"

#include "PanelPalette.h"

// Visits each drawn pointer in a fixed order (global, shown engine knobs, pan, volume,
// performance) with its face rectangle; hidden engine knobs are skipped, so the count of visits
// changes with visibility.
void KitEditor::forEachPointer (const std::function<void (juce::Slider&, kit::layout::PanelRect)>& fn)
{
    namespace layout = kit::layout;
    for (size_t b = 0; b < globalKnobs.size(); ++b)
        fn (globalKnobs[b], layout::kGlobalPointerFace[b]);
    for (int i = 0; i < kit::controls::kEngineControlCount; ++i)
    {
        auto& knob = engineKnobs[static_cast<size_t> (i)];
        if (knob.isVisible())
            fn (knob, layout::enginePointerFace (i));
    }
    fn (panKnob, layout::kPanPointerFace);
    fn (volumeKnob, layout::kVolumePointerFace);
    for (size_t k = 0; k < performanceKnobs.size(); ++k)
        fn (performanceKnobs[k], layout::kPerformancePointerFace[k]);
}

void KitEditor::paintOverChildren (juce::Graphics& g)
{
    // The pointers stand where this frame's look puts them.
    size_t index = 0;
    // index advances for every visited knob, so entry n of shownLook.pointers goes with the nth
    // knob visited; a knob past the end of that list is simply left without a pointer.
    forEachPointer ([&] (juce::Slider&, kit::layout::PanelRect face) {
        if (index < shownLook.pointers.size())
            drawKnobPointer (g, shownLook.pointers[index], face, palette::kPointer, 0.08f, 0.94f);
        ++index;
    });
    // Readout and menu are painted after the pointers so they lie on top of them.
    drawValueReadout (g);
    drawMenu (g);
}

juce::Rectangle<float> KitEditor::pointerDial (kit::layout::PanelRect face) const
{
    const float s = refScale();
    const auto o = refOrigin();
    const float w = juce::jmax (face.width * s, 1.0f);
    const float h = juce::jmax (face.height * s, 1.0f);
    const juce::Point<float> centre (face.x * s + o.x + w * 0.5f, face.y * s + o.y + h * 0.5f);
    // Example: a 40 by 30 face at scale 1 gives radius (30 - 4) / 2 = 13, a 26-pixel square dial
    // on the face centre.
    const float radius = (juce::jmin (w, h) - 4.0f * s) * 0.5f;
    return juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre);
}

float KitEditor::pointerThickness() const
{
    // Floored at 1.2 so a small scale still leaves a visible line: scale 0.5 gives 0.8, which is
    // raised to 1.2.
    return juce::jmax (1.6f * refScale(), 1.2f);
}

void KitEditor::drawKnobPointer (juce::Graphics& g, double proportion, kit::layout::PanelRect face, juce::Colour colour, float inner,
                                 float outer) const
{
    if (face.isEmpty())
        return;
    const auto dial = pointerDial (face);
    const auto centre = dial.getCentre();
    const float radius = dial.getWidth() * 0.5f;

    // A sweep of 1.48 pi, straight up at mid travel.
    const float angle = static_cast<float> (proportion) * 4.649557f - 2.3247786f - juce::MathConstants<float>::halfPi;
    const juce::Point<float> direction (std::cos (angle), std::sin (angle));
    g.setColour (colour);
    g.drawLine ({ centre + direction * (inner * radius), centre + direction * (outer * radius) }, pointerThickness());
}
