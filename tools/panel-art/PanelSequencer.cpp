/*
 * Draws the sequencer grid and the voice strip beside it. It paints faint fields behind each group
 * of four steps, with the step numbers on a shared header line, then one key per voice and step.
 * For each voice it adds a number lamp, preset window, hit/mute/solo buttons, length window and
 * routing switch, with their column names on the same header line. drawSequencer paints the group
 * fields first so the keys lie over them. All positions come from the layout tables, with step
 * cells looked up through stepIndex(voice, step); headers are placed from the first voice row.
 */
#include "PanelDrawing.h"

namespace art
{

namespace
{

using namespace kit::layout;

std::size_t at (int i) { return static_cast<std::size_t> (i); }

// The header line above the first voice row carries the step numbers and
// the column names, all on one baseline.
constexpr float headerTop = 650.0f;
constexpr float headerHeight = 14.0f;

juce::Rectangle<float> headerOver (float left, float right)
{
    return { left, headerTop, right - left, headerHeight };
}

// Each group of four steps sits on a faint printed field, so the bar's
// beats can be found without counting keys.
void drawStepGroups (juce::Graphics& g, const Fonts& fonts)
{
    const float top = headerTop - 8.0f;
    // The fields run from 8 units above the header down to 6 units below the last voice's keys,
    // measured with kStepKeyHeight rather than the cell's hit height.
    const float bottom = kStepCellHit[stepIndex (kit::kVoiceCount - 1, 0)].y + kStepKeyHeight + 6.0f;
    // Integer division drops any remainder: a step count that is not a multiple of four leaves its
    // last few steps without a field.
    for (int group = 0; group < kit::kStepCount / 4; ++group)
    {
        const auto first = toRect (kStepCellHit[stepIndex (0, group * 4)]);
        const auto last = toRect (kStepCellHit[stepIndex (0, group * 4 + 3)]);
        // Only row 0's cells set each field's sides, with 6 units of margin, so the columns are
        // taken to line up across voices.
        const juce::Rectangle<float> field (first.getX() - 6.0f, top, last.getRight() + 6.0f - (first.getX() - 6.0f), bottom - top);
        g.setColour (palette::engraved.withAlpha (0.07f));
        g.fillRoundedRectangle (field, 6.0f);
        g.setColour (juce::Colours::white.withAlpha (0.5f));
        g.drawRoundedRectangle (field.translated (0.0f, 1.0f), 6.0f, 1.0f);
        g.setColour (palette::engraved.withAlpha (0.35f));
        g.drawRoundedRectangle (field, 6.0f, 1.0f);
    }

    const juce::Font font = panelFont (fonts, 14.0f);
    for (int step = 0; step < kit::kStepCount; ++step)
    {
        const auto cell = toRect (kStepCellHit[stepIndex (0, step)]);
        // Steps are numbered from 1 and centred over their column's row-0 cell.
        engrave (g, font, juce::String (step + 1), headerOver (cell.getX(), cell.getRight()), juce::Justification::centred);
    }
}

void drawVoiceStrip (juce::Graphics& g, const Fonts& fonts)
{
    const juce::Font numberFont = panelFont (fonts, 22.0f);
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        const auto select = toRect (kVoiceSelectLabel[at (v)]);
        const auto lamp = toPoint (kSlotOpenLens[at (v)]);
        drawLens (g, lamp);
        // The voice number is centred in the part of the label area that starts 9 units right of
        // the lamp's centre.
        engrave (g, numberFont, juce::String (v + 1), select.withLeft (lamp.x + 9.0f), juce::Justification::centred);

        drawDisplayGlass (g, toRect (kPresetDisplay[at (v)]));

        // Insets of 5 and 4 instead of the defaults of 8 and 7.
        drawButtonCap (g, capInside (kSlotHitButton[at (v)], 5.0f, 4.0f));
        drawButtonCap (g, capInside (kSlotMuteButton[at (v)], 5.0f, 4.0f));
        drawButtonCap (g, capInside (kSlotSoloButton[at (v)], 5.0f, 4.0f));
        drawLens (g, toPoint (kSlotHitLens[at (v)]));
        drawLens (g, toPoint (kSlotMuteLens[at (v)]));
        drawLens (g, toPoint (kSlotSoloLens[at (v)]));

        // The length windows stand closer together than the row pitch leaves
        // room for a full bezel.
        drawDisplayGlass (g, toRect (kLaneLengthDisplay[at (v)]), 2.0f);
        drawSwitchSlot (g, toRect (kRoutingSwitchBody[at (v)]));
        drawLens (g, toPoint (kRoutingLens[at (v)]));
    }

    const juce::Font header = panelFont (fonts, 13.0f, 0.1f);
    const auto select = toRect (kVoiceSelectLabel[0]);
    // The column name spans from 8 units left of the first lamp to the label's right edge.
    engrave (g, header, "VOICE", headerOver (kSlotOpenLens[0].x - 8.0f, select.getRight()), juce::Justification::centred);
    const auto preset = toRect (kPresetDisplay[0]);
    engrave (g, header, "PRESET", headerOver (preset.getX(), preset.getRight()), juce::Justification::centredLeft);

    const auto headerForButton = [&] (const juce::String& text, PanelRect button, PanelPoint lens)
    {
        // Each button's column name spans from the button's left edge to 8 units past its lamp.
        engrave (g, header, text, headerOver (button.x, lens.x + 8.0f), juce::Justification::centred);
    };
    headerForButton ("HIT", kSlotHitButton[0], kSlotHitLens[0]);
    headerForButton ("MUTE", kSlotMuteButton[0], kSlotMuteLens[0]);
    headerForButton ("SOLO", kSlotSoloButton[0], kSlotSoloLens[0]);

    const auto length = toRect (kLaneLengthDisplay[0]);
    // The LEN name overhangs the window by 10 units on each side.
    engrave (g, header, "LEN", headerOver (length.getX() - 10.0f, length.getRight() + 10.0f), juce::Justification::centred);

    // The routing switch sends a voice to the main mix on the left, to its
    // own output on the right; the legends mark the two ends.
    const auto routing = toRect (kRoutingSwitchBody[0]);
    const float outRight = kRoutingLens[0].x + 8.0f;
    // OUT sits a line higher than the other names, from 17 units above the header top, spanning
    // from the switch to 8 units past its lamp.
    engrave (g, header, "OUT", { routing.getX(), headerTop - 17.0f, outRight - routing.getX(), headerHeight }, juce::Justification::centred);
    const juce::Font legend = panelFont (fonts, 10.5f, 0.06f);
    // The two legends split at the switch's centre: MAIN starts 6 units left of the switch, and
    // DIRECT ends 4 units past the OUT span.
    engrave (g, legend, "MAIN", headerOver (routing.getX() - 6.0f, routing.getCentreX()), juce::Justification::centredLeft);
    engrave (g, legend, "DIRECT", headerOver (routing.getCentreX(), outRight + 4.0f), juce::Justification::centredRight);
}

} // namespace

void drawSequencer (juce::Graphics& g, const Fonts& fonts)
{
    drawStepGroups (g, fonts);
    for (int v = 0; v < kit::kVoiceCount; ++v)
        for (int s = 0; s < kit::kStepCount; ++s)
            drawStepKey (g, toRect (kStepCellHit[stepIndex (v, s)]), toPoint (kStepCellLens[stepIndex (v, s)]));
    drawVoiceStrip (g, fonts);
}

} // namespace art
