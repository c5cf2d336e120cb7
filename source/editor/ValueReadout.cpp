// The value readout: while a knob turns, and the readout is switched on, its
// value in the control's own unit is lettered on the panel next to the knob.

#include "PluginEditor.h"

#include "PanelFonts.h"
#include "PanelPalette.h"
#include "ReadoutLayout.h"
#include "Utf8Text.h"

namespace
{
bool readsBelow (int control)
{
    // The two large oscillator knobs have room under them and none beside.
    const std::string_view id = kit::controls::kEngineControls[control].id;
    return id == "vco1_freq" || id == "vco2_freq";
}
} // namespace

bool KitEditor::readoutForKnob (const juce::Slider& slider, kit::layout::PanelRect& face, juce::String& text, bool& below) const
{
    namespace controls = kit::controls;
    namespace layout = kit::layout;
    const double value = slider.getValue();

    for (int i = 0; i < controls::kEngineControlCount; ++i)
        if (&slider == &engineKnobs[static_cast<size_t> (i)])
        {
            const auto& row = controls::kEngineControls[i];
            face = layout::kEnginePositionFace[static_cast<size_t> (i)];
            text = fromUtf8 (std::string_view (row.id) == "lfo_rate" ? controls::formatLfoRateValue (value, selectedLfoIsSynced())
                                                                     : controls::formatValue (row, value));
            below = readsBelow (i);
            return true;
        }

    // The knobs of the voice section and the master bus all read below.
    below = true;
    if (&slider == &volumeKnob)
    {
        face = layout::kVolumeReadoutFace;
        text = fromUtf8 (controls::formatPanelValue (controls::PanelKnob::volume, value));
        return true;
    }
    if (&slider == &panKnob)
    {
        face = layout::kPanReadoutFace;
        text = fromUtf8 (controls::formatPanelValue (controls::PanelKnob::pan, value));
        return true;
    }
    for (size_t k = 0; k < performanceKnobs.size(); ++k)
        if (&slider == &performanceKnobs[k])
        {
            face = layout::kInstrumentMacroFace[k];
            text = fromUtf8 (controls::formatPanelValue (controls::kPerformancePanelKnobs[k], value));
            return true;
        }
    for (size_t b = 0; b < globalKnobs.size(); ++b)
        if (&slider == &globalKnobs[b])
        {
            face = layout::kGlobalKnobFace[b];
            text = fromUtf8 (controls::formatPanelValue (controls::kGlobalPanelKnobs[b], value));
            return true;
        }
    return false;
}

KitEditor::ValueReadout KitEditor::valueReadoutFor (const juce::Slider& slider) const
{
    ValueReadout readout;
    kit::layout::PanelRect face;
    if (! processor.isValueReadoutOn() || ! readoutForKnob (slider, face, readout.text, readout.below) || readout.text.isEmpty())
        return readout;

    const float s = refScale();
    const auto pixels = view().toPixelsF (face);
    const float width = panelFont (kit::layout::kReadoutFontHeight * s).getStringWidthFloat (readout.text) + kit::layout::kReadoutTextPadding * s;
    const auto box = kit::layout::placeReadout (pixels, width, kit::layout::kReadoutBoxHeight * s, readout.below, s,
                                                kit::layout::readoutArea (view()));
    readout.valid = true;
    readout.face = { pixels.x, pixels.y, pixels.width, pixels.height };
    readout.box = { box.x, box.y, box.width, box.height };
    return readout;
}

void KitEditor::drawValueReadout (juce::Graphics& g) const
{
    // The frame draws what its look recorded: the readout of the knob being
    // turned, when there is one. It sits on the panel without a background.
    if (shownLook.readoutText.isEmpty())
        return;
    g.setColour (palette::kReadoutInk);
    g.setFont (panelFont (kit::layout::kReadoutFontHeight * refScale()));
    g.drawText (shownLook.readoutText, shownLook.readoutBox, juce::Justification::centred, false);
}
