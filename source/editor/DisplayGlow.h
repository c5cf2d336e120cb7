#pragma once

#include <juce_graphics/juce_graphics.h>

// Glowing display characters: a blue glow to each side, the characters, and
// a highlight above, each fitted into the area as one line in the current font.
void drawDisplayGlow (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text, int offset,
                      juce::Justification justification, float level);
