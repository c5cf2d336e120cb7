/*
 * Computes the browser's rectangles by adding fixed reference-unit offsets to the panel's origin,
 * so each result depends only on the panel passed in. List rows share one vertical rhythm through
 * rowTop. The scroll helpers convert between the first visible row, a row's position, wheel deltas
 * and the thumb's place on its track, and they keep scrolls in range through clampBrowserScroll.
 */
#include "BrowserLayout.h"

#include <algorithm>
#include <cmath>

namespace kit::layout
{

namespace
{

constexpr float kInset = 22.0f;
constexpr float kInnerWidth = 676.0f;
constexpr float kTitleTop = 22.0f;
constexpr float kTitleHeight = 40.0f;
constexpr float kInfoTop = 62.0f;
constexpr float kInfoHeight = 62.0f;
constexpr float kNavWidth = 200.0f;
constexpr float kNavSeparator = 229.0f;
constexpr float kVoiceListLeft = 236.0f;
constexpr float kVoiceListWidth = 451.0f;
constexpr float kKitListWidth = 351.0f;
constexpr float kKitColumnLeft = 398.0f;
constexpr float kKitColumnWidth = 300.0f;
constexpr float kTrackWidth = 7.0f;
constexpr float kVoiceTrackLeft = 691.0f;
constexpr float kKitTrackLeft = 377.0f;
constexpr float kCommandTop = 746.0f;
constexpr float kCommandHeight = 52.0f;
constexpr float kCommandGap = 8.0f;
constexpr int kLabelPadding = 6;
// The section tabs: KITS is shorter than GROOVES, and both leave room on the
// right for a count up to "GROOVE 999 OF 999".
constexpr float kSectionTop = 26.0f;
constexpr float kSectionHeight = 32.0f;
// These pair by index with kSectionWidths. GROOVES starts 8 units after KITS ends (196 + 112 =
// 308, and the next tab starts at 316).
constexpr float kSectionLefts[] = { 196.0f, 316.0f };
constexpr float kSectionWidths[] = { 112.0f, 150.0f };

// Row 0 starts 138 units below the panel's top, and each later row is 46 lower, so row 2 starts at
// 230. Each row is 42 tall, which leaves a 4 unit gap under it.
float rowTop (PanelRect panel, int row)
{
    return panel.y + kBrowserListTop + kBrowserRowPitch * static_cast<float> (row);
}

} // namespace

PanelRect browserTitleRow (PanelRect panel)
{
    return { panel.x + kInset, panel.y + kTitleTop, kInnerWidth, kTitleHeight };
}

PanelRect browserInfoRow (PanelRect panel)
{
    return { panel.x + kInset, panel.y + kInfoTop, kInnerWidth, kInfoHeight };
}

PanelRect browserNavEntry (PanelRect panel, int entry)
{
    return { panel.x + kInset, rowTop (panel, entry), kNavWidth, kBrowserRowHeight };
}

float browserNavSeparatorX (PanelRect panel)
{
    return panel.x + kNavSeparator;
}

PanelRect browserListRow (PanelRect panel, bool voiceBrowser, int row)
{
    return { panel.x + (voiceBrowser ? kVoiceListLeft : kInset), rowTop (panel, row), voiceBrowser ? kVoiceListWidth : kKitListWidth,
             kBrowserRowHeight };
}

PanelRect browserKitColumnRow (PanelRect panel, int row)
{
    return { panel.x + kKitColumnLeft, rowTop (panel, row), kKitColumnWidth, kBrowserRowHeight };
}

PanelRect browserScrollTrack (PanelRect panel, bool voiceBrowser)
{
    return { panel.x + (voiceBrowser ? kVoiceTrackLeft : kKitTrackLeft), panel.y + kBrowserListTop, kTrackWidth, kBrowserListHeight };
}

PanelRect browserSectionTab (PanelRect panel, int section)
{
    // A section outside 0..1 clamps to the nearer tab, so the arrays are never read out of range.
    // For example, -1 gives KITS and 5 gives GROOVES.
    const auto i = static_cast<size_t> (std::clamp (section, 0, kKitBrowserSections - 1));
    return { panel.x + kSectionLefts[i], panel.y + kSectionTop, kSectionWidths[i], kSectionHeight };
}

PanelRect browserCommandBar (PanelRect panel)
{
    return { panel.x + kInset, panel.y + kCommandTop, kInnerWidth, kCommandHeight };
}

std::vector<PanelRect> browserCommandButtons (PanelRect panel, const std::vector<std::string_view>& labels)
{
    std::vector<PanelRect> buttons;
    if (labels.empty())
        return buttons;
    int weights = 0;
    for (const auto label : labels)
        weights += static_cast<int> (label.size()) + kLabelPadding;
    const auto bar = browserCommandBar (panel);
    // free is the bar's width less the gaps between buttons, and it is shared out in proportion to
    // the weights. For example, "LOAD" and "SAVE AS" weigh 10 and 13 of 23. With free = 676 - 8 =
    // 668, the widths come to about 290.4 and 377.6.
    const float free = bar.width - kCommandGap * static_cast<float> (labels.size() - 1);
    float x = bar.x;
    for (const auto label : labels)
    {
        const float width = free * static_cast<float> (static_cast<int> (label.size()) + kLabelPadding) / static_cast<float> (weights);
        buttons.push_back ({ x, bar.y, width, bar.height });
        x += width + kCommandGap;
    }
    return buttons;
}

int clampBrowserScroll (int scroll, int shown)
{
    return std::clamp (scroll, 0, std::max (0, shown - kBrowserVisibleRows));
}

int browserScrollShowing (int scroll, int position, int shown, bool centre)
{
    if (position < 0 || position >= shown)
        return scroll;
    // Centring puts the row six rows below the top (13 / 2 = 6). Near either end of the list, the
    // clamp pins the scroll instead.
    if (centre)
        return clampBrowserScroll (position - kBrowserVisibleRows / 2, shown);
    if (position < scroll)
        return position;
    // Scrolls down only far enough to make the row the last one in view. For example, position 20
    // gives scroll 20 - 12 = 8.
    if (position >= scroll + kBrowserVisibleRows)
        return position - (kBrowserVisibleRows - 1);
    return scroll;
}

int browserWheelRows (float delta)
{
    const int rows = static_cast<int> (std::lround (-10.0f * delta));
    // A delta smaller than 0.05 in size rounds to zero rows, but it still moves one row, opposite
    // in sign to the delta.
    if (rows == 0 && delta != 0.0f)
        return delta < 0.0f ? 1 : -1;
    return rows;
}

ScrollThumb browserScrollThumb (float trackTop, float trackHeight, float minimumHeight, int scroll, int shown)
{
    // When every row fits, the thumb has zero top and zero height.
    if (shown <= kBrowserVisibleRows)
        return {};
    const float rows = static_cast<float> (shown);
    // The track is divided in proportion to the rows. For example, 26 rows on a 594 unit track
    // give a height of 297, and at scroll 13 the top is trackTop + 297. The height never drops
    // below minimumHeight.
    return { trackTop + trackHeight * static_cast<float> (scroll) / rows,
             std::max (trackHeight * static_cast<float> (kBrowserVisibleRows) / rows, minimumHeight) };
}

int browserScrollForThumbTop (float thumbTop, float trackTop, float trackHeight, float thumbHeight, int shown)
{
    const float travel = trackHeight - thumbHeight;
    // t is the share, from 0 to 1, of the free travel that the thumb's top has covered. It is 0
    // when the thumb fills the track. It is then scaled by the largest possible scroll and
    // rounded.
    const float t = travel > 0.0f ? std::clamp ((thumbTop - trackTop) / travel, 0.0f, 1.0f) : 0.0f;
    return clampBrowserScroll (static_cast<int> (std::lround (static_cast<float> (shown - kBrowserVisibleRows) * t)), shown);
}

} // namespace kit::layout
