// Which parts of the window a change touches. While the sequencer runs the
// playhead and the hit lamps change on nearly every tick; repainting only
// their keys and lamps, instead of the whole window, keeps a playing panel
// cheap. Every area here comes from the same layout tables and pictures the
// frame draws with, so a repainted area holds all of what changed.

#include "PluginEditor.h"

#include "ReadoutLayout.h"
#include "StepKeyArt.h"

namespace
{
namespace layout = kit::layout;

// Room around each area for the antialiased edge of whatever is drawn at a
// fraction of a pixel.
constexpr int kMargin = 1;
} // namespace

void KitEditor::repaintChanges()
{
    auto look = lookNow();
    if (look == shownLook)
        return;
    markChanges (shownLook, look);
    shownLook = std::move (look);
}

void KitEditor::repaintPanel()
{
    shownLook = lookNow();
    markArea (getLocalBounds());
}

void KitEditor::markArea (juce::Rectangle<int> area)
{
    area = area.expanded (kMargin).getIntersection (getLocalBounds());
    if (area.isEmpty())
        return;
    marked.add (area);
    repaint (area);
}

void KitEditor::markChanges (const PanelLook& before, const PanelLook& after)
{
    // A menu or a browser covers much of the panel and shows the kit's state
    // in its own places: while one is open, or as one opens or closes, any
    // change repaints the whole window.
    if (before.menu != 0 || after.menu != 0 || before.browser != after.browser || before.pointers.size() != after.pointers.size())
    {
        markArea (getLocalBounds());
        return;
    }

    const auto lens = [this] (layout::PanelPoint point, bool changed) {
        if (changed)
            markArea (lensArea (point));
    };
    const auto at = [] (const auto& values, int i) { return values[static_cast<size_t> (i)]; };

    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        const auto index = static_cast<size_t> (v);
        if (at (before.presetNames, v) != at (after.presetNames, v))
            markArea (presetNameText (v).expanded (glowReach()));
        lens (layout::kSlotHitLens[index], at (before.hitLit, v) != at (after.hitLit, v));
        lens (layout::kSlotMuteLens[index], at (before.muteLit, v) != at (after.muteLit, v));
        lens (layout::kSlotSoloLens[index], at (before.soloLit, v) != at (after.soloLit, v));
        lens (layout::kSlotOpenLens[index], at (before.selectLit, v) != at (after.selectLit, v));
        if (at (before.lengths, v) != at (after.lengths, v))
            markArea (displayArea (lengthDisplay (v)));
        if (at (before.direct, v) != at (after.direct, v))
        {
            markArea (switchArea (layout::kRoutingSwitchBody[index]));
            lens (layout::kRoutingLens[index], true);
        }
    }

    for (int i = 0; i < kit::kVoiceCount * kit::kStepCount; ++i)
        if (! (stepKeyArt (at (before.cells, i)) == stepKeyArt (at (after.cells, i))))
            markArea (stepKeyArea (i));

    for (int i = 0; i < kit::controls::kEngineControlCount; ++i)
        if (at (before.engineStates, i) != at (after.engineStates, i))
            markArea (engineStateArea (i));

    lens (layout::kClampLens, before.clampLit != after.clampLit);
    lens (layout::kClearLens, before.clearLit != after.clearLit);
    lens (layout::kVoiceSaveLens, before.saveVoiceLit != after.saveVoiceLit);
    lens (layout::kKitSaveLens, before.saveKitLit != after.saveKitLit);
    lens (layout::kChainLens, before.chainLit != after.chainLit);
    lens (layout::kHostSyncLens, before.hostSyncLit != after.hostSyncLit);

    if (before.kitName != after.kitName || before.grooveTempo != after.grooveTempo)
        markArea (displayArea (ref (layout::kKitNameDisplay)));

    for (const auto& modeLens : layout::kEditModeLens)
        lens (modeLens, before.editMode != after.editMode);
    if (before.stepListen != after.stepListen)
    {
        markArea (switchArea (layout::kStepListenBody));
        lens (layout::kStepListenLens, true);
    }
    lens (layout::kPlayLens, before.running != after.running);
    lens (layout::kStopLens, before.running != after.running);

    for (int p = 0; p < kit::kPatternCount; ++p)
        lens (layout::kPatternLens[static_cast<size_t> (p)],
              at (before.patternLevels, p) != at (after.patternLevels, p) || at (before.patternFlashStyle, p) != at (after.patternFlashStyle, p));

    size_t pointer = 0;
    forEachPointer ([&] (juce::Slider&, layout::PanelRect face) {
        if (before.pointers[pointer] != after.pointers[pointer])
            markArea (pointerArea (face));
        ++pointer;
    });

    if (before.readoutText != after.readoutText || before.readoutBox != after.readoutBox)
    {
        markArea (readoutArea (before));
        markArea (readoutArea (after));
    }
}

juce::Rectangle<int> KitEditor::lensArea (layout::PanelPoint lens) const
{
    // Any lamp picture, lit or flashing, red or blue, and the dark lamp's
    // dot and the lit lamp's glint, at the larger of the two lamp radii.
    using Sprite = ScaledArt::Sprite;
    const auto centre = refPoint (lens);
    const float radius = juce::jmax (5.0f * refScale(), 2.0f);
    return scaledArt.spriteArea (Sprite::flashRedLamp, centre)
        .getUnion (scaledArt.spriteArea (Sprite::softRedLamp, centre))
        .getUnion (scaledArt.spriteArea (Sprite::softBlueLamp, centre))
        .getUnion (ScaledArt::dotArea (centre, 0.76f * radius));
}

juce::Rectangle<int> KitEditor::stepKeyArea (int index) const
{
    using Sprite = ScaledArt::Sprite;
    const auto centre = refPoint (layout::kStepCellLens[static_cast<size_t> (index)]);
    const float r = stepDotRadius (refScale());
    return scaledArt.spriteArea (Sprite::softStepLit, centre)
        .getUnion (scaledArt.spriteArea (Sprite::softStepPlayhead, centre))
        .getUnion (ScaledArt::dotArea (centre, 1.9f * r))
        .getUnion (scaledArt.spriteArea (Sprite::softEdgeSegment, lockBar (centre).getCentre()));
}

juce::Rectangle<int> KitEditor::displayArea (juce::Rectangle<int> display) const
{
    // The text sits inside the display; its glow reaches a little past it.
    return ScaledArt::glowTextArea (display, glowReach());
}

juce::Rectangle<int> KitEditor::switchArea (layout::PanelRect body) const
{
    return scaledArt.switchArea (switchSlot (body));
}

juce::Rectangle<int> KitEditor::engineStateArea (int control) const
{
    const auto index = static_cast<size_t> (control);
    const int buttons = layout::kEngineButtonCount[index];
    if (buttons <= 0)
        return displayArea (ref (layout::kEnginePositionBody[index]));
    if (layout::hasSlideSwitch (control))
        return switchArea (layout::kEngineButtonBody[index][0]).getUnion (lensArea (layout::kEngineButtonLens[index][0]));
    juce::Rectangle<int> area;
    for (int j = 0; j < buttons; ++j)
        area = area.getUnion (lensArea (layout::kEngineButtonLens[index][static_cast<size_t> (j)]));
    return area;
}

juce::Rectangle<int> KitEditor::pointerArea (layout::PanelRect face) const
{
    if (face.isEmpty())
        return {};
    return pointerDial (face).expanded (pointerThickness()).getSmallestIntegerContainer();
}

juce::Rectangle<int> KitEditor::readoutArea (const PanelLook& look) const
{
    if (look.readoutText.isEmpty())
        return {};
    // Centred in its box, the text may still overhang it by a stroke.
    return look.readoutBox.expanded (0.25f * layout::kReadoutFontHeight * refScale()).getSmallestIntegerContainer();
}
