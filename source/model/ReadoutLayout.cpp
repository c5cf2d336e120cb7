/*
 * Places a knob's value readout in editor pixels. readoutArea scales the reference panel size and
 * shrinks it by a scaled inset on every side. placeReadout picks a spot below the knob or at a
 * diagonal corner. It then slides the box into that area along each axis.
 */
#include "ReadoutLayout.h"

#include <algorithm>

namespace kit::layout
{

namespace
{

constexpr float kHalfSqrt2 = 0.70710677f;

bool inside (const PixelRectF& box, const PixelRectF& area)
{
    // Touching edges still count as inside.
    return box.x >= area.x && box.y >= area.y && box.x + box.width <= area.x + area.width && box.y + box.height <= area.y + area.height;
}

// Raised to the near edge, or lowered so the far edge meets the area's.
float moveInto (float position, float size, float areaStart, float areaSize)
{
    // The near edge is checked first. In an area 0..100, a 120-wide box at -5 becomes 0, but one
    // at 10 becomes -20.
    if (position < areaStart)
        return areaStart;
    if (position + size > areaStart + areaSize)
        return areaStart + areaSize - size;
    return position;
}

} // namespace

PixelRectF readoutArea (const PanelView& view)
{
    const float s = view.scale();
    const float inset = kReadoutAreaInset * s;
    // The max keeps the size from going negative when the inset outgrows the scaled panel.
    return { view.origin().x + inset, view.origin().y + inset, std::max (kPanelWidth * s - 2.0f * inset, 0.0f),
             std::max (kPanelHeight * s - 2.0f * inset, 0.0f) };
}

PixelRectF placeReadout (PixelRectF face, float width, float height, bool below, float scale, PixelRectF area)
{
    const float cx = face.x + face.width * 0.5f;
    const float cy = face.y + face.height * 0.5f;
    // The below placement, kept as-is unless below is false.
    PixelRectF box { cx - width * 0.5f, face.y + face.height + kReadoutGap * scale, width, height };
    if (! below)
    {
        // The corners of a square around the face, a gap's distance out
        // along the diagonals.
        const float d = (kReadoutGap * scale + face.width * 0.5f) * kHalfSqrt2;
        // With a 40-pixel face and scale 1, d is (11 + 20) * 0.7071, about 21.9. The first
        // candidate's left edge then sits 21.9 right of the centre, its middle 21.9 above.
        const PixelRectF candidates[] = {
            { cx + d, cy - d - height * 0.5f, width, height },
            { cx - d - width, cy - d - height * 0.5f, width, height },
            { cx + d, cy + d - height * 0.5f, width, height },
            { cx - d - width, cy + d - height * 0.5f, width, height },
        };
        const auto fits = std::find_if (std::begin (candidates), std::end (candidates), [&] (const PixelRectF& c) { return inside (c, area); });
        // When no corner fits, up-right is used and the moves below pull it onto the panel.
        box = fits != std::end (candidates) ? *fits : candidates[0];
    }
    box.x = moveInto (box.x, box.width, area.x, area.width);
    box.y = moveInto (box.y, box.height, area.y, area.height);
    return box;
}

} // namespace kit::layout
