#pragma once

#include "PanelView.h"

// Where a knob's value readout goes while the knob turns, in editor pixels:
// under the knob, or diagonally beside it on the first side where it fits,
// and always on the drawn panel so the window edge never cuts the text.
namespace kit::layout
{

// Readout text height and the gap between a knob and its readout, in
// reference units.
inline constexpr float kReadoutFontHeight = 24.0f;
inline constexpr float kReadoutBoxHeight = 31.2f;
inline constexpr float kReadoutTextPadding = 4.0f;
inline constexpr float kReadoutGap = 11.0f;
inline constexpr float kReadoutAreaInset = 2.0f;

// The drawn panel, inset a little on every side.
PixelRectF readoutArea (const PanelView& view);

// The box of the given size for a knob face (all in pixels). Below: centred
// under the face. Beside: up-right, up-left, down-right or down-left of the
// face, the first that lies wholly inside the area, else up-right. Either
// way the box is then moved into the area.
PixelRectF placeReadout (PixelRectF face, float width, float height, bool below, float scale, PixelRectF area);

} // namespace kit::layout
