#pragma once

#include <juce_graphics/juce_graphics.h>

// The lit lamps laid over the dark picture. They are decoded from the panel
// resources and processed once, on first use, and kept for the life of the
// program; none depends on the window's scale.
struct PanelSprites
{
    juce::Image flashRedLamp;
    juce::Image softRedLamp;
    juce::Image softBlueLamp;
    juce::Image softStepLit;
    juce::Image softStepPlayhead;
    juce::Image softEdgeSegment;
};

const PanelSprites& panelSprites();

// Decodes a named panel resource; an invalid image when it is missing or
// does not decode.
juce::Image decodePanelResource (const char* resourceName);

// Each returns a processed copy. Distances are taken from the image centre
// to the pixel centres.
// Fades a lamp's outer glow to 12 % between the inner and outer radius.
juce::Image reduceLedSpill (const juce::Image& image, float inner, float outer);
// Moves a thin ring at 6.6 pixels toward the tint where the lamp is dim, so
// the lamp's rim blends into the panel. Reads the green channel for a blue
// lamp, the red channel otherwise.
juce::Image softenPanelLightRim (const juce::Image& image, juce::Colour tint, bool blue);
// The same for a step lamp, with the ring at 0.36 of the width.
juce::Image softenStepLightRim (const juce::Image& image);
// Tints the segment's outer rows and end columns, so its edge is soft.
juce::Image softenSegmentEdges (const juce::Image& image);
