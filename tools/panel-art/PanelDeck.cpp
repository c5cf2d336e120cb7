/*
 * Draws the deck, the row of six framed modules (voice, transport, step edit, pattern, master,
 * kit) below the sequencer, with every position taken from the layout tables. drawDeck calls one
 * function per module. Each module first frames the union of a few of its parts' rectangles
 * through drawDeckFrame, then draws its buttons, lenses and knobs, so the frame lies under its
 * controls. Frame widths follow their contents, but all frames share one fixed top and bottom
 * rule, so the modules read as a single row.
 */
#include "PanelDrawing.h"

#include <initializer_list>

namespace art
{

namespace
{

using namespace kit::layout;

// Turns a non-negative loop counter into the size_t index the layout tables take.
std::size_t at (int i) { return static_cast<std::size_t> (i); }

// An 18-unit square centred on a lamp, so a frame measured from it encloses an area around the
// lens and not just its centre point.
juce::Rectangle<float> lensBox (PanelPoint lens)
{
    return juce::Rectangle<float> (18.0f, 18.0f).withCentre (toPoint (lens));
}

// Needs at least one part: it dereferences the first element, so an empty list would read past the
// end. Every call here passes two to four rectangles.
juce::Rectangle<float> unionOf (std::initializer_list<juce::Rectangle<float>> parts)
{
    juce::Rectangle<float> all = *parts.begin();
    for (const auto& part : parts)
        all = all.getUnion (part);
    return all;
}

// The deck's modules share one top and one bottom rule, like the engine's,
// and its first module lines up with the engine's left column.
constexpr float deckTop = 1080.0f;
// Frames span 1080 to 1250, 170 units, whatever their contents' own height, so parts drawn outside
// that band fall outside the frame.
constexpr float deckBottom = 1250.0f;
constexpr float panelLeftRule = 42.0f;

void drawDeckFrame (juce::Graphics& g, const Fonts& fonts, juce::Rectangle<float> contents, const juce::String& title)
{
    // Pads the contents by 12 on each side, but the left edge never goes past the panel's rule.
    // For example, contents starting at x = 50 would give 38, which is clamped to 42.
    const float left = juce::jmax (contents.getX() - 12.0f, panelLeftRule);
    const float right = contents.getRight() + 12.0f;
    drawSectionFrame (g, fonts, { left, deckTop, right - left, deckBottom - deckTop }, title);
}

// A push button: its cap inside the hit area, its lamp, its name above.
void drawButton (juce::Graphics& g, const Fonts& fonts, PanelRect hit, PanelPoint lens, const juce::String& name,
                 float nameSize = 13.0f, bool blue = false)
{
    // Uses the default insets (8 across, 7 down), the same as the engine's buttons.
    const auto cap = capInside (hit);
    drawButtonCap (g, cap);
    drawLens (g, toPoint (lens), blue);
    // The name box is 80 wide, centred on the cap, and ends 3 units above the cap's top (y − 17 +
    // 14).
    engrave (g, panelFont (fonts, nameSize, 0.08f), name, { cap.getCentreX() - 40.0f, cap.getY() - 17.0f, 80.0f, 14.0f },
             juce::Justification::centred);
}

// Play and stop carry their symbols on the cap, printed in light grey.
void printTransportSymbol (juce::Graphics& g, PanelRect hit, bool play)
{
    // Lifted half a unit from the cap's centre.
    const auto centre = capInside (hit).getCentre().translated (0.0f, -0.5f);
    g.setColour (juce::Colour (0xffb9b2a4));
    if (play)
    {
        juce::Path triangle;
        // The triangle points right. It spans from centre − 4.5 to centre + 6.5 across and 12
        // units down, so its own middle sits one unit right of the cap's centre.
        triangle.addTriangle (centre.x - 4.5f, centre.y - 6.0f, centre.x - 4.5f, centre.y + 6.0f, centre.x + 6.5f, centre.y);
        g.fillPath (triangle);
    }
    else
    {
        // The stop square is 10 by 10, centred like the triangle.
        g.fillRect (juce::Rectangle<float> (10.0f, 10.0f).withCentre (centre));
    }
}

void drawVoiceModule (juce::Graphics& g, const Fonts& fonts)
{
    // Only these four rectangles size the frame. CLAMP, the middle knob, VOL and PAN are not
    // measured, so moving any of them outside this union leaves it outside the frame.
    drawDeckFrame (g, fonts, unionOf ({ toRect (kPerformanceKnobBounds[0]), toRect (kPerformanceKnobBounds[2]),
                                        toRect (kVoiceSaveButton), toRect (kClearButton) }), "VOICE");
    drawButton (g, fonts, kVoiceSaveButton, kVoiceSaveLens, "SAVE");
    drawButton (g, fonts, kClampButton, kClampLens, "CLAMP");
    drawButton (g, fonts, kClearButton, kClearLens, "CLEAR");

    // The pointer faces, bounds and labels share one index, so each table needs at least
    // kMacroCount entries.
    for (int m = 0; m < kit::kMacroCount; ++m)
        drawKnob (g, fonts, { kPerformancePointerFace[at (m)], kPerformanceKnobBounds[at (m)], kit::kPerformanceLabels[at (m)] });
    drawKnob (g, fonts, { kVolumePointerFace, kVolumeKnobBounds, "VOL" });
    drawKnob (g, fonts, { kPanPointerFace, kPanKnobBounds, "PAN" });
}

void drawTransportModule (juce::Graphics& g, const Fonts& fonts)
{
    // The frame is the union of the three keys, so it grows with the sync key placed below the
    // transport buttons.
    drawDeckFrame (g, fonts, unionOf ({ toRect (kPlayButton), toRect (kStopButton), toRect (kHostSyncButton) }), "TRANSPORT");
    drawButton (g, fonts, kPlayButton, kPlayLens, "PLAY");
    drawButton (g, fonts, kStopButton, kStopLens, "STOP");
    // Drawn after drawButton, so the symbols land on top of the caps.
    printTransportSymbol (g, kPlayButton, true);
    printTransportSymbol (g, kStopButton, false);

    // The host sync key is a smaller cap with its name beside it, below the
    // transport's own buttons.
    const auto sync = capInside (kHostSyncButton);
    drawButtonCap (g, sync);
    drawLens (g, toPoint (kHostSyncLens));
    // The 44-wide name box ends 6 units left of the cap, and its right justification keeps the
    // word flush against that gap.
    engrave (g, panelFont (fonts, 12.0f, 0.08f), "SYNC", { sync.getX() - 50.0f, sync.getCentreY() - 7.0f, 44.0f, 14.0f },
             juce::Justification::centredRight);
}

// The MIDI handle: a wide cap with its name and a grip printed on it, the
// grip's arrow pointing out of the panel the way the pattern leaves.
void drawMidiHandle (juce::Graphics& g, const Fonts& fonts)
{
    // Insets of 6 and 6 instead of the default 8 and 7 leave a larger cap than a standard button
    // in the same hit area.
    const auto cap = capInside (kMidiHandle, 6.0f, 6.0f);
    drawButtonCap (g, cap);
    const auto ink = juce::Colour (0xffb9b2a4);
    g.setColour (ink);
    g.setFont (panelFont (fonts, 12.0f, 0.12f));
    // Trimming 16 units off the right keeps the word clear of the grip drawn there.
    g.drawText ("MIDI", cap.withTrimmedRight (16.0f).translated (2.0f, -0.5f), juce::Justification::centred);

    // A 9-unit square centred 11 units in from the cap's right edge.
    const auto grip = juce::Rectangle<float> (9.0f, 9.0f).withCentre ({ cap.getRight() - 11.0f, cap.getCentreY() - 0.5f });
    juce::Path arrow;
    // First subpath: the arrow's shaft, a diagonal from the grip's bottom-left corner to its
    // top-right corner.
    arrow.startNewSubPath (grip.getX(), grip.getBottom());
    arrow.lineTo (grip.getRight(), grip.getY());
    // Second subpath: the head, running along the top edge from 3.5 units in to the corner, then
    // 5.5 units down the right edge.
    arrow.startNewSubPath (grip.getX() + 3.5f, grip.getY());
    arrow.lineTo (grip.getRight(), grip.getY());
    arrow.lineTo (grip.getRight(), grip.getY() + 5.5f);
    g.strokePath (arrow, juce::PathStrokeType (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void drawStepEditModule (juce::Graphics& g, const Fonts& fonts)
{
    // The listen switch is padded by 5 and its lamp by lensBox, so both sit inside the frame
    // together with the last edit-mode button.
    drawDeckFrame (g, fonts, unionOf ({ toRect (kStepListenBody).expanded (5.0f), lensBox (kStepListenLens),
                                        toRect (kEditModeButton[2]) }), "STEP EDIT");
    const auto listen = toRect (kStepListenBody);
    drawSwitchSlot (g, listen);
    drawLens (g, toPoint (kStepListenLens));
    // The name sits 21 units above the switch, 4 more than a button's name.
    engrave (g, panelFont (fonts, 13.0f, 0.08f), "LISTEN", { listen.getCentreX() - 40.0f, listen.getY() - 21.0f, 80.0f, 14.0f },
             juce::Justification::centred);

    const char* const modes[] = { "TRIG", "ACCENT", "LOCK" };
    // The count of 3 is fixed here, so kEditModeButton and kEditModeLens need three entries. Only
    // the third mode, LOCK, gets the blue lens.
    for (int m = 0; m < 3; ++m)
        drawButton (g, fonts, kEditModeButton[at (m)], kEditModeLens[at (m)], modes[m], 13.0f, m == 2);
}

void drawPatternModule (juce::Graphics& g, const Fonts& fonts)
{
    // Pattern button 0, CHAIN and the MIDI handle bound the frame; the other pattern buttons are
    // not measured.
    drawDeckFrame (g, fonts, unionOf ({ toRect (kPatternButton[0]), toRect (kChainButton), toRect (kMidiHandle) }), "PATTERN");
    for (int p = 0; p < kit::kPatternCount; ++p)
        drawButton (g, fonts, kPatternButton[at (p)], kPatternLens[at (p)], kit::kPatternNames[at (p)], 15.0f);
    drawButton (g, fonts, kChainButton, kChainLens, "CHAIN");
    drawMidiHandle (g, fonts);
}

void drawMasterModule (juce::Graphics& g, const Fonts& fonts)
{
    // Shrinking the union by 3 on each side cuts the frame's padding from 12 to 9. Only knobs 0
    // and 2 are measured, although the loop below draws four.
    drawDeckFrame (g, fonts, unionOf ({ toRect (kGlobalKnobBounds[0]), toRect (kGlobalKnobBounds[2]) }).reduced (3.0f, 0.0f), "MASTER");
    const char* const names[] = { "GLUE", "DRIVE", "OUTPUT", "SWING" };
    // The count of 4 is fixed, so both global tables need four entries.
    for (int k = 0; k < 4; ++k)
        drawKnob (g, fonts, { kGlobalPointerFace[at (k)], kGlobalKnobBounds[at (k)], names[k] });
}

void drawKitModule (juce::Graphics& g, const Fonts& fonts)
{
    const auto display = toRect (kKitNameDisplay);
    // The display is padded by 5 and the whole union is then narrowed by 3. A display at the left
    // edge therefore gets 5 − 3 + 12 = 14 units of frame padding on that side, unless the 42-unit
    // rule clamps it.
    drawDeckFrame (g, fonts, unionOf ({ display.expanded (5.0f), toRect (kKitSaveButton) }).reduced (3.0f, 0.0f), "KIT");
    drawDisplayGlass (g, display);
    drawButton (g, fonts, kKitSaveButton, kKitSaveLens, "SAVE");
}

} // namespace

// Each module draws its frame and then its controls, so a module's frame drawn later would cover
// an earlier module's controls if the two overlapped.
void drawDeck (juce::Graphics& g, const Fonts& fonts)
{
    drawVoiceModule (g, fonts);
    drawTransportModule (g, fonts);
    drawStepEditModule (g, fonts);
    drawPatternModule (g, fonts);
    drawMasterModule (g, fonts);
    drawKitModule (g, fonts);
}

} // namespace art
