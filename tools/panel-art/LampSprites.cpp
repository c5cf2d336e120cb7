#include "PanelArt.h"

#include <cmath>

namespace art
{

namespace
{

float smoothStep (float edge0, float edge1, float x)
{
    const float t = juce::jlimit (0.0f, 1.0f, (x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// One lit lamp, evaluated per pixel so the lens edge and the glow are exact
// and identical on every run: a hot, nearly white core, the coloured lens
// with an anti-aliased edge at lensRadius, and a glow of the lamp's colour
// that has faded to nothing by glowRadius.
struct LampShape
{
    juce::Colour colour;
    float lensRadius;
    float coreRadius;
    float coreHeat;
    float glowStrength;
    float glowRadius;
};

juce::Image renderLamp (int size, const LampShape& shape)
{
    juce::Image image (juce::Image::ARGB, size, size, true, juce::SoftwareImageType());
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    const float centre = static_cast<float> (size) * 0.5f;
    const juce::Colour hot = shape.colour.interpolatedWith (juce::Colours::white, 0.78f);
    const juce::Colour rim = shape.colour.darker (0.25f);

    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const float dx = static_cast<float> (x) + 0.5f - centre;
            const float dy = static_cast<float> (y) + 0.5f - centre;
            const float d = std::sqrt (dx * dx + dy * dy);

            const float heat = shape.coreHeat * std::exp (-(d / shape.coreRadius) * (d / shape.coreRadius));
            const float rimShade = smoothStep (shape.lensRadius * 0.62f, shape.lensRadius, d) * 0.6f;
            const juce::Colour lens = shape.colour.interpolatedWith (rim, rimShade).interpolatedWith (hot, heat);
            const float lensAlpha = juce::jlimit (0.0f, 1.0f, shape.lensRadius + 0.5f - d);

            const float fade = 1.0f - smoothStep (shape.lensRadius - 1.0f, shape.glowRadius, d);
            const float glowAlpha = shape.glowStrength * fade * fade;

            const float alpha = lensAlpha + glowAlpha * (1.0f - lensAlpha);
            if (alpha <= 0.0f)
                continue;
            const float glowShare = glowAlpha * (1.0f - lensAlpha) / alpha;
            pixels.setPixelColour (x, y, lens.interpolatedWith (shape.colour, glowShare).withAlpha (alpha));
        }
    return image;
}

} // namespace

juce::Image drawPanelLamp (juce::Colour colour)
{
    return renderLamp (48, { colour, 6.0f, 2.8f, 0.8f, 0.5f, 18.0f });
}

juce::Image drawStepLamp (int size, bool playhead)
{
    const float half = static_cast<float> (size) * 0.5f;
    const LampShape shape { juce::Colour (0xffff2a1c), half - 1.4f, playhead ? 3.4f : 2.6f,
                            playhead ? 0.92f : 0.72f, 0.6f, half };
    return renderLamp (size, shape);
}

juce::Image drawLockSegment()
{
    juce::Image image (juce::Image::ARGB, 27, 4, true, juce::SoftwareImageType());
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    const juce::Colour edge (0xff0f6cb8);
    const juce::Colour middle (0xff5ab8f7);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 27; ++x)
        {
            // Lighter along the middle rows, darker at the ends, like a
            // light bar seen through a diffuser.
            const float across = (y == 1 || y == 2) ? 1.0f : 0.25f;
            const float along = smoothStep (0.0f, 3.0f, static_cast<float> (juce::jmin (x, 26 - x)) + 0.5f);
            pixels.setPixelColour (x, y, edge.interpolatedWith (middle, across * along));
        }
    return image;
}

} // namespace art
