/*
 * Maps panel reference units onto an editor of a given pixel size with one scale s and one offset
 * o, both set in the constructor; integer rectangles serve hit tests and float ones serve drawing.
 * It also picks the window's opening size.
 */
#include "PanelView.h"

#include <algorithm>
#include <cmath>

namespace kit::layout
{

namespace
{

// Nearest integer with halves to even, as the conversions promise: a
// rectangle edge exactly between two pixels goes to the even one.
int roundHalfEven (float value)
{
    return static_cast<int> (std::nearbyint (value));
}

} // namespace

PanelView::PanelView (int width, int height)
{
    const float w = static_cast<float> (width);
    const float h = static_cast<float> (height);
    // The smaller ratio makes the panel fit both ways: a 1600 x 800 editor gives 0.625, a panel
    // 1422.5 pixels wide, and o.x of 88.75.
    s = std::min (w / kPanelWidth, h / kPanelHeight);
    o = { (w - kPanelWidth * s) * 0.5f, (h - kPanelHeight * s) * 0.5f };
}

PixelRect PanelView::toPixels (PanelRect r) const
{
    return { roundHalfEven (r.x * s + o.x), roundHalfEven (r.y * s + o.y), roundHalfEven (r.width * s), roundHalfEven (r.height * s) };
}

PixelRectF PanelView::toPixelsF (PanelRect r) const
{
    return { r.x * s + o.x, r.y * s + o.y, std::max (r.width * s, 1.0f), std::max (r.height * s, 1.0f) };
}

PanelPoint PanelView::toPixels (PanelPoint p) const
{
    return { p.x * s + o.x, p.y * s + o.y };
}

PixelRectF PanelView::panelArea() const
{
    return { o.x, o.y, std::max (kPanelWidth * s, 1.0f), std::max (kPanelHeight * s, 1.0f) };
}

int initialEditorWidth (int savedWidth)
{
    // With limits of 1300 and 1320, only saved widths from 1300 to 1320 are kept.
    return savedWidth >= kMinEditorWidth && savedWidth <= kReopenMaxWidth ? savedWidth : kDefaultEditorWidth;
}

int editorHeightForWidth (int width)
{
    return static_cast<int> (std::lround (static_cast<double> (width) * kPanelHeight / kPanelWidth));
}

} // namespace kit::layout
