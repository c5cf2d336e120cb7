/*
 * Supplies the panel's lettering: a font helper, engraved text and lines, and the section frames
 * with their title tabs. Text, lines and frame outlines are each drawn twice, first a light copy
 * shifted about one unit down, then the dark ink on top, so only a light line along the lower edge
 * stays visible.
 */
#include "PanelDrawing.h"

namespace art
{

namespace
{

const juce::Colour lettering = palette::engraved;
// The catch-light is white at 62% alpha.
const juce::Colour letteringLight = juce::Colours::white.withAlpha (0.62f);

} // namespace

juce::Font panelFont (const Fonts& fonts, float height, float kerning)
{
    // Copies the panel typeface and sets its height and extra kerning; the header's default
    // kerning is 0.04.
    return juce::Font (fonts.panel).withHeight (height).withExtraKerningFactor (kerning);
}

void engrave (juce::Graphics& g, const juce::Font& font, const juce::String& text,
              juce::Rectangle<float> area, juce::Justification justification)
{
    g.setFont (font);
    g.setColour (letteringLight);
    // The light copy must come first: the dark pass then covers all of it except a one-unit strip
    // at the bottom.
    g.drawText (text, area.translated (0.0f, 1.0f), justification, false);
    g.setColour (lettering);
    g.drawText (text, area, justification, false);
}

void engraveLine (juce::Graphics& g, juce::Point<float> from, juce::Point<float> to, float thickness)
{
    g.setColour (letteringLight);
    g.drawLine ({ from.translated (0.0f, 1.0f), to.translated (0.0f, 1.0f) }, thickness);
    g.setColour (lettering);
    g.drawLine ({ from, to }, thickness);
}

void drawSectionFrame (juce::Graphics& g, const Fonts& fonts, juce::Rectangle<float> frame, const juce::String& title)
{
    juce::Path outline;
    outline.addRoundedRectangle (frame, 7.0f);
    g.setColour (letteringLight);
    // A 1.0 light stroke moved 1.1 units down, under a 1.5 dark stroke at 82% alpha.
    g.strokePath (outline, juce::PathStrokeType (1.0f), juce::AffineTransform::translation (0.0f, 1.1f));
    g.setColour (lettering.withAlpha (0.82f));
    g.strokePath (outline, juce::PathStrokeType (1.5f));

    // An empty title gives the outline only, with no tab.
    if (title.isEmpty())
        return;

    // The title sits on a dark tab across the frame's top rule, printed in
    // the panel colour: readable at a glance from a few steps away.
    const juce::Font font = panelFont (fonts, 15.0f, 0.14f);
    // The tab is 11 units wider than the text on each side. A title measuring 60 gives an 82-wide
    // tab.
    const float width = font.getStringWidthFloat (title) + 22.0f;
    // The tab is 20 tall and centred on the top rule (from y − 10 to y + 10), starting 16 units in
    // from the frame's left edge.
    const juce::Rectangle<float> tab (frame.getX() + 16.0f, frame.getY() - 10.0f, width, 20.0f);
    g.setColour (lettering);
    g.fillRoundedRectangle (tab, 3.0f);
    g.setColour (palette::panelHigh);
    g.setFont (font);
    g.drawText (title, tab.translated (0.0f, 0.5f), juce::Justification::centred, false);
}

} // namespace art
