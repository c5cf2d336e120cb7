#include "PanelView.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kit::layout;

TEST (PanelView, ScalesToFitAndCentresWithEqualBars)
{
    struct Case
    {
        int width, height;
        float scale, originX, originY;
    };
    const Case cases[] = {
        { 2276, 1280, 1.0f, 0.0f, 0.0f },
        { 1138, 640, 0.5f, 0.0f, 0.0f },
        // Wider than the panel: bars left and right.
        { 2276, 640, 0.5f, 569.0f, 0.0f },
        // Taller: bars above and below.
        { 1138, 1000, 0.5f, 0.0f, 180.0f },
    };
    for (const auto& c : cases)
    {
        const PanelView view (c.width, c.height);
        EXPECT_FLOAT_EQ (view.scale(), c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ (view.origin().x, c.originX) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ (view.origin().y, c.originY) << c.width << "x" << c.height;
        // The bars on both sides are equal, and the whole panel maps onto
        // exactly the drawn picture.
        const auto picture = view.panelArea();
        EXPECT_FLOAT_EQ (picture.x, static_cast<float> (c.width) - (picture.x + picture.width));
        EXPECT_FLOAT_EQ (picture.y, static_cast<float> (c.height) - (picture.y + picture.height));
        const auto whole = view.toPixels (kWholePanel);
        EXPECT_EQ (whole.x, static_cast<int> (std::nearbyint (picture.x)));
        EXPECT_EQ (whole.y, static_cast<int> (std::nearbyint (picture.y)));
        EXPECT_EQ (whole.width, static_cast<int> (std::nearbyint (picture.width)));
        EXPECT_EQ (whole.height, static_cast<int> (std::nearbyint (picture.height)));
    }
}

TEST (PanelView, RoundsEachValueOnItsOwnWithHalvesToEven)
{
    const PanelView half (1138, 640);
    struct Case
    {
        PanelRect rect;
        PixelRect expected;
    };
    const Case cases[] = {
        // The far edge 2.4 scales to 1.2, yet the right edge is left + width = 2.
        { { 1.2f, 0.0f, 1.2f, 10.0f }, { 1, 0, 1, 5 } },
        // Exact halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4.
        { { 5.0f, 7.0f, 3.0f, 5.0f }, { 2, 4, 2, 2 } },
        { { 647.26f, 672.0f, 64.0f, 44.0f }, { 324, 336, 32, 22 } },
    };
    for (const auto& c : cases)
    {
        const auto r = half.toPixels (c.rect);
        EXPECT_EQ (r.x, c.expected.x);
        EXPECT_EQ (r.y, c.expected.y);
        EXPECT_EQ (r.width, c.expected.width);
        EXPECT_EQ (r.height, c.expected.height);
    }

    // A hit test takes the left and top edges and leaves out the right and bottom.
    const PixelRect key { 10, 20, 5, 4 };
    EXPECT_TRUE (key.contains (10, 20));
    EXPECT_TRUE (key.contains (14, 23));
    EXPECT_FALSE (key.contains (15, 20));
    EXPECT_FALSE (key.contains (10, 24));
    EXPECT_FALSE (key.contains (9, 20));
}

TEST (PanelView, DrawingSizesNeverFallBelowOnePixel)
{
    const PanelView small (1300, 731);
    const auto r = small.toPixelsF ({ 10.0f, 10.0f, 0.5f, 0.0f });
    EXPECT_FLOAT_EQ (r.width, 1.0f);
    EXPECT_FLOAT_EQ (r.height, 1.0f);
}

TEST (EditorSize, OpensAtTheSavedWidthOnlyWhenItFits)
{
    struct Case
    {
        int saved, width, height;
    };
    const Case cases[] = {
        { 0, 1320, 742 },    // never saved
        { 1299, 1320, 742 }, // below the smallest window
        { 1300, 1300, 731 },
        { 1310, 1310, 737 },
        { 1320, 1320, 742 },
        { 1321, 1320, 742 }, // a width the editor does not reopen at
        { 2276, 1320, 742 },
        { -5, 1320, 742 },
    };
    for (const auto& c : cases)
    {
        const int width = initialEditorWidth (c.saved);
        EXPECT_EQ (width, c.width) << c.saved;
        EXPECT_EQ (editorHeightForWidth (width), c.height) << c.saved;
    }
}
