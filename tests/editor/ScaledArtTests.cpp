// The pictures drawn at the window's scale once must land where drawing them
// afresh each frame would put them: the same light, moved by at most half a
// pixel.

#include "ScaledArt.h"

#include <gtest/gtest.h>

namespace
{
struct Moments
{
    double total = 0.0, x = 0.0, y = 0.0;
};

// The red light a picture adds over black: its sum and its centre.
Moments redMoments (const juce::Image& image)
{
    Moments m;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const double r = image.getPixelAt (x, y).getRed();
            m.total += r;
            m.x += r * x;
            m.y += r * y;
        }
    // A picture with no red light leaves total at 0, and x and y stay 0 instead of being divided
    // by zero.
    if (m.total > 0.0)
    {
        m.x /= m.total;
        m.y /= m.total;
    }
    return m;
}

juce::Image black (int size)
{
    // The true argument clears the image, so every picture is drawn over black, which redMoments
    // depends on.
    juce::Image image (juce::Image::RGB, size, size, true, juce::SoftwareImageType());
    return image;
}
} // namespace

TEST (ScaledArt, SpritesLandWithinHalfAPixelOfAFreshDraw)
{
    const auto& sprite = panelSprites().softRedLamp;
    ASSERT_TRUE (sprite.isValid());
    // The scales include an uneven one, and two of the centres fall between pixel centres, so
    // placement at a fraction of a pixel is exercised as well as whole-pixel placement.
    for (float scale : { 0.5711775f, 0.8f, 1.0f })
        for (const juce::Point<float> centre : { juce::Point<float> (40.0f, 40.0f), { 40.3f, 41.7f }, { 39.5f, 40.5f } })
        {
            SCOPED_TRACE (testing::Message() << "scale " << scale << " at " << centre.x << ", " << centre.y);
            auto fresh = black (80);
            {
                juce::Graphics g (fresh);
                // The reference draw scales the sprite by scale and centres it on centre at
                // opacity 0.8, as the cached art is asked to do below.
                const float w = static_cast<float> (sprite.getWidth()) * scale;
                const float h = static_cast<float> (sprite.getHeight()) * scale;
                g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
                g.setOpacity (0.8f);
                g.drawImage (sprite, { centre.x - w * 0.5f, centre.y - h * 0.5f, w, h });
            }
            ScaledArt art;
            art.rebuild (scale);
            auto cached = black (80);
            {
                juce::Graphics g (cached);
                art.drawSprite (g, ScaledArt::Sprite::softRedLamp, centre, 0.8f);
            }
            const auto a = redMoments (fresh);
            const auto b = redMoments (cached);
            ASSERT_GT (a.total, 0.0);
            // The cached sprite must carry the same light to within 3 percent, and its centre must
            // sit within 0.51 px of the fresh draw's centre, half a pixel plus a little rounding.
            EXPECT_NEAR (b.total / a.total, 1.0, 0.03);
            EXPECT_NEAR (b.x, a.x, 0.51);
            EXPECT_NEAR (b.y, a.y, 0.51);
        }
}

TEST (ScaledArt, GlowTextIsTheTextDrawnDirectly)
{
    const juce::Rectangle<int> area (10, 6, 180, 30);
    const juce::Font font (juce::Font::getDefaultMonospacedFontName(), 20.0f, juce::Font::plain);
    auto fresh = black (200);
    {
        juce::Graphics g (fresh);
        g.setFont (font);
        g.setColour (juce::Colours::white);
        g.drawFittedText ("TIGHT TECHNO", area, juce::Justification::centredLeft, 1);
    }
    auto cached = black (200);
    {
        juce::Graphics g (cached);
        g.setFont (font);
        ScaledArt art;
        art.rebuild (1.0f);
        art.drawGlowText (g, area, "TIGHT TECHNO", 1, juce::Justification::centredLeft, 1.0f);
    }
    // Same glyph places: the light sits in the same spot, within a pixel.
    const auto a = redMoments (fresh);
    const auto b = redMoments (cached);
    // The cached draw must light something, or its centre of 0 would be compared with nothing to
    // back it; the glyphs may then sit up to one pixel away in each direction.
    ASSERT_GT (b.total, 0.0);
    EXPECT_NEAR (b.x, a.x, 1.0);
    EXPECT_NEAR (b.y, a.y, 1.0);
}
