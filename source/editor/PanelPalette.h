/*
 * Named colours for the panel, held as C++17 inline variables so every file that includes the
 * header shares one object of each. In the painting shown, lamp pictures come from sprites, so the
 * LED colours mostly select a sprite rather than tint it.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

// The panel's colours, shared by the painting, the menus and the browser.
namespace palette
{

inline const juce::Colour kPanelHigh { 0xffefeade };
// Also the flat fill used when the panel picture is invalid.
inline const juce::Colour kPanelBase { 0xffe6e0d3 };
inline const juce::Colour kPanelLow { 0xffd8d2c4 };
inline const juce::Colour kPanelEdge { 0xff9d978a };
inline const juce::Colour kPanelShadow { 0xff050403 };
inline const juce::Colour kEngraved { 0xff35312c };
inline const juce::Colour kReadoutInk { 0xff26231f };
inline const juce::Colour kCellBody { 0xff1a1715 };
inline const juce::Colour kCellEdge { 0xff000000 };
inline const juce::Colour kLensOff { 0xff0f0c0b };
// drawArtLens compares against this by equality to choose the red sprites and the dark dot. It
// also tints the playhead dots.
inline const juce::Colour kLedRed { 0xffff2a1c };
inline const juce::Colour kLedBlue { 0xff168ce7 };
inline const juce::Colour kDisplayBack { 0xff03090d };
inline const juce::Colour kDisplayEdge { 0xff17242c };
inline const juce::Colour kDisplayText { 0xffabe5ff };
inline const juce::Colour kDisplayGlow { 0xff218fcd };
inline const juce::Colour kDisplayHalo { 0xffe2f7ff };
inline const juce::Colour kButtonBody { 0xff26221f };
inline const juce::Colour kMenuBack { 0xfff4f1eb };
inline const juce::Colour kMenuText { 0xff292826 };
inline const juce::Colour kMenuHot { 0xff111110 };
inline const juce::Colour kMenuHighlight { 0xff343331 };
inline const juce::Colour kMenuBezel { 0xffaaa69f };
inline const juce::Colour kMenuDanger { 0xffb42318 };
inline const juce::Colour kPointer { 0xfff5efe0 };

} // namespace palette
