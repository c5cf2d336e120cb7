#pragma once

#include "PanelLayout.h"

// Where the editor's overlay menus sit and where their options are, in
// reference units. The same rectangles are drawn and hit-tested, so a click
// always lands on the option it appears to.
namespace kit::layout
{

// Menus keep this far from the panel's top and left edges, and open above
// their anchor when below it they would reach past kMenuBottomLimit.
inline constexpr float kMenuEdgeMargin = 8.0f;
inline constexpr float kMenuBottomLimit = 1272.0f;
// Gap between a menu and the display or knob it opens from.
inline constexpr float kMenuAnchorGap = 6.0f;

inline constexpr float kLengthMenuWidth = 254.0f;
inline constexpr float kLengthMenuHeight = 270.0f;
inline constexpr float kLengthMenuMaxX = 2014.0f;
inline constexpr float kLengthMenuMaxY = 1002.0f;
inline constexpr int kLengthMenuColumns = 4;

inline constexpr float kChoiceMenuWidth = 426.0f;
inline constexpr float kChoiceMenuMaxX = 1842.0f;
inline constexpr int kChoiceMenuColumns = 2;

inline constexpr float kBrowserWidth = 720.0f;
inline constexpr float kBrowserHeight = 820.0f;
inline constexpr float kBrowserMaxX = 1548.0f;
inline constexpr float kBrowserMaxY = 452.0f;
inline constexpr PanelRect kKitBrowserBounds { 1548.0f, 301.0f, kBrowserWidth, kBrowserHeight };
// The kit browser hangs from the kit display's glass.
inline constexpr PanelRect kKitPresetAnchor { 1868.5f, 1141.0f, 271.0f, 69.0f };

// A voice outside 0..7 anchors at the nearest of the first and last voice,
// so a stray index still places a menu on the panel.
int nearestVoice (int voice);

PanelRect lengthMenuBounds (int voice);
PanelRect lengthMenuTitle (PanelRect menu);
// Option j (0..15) chooses a lane length of j + 1.
PanelRect lengthMenuOption (PanelRect menu, int option);
PanelRect lengthMenuFooter (PanelRect menu);

// The choices of one engine control, two to a row. A control index outside
// the table anchors at the nearest row; a control without choices gets an
// empty menu.
int choiceMenuRows (int choiceCount);
PanelRect choiceMenuBounds (int control);
PanelRect choiceMenuOption (PanelRect menu, int option);

// The voice browser opens to the right of the voice's preset display,
// reaching up over the engine section.
PanelRect voicePresetAnchor (int voice);
PanelRect voiceBrowserBounds (int voice);

} // namespace kit::layout
