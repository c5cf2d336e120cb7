#pragma once

#include "PanelSprites.h"

#include <juce_graphics/juce_graphics.h>

#include <map>

// The small pictures a frame lays over the panel (lamp sprites, the dark
// lamp dots and glints, the slide switches and the glowing display text),
// drawn at the window's scale once and kept until the scale changes. A frame
// then copies them to whole pixels instead of resampling and rasterising
// each of them 30 times a second; a picture moves by at most half a pixel.
class ScaledArt
{
public:
    enum class Sprite
    {
        flashRedLamp,
        softRedLamp,
        softBlueLamp,
        softStepLit,
        softStepPlayhead,
        softEdgeSegment
    };

    void rebuild (float scale);
    bool isValid (Sprite sprite) const;

    // The sprite at its pixel size times the scale, centred on the point.
    void drawSprite (juce::Graphics& g, Sprite sprite, juce::Point<float> centre, float opacity) const;
    // An ellipse of the given radius around the centre, in one colour or a
    // radial gradient from the colour in the middle to clear at the rim.
    void drawDot (juce::Graphics& g, juce::Point<float> centre, float radius, juce::Colour colour, bool fadeToRim) const;
    // A slide switch in the slot's rectangle.
    void drawSwitch (juce::Graphics& g, juce::Rectangle<float> slot, bool on) const;
    // Glowing display text in the area, as the current font sets it.
    void drawGlowText (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text, int offset,
                       juce::Justification justification, float level) const;

    // The pixels each of the draws above can touch, for repainting no more
    // of the window than a change needs.
    juce::Rectangle<int> spriteArea (Sprite sprite, juce::Point<float> centre) const;
    static juce::Rectangle<int> dotArea (juce::Point<float> centre, float radius);
    juce::Rectangle<int> switchArea (juce::Rectangle<float> slot) const;
    static juce::Rectangle<int> glowTextArea (juce::Rectangle<int> area, int offset);

private:
    struct Placed
    {
        juce::Image image;
        // Where the image's origin lies relative to the point it is drawn at.
        juce::Point<float> offset;
    };

    void drawPlaced (juce::Graphics& g, const Placed& placed, juce::Point<float> at, float opacity) const;
    float switchMargin() const;
    // A switch's picture: the slot with its margin on every side.
    juce::Rectangle<int> switchPictureSize (juce::Rectangle<float> slot) const;

    float scale = 0.0f;
    std::map<Sprite, Placed> sprites;
    mutable std::map<juce::String, Placed> pictures;
};

// The two kinds of slide switch drawn straight into the slot's rectangle.
void paintSlideSwitch (juce::Graphics& g, juce::Rectangle<float> slot, bool on, float scale);
