// What is drawn over the invisible knobs: their pointers, turned by each
// knob's own taper.

#include "PluginEditor.h"

#include "PanelPalette.h"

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
    forEachPointer ([&] (juce::Slider& knob, kit::layout::PanelRect face) { drawKnobPointer (g, knob, face, palette::kPointer, 0.08f, 0.94f); });
    drawValueReadout (g);
    drawMenu (g);
}

void KitEditor::drawKnobPointer (juce::Graphics& g, juce::Slider& slider, kit::layout::PanelRect face, juce::Colour colour,
                                 float inner, float outer) const
{
    if (face.isEmpty())
        return;
    const float s = refScale();
    const auto o = refOrigin();
    const float w = juce::jmax (face.width * s, 1.0f);
    const float h = juce::jmax (face.height * s, 1.0f);
    const juce::Point<float> centre (face.x * s + o.x + w * 0.5f, face.y * s + o.y + h * 0.5f);
    const float radius = (juce::jmin (w, h) - 4.0f * s) * 0.5f;

    // A sweep of 1.48 pi, straight up at mid travel.
    const auto proportion = static_cast<float> (slider.valueToProportionOfLength (slider.getValue()));
    const float angle = proportion * 4.649557f - 2.3247786f - juce::MathConstants<float>::halfPi;
    const juce::Point<float> direction (std::cos (angle), std::sin (angle));
    g.setColour (colour);
    g.drawLine ({ centre + direction * (inner * radius), centre + direction * (outer * radius) }, juce::jmax (1.6f * s, 1.2f));
}
