#pragma once

#include <juce_graphics/juce_graphics.h>

// An outline drawn inside a pixel rectangle: the half-pixel inset puts a
// one-pixel line exactly on the rectangle's edge pixels.
inline juce::Rectangle<float> outlineOf (juce::Rectangle<int> r)
{
    return { static_cast<float> (r.getX()) + 0.5f, static_cast<float> (r.getY()) + 0.5f, juce::jmax (static_cast<float> (r.getWidth()) - 1.0f, 0.0f),
             juce::jmax (static_cast<float> (r.getHeight()) - 1.0f, 0.0f) };
}
