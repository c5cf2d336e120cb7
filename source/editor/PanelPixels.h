#pragma once

#include "PanelView.h"

#include <juce_graphics/juce_graphics.h>

// Panel reference units in the framework's pixel types, by the view's rules:
// whole pixels for hit tests and fills, fractions for drawing.
inline juce::Rectangle<int> pixelsOf (const kit::layout::PanelView& view, kit::layout::PanelRect r)
{
    const auto p = view.toPixels (r);
    return { p.x, p.y, p.width, p.height };
}

inline juce::Rectangle<float> pixelsOfF (const kit::layout::PanelView& view, kit::layout::PanelRect r)
{
    const auto p = view.toPixelsF (r);
    return { p.x, p.y, p.width, p.height };
}

inline juce::Point<float> pixelsOf (const kit::layout::PanelView& view, kit::layout::PanelPoint p)
{
    const auto q = view.toPixels (p);
    return { q.x, q.y };
}
