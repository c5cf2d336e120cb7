/*
 * Produces the bitmaps that lie under the rest of the panel, each with a drawn fallback when the
 * decoded image is invalid. fillPanelMaterial writes into a target that the caller owns and sizes.
 * panelPictureOrPlain copies the ground it is given, so that image is left unchanged, and draws a
 * two-line edge sized by the display scale.
 */
#include "PanelGround.h"

#include "PanelPalette.h"

void fillPanelMaterial (juce::Image& target, const juce::Image& material)
{
    if (material.isValid())
    {
        juce::Graphics g (target);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.drawImage (material, target.getBounds().toFloat());
        return;
    }

    const int height = target.getHeight();
    juce::Image::BitmapData pixels (target, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < height; ++y)
    {
        // t runs from 0 at the top row to 1 at the bottom row. Images under three rows divide by
        // 1, so a two-row image gets t of 0 and 1, and a one-row image gets only 0.
        const float t = static_cast<float> (y) / static_cast<float> (height < 3 ? 1 : height - 1);
        // The top 35% blends high into base and the rest blends base into low. For example, at t =
        // 0.5 the second blend is (0.5 − 0.35) / 0.65 ≈ 0.23 of the way to low.
        const juce::Colour row = t < 0.35f ? palette::kPanelHigh.interpolatedWith (palette::kPanelBase, t / 0.35f)
                                           : palette::kPanelBase.interpolatedWith (palette::kPanelLow, (t - 0.35f) / 0.65f);
        for (int x = 0; x < target.getWidth(); ++x)
        {
            const juce::uint32 h = (static_cast<juce::uint32> (x) * 73856093u) ^ (static_cast<juce::uint32> (y) * 19349663u);
            const juce::uint32 m = (h ^ (h >> 13)) * 0x5bd1e995u;
            // n is 0 to 7 and comes from a hash of the pixel position alone, so every fill gets
            // the same grain. Each channel moves by n − 3, from −3 to +4, and is clamped to 0–255.
            const int n = static_cast<int> ((m ^ (m >> 15)) & 7u);
            const auto grain = [n] (juce::uint8 channel) { return static_cast<juce::uint8> (juce::jlimit (0, 255, channel + n - 3)); };
            pixels.setPixelColour (x, y, juce::Colour (grain (row.getRed()), grain (row.getGreen()), grain (row.getBlue())));
        }
    }
}

juce::Image panelPictureOrPlain (const juce::Image& decoded, const juce::Image& ground, float scale)
{
    if (decoded.isValid())
        return decoded;

    juce::Image plain = ground.createCopy();
    juce::Graphics g (plain);
    const auto bounds = plain.getBounds().toFloat();
    // The half-pixel inset puts a one-pixel stroke onto the outermost pixel row. Sizes are clamped
    // at zero so images under one pixel wide or high still give a valid rectangle.
    const juce::Rectangle<float> outer (bounds.getX() + 0.5f, bounds.getY() + 0.5f, juce::jmax (bounds.getWidth() - 1.0f, 0.0f),
                                        juce::jmax (bounds.getHeight() - 1.0f, 0.0f));
    g.setColour (palette::kPanelEdge.withAlpha (0.7f));
    // A corner radius of 0 gives square corners, and the stroke is never thinner than 1 pixel at
    // small scales.
    g.drawRoundedRectangle (outer, 0.0f, juce::jmax (1.4f * scale, 1.0f));
    const float inset = 1.6f * scale;
    const juce::Rectangle<float> inner (outer.getX() + inset, outer.getY() + inset, juce::jmax (outer.getWidth() - 2.0f * inset, 0.0f),
                                        juce::jmax (outer.getHeight() - 2.0f * inset, 0.0f));
    g.setColour (palette::kPanelHigh.withAlpha (0.55f));
    g.drawRoundedRectangle (inner, 0.0f, juce::jmax (scale, 1.0f));
    return plain;
}
