/*
 * Computes the rectangles of the overlay menus and their options from fixed anchors in
 * PanelLayout. Each bounds function picks its anchor with the voice or control index clamped,
 * places the menu under or above it, centres it horizontally and clamps both coordinates. The
 * option functions then lay out a grid inside whatever bounds they are given.
 */
#include "MenuLayout.h"

#include <algorithm>

namespace kit::layout
{

namespace
{

constexpr float kMenuInset = 14.0f;
constexpr float kLengthTitleHeight = 56.0f;
constexpr float kLengthOptionsTop = 70.0f;
constexpr float kLengthOptionWidth = 52.0f;
constexpr float kLengthOptionPitchX = 58.0f;
constexpr float kFooterHeight = 24.0f;
constexpr float kFooterFromBottom = 38.0f;
constexpr float kOptionHeight = 34.0f;
constexpr float kOptionPitchY = 40.0f;
constexpr float kChoiceOptionWidth = 196.0f;
constexpr float kChoiceOptionPitchX = 202.0f;
constexpr float kChoiceRowGap = 6.0f;
constexpr float kChoiceFrame = 28.0f;
constexpr float kBrowserOffsetX = 20.0f;
constexpr float kBrowserOffsetY = -410.0f;

// Raises a coordinate to the edge margin, or lowers it to its limit.
float clampMenuCoordinate (float value, float maximum)
{
    // The margin is tested first, so a coordinate left of or above the margin is raised even when
    // the maximum is smaller.
    if (value < kMenuEdgeMargin)
        return kMenuEdgeMargin;
    return std::min (value, maximum);
}

// Just under the anchor, or above it when under it the menu would reach
// past the bottom limit.
float placeUnder (float anchorTop, float anchorHeight, float menuHeight)
{
    const float under = anchorTop + anchorHeight + kMenuAnchorGap;
    // For example, an anchor at y 1100 with height 40 and a 270-high menu gives under = 1146.
    // Since 1146 + 270 exceeds 1272, the menu moves above the anchor to 1100 − 6 − 270 = 824.
    return under + menuHeight > kMenuBottomLimit ? anchorTop - kMenuAnchorGap - menuHeight : under;
}

int nearestControl (int control)
{
    // The clamped index is used for both kEngineControls and kEnginePositionBody.
    return std::clamp (control, 0, kEngineCount - 1);
}

} // namespace

int nearestVoice (int voice)
{
    return std::clamp (voice, 0, kVoiceCount - 1);
}

PanelRect lengthMenuBounds (int voice)
{
    const PanelRect display = kLaneLengthDisplay[static_cast<std::size_t> (nearestVoice (voice))];
    const float y = placeUnder (display.y, display.height, kLengthMenuHeight);
    const float x = display.centreX() - kLengthMenuWidth * 0.5f;
    return { clampMenuCoordinate (x, kLengthMenuMaxX), clampMenuCoordinate (y, kLengthMenuMaxY), kLengthMenuWidth, kLengthMenuHeight };
}

PanelRect lengthMenuTitle (PanelRect menu)
{
    return { menu.x + kMenuInset, menu.y + kMenuInset, menu.width - 2.0f * kMenuInset, kLengthTitleHeight };
}

PanelRect lengthMenuOption (PanelRect menu, int option)
{
    // Options fill rows of four. Option 5 sits in column 1 and row 1, at menu.x + 14 + 58 and
    // menu.y + 70 + 40.
    return { menu.x + kMenuInset + kLengthOptionPitchX * static_cast<float> (option % kLengthMenuColumns),
             menu.y + kLengthOptionsTop + kOptionPitchY * static_cast<float> (option / kLengthMenuColumns),
             kLengthOptionWidth, kOptionHeight };
}

PanelRect lengthMenuFooter (PanelRect menu)
{
    return { menu.x + kMenuInset, menu.y + menu.height - kFooterFromBottom, menu.width - 2.0f * kMenuInset, kFooterHeight };
}

int choiceMenuRows (int choiceCount)
{
    // Rounds up to whole rows: 5 choices give 3 rows, 4 give 2, and zero or a negative count gives
    // 0.
    return (std::max (choiceCount, 0) + 1) / kChoiceMenuColumns;
}

PanelRect choiceMenuBounds (int control)
{
    const int index = nearestControl (control);
    const int rows = choiceMenuRows (controls::kEngineControls[index].choiceCount);
    // Row pitch 40 equals option height 34 plus the 6 gap. Three rows give 3 × 34 + 2 × 6 + 28 =
    // 142.
    const float height = kOptionHeight * static_cast<float> (rows) + kChoiceRowGap * static_cast<float> (std::max (rows - 1, 0)) + kChoiceFrame;
    const PanelRect body = kEnginePositionBody[static_cast<std::size_t> (index)];
    const float y = placeUnder (body.y, body.height, height);
    const float x = body.centreX() - kChoiceMenuWidth * 0.5f;
    // The y limit is kMenuBottomLimit minus the height, so the menu's bottom never goes past that
    // limit, whatever its height.
    return { clampMenuCoordinate (x, kChoiceMenuMaxX), clampMenuCoordinate (y, kMenuBottomLimit - height), kChoiceMenuWidth, height };
}

PanelRect choiceMenuOption (PanelRect menu, int option)
{
    return { menu.x + kMenuInset + kChoiceOptionPitchX * static_cast<float> (option % kChoiceMenuColumns),
             menu.y + kMenuInset + kOptionPitchY * static_cast<float> (option / kChoiceMenuColumns),
             kChoiceOptionWidth, kOptionHeight };
}

PanelRect voicePresetAnchor (int voice)
{
    return kPresetDisplay[static_cast<std::size_t> (nearestVoice (voice))];
}

PanelRect voiceBrowserBounds (int voice)
{
    const PanelRect anchor = voicePresetAnchor (voice);
    const float x = anchor.x + anchor.width + kBrowserOffsetX;
    // The negative offset measures from the anchor's vertical centre, so the browser's top starts
    // well above the display.
    const float y = anchor.centreY() + kBrowserOffsetY;
    return { clampMenuCoordinate (x, kBrowserMaxX), clampMenuCoordinate (y, kBrowserMaxY), kBrowserWidth, kBrowserHeight };
}

} // namespace kit::layout
