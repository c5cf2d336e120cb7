#include "ReadoutLayout.h"

#include <gtest/gtest.h>

using namespace kit::layout;

namespace
{

// The full-size panel's readout area.
constexpr PixelRectF kArea { 2.0f, 2.0f, 2272.0f, 1276.0f };
// Where a readout beside a 40-unit face sits from the face's centre:
// (11 + 20) / sqrt 2.
constexpr float kDiagonal = 31.0f * 0.70710677f;
constexpr float kHeight = 31.2f;

} // namespace

TEST (ReadoutLayout, TheAreaIsTheDrawnPanelInsetByTwoUnits)
{
    struct Case
    {
        int width, height;
        PixelRectF expected;
    };
    const Case cases[] = {
        { 2276, 1280, kArea },
        { 1138, 640, { 1.0f, 1.0f, 1136.0f, 638.0f } },
        // A wider window: the area stays on the centred panel, off the bars.
        { 2276, 640, { 570.0f, 1.0f, 1136.0f, 638.0f } },
    };
    for (const auto& c : cases)
    {
        const auto area = readoutArea (PanelView (c.width, c.height));
        EXPECT_FLOAT_EQ (area.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ (area.y, c.expected.y) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ (area.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ (area.height, c.expected.height) << c.width << "x" << c.height;
    }
}

TEST (ReadoutLayout, GoesBelowOrToTheFirstDiagonalThatFits)
{
    struct Case
    {
        const char* what;
        PixelRectF face;
        float width;
        bool below;
        float scale;
        PixelRectF area;
        float x, y;
    };
    const Case cases[] = {
        { "below, centred under the face", { 100, 100, 40, 40 }, 50, true, 1.0f, kArea, 95, 151 },
        { "below at the bottom edge, lifted into the panel", { 100, 1240, 40, 40 }, 50, true, 1.0f, kArea, 95, 1278 - kHeight },
        { "below at the left edge, pushed right", { 2, 600, 40, 40 }, 80, true, 1.0f, kArea, 2, 651 },
        { "beside in open space: up-right", { 1000, 500, 40, 40 }, 60, false, 1.0f, kArea, 1020 + kDiagonal, 520 - kDiagonal - kHeight / 2 },
        // At the right edge it flips to the left of the knob.
        { "beside at the right edge: up-left", { 2200, 500, 40, 40 }, 60, false, 1.0f, kArea, 2220 - kDiagonal - 60,
          520 - kDiagonal - kHeight / 2 },
        { "beside at the top edge: down-right", { 1000, 2, 40, 40 }, 60, false, 1.0f, kArea, 1020 + kDiagonal, 22 + kDiagonal - kHeight / 2 },
        { "beside in the top right corner: down-left", { 2230, 2, 40, 40 }, 60, false, 1.0f, kArea, 2250 - kDiagonal - 60,
          22 + kDiagonal - kHeight / 2 },
        // Nowhere fits whole: up-right, then moved into the area.
        { "beside with no room anywhere", { 40, 40, 20, 20 }, 80, false, 1.0f, { 0, 0, 100, 100 }, 20, 50 - 21 * 0.70710677f - kHeight / 2 },
        // At half scale the gap halves too: (5.5 + 10) / sqrt 2 from the centre.
        { "beside at half scale", { 500, 250, 20, 20 }, 30, false, 0.5f, { 1, 1, 1136, 638 }, 510 + 15.5f * 0.70710677f,
          260 - 15.5f * 0.70710677f - kHeight / 2 },
    };
    for (const auto& c : cases)
    {
        const auto box = placeReadout (c.face, c.width, kHeight, c.below, c.scale, c.area);
        EXPECT_NEAR (box.x, c.x, 1e-3f) << c.what;
        EXPECT_NEAR (box.y, c.y, 1e-3f) << c.what;
        EXPECT_FLOAT_EQ (box.width, c.width) << c.what;
        EXPECT_FLOAT_EQ (box.height, kHeight) << c.what;
    }
}
