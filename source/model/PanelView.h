#pragma once

#include "PanelLayout.h"

// How the reference panel maps onto an editor of W x H pixels: scaled to fit
// and centred, so a window of another aspect ratio shows equal bars on both
// sides. Recomputed from the size on every use; nothing is cached.
namespace kit::layout
{

struct PixelRect
{
    int x = 0, y = 0, width = 0, height = 0;

    constexpr bool contains (int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

struct PixelRectF
{
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

class PanelView
{
public:
    PanelView (int width, int height);

    float scale() const { return s; }
    PanelPoint origin() const { return o; }

    // Each of the four values is rounded on its own, halves to even, so the
    // right edge is x + width rather than the rounded far corner. Every hit
    // test goes through this rule.
    PixelRect toPixels (PanelRect r) const;
    // For drawing: sizes never fall below one pixel.
    PixelRectF toPixelsF (PanelRect r) const;
    PanelPoint toPixels (PanelPoint p) const;
    // The drawn panel picture.
    PixelRectF panelArea() const;

private:
    float s;
    PanelPoint o;
};

// Window size rules: a fixed aspect ratio between these limits.
inline constexpr double kEditorAspectRatio = 1.778125;
inline constexpr int kMinEditorWidth = 1300;
inline constexpr int kMinEditorHeight = 731;
inline constexpr int kMaxEditorWidth = 2276;
inline constexpr int kMaxEditorHeight = 1280;
// A saved width opens the editor again only when it lies in this range;
// anything else (never saved, or an odd size) opens at the default width.
inline constexpr int kDefaultEditorWidth = 1320;
inline constexpr int kReopenMaxWidth = 1320;

int initialEditorWidth (int savedWidth);
// Height for a width at the panel's aspect, halves rounded away from zero.
int editorHeightForWidth (int width);

} // namespace kit::layout
