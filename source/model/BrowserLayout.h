#pragma once

#include "PanelLayout.h"

#include <string_view>
#include <vector>

// The preset browser's geometry, in reference units relative to the browser
// panel, and the arithmetic of its scrolling list. The same rectangles are
// drawn and hit-tested.
namespace kit::layout
{

// Rows in view at once; the list area is 13 rows of 46 units, less the last gap.
inline constexpr int kBrowserVisibleRows = 13;
inline constexpr float kBrowserListTop = 138.0f;
inline constexpr float kBrowserRowPitch = 46.0f;
inline constexpr float kBrowserRowHeight = 42.0f;
inline constexpr float kBrowserListHeight = 594.0f;

PanelRect browserTitleRow (PanelRect panel);
PanelRect browserInfoRow (PanelRect panel);
// Navigation entry i of the voice browser's category column.
PanelRect browserNavEntry (PanelRect panel, int entry);
// The line between the category column and the list.
float browserNavSeparatorX (PanelRect panel);
// Row j in view of the list: the voice list beside the categories, or the
// kit list on the left of the kit browser.
PanelRect browserListRow (PanelRect panel, bool voiceBrowser, int row);
// Row i of the kit browser's column of eight sounds.
PanelRect browserKitColumnRow (PanelRect panel, int row);
PanelRect browserScrollTrack (PanelRect panel, bool voiceBrowser);
// The kit browser's two sections, KITS (0) and GROOVES (1): tabs in the
// title row between the title and the count, so every other part of the
// browser stays where it is.
inline constexpr int kKitBrowserSections = 2;
PanelRect browserSectionTab (PanelRect panel, int section);
PanelRect browserCommandBar (PanelRect panel);

// The command buttons, left to right across the bar: each as wide as its
// label's length in characters plus 6, in proportion, with 8 units between.
std::vector<PanelRect> browserCommandButtons (PanelRect panel, const std::vector<std::string_view>& labels);

// The first row in view kept within 0..max(0, shown - 13).
int clampBrowserScroll (int scroll, int shown);
// The scroll that brings the row at this position of the shown list into
// view: centred, or moved only as far as needed.
int browserScrollShowing (int scroll, int position, int shown, bool centre);
// Rows one wheel event moves: 10 per unit of delta, rounded, and at least
// one row for any non-zero delta (a positive delta scrolls up).
int browserWheelRows (float delta);

// The scroll thumb over the track, in the track's units: its top and height
// for this many shown rows, none when everything fits.
struct ScrollThumb
{
    float top = 0.0f;
    float height = 0.0f;
};
ScrollThumb browserScrollThumb (float trackTop, float trackHeight, float minimumHeight, int scroll, int shown);
// The scroll a dragged thumb stands for, from where its top is now.
int browserScrollForThumbTop (float thumbTop, float trackTop, float trackHeight, float thumbHeight, int shown);

} // namespace kit::layout
