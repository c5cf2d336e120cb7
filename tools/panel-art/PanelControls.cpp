/*
 * Paints the panel's raised controls and fittings onto a juce::Graphics: knobs with their tick
 * scales, caps and engraved labels, button caps, lamp lenses, display glass, switch slots, step
 * keys and screws. Each piece is painted back to front, usually shadow first through castShadow,
 * then body, face, highlight and outline, so every later fill covers the earlier ones. A knob's
 * whole geometry follows from its pointer face: the cap radius, the tick ring and the label's
 * position all derive from one radius. Small helpers build circles, points at an angle from
 * straight up, and top-to-bottom gradient fills.
 */
#include "PanelDrawing.h"

namespace art
{

namespace
{

constexpr float pi = juce::MathConstants<float>::pi;
// The editor sweeps its knob pointers over 1.48 pi, straight up at mid travel.
constexpr float halfSweep = 0.74f * pi;

juce::Path ellipseAround (juce::Point<float> centre, float radius)
{
    juce::Path path;
    path.addEllipse (centre.x - radius, centre.y - radius, radius * 2.0f, radius * 2.0f);
    return path;
}

// The angle is measured from straight up and turns clockwise on screen, since y grows downward:
// with radius 10, angle 0 gives (cx, cy - 10) and angle pi / 2 gives (cx + 10, cy).
juce::Point<float> polar (juce::Point<float> centre, float radius, float angleFromUp)
{
    return { centre.x + radius * std::sin (angleFromUp), centre.y - radius * std::cos (angleFromUp) };
}

// The gradient spans the path's own bounding box from its top to its bottom, so the same two
// colours shade a shape of any size alike; x plays no part.
void fillVertical (juce::Graphics& g, const juce::Path& path, juce::Colour top, juce::Colour bottom)
{
    const auto box = path.getBounds();
    g.setGradientFill (juce::ColourGradient (top, 0.0f, box.getY(), bottom, 0.0f, box.getBottom(), false));
    g.fillPath (path);
}

// Ticks are spaced evenly from -halfSweep to +halfSweep, both ends included. A large scale has 21
// ticks with every fifth major (0, 5, 10, 15, 20); a small one has 11, major only at both ends and
// the middle. Minor ticks reach 55% of the way from inner to outer and are drawn thinner.
void drawScale (juce::Graphics& g, juce::Point<float> centre, float inner, float outer, bool large)
{
    const int ticks = large ? 21 : 11;
    for (int t = 0; t < ticks; ++t)
    {
        // For t = 10 of 21 ticks: -halfSweep + 2 × halfSweep × 10 / 20 = 0, the tick straight up
        // at mid travel.
        const float angle = -halfSweep + 2.0f * halfSweep * static_cast<float> (t) / static_cast<float> (ticks - 1);
        const bool major = large ? t % 5 == 0 : (t == 0 || t == ticks / 2 || t == ticks - 1);
        const float end = major ? outer : inner + (outer - inner) * 0.55f;
        engraveLine (g, polar (centre, inner, angle), polar (centre, end, angle), major ? 1.7f : 1.1f);
    }
}

// Layers in order: shadow, dark skirt, knurling ridges between the top face and the skirt's rim, a
// light rim fading downward, a dark ring, the top face, and a light edge on the face's upper half.
void drawKnobCap (juce::Graphics& g, juce::Point<float> centre, float radius, bool large)
{
    const juce::Path skirt = ellipseAround (centre, radius);
    castShadow (g, skirt, 0.42f, large ? 12 : 7, { 1, large ? 5 : 3 });
    fillVertical (g, skirt, juce::Colour (0xff3b3632), juce::Colour (0xff0c0a09));

    // Fine knurling around the skirt, so the cap reads as a moulded grip.
    const float topRadius = radius * (large ? 0.72f : 0.74f);
    const int ridges = large ? 72 : 40;
    // Ridges alternate light and dark; with the even counts here the pattern closes round the
    // circle without two alike meeting.
    for (int r = 0; r < ridges; ++r)
    {
        const float angle = 2.0f * pi * static_cast<float> (r) / static_cast<float> (ridges);
        g.setColour (r % 2 == 0 ? juce::Colours::white.withAlpha (0.07f) : juce::Colours::black.withAlpha (0.3f));
        g.drawLine ({ polar (centre, topRadius + 2.0f, angle), polar (centre, radius - 0.8f, angle) }, 0.9f);
    }

    // The gradient runs from the skirt's top to the centre, so this rim stroke is light above and
    // transparent from the centre down.
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.26f), centre.x, centre.y - radius,
                                             juce::Colours::transparentWhite, centre.x, centre.y, false));
    g.strokePath (ellipseAround (centre, radius - 0.6f), juce::PathStrokeType (1.2f));

    const juce::Path top = ellipseAround (centre, topRadius);
    g.setColour (juce::Colours::black.withAlpha (0.7f));
    g.strokePath (ellipseAround (centre, topRadius + 0.8f), juce::PathStrokeType (1.6f));
    // Radial gradient, centred up and left of the cap's centre so the face reads as lit from above
    // left, with a middle stop at 0.55.
    juce::ColourGradient face (juce::Colour (0xff3e3935), centre.x - topRadius * 0.45f, centre.y - topRadius * 0.55f,
                               juce::Colour (0xff171413), centre.x + topRadius * 0.6f, centre.y + topRadius * 0.9f, true);
    face.addColour (0.55, juce::Colour (0xff24201e));
    g.setGradientFill (face);
    g.fillPath (top);
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.18f), centre.x, centre.y - topRadius,
                                             juce::Colours::transparentWhite, centre.x, centre.y - topRadius * 0.2f, false));
    g.strokePath (ellipseAround (centre, topRadius - 0.6f), juce::PathStrokeType (1.0f));
}

} // namespace

void castShadow (juce::Graphics& g, const juce::Path& path, float alpha, int radius, juce::Point<int> offset)
{
    // Restores the clip region on return, so the reduced clip below affects only this shadow.
    const juce::Graphics::ScopedSaveState saved (g);
    // The path's box is grown by the blur radius plus two pixels and moved with the offset, so
    // drawing stays within the area the offset shadow covers.
    g.reduceClipRegion (path.getBounds().getSmallestIntegerContainer().expanded (radius + 2).translated (offset.x, offset.y));
    juce::DropShadow (juce::Colours::black.withAlpha (alpha), radius, offset).drawForPath (g, path);
}

juce::Rectangle<float> capInside (kit::layout::PanelRect hit, float insetX, float insetY)
{
    return toRect (hit).reduced (insetX, insetY);
}

// Worked through: a 70 × 70 pointer face gives pointerRadius 33, which is over 30 and so large,
// capRadius 35.5, and ticks from 38.5 out to at most 44.5. A 40 × 40 face gives 18, small,
// capRadius 19.5, and ticks from 22.5 to at most 26.5. The label sits 5 or 3.5 below the cap, in a
// 120-wide box centred on the knob.
void drawKnob (juce::Graphics& g, const Fonts& fonts, const KnobPlacement& knob)
{
    const auto face = toRect (knob.pointerFace);
    const auto bounds = toRect (knob.bounds);
    const auto centre = face.getCentre();
    // The pointer runs out to 0.94 of this radius; the cap covers all of it.
    const float pointerRadius = (juce::jmin (face.getWidth(), face.getHeight()) - 4.0f) * 0.5f;
    const bool large = pointerRadius > 30.0f;
    const float capRadius = pointerRadius + (large ? 2.5f : 1.5f);

    // Only the left, right and top margins count, since the label is drawn below the cap.
    const float room = juce::jmin (centre.x - bounds.getX(), bounds.getRight() - centre.x, centre.y - bounds.getY());
    const float tickInner = capRadius + 3.0f;
    const float tickOuter = juce::jmin (capRadius + (large ? 9.0f : 7.0f), room - 1.0f);
    drawScale (g, centre, tickInner, tickOuter, large);
    drawKnobCap (g, centre, capRadius, large);

    const float labelTop = centre.y + capRadius + (large ? 5.0f : 3.5f);
    engrave (g, panelFont (fonts, large ? 15.0f : 13.0f), knob.label.toUpperCase(),
             { centre.x - 60.0f, labelTop, 120.0f, 15.0f }, juce::Justification::centredTop);
}

namespace
{
// How a raised cap is shaded: a dark body with its shadow, a face inset on
// it, a light top edge and a black outline.
struct CapStyle
{
    // corner rounds the body and faceCorner the inset face; shadowRadius is passed to castShadow
    // as a whole number.
    float corner, faceCorner, shadowAlpha, shadowRadius;
    juce::Point<float> faceInset;
    // faceTrim removes extra height from the face's bottom, so more body shows below it as a front
    // lip; highlightInset keeps the light top line clear of the rounded corners.
    float faceTrim, highlightInset, highlightAlpha, outlineAlpha;
    juce::Colour bodyTop, bodyBottom, faceTop, faceBottom;
};

// Order matters: the shadow goes under the body, the face over the body, and the outline is
// stroked last over everything.
void drawRaisedCap (juce::Graphics& g, juce::Rectangle<float> cap, const CapStyle& style)
{
    juce::Path body;
    body.addRoundedRectangle (cap, style.corner);
    castShadow (g, body, style.shadowAlpha, static_cast<int> (style.shadowRadius), { 0, 3 });
    fillVertical (g, body, style.bodyTop, style.bodyBottom);

    juce::Path top;
    top.addRoundedRectangle (cap.reduced (style.faceInset.x, style.faceInset.y).withTrimmedBottom (style.faceTrim), style.faceCorner);
    fillVertical (g, top, style.faceTop, style.faceBottom);
    g.setColour (juce::Colours::white.withAlpha (style.highlightAlpha));
    g.drawLine (cap.getX() + style.highlightInset, cap.getY() + 1.0f, cap.getRight() - style.highlightInset, cap.getY() + 1.0f, 1.0f);
    g.setColour (juce::Colours::black.withAlpha (style.outlineAlpha));
    g.strokePath (body, juce::PathStrokeType (0.8f));
}
} // namespace

// The values fill CapStyle in declaration order: corners 3.5 and 2.6, shadow 0.45 at radius 6,
// face inset (2.4, 2.0), trim 1.6, highlight inset 3.0 at 0.14, outline 0.75, then the four
// colours.
void drawButtonCap (juce::Graphics& g, juce::Rectangle<float> cap)
{
    drawRaisedCap (g, cap, { 3.5f, 2.6f, 0.45f, 6.0f, { 2.4f, 2.0f }, 1.6f, 3.0f, 0.14f, 0.75f,
                             juce::Colour (0xff3d3834), juce::Colour (0xff110f0e), juce::Colour (0xff332f2b), palette::buttonBody });
}

void drawLens (juce::Graphics& g, juce::Point<float> centre, bool blue)
{
    // A light disc slightly larger than the bezel and 0.9 lower goes down first, so a thin light
    // crescent shows under the bezel's bottom edge.
    g.setColour (juce::Colours::white.withAlpha (0.55f));
    g.fillPath (ellipseAround (centre.translated (0.0f, 0.9f), 8.4f));
    const juce::Path bezel = ellipseAround (centre, 8.2f);
    fillVertical (g, bezel, juce::Colour (0xff35302c), juce::Colour (0xff0d0b0a));

    const juce::Path lens = ellipseAround (centre, 6.0f);
    // blue chooses only the colour at the lens's centre; the radial fill reaches lensOff about 5
    // units out.
    const juce::Colour depth = blue ? juce::Colour (0xff0d1a26) : juce::Colour (0xff2a0f0b);
    g.setGradientFill (juce::ColourGradient (depth, centre.x, centre.y + 1.0f, palette::lensOff, centre.x, centre.y + 6.0f, true));
    g.fillPath (lens);
    g.setColour (juce::Colours::black);
    g.strokePath (lens, juce::PathStrokeType (0.7f));
    g.setColour (juce::Colours::white.withAlpha (0.3f));
    // A small light spot up and to the left reads as a reflection on the lens.
    g.fillPath (ellipseAround (centre.translated (-1.9f, -2.2f), 1.3f));
}

// Three nested rounded rectangles: the cut-out at 1.4 times the bezel width, the bezel, then the
// glass, which is darkened over its top 7 units and given a faint diagonal sheen across its left
// 45%.
void drawDisplayGlass (juce::Graphics& g, juce::Rectangle<float> glass, float bezelWidth)
{
    // The cut-out in the panel: shaded along its top, catching light below.
    const auto cut = glass.expanded (bezelWidth * 1.4f);
    g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.3f), 0.0f, cut.getY(),
                                             juce::Colours::white.withAlpha (0.6f), 0.0f, cut.getBottom(), false));
    g.fillRoundedRectangle (cut, 5.0f);

    const auto bezel = glass.expanded (bezelWidth);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff0a1116), 0.0f, bezel.getY(),
                                             palette::displayEdge.brighter (0.25f), 0.0f, bezel.getBottom(), false));
    g.fillRoundedRectangle (bezel, 4.0f);

    g.setColour (palette::displayBack);
    g.fillRoundedRectangle (glass, 2.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.7f), 0.0f, glass.getY(),
                                             juce::Colours::transparentBlack, 0.0f, glass.getY() + 7.0f, false));
    g.fillRoundedRectangle (glass, 2.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.045f), glass.getX(), glass.getY(),
                                             juce::Colours::transparentWhite, glass.getX() + glass.getWidth() * 0.45f,
                                             glass.getBottom(), false));
    g.fillRoundedRectangle (glass, 2.0f);
    g.setColour (palette::displayEdge);
    g.drawRoundedRectangle (glass, 2.0f, 0.8f);
}

void drawSwitchSlot (juce::Graphics& g, juce::Rectangle<float> body)
{
    // The plate extends 4.5 sideways and 4 vertically beyond the slot; its light copy one unit
    // lower gives a lit lower edge.
    const auto plate = body.expanded (4.5f, 4.0f);
    g.setColour (juce::Colours::white.withAlpha (0.6f));
    g.fillRoundedRectangle (plate.translated (0.0f, 1.0f), 5.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2c2825), 0.0f, plate.getY(),
                                             juce::Colour (0xff4a4540), 0.0f, plate.getBottom(), false));
    g.fillRoundedRectangle (plate, 5.0f);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff030302), 0.0f, body.getY(),
                                             juce::Colour (0xff1b1816), 0.0f, body.getBottom(), false));
    g.fillRoundedRectangle (body.expanded (1.0f), 3.0f);
    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (plate, 5.0f, 0.8f);
}

void drawStepKey (juce::Graphics& g, juce::Rectangle<float> hit, juce::Point<float> lens)
{
    // The key is inset 3.5 and 3 from the hit area, leaving room for its shadow inside the cell.
    const auto key = hit.reduced (3.5f, 3.0f);
    drawRaisedCap (g, key, { 4.0f, 3.0f, 0.5f, 7.0f, { 2.6f, 2.2f }, 2.0f, 4.0f, 0.12f, 0.8f,
                             juce::Colour (0xff2f2a27), juce::Colour (0xff0b0a09), juce::Colour (0xff272320), palette::cellBody });

    const juce::Path lensPath = ellipseAround (lens, 5.6f);
    g.setColour (juce::Colours::black);
    // A black disc of radius 7 under the 5.6 lens leaves a 1.4-wide dark ring round it.
    g.fillPath (ellipseAround (lens, 7.0f));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2a0f0b), lens.x, lens.y + 1.0f, palette::lensOff, lens.x, lens.y + 5.6f, true));
    g.fillPath (lensPath);
    g.setColour (juce::Colours::white.withAlpha (0.09f));
    g.strokePath (ellipseAround (lens, 7.0f), juce::PathStrokeType (0.8f));
    g.setColour (juce::Colours::white.withAlpha (0.28f));
    g.fillPath (ellipseAround (lens.translated (-1.8f, -2.0f), 1.2f));
}

// The head has radius 9; angle is in radians and turns the recess.
void drawScrew (juce::Graphics& g, juce::Point<float> centre, float angle)
{
    const juce::Path head = ellipseAround (centre, 9.0f);
    castShadow (g, head, 0.35f, 4, { 0, 2 });
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffdcd8cf), centre.x - 5.0f, centre.y - 6.0f,
                                             juce::Colour (0xff7d786f), centre.x + 5.0f, centre.y + 8.0f, false));
    g.fillPath (head);
    g.setColour (juce::Colour (0xff5a564f));
    g.strokePath (head, juce::PathStrokeType (0.9f));

    // A cross recess, turned a little differently on each screw.
    for (int arm = 0; arm < 2; ++arm)
    {
        const float a = angle + static_cast<float> (arm) * pi * 0.5f;
        const juce::Point<float> d (std::cos (a) * 5.6f, std::sin (a) * 5.6f);
        g.setColour (juce::Colours::white.withAlpha (0.5f));
        // Each light line lies 0.9 below its dark groove and is drawn first, so the groove shows a
        // lit lower edge; each arm is 11.2 long and the second is turned a quarter turn from the
        // first.
        g.drawLine ({ centre - d + juce::Point<float> (0.0f, 0.9f), centre + d + juce::Point<float> (0.0f, 0.9f) }, 1.6f);
        g.setColour (juce::Colour (0xff3c3934));
        g.drawLine ({ centre - d, centre + d }, 2.0f);
    }
}

} // namespace art
