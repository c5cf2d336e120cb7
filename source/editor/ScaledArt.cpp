/*
 * Renders the panel's small pictures once at the window's scale, so a frame only copies them onto
 * whole pixels. `rebuild` draws the lamp sprites from `panelSprites` into `sprites`. Dots,
 * switches and glowing text are drawn on their first use and cached in `pictures`, keyed by what
 * shapes them. Each picture is a `Placed` image with an offset from the draw point to its top-left
 * corner. The draw functions and the area functions both round through `placedOrigin`, so an area
 * covers exactly the pixels its draw touches. `rebuild` has to run before any sprite can be drawn,
 * and it sets the scale that switches use.
 */
#include "ScaledArt.h"

#include "DisplayGlow.h"

#include <cmath>

namespace
{
// Keeps the picture cache from growing without bound while names change.
constexpr size_t kMaxPictures = 512;

// A value outside the listed cases falls through the switch to the first lamp.
const juce::Image& sourceOf (ScaledArt::Sprite sprite)
{
    const auto& s = panelSprites();
    switch (sprite)
    {
        case ScaledArt::Sprite::flashRedLamp: return s.flashRedLamp;
        case ScaledArt::Sprite::softRedLamp: return s.softRedLamp;
        case ScaledArt::Sprite::softBlueLamp: return s.softBlueLamp;
        case ScaledArt::Sprite::softStepLit: return s.softStepLit;
        case ScaledArt::Sprite::softStepPlayhead: return s.softStepPlayhead;
        case ScaledArt::Sprite::softEdgeSegment: return s.softEdgeSegment;
    }
    return s.flashRedLamp;
}

// Even sizes put the middle of a picture on a pixel corner, as a centre on
// whole coordinates is, so such a centre lands exactly.
int evenAbove (float size)
{
    // Rounds up, adds two spare pixels, then rounds up to even. 7.3 gives 8 + 2 = 10, which stays
    // 10; 8.5 gives 9 + 2 = 11, which becomes 12.
    const int whole = static_cast<int> (std::ceil (size)) + 2;
    return whole + (whole % 2);
}

juce::Image clearImage (int width, int height)
{
    // A zero or negative size still makes a one-pixel image, and the true flag starts it fully
    // transparent.
    return juce::Image (juce::Image::ARGB, juce::jmax (width, 1), juce::jmax (height, 1), true, juce::SoftwareImageType());
}

// Pictures land on whole pixels: the point they are drawn at plus their
// offset, rounded.
juce::Point<int> placedOrigin (juce::Point<float> at, juce::Point<float> offset)
{
    const auto origin = at + offset;
    // Drawing at (10.4, 20.6) with offset (-5, -5) gives (5.4, 15.6), which rounds to (5, 16).
    return { juce::roundToInt (origin.x), juce::roundToInt (origin.y) };
}
} // namespace

void ScaledArt::rebuild (float newScale)
{
    scale = newScale;
    sprites.clear();
    // The cache is emptied as well because switch keys carry no scale; without this, switches
    // drawn at the old scale's margin and shadow would be reused.
    pictures.clear();
    for (auto sprite : { Sprite::flashRedLamp, Sprite::softRedLamp, Sprite::softBlueLamp, Sprite::softStepLit, Sprite::softStepPlayhead,
                         Sprite::softEdgeSegment })
    {
        const auto& source = sourceOf (sprite);
        // A sprite whose source image is missing gets no entry, so `isValid` reports false and
        // `drawSprite` draws nothing for it.
        if (! source.isValid())
            continue;
        const float w = static_cast<float> (source.getWidth()) * scale;
        const float h = static_cast<float> (source.getHeight()) * scale;
        auto image = clearImage (evenAbove (w), evenAbove (h));
        // The centre is half an even size, so it falls on a whole pixel. A 10-pixel source at
        // scale 1.5 is 15 wide, which gives an 18-pixel image centred at 9, with the sprite
        // spanning 1.5 to 16.5.
        const juce::Point<float> centre (static_cast<float> (image.getWidth()) * 0.5f, static_cast<float> (image.getHeight()) * 0.5f);
        juce::Graphics g (image);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.drawImage (source, { centre.x - w * 0.5f, centre.y - h * 0.5f, w, h });
        // The offset is minus the centre, so the sprite's middle lands on the point it is drawn
        // at.
        sprites[sprite] = { image, -centre };
    }
}

bool ScaledArt::isValid (Sprite sprite) const
{
    return sprites.count (sprite) > 0;
}

void ScaledArt::drawPlaced (juce::Graphics& g, const Placed& placed, juce::Point<float> at, float opacity) const
{
    const auto origin = placedOrigin (at, placed.offset);
    // Opacity is clamped to 0–1 and then reset to full, so later draws on the same `Graphics` are
    // not faded.
    g.setOpacity (juce::jlimit (0.0f, 1.0f, opacity));
    g.drawImageAt (placed.image, origin.x, origin.y);
    g.setOpacity (1.0f);
}

// Leaves room for the shadow `paintSlideSwitch` casts, using the same floors. At scale 1 this is
// ceil(5.5 + 3) + 2 = 11; at scale 0.4 it is ceil(3 + 2) + 2 = 7.
float ScaledArt::switchMargin() const
{
    // Room around the slot for its drop shadow.
    return std::ceil (juce::jmax (5.5f * scale, 3.0f) + juce::jmax (3.0f * scale, 2.0f)) + 2.0f;
}

juce::Rectangle<int> ScaledArt::switchPictureSize (juce::Rectangle<float> slot) const
{
    const float margin = switchMargin();
    return { static_cast<int> (std::ceil (slot.getWidth() + 2.0f * margin)), static_cast<int> (std::ceil (slot.getHeight() + 2.0f * margin)) };
}

juce::Rectangle<int> ScaledArt::spriteArea (Sprite sprite, juce::Point<float> centre) const
{
    const auto found = sprites.find (sprite);
    // A sprite that `rebuild` did not draw has an empty area.
    if (found == sprites.end())
        return {};
    const auto& placed = found->second;
    return placed.image.getBounds().withPosition (placedOrigin (centre, placed.offset));
}

juce::Rectangle<int> ScaledArt::dotArea (juce::Point<float> centre, float radius)
{
    // Uses the same side and the same minus-half offset that `drawDot` gives its picture, so the
    // area matches the drawn pixels.
    const int side = evenAbove (2.0f * radius);
    const float half = static_cast<float> (side) * 0.5f;
    return juce::Rectangle<int> (side, side).withPosition (placedOrigin (centre, { -half, -half }));
}

juce::Rectangle<int> ScaledArt::switchArea (juce::Rectangle<float> slot) const
{
    const float margin = switchMargin();
    return switchPictureSize (slot).withPosition (placedOrigin (slot.getPosition(), { -margin, -margin }));
}

juce::Rectangle<int> ScaledArt::glowTextArea (juce::Rectangle<int> area, int offset)
{
    // Matches `drawGlowText`, whose image reaches one offset beyond the area on every side.
    return area.expanded (offset);
}

void ScaledArt::drawSprite (juce::Graphics& g, Sprite sprite, juce::Point<float> centre, float opacity) const
{
    const auto found = sprites.find (sprite);
    if (found != sprites.end())
        drawPlaced (g, found->second, centre, opacity);
}

void ScaledArt::drawDot (juce::Graphics& g, juce::Point<float> centre, float radius, juce::Colour colour, bool fadeToRim) const
{
    // The centre is left out of the key because placement happens at draw time, so one picture
    // serves every dot of the same radius, colour and fade.
    const juce::String key = juce::String ("dot ") + juce::String (radius) + " " + colour.toString() + (fadeToRim ? " fade" : "");
    auto found = pictures.find (key);
    if (found == pictures.end())
    {
        const int side = evenAbove (2.0f * radius);
        auto image = clearImage (side, side);
        const juce::Point<float> middle (static_cast<float> (side) * 0.5f, static_cast<float> (side) * 0.5f);
        juce::Graphics dot (image);
        // A radial gradient that runs from the colour at the middle to transparent one radius out.
        if (fadeToRim)
            dot.setGradientFill (juce::ColourGradient (colour, middle, colour.withAlpha (0.0f), middle.translated (radius, 0.0f), true));
        else
            dot.setColour (colour);
        dot.fillEllipse (middle.x - radius, middle.y - radius, 2.0f * radius, 2.0f * radius);
        // A full cache is emptied all at once rather than trimmed, then the new picture goes in,
        // so it never holds more than `kMaxPictures`.
        if (pictures.size() >= kMaxPictures)
            pictures.clear();
        found = pictures.emplace (key, Placed { image, -middle }).first;
    }
    drawPlaced (g, found->second, centre, 1.0f);
}

void ScaledArt::drawSwitch (juce::Graphics& g, juce::Rectangle<float> slot, bool on) const
{
    // The key has no position and no scale; `rebuild` empties the cache when the scale changes.
    const juce::String key = juce::String ("switch ") + juce::String (slot.getWidth()) + " " + juce::String (slot.getHeight()) + (on ? " on" : " off");
    auto found = pictures.find (key);
    if (found == pictures.end())
    {
        const float margin = switchMargin();
        const auto size = switchPictureSize (slot);
        auto image = clearImage (size.getWidth(), size.getHeight());
        juce::Graphics art (image);
        // The slot is drawn inset by the margin so that its shadow stays inside the image.
        paintSlideSwitch (art, { margin, margin, slot.getWidth(), slot.getHeight() }, on, scale);
        if (pictures.size() >= kMaxPictures)
            pictures.clear();
        found = pictures.emplace (key, Placed { image, { -margin, -margin } }).first;
    }
    drawPlaced (g, found->second, slot.getPosition(), 1.0f);
}

void ScaledArt::drawGlowText (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text, int offset,
                              juce::Justification justification, float level) const
{
    const auto font = g.getCurrentFont();
    // The key holds the text, the area's size, the font height, the offset, the justification
    // flags and the level, but not the area's position.
    const juce::String key = "text " + text + "|" + juce::String (area.getWidth()) + " " + juce::String (area.getHeight()) + " "
                             + juce::String (font.getHeight()) + " " + juce::String (offset) + " " + juce::String (justification.getFlags())
                             + " " + juce::String (level);
    auto found = pictures.find (key);
    if (found == pictures.end())
    {
        // The glow passes reach one offset beyond the area on each side.
        auto image = clearImage (area.getWidth() + 2 * offset, area.getHeight() + 2 * offset);
        juce::Graphics art (image);
        art.setFont (font);
        // The text is laid out in the area moved to (offset, offset), and the `Placed` offset of
        // minus that offset puts it back on the area.
        drawDisplayGlow (art, area.withPosition (offset, offset), text, offset, justification, level);
        if (pictures.size() >= kMaxPictures)
            pictures.clear();
        found = pictures.emplace (key, Placed { image, { static_cast<float> (-offset), static_cast<float> (-offset) } }).first;
    }
    drawPlaced (g, found->second, area.getPosition().toFloat(), 1.0f);
}

void paintSlideSwitch (juce::Graphics& g, juce::Rectangle<float> slot, bool on, float s)
{
    juce::Path slotPath;
    slotPath.addRoundedRectangle (slot, 2.6f);
    // The shadow's radius and drop scale with `s`, with floors of 3 and 2; these are the terms
    // that `switchMargin` leaves room for.
    juce::DropShadow (juce::Colours::black.withAlpha (0.4f), juce::jmax (juce::roundToInt (5.5f * s), 3),
                      { 0, juce::jmax (juce::roundToInt (3.0f * s), 2) })
        .drawForPath (g, slotPath);
    g.setColour (juce::Colour (0x66000000));
    g.fillPath (slotPath);
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff2b2926), slot.getY(), juce::Colour (0xff0e0d0c), slot.getBottom()));
    g.fillPath (slotPath);
    g.setColour (juce::Colour (0xff050505));
    g.strokePath (slotPath, juce::PathStrokeType (0.9f));

    const float handleWidth = slot.getWidth() * 0.57f;
    const float handleHeight = juce::jmax (slot.getHeight() - 3.2f, 0.0f);
    // The handle is inset 1.6 from the slot's edges: at the right when on, at the left when off. A
    // slot 20 wide at x 0 gets an 11.4-wide handle at x 7.0 when on and 1.6 when off.
    const float handleX = on ? slot.getRight() - 1.6f - handleWidth : slot.getX() + 1.6f;
    const juce::Rectangle<float> handle (handleX, slot.getY() + 1.6f, handleWidth, handleHeight);

    g.setColour (juce::Colour (0x55000000));
    // A darker copy of the handle, one pixel lower, serves as its shadow.
    g.fillRoundedRectangle (handle.translated (0.0f, 1.0f), 2.2f);
    juce::ColourGradient grip = juce::ColourGradient::vertical (juce::Colour (0xff494843), handle.getY(), juce::Colour (0xff282522), handle.getBottom());
    grip.addColour (0.5, juce::Colour (0xff363530));
    g.setGradientFill (grip);
    g.fillRoundedRectangle (handle, 2.2f);
    g.setColour (juce::Colour (0xff11100f));
    g.drawRoundedRectangle (handle, 2.2f, 0.9f);
    g.setColour (juce::Colour (0xff77746c).withAlpha (0.62f));
    // A grip line runs down the handle's centre, stopping two pixels short of its top and bottom.
    g.drawLine (handle.getCentreX(), handle.getY() + 2.0f, handle.getCentreX(), handle.getBottom() - 2.0f, 1.0f);
}
