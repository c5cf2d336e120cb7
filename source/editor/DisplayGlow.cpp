/*
 * Draws text as a lit display in four one-line passes; level scales every alpha, so at level 0.5
 * the main pass uses 0.48.
 */
#include "DisplayGlow.h"

#include "PanelPalette.h"

void drawDisplayGlow (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text, int offset,
                      juce::Justification justification, float level)
{
    const auto pass = [&] (juce::Colour colour, float alpha, juce::Rectangle<int> where) {
        g.setColour (colour.withAlpha (alpha * level));
        g.drawFittedText (text, where, justification, 1);
    };
    pass (palette::kDisplayGlow, 0.32f, area.translated (-offset, 0));
    pass (palette::kDisplayGlow, 0.32f, area.translated (offset, 0));
    // Drawn after both side glows so it covers them.
    pass (palette::kDisplayText, 0.96f, area);
    pass (palette::kDisplayHalo, 0.42f, area.translated (0, -offset));
}
