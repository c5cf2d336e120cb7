#pragma once

#include <juce_graphics/juce_graphics.h>

// The panel's pictures, drawn from the panel layout tables. Every function
// draws at the pixel size the editor expects and is deterministic: the same
// fonts give the same pixels on every run.
namespace art
{

struct Fonts
{
    juce::Typeface::Ptr panel;   // condensed bold: engraved lettering
    juce::Typeface::Ptr display; // monospace: display windows
};

// 2276 x 1280, one pixel per reference unit, every lamp dark.
juce::Image drawPanelPicture (const Fonts& fonts);
// 1662 x 946, the bare panel material.
juce::Image drawPanelMaterial();
// 48 x 48 lit panel lamps, red and blue.
juce::Image drawPanelLamp (juce::Colour colour);
// 14 x 14 lit step lamp and 17 x 17 playhead step lamp.
juce::Image drawStepLamp (int size, bool playhead);
// 27 x 4 blue lock segment.
juce::Image drawLockSegment();

} // namespace art
