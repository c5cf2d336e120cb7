/*
 * Generates the powder-coat ground pixel by pixel. Each row takes a colour from a three-stop
 * vertical gradient through the palette's high, base and low colours. Each pixel then adds grain
 * made of per-pixel hash noise and a smooth noise on a 7-pixel lattice. The noise is a pure
 * function of the coordinates, so an image of the same size comes out identical on every run.
 */
#include "PanelDrawing.h"

#include <cstdint>

namespace art
{

namespace
{

// Mixes the two coordinates into 32 scrambled bits. The unsigned wrap-around on multiplication is
// well defined.
std::uint32_t hash (std::uint32_t x, std::uint32_t y)
{
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    return h ^ (h >> 15);
}

// -1..1 from a hash, for grain.
float signedNoise (std::uint32_t x, std::uint32_t y)
{
    // Takes the low 16 bits, 0 to 65535, and maps them onto −1 to 1: 0 gives −1 and 65535 gives 1.
    return static_cast<float> (hash (x, y) & 0xffffu) / 32767.5f - 1.0f;
}

// Smooth noise on a coarse lattice: the faint mottle of a powder coat,
// which keeps large plain areas from looking like flat fill.
float mottle (int x, int y)
{
    constexpr int cell = 7;
    const int cx = x / cell;
    const int cy = y / cell;
    // The position inside the cell, from 0 to 6/7. For example, x = 10 gives cx = 1 and fx = 3/7.
    // Only the non-negative coordinates paintMaterial passes are expected.
    const float fx = static_cast<float> (x % cell) / cell;
    const float fy = static_cast<float> (y % cell) / cell;
    // The offsets make the lattice corners draw on different hash inputs from the per-pixel grain
    // at nearby coordinates.
    const auto corner = [] (int u, int v) { return signedNoise (static_cast<std::uint32_t> (u) + 7919u, static_cast<std::uint32_t> (v) + 104729u); };
    // Smoothstep: its slope is zero at the cell edges, so adjacent cells meet without a visible
    // crease. fx = 0.5 maps to 0.5.
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    // Blends the four corner values: along x for the top and bottom edges, then along y between
    // them.
    const float top = corner (cx, cy) + (corner (cx + 1, cy) - corner (cx, cy)) * sx;
    const float bottom = corner (cx, cy + 1) + (corner (cx + 1, cy + 1) - corner (cx, cy + 1)) * sx;
    return top + (bottom - top) * sy;
}

juce::Colour rowColour (float t)
{
    // High blends to base over the top 35% of the height, and base blends to low over the
    // remaining 65%. t = 0.675 lands halfway between base and low.
    if (t < 0.35f)
        return palette::panelHigh.interpolatedWith (palette::panelBase, t / 0.35f);
    return palette::panelBase.interpolatedWith (palette::panelLow, (t - 0.35f) / 0.65f);
}

juce::uint8 channel (float value)
{
    // Rounds, then clamps to 0–255, so grain that pushes a channel past either end saturates
    // instead of wrapping.
    return static_cast<juce::uint8> (juce::jlimit (0, 255, juce::roundToInt (value)));
}

} // namespace

void paintMaterial (juce::Image& image)
{
    const int width = image.getWidth();
    const int height = image.getHeight();
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < height; ++y)
    {
        // The jmax keeps a one-row image from dividing by zero. Otherwise the first row gets t = 0
        // and the last gets t = 1.
        const juce::Colour row = rowColour (static_cast<float> (y) / static_cast<float> (juce::jmax (height - 1, 1)));
        const float r = row.getRed();
        const float gr = row.getGreen();
        const float b = row.getBlue();
        for (int x = 0; x < width; ++x)
        {
            // The grain spans about ±4.2 levels: ±2.6 from the per-pixel noise plus ±1.6 from the
            // mottle.
            const float grain = signedNoise (static_cast<std::uint32_t> (x), static_cast<std::uint32_t> (y)) * 2.6f
                                + mottle (x, y) * 1.6f;
            // The coat's grain is slightly warm: red moves a touch more than blue.
            pixels.setPixelColour (x, y, juce::Colour (channel (r + grain * 1.05f), channel (gr + grain), channel (b + grain * 0.9f)));
        }
    }
}

juce::Image drawPanelMaterial()
{
    // A fixed 1662 by 946 image. It is left uncleared because paintMaterial writes every pixel.
    juce::Image image (juce::Image::ARGB, 1662, 946, false, juce::SoftwareImageType());
    paintMaterial (image);
    return image;
}

} // namespace art
