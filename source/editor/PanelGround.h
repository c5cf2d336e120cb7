#pragma once

#include <juce_graphics/juce_graphics.h>

// The panel's ground: the material under everything, and the plain panel
// shown when the picture itself is missing. Neither failure is reported:
// the editor always has something to show.

// Stretches the material over the target, or generates it when the material
// did not decode: a vertical gradient with a fine, fixed grain.
void fillPanelMaterial (juce::Image& target, const juce::Image& material);

// The decoded picture when it is valid; otherwise a copy of the ground with
// the panel's edge drawn in at the given scale.
juce::Image panelPictureOrPlain (const juce::Image& decoded, const juce::Image& ground, float scale);
