#pragma once

#include "PanelArt.h"
#include "PanelLayout.h"
#include "PanelPalette.h"

// The drawing kit the panel picture is made with: the palette, the lettering
// and the parts (knobs, caps, lenses, glass, slots, frames) that the sections
// place at the layout tables' positions.
namespace art
{

// The editor's palette, so the picture and what the editor paints over it
// agree; plus the art's own accent.
namespace palette
{
inline const juce::Colour& panelHigh = ::palette::kPanelHigh;
inline const juce::Colour& panelBase = ::palette::kPanelBase;
inline const juce::Colour& panelLow = ::palette::kPanelLow;
inline const juce::Colour& panelEdge = ::palette::kPanelEdge;
inline const juce::Colour& engraved = ::palette::kEngraved;
inline const juce::Colour& cellBody = ::palette::kCellBody;
inline const juce::Colour& lensOff = ::palette::kLensOff;
inline const juce::Colour& displayBack = ::palette::kDisplayBack;
inline const juce::Colour& displayEdge = ::palette::kDisplayEdge;
inline const juce::Colour& buttonBody = ::palette::kButtonBody;
inline const juce::Colour accentRed { 0xffc8372a };
} // namespace palette

inline juce::Rectangle<float> toRect (kit::layout::PanelRect r) { return { r.x, r.y, r.width, r.height }; }
inline juce::Point<float> toPoint (kit::layout::PanelPoint p) { return { p.x, p.y }; }

juce::Font panelFont (const Fonts& fonts, float height, float kerning = 0.04f);

// Dark ink with a one-pixel light line under it, as lettering cut into a
// light panel catches the light on its lower edge.
void engrave (juce::Graphics& g, const juce::Font& font, const juce::String& text,
              juce::Rectangle<float> area, juce::Justification justification);
void engraveLine (juce::Graphics& g, juce::Point<float> from, juce::Point<float> to, float thickness);

// A soft shadow under a path, drawn inside a clip just around it: the
// renderer otherwise works the shadow's mask against the whole picture.
void castShadow (juce::Graphics& g, const juce::Path& path, float alpha, int radius, juce::Point<int> offset);

// The powder-coated ground: a gentle vertical gradient with fine grain.
void paintMaterial (juce::Image& image);

// Parts. Knob caps are centred on the face the editor turns the pointer on,
// so the pointer always lies on the cap.
struct KnobPlacement
{
    kit::layout::PanelRect pointerFace;
    kit::layout::PanelRect bounds;
    juce::String label;
};
void drawKnob (juce::Graphics& g, const Fonts& fonts, const KnobPlacement& knob);
void drawButtonCap (juce::Graphics& g, juce::Rectangle<float> cap);
// A dark lamp lens in its bezel; blue lamps sit behind a cooler lens.
void drawLens (juce::Graphics& g, juce::Point<float> centre, bool blue = false);
// Dark glass in a bezel of the given width, set into a cut in the panel.
void drawDisplayGlass (juce::Graphics& g, juce::Rectangle<float> glass, float bezel = 3.5f);
void drawSwitchSlot (juce::Graphics& g, juce::Rectangle<float> body);
void drawStepKey (juce::Graphics& g, juce::Rectangle<float> hit, juce::Point<float> lens);
void drawScrew (juce::Graphics& g, juce::Point<float> centre, float angle);
void drawSectionFrame (juce::Graphics& g, const Fonts& fonts, juce::Rectangle<float> frame, const juce::String& title);

// A push button's cap inside its hit area. The engine and deck buttons all
// use the default insets, so they read as one family; the voice rows' small
// buttons pass narrower ones to keep a cap big enough to press.
juce::Rectangle<float> capInside (kit::layout::PanelRect hit, float insetX = 8.0f, float insetY = 7.0f);

// The picture's regions, each drawn from its own layout tables.
void drawEngineSections (juce::Graphics& g, const Fonts& fonts);
void drawSequencer (juce::Graphics& g, const Fonts& fonts);
void drawDeck (juce::Graphics& g, const Fonts& fonts);

} // namespace art
