/*
 * Decodes embedded images and reshapes them into the lamp, step and segment sprites. Each pass
 * copies the image to ARGB and rewrites every pixel. reduceLedSpill fades alpha between an inner
 * and an outer radius, while the rim passes pull dim pixels near a ring or an edge toward a tint.
 * panelSprites runs these passes once, in a function-local static whose initialisation C++ makes
 * thread-safe, and returns the same object on every later call.
 */
#include "PanelSprites.h"

#include "KitAssets.h"

#include <cmath>

namespace
{

float distanceFromCentre (const juce::Image& image, int x, int y)
{
    // Measured from the pixel's centre: in a 48-px image, pixel (0, 0) gives dx = -23.5.
    const float dx = static_cast<float> (x) + 0.5f - static_cast<float> (image.getWidth()) * 0.5f;
    const float dy = static_cast<float> (y) + 0.5f - static_cast<float> (image.getHeight()) * 0.5f;
    return std::sqrt (dx * dx + dy * dy);
}

// Runs fn (x, y, pixel) -> new pixel over a copy of the image, as ARGB.
template <typename Fn>
juce::Image processed (const juce::Image& source, Fn&& fn)
{
    if (! source.isValid())
        return {};
    // juce::Image shares pixel data between copies, so createCopy keeps the writes off the source.
    juce::Image copy = source.convertedToFormat (juce::Image::ARGB).createCopy();
    juce::Image::BitmapData pixels (copy, juce::Image::BitmapData::readWrite);
    for (int y = 0; y < copy.getHeight(); ++y)
        for (int x = 0; x < copy.getWidth(); ++x)
            pixels.setPixelColour (x, y, fn (x, y, pixels.getPixelColour (x, y)));
    return copy;
}

juce::uint8 toByte (float value)
{
    // Rounds, then clamps: 300.4 gives 255, and -2 gives 0.
    return static_cast<juce::uint8> (juce::jlimit (0, 255, juce::roundToInt (value)));
}

// Moves a pixel's colour toward the tint by the amount, keeping its alpha.
juce::Colour moveToward (juce::Colour pixel, juce::Colour tint, float amount)
{
    const auto mix = [amount] (juce::uint8 from, juce::uint8 to) {
        // Linear blend: from 100 toward 200 by 0.25 gives 125.
        return toByte (static_cast<float> (from) + (static_cast<float> (to) - static_cast<float> (from)) * amount);
    };
    return juce::Colour (mix (pixel.getRed(), tint.getRed()), mix (pixel.getGreen(), tint.getGreen()),
                         mix (pixel.getBlue(), tint.getBlue()), pixel.getAlpha());
}

juce::Image softenRim (const juce::Image& image, float ringRadius, float ringWidth, bool readGreen, float threshold,
                       float span, float strength, juce::Colour tint)
{
    return processed (image, [&] (int x, int y, juce::Colour pixel) {
        const float d = distanceFromCentre (image, x, y);
        // A Gaussian weight that is 1 on the ring and exp(-0.5), about 0.61, one ringWidth away
        // from it.
        const float ring = std::exp (-std::pow ((d - ringRadius) / ringWidth, 2.0f) * 0.5f);
        const float channel = static_cast<float> (readGreen ? pixel.getGreen() : pixel.getRed());
        // Bright pixels at or above the threshold keep their colour. With a threshold of 190 and a
        // span of 85, a red of 148 gives about 0.49.
        const float dimness = juce::jlimit (0.0f, 1.0f, (threshold - channel) / span);
        return moveToward (pixel, tint, ring * strength * dimness);
    });
}

} // namespace

juce::Image decodePanelResource (const char* resourceName)
{
    int size = 0;
    const char* data = KitAssets::getNamedResource (resourceName, size);
    if (data == nullptr || size <= 0)
        return {};
    return juce::ImageFileFormat::loadFrom (data, static_cast<size_t> (size));
}

juce::Image reduceLedSpill (const juce::Image& image, float inner, float outer)
{
    return processed (image, [&] (int x, int y, juce::Colour pixel) {
        // A smoothstep from inner to outer. Inside inner the alpha is kept, beyond outer it drops
        // to 12%, and at d = 10.75 with radii 7.5 and 14 it is scaled by 0.56.
        const float t = juce::jlimit (0.0f, 1.0f, (distanceFromCentre (image, x, y) - inner) / (outer - inner));
        const float u = t * t * (3.0f - 2.0f * t);
        return pixel.withAlpha (toByte (static_cast<float> (pixel.getAlpha()) * (1.0f - 0.88f * u)));
    });
}

juce::Image softenPanelLightRim (const juce::Image& image, juce::Colour tint, bool blue)
{
    // Blue lamps are judged by their green channel and red lamps by their red.
    return softenRim (image, 6.6f, 1.25f, blue, blue ? 165.0f : 190.0f, blue ? 90.0f : 85.0f, 0.56f, tint);
}

juce::Image softenStepLightRim (const juce::Image& image)
{
    return softenRim (image, 0.36f * static_cast<float> (image.getWidth()), 1.15f, false, 240.0f, 100.0f, 0.6f,
                      juce::Colour (0xffe0604f));
}

juce::Image softenSegmentEdges (const juce::Image& image)
{
    const int width = image.getWidth();
    const int height = image.getHeight();
    return processed (image, [&] (int x, int y, juce::Colour pixel) {
        float edge = 0.0f;
        // The y test comes first, so corners take the stronger top and bottom amount.
        if (y == 0 || y == height - 1)
            edge = 0.54f;
        else if (x < 2 || x >= width - 2)
            edge = 0.405f;
        // Full strength at green 40 or below, none at green 180 or above.
        const float amount = juce::jlimit (0.0f, 1.0f, (180.0f - static_cast<float> (pixel.getGreen())) / 140.0f) * edge;
        return moveToward (pixel, juce::Colour (0xff269ce5), amount);
    });
}

const PanelSprites& panelSprites()
{
    static const PanelSprites sprites = [] {
        const juce::Image red = decodePanelResource ("zantorik_kit_red_panel_on_48_png");
        const juce::Image blue = decodePanelResource ("zantorik_kit_blue_panel_on_48_png");
        const juce::Image stepLit = decodePanelResource ("zantorik_kit_red_step_lit_14_png");
        const juce::Image stepPlayhead = decodePanelResource ("zantorik_kit_red_step_playhead_17_png");
        const juce::Image segment = decodePanelResource ("zantorik_kit_blue_plock_clear_27x4_png");
        PanelSprites s;
        // The flash lamp only has its spill reduced; its rim is not softened.
        s.flashRedLamp = reduceLedSpill (red, 7.5f, 14.0f);
        s.softRedLamp = reduceLedSpill (softenPanelLightRim (red, juce::Colour (0xffdf5559), false), 7.5f, 14.0f);
        s.softBlueLamp = reduceLedSpill (softenPanelLightRim (blue, juce::Colour (0xff78b4df), true), 7.5f, 14.0f);
        s.softStepLit = reduceLedSpill (softenStepLightRim (stepLit), 5.0f, 7.0f);
        s.softStepPlayhead = reduceLedSpill (softenStepLightRim (stepPlayhead), 6.0f, 8.5f);
        s.softEdgeSegment = softenSegmentEdges (segment);
        return s;
    }();
    return sprites;
}
