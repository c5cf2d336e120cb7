/*
 * Builds the finished panel picture as one 2276 by 1280 image. drawPanelPicture paints the
 * material ground, then layers the folded edge, the name plate, the corner screws and the three
 * control regions (engine sections, sequencer, deck), each layer painting over the ones before it.
 * The edge, plate and screws are placed here from fixed offsets against the picture size; the
 * regions take their positions from the layout tables, drawn without any transform.
 */
#include "PanelDrawing.h"

namespace art
{

namespace
{

// The layout tables' coordinates land unscaled in this space; the deck's frames, for example, end
// at 1250, inside the 1280 height.
constexpr int pictureWidth = 2276;
constexpr int pictureHeight = 1280;

// The sheet's folded edge: a dark outline, a lit chamfer just inside it and
// a faint darkening toward the rim that gives the panel some depth.
void drawPanelEdge (juce::Graphics& g)
{
    const juce::Rectangle<float> sheet (0.0f, 0.0f, static_cast<float> (pictureWidth), static_cast<float> (pictureHeight));
    constexpr float rim = 18.0f;
    const auto shade = juce::Colours::black.withAlpha (0.07f);
    const auto clear = juce::Colours::transparentBlack;
    // Each shaded band fades from 7% black at the edge to clear 18 units in. Only the left, right
    // and bottom edges get one.
    g.setGradientFill (juce::ColourGradient (shade, 0.0f, 0.0f, clear, rim, 0.0f, false));
    g.fillRect (sheet.withWidth (rim));
    g.setGradientFill (juce::ColourGradient (shade, sheet.getRight(), 0.0f, clear, sheet.getRight() - rim, 0.0f, false));
    // Trimming all but the last 18 units from the left leaves the rightmost strip.
    g.fillRect (sheet.withTrimmedLeft (sheet.getWidth() - rim));
    g.setGradientFill (juce::ColourGradient (shade, 0.0f, sheet.getBottom(), clear, 0.0f, sheet.getBottom() - rim, false));
    g.fillRect (sheet.withTrimmedTop (sheet.getHeight() - rim));

    g.setColour (juce::Colours::white.withAlpha (0.55f));
    // The light chamfer line sits 2 units inside the outline, which is drawn after it.
    g.drawRect (sheet.reduced (2.0f), 1.6f);
    g.setColour (palette::panelEdge);
    g.drawRect (sheet, 1.5f);
}

void drawMakerMark (juce::Graphics& g, juce::Rectangle<float> box)
{
    // Three bars of falling height in a ring: a decaying hit, the maker's sign.
    g.setColour (palette::accentRed);
    g.drawEllipse (box.reduced (1.0f), 2.2f);
    // The bars are 11% of the box wide. They start at 30%, 46% and 62% across, so there is a 5%
    // gap between them.
    const float barWidth = box.getWidth() * 0.11f;
    const float heights[] = { 0.56f, 0.4f, 0.24f };
    for (int b = 0; b < 3; ++b)
    {
        const float h = box.getHeight() * heights[b];
        const float x = box.getX() + box.getWidth() * (0.3f + 0.16f * static_cast<float> (b));
        // Every bar ends at the same bottom line, 22% of the height below the centre, so the bars
        // rise by falling heights from that line. A 38-unit box gives a bottom 8.36 below centre
        // and a first bar 21.28 tall.
        g.fillRoundedRectangle (x, box.getCentreY() + box.getHeight() * 0.22f - h, barWidth, h, barWidth * 0.4f);
    }
}

// The name plate: a dark anodised strip across the top, bolted under the
// panel's edge, carrying the product's and the maker's names.
void drawNamePlate (juce::Graphics& g, const Fonts& fonts)
{
    // The plate runs from 50 units in on each side, from y 26 to 116.
    const juce::Rectangle<float> plate (50.0f, 26.0f, static_cast<float> (pictureWidth) - 100.0f, 90.0f);
    juce::Path outline;
    outline.addRoundedRectangle (plate, 8.0f);
    // The shadow is cast first, so the plate's fill then covers the part of it directly beneath.
    castShadow (g, outline, 0.4f, 10, { 0, 4 });
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2e2a27), 0.0f, plate.getY(), juce::Colour (0xff151311), 0.0f,
                                             plate.getBottom(), false));
    g.fillPath (outline);
    g.setColour (juce::Colours::white.withAlpha (0.13f));
    // A faint highlight 1 unit below the top edge, stopping 8 units short of each rounded end.
    g.drawLine (plate.getX() + 8.0f, plate.getY() + 1.0f, plate.getRight() - 8.0f, plate.getY() + 1.0f, 1.2f);
    g.setColour (juce::Colours::black.withAlpha (0.8f));
    g.strokePath (outline, juce::PathStrokeType (1.0f));

    const auto inner = plate.reduced (34.0f, 0.0f);
    g.setColour (palette::accentRed);
    // A 5 by 44 red bar at the inner left edge, from 24 to 68 units below the plate's top.
    g.fillRect (inner.getX(), plate.getY() + 24.0f, 5.0f, 44.0f);

    const juce::Font product = panelFont (fonts, 60.0f, 0.07f);
    // The measured width sizes the name's box and also places the subtitle after it.
    const float productWidth = product.getStringWidthFloat ("ZANTORIK-KIT");
    g.setFont (product);
    g.setColour (palette::panelHigh);
    g.drawText ("ZANTORIK-KIT", juce::Rectangle<float> (inner.getX() + 22.0f, plate.getY() + 14.0f, productWidth + 10.0f, 64.0f),
                juce::Justification::centredLeft, false);

    g.setFont (panelFont (fonts, 17.0f, 0.22f));
    g.setColour (palette::panelHigh.withAlpha (0.55f));
    // The subtitle starts at 52 + productWidth, that is 30 units past the end of the name, whose
    // box starts at 22.
    g.drawText ("EIGHT VOICE ANALOG-MODELLED DRUM SYNTHESIZER", juce::Rectangle<float> (inner.getX() + 52.0f + productWidth,
                plate.getY() + 49.0f, 700.0f, 20.0f), juce::Justification::centredLeft, false);

    const juce::Font maker = panelFont (fonts, 28.0f, 0.24f);
    const float makerWidth = maker.getStringWidthFloat ("ORVIKSTRAND DSP");
    // The box is right-aligned to the inner edge with 4 units of slack, so the maker name ends
    // flush with the inner margin.
    const juce::Rectangle<float> makerArea (inner.getRight() - makerWidth - 4.0f, plate.getY() + 26.0f, makerWidth + 4.0f, 32.0f);
    g.setFont (maker);
    g.setColour (palette::panelHigh);
    g.drawText ("ORVIKSTRAND DSP", makerArea, juce::Justification::centredRight, false);
    // The 38-unit mark is centred 30 units left of the maker name, leaving an 11-unit gap, and
    // shares the name's vertical centre.
    drawMakerMark (g, juce::Rectangle<float> (38.0f, 38.0f).withCentre ({ makerArea.getX() - 30.0f, makerArea.getCentreY() }));
    g.setFont (panelFont (fonts, 13.0f, 0.3f));
    g.setColour (palette::panelHigh.withAlpha (0.45f));
    // The box reaches 200 units further left but is right-justified, so the line ends flush with
    // the maker name, 2 units below it.
    g.drawText ("16 STEP  /  8 PATTERN SEQUENCER", juce::Rectangle<float> (makerArea.getX() - 200.0f, makerArea.getBottom() + 2.0f,
                makerArea.getWidth() + 200.0f, 16.0f), juce::Justification::centredRight, false);
}

void drawCornerScrews (juce::Graphics& g)
{
    constexpr float inset = 24.0f;
    const float right = static_cast<float> (pictureWidth) - inset;
    const float bottom = static_cast<float> (pictureHeight) - inset;
    // Each screw sits 24 units in from its corner and has its own rotation.
    drawScrew (g, { inset, inset }, 0.35f);
    drawScrew (g, { right, inset }, 1.1f);
    drawScrew (g, { inset, bottom }, 0.8f);
    drawScrew (g, { right, bottom }, 0.15f);
}

} // namespace

juce::Image drawPanelPicture (const Fonts& fonts)
{
    // Left uncleared: paintMaterial writes every pixel before anything else reads the image.
    juce::Image image (juce::Image::ARGB, pictureWidth, pictureHeight, false, juce::SoftwareImageType());
    // The material has to come first because everything after it paints on top. Its bitmap access
    // also ends before the Graphics context is created.
    paintMaterial (image);
    juce::Graphics g (image);
    drawPanelEdge (g);
    drawNamePlate (g, fonts);
    drawCornerScrews (g);
    // The control regions come last, so the name plate, edge and screws never cover a control.
    drawEngineSections (g, fonts);
    drawSequencer (g, fonts);
    drawDeck (g, fonts);
    return image;
}

} // namespace art
