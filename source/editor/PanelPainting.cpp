// A frame of the panel: the picture, then every lamp, display, switch and
// step key drawn from the kit's current state. The picture shows every lamp
// dark, so a dark lamp mostly needs nothing; a lit one is a sprite over it.

#include "PluginEditor.h"

#include "PanelFonts.h"
#include "PanelGround.h"
#include "PanelPalette.h"
#include "PanelSprites.h"
#include "StepKeyArt.h"
#include "TempoText.h"
#include "Utf8Text.h"

#include <cmath>

namespace
{
juce::String upper (const std::string& text)
{
    return fromUtf8 (text).toUpperCase();
}
} // namespace

// Each frame clears the marks, lays down the panel picture (or a flat fill without one), then lets
// repaintChanges swap in a fresh snapshot before drawing from it. repaintChanges must come before
// paintMainView, or the frame would draw the previous snapshot.
void KitEditor::paint (juce::Graphics& g)
{
    // Only areas that markArea adds during this paint, through repaintChanges below, stay in the
    // list afterwards.
    marked.clear();
    // A clip that covers the whole window takes the picture in a single copy at the origin.
    if (panelFrame.isValid() && g.getClipBounds() == getLocalBounds())
    {
        g.drawImageAt (panelFrame, 0, 0);
    }
    else if (panelFrame.isValid())
    {
        // A few small rectangles: the picture as a fill copies into each of
        // them as it is, where a drawn image would first cut every one of
        // them out of an outline the size of the whole picture.
        g.setFillType (juce::FillType (panelFrame, {}));
        // An empty transform maps picture pixels one to one onto the component, and the fill is
        // cut to whatever the clip holds.
        g.fillRect (getLocalBounds());
    }
    else
        g.fillAll (palette::kPanelBase);
    // The frame shows the kit as it is now. Whatever changed since the last
    // marks (the playhead moving between the tick and this frame, a command
    // that asked for no repaint) is drawn inside this frame's clip and
    // marked for the next frame everywhere else.
    repaintChanges();
    // This reads shownLook, which repaintChanges has just replaced, so what is drawn is the state
    // just compared and marked.
    paintMainView (g);
}

// Builds a snapshot of everything the panel shows from the kit, the live mute and solo state, the
// sequencer atomics and the editor's own flash counters. repaintChanges compares it with shownLook
// using ==, so any field added here also needs a matching area in markChanges, or a change to it
// is drawn only where something else happened to be repainted.
KitEditor::PanelLook KitEditor::lookNow()
{
    const auto& kit = processor.kit();
    const auto& live = processor.live();
    const int selected = processor.getSelectedSlot();

    PanelLook look;
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        const auto index = static_cast<size_t> (v);
        // A dirty preset gets a trailing marker: a label "kick" with unsaved edits is shown as
        // "KICK *".
        look.presetNames[index] = upper (kit.getPresetLabel (v)) + (kit.isPresetDirty (v) ? " *" : "");
        // The flash counters are only tested against zero here; any positive count lights the
        // lamp.
        look.hitLit[index] = voiceHitFlash[index] > 0;
        look.muteLit[index] = live.mutes[index];
        look.soloLit[index] = live.solos[index];
        look.selectLit[index] = v == selected;
        look.lengths[index] = kit.getLength (kit.currentPattern, v);
        look.direct[index] = kit.getRouting (v) == kit::Output::Direct;
        for (int step = 0; step < kit::kStepCount; ++step)
            look.cells[kit::layout::stepIndex (v, step)] = cellStateFor (v, step);
    }

    // The engine lamps and labels follow the selected slot's patch, so changing the selection
    // changes these states.
    const auto patch = kit.editorEnginePatch (selected);
    for (int i = 0; i < kit::controls::kEngineControlCount; ++i)
    {
        const auto& row = kit::controls::kEngineControls[i];
        // Only toggles and choices get a state; the slot of any other kind keeps the PanelLook
        // default. Values are rounded, so 1.6 becomes 2 and picks the third button.
        if (row.kind == kit::controls::kToggle || row.kind == kit::controls::kChoice)
            look.engineStates[static_cast<size_t> (i)] = static_cast<int> (std::round (row.get (patch)));
    }

    look.clampLit = kit.getClamp (selected);
    look.clearLit = clearFlash > 0;
    look.saveVoiceLit = saveVoiceFlash > 0;
    look.saveKitLit = saveKitFlash > 0;
    look.chainLit = kit.chainEnabled;
    look.hostSyncLit = kit.hostSync;
    look.kitName = processor.getKitName();
    look.grooveTempo = processor.grooveTempo();
    look.editMode = kit.editMode;
    look.stepListen = processor.isStepListenOn();
    // Each relaxed load stands alone, so running, stepPosition and the pattern report can come
    // from slightly different ticks; a later frame catches up.
    look.running = processor.sequencer().sequencerRunning.load (std::memory_order_relaxed);

    // Pattern lamps: the current pattern, or the one playing while the
    // current one waits for the bar, which then blinks once a second; the
    // chain's patterns dimly; a flash after a chain edit inverts a lamp.
    const auto& sequencer = processor.sequencer();
    int lit = kit.currentPattern;
    bool queued = false;
    // Neither a stopped sequencer, an enabled chain nor a missing step position ever produces the
    // queued case.
    if (look.running && ! kit.chainEnabled && sequencer.stepPosition.load (std::memory_order_relaxed) != SequencerState::kNoStep)
    {
        // Only the low 32 bits of the report are taken as the playing pattern's index.
        const auto playing = static_cast<int> (sequencer.playingPatternReport.load (std::memory_order_relaxed) & 0xffffffff);
        if (playing != kit.currentPattern)
        {
            lit = playing;
            queued = true;
        }
    }
    const auto& chain = kit.getChain();
    for (int p = 0; p < kit::kPatternCount; ++p)
    {
        const auto index = static_cast<size_t> (p);
        float level = 0.0f;
        if (p == lit)
            level = 1.0f;
        else if (kit.chainEnabled && std::find (chain.begin(), chain.end(), p) != chain.end())
            level = 0.36f;
        const bool blinking = queued && p == kit.currentPattern;
        if (blinking)
            level = blinkPhase < 15 ? 1.0f : 0.0f;
        const bool flashing = patternFlash[index] > 0;
        if (flashing)
            level = level >= 0.99f ? 0.0f : 1.0f;
        look.patternLevels[index] = level;
        // The flash style makes drawArtLens use the flash sprite and skip the glint.
        look.patternFlashStyle[index] = flashing || blinking;
    }

    // Pointer positions are appended in forEachPointer's order as proportions from 0 to 1.
    // markChanges walks the same order and pairs them by position.
    forEachPointer ([&] (juce::Slider& knob, kit::layout::PanelRect) { look.pointers.push_back (knob.valueToProportionOfLength (knob.getValue())); });

    // Without a readout slider, or with an invalid readout, the text stays empty, and readoutArea
    // then returns an empty area.
    if (readoutSlider != nullptr)
    {
        const auto readout = valueReadoutFor (*readoutSlider);
        if (readout.valid)
        {
            look.readoutText = readout.text;
            look.readoutBox = readout.box;
        }
    }
    look.menu = static_cast<int> (activeMenu);
    look.menuSlot = menuSlot;
    look.menuControl = menuControl;
    // With no menu open, menuMouse keeps its default, so mouse movement alone never makes two
    // snapshots differ. A mouse outside the editor gives (-1, -1).
    if (activeMenu != Menu::none)
        look.menuMouse = mouseOverEditor().value_or (juce::Point<int> (-1, -1));
    look.browser = presetBrowser.lookNow();
    return look;
}

// Draws only from shownLook, never from the processor, so a frame shows exactly the state that was
// last compared and marked. Every helper it calls skips or clips to the current clip region.
void KitEditor::paintMainView (juce::Graphics& g) const
{
    namespace layout = kit::layout;
    const PanelLook& look = shownLook;
    const float s = refScale();
    // The radii only size the dark dot and the glint in drawArtLens, since the sprites carry their
    // own size. At s = 0.2 the value 5 * s is 1.0, so the floors of 1.8 and 2.0 px apply. lensArea
    // uses the larger of the two.
    const float radiusA = juce::jmax (5.0f * s, 1.8f);
    const float radiusB = juce::jmax (5.0f * s, 2.0f);
    const auto lamp = [&] (layout::PanelPoint centre, float radius, bool lit, bool flash = false) {
        drawArtLens (g, centre, radius, palette::kLedRed, lit ? 1.0f : 0.0f, flash);
    };

    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        const auto index = static_cast<size_t> (v);
        drawPresetName (g, look.presetNames[index], v);
        lamp (layout::kSlotHitLens[index], radiusA, look.hitLit[index], true);
        lamp (layout::kSlotMuteLens[index], radiusA, look.muteLit[index]);
        lamp (layout::kSlotSoloLens[index], radiusA, look.soloLit[index]);
        lamp (layout::kSlotOpenLens[index], radiusA, look.selectLit[index]);
    }

    drawEngineState (g, look.engineStates);

    lamp (layout::kClampLens, radiusA, look.clampLit);
    lamp (layout::kClearLens, radiusA, look.clearLit, true);
    lamp (layout::kVoiceSaveLens, radiusA, look.saveVoiceLit, true);
    lamp (layout::kKitSaveLens, radiusA, look.saveKitLit, true);
    lamp (layout::kChainLens, radiusA, look.chainLit);
    lamp (layout::kHostSyncLens, radiusA, look.hostSyncLit);

    // A groove tempo splits the kit name display: removeFromBottom takes 40% of its height for the
    // tempo and leaves the rest in name. A height of 50 gives 20 px of tempo and 30 px of name.
    if (look.grooveTempo > 0.0)
    {
        // A session that came from a groove shows the tempo it was written
        // for under its name; setting it is the host's business.
        auto name = ref (layout::kKitNameDisplay);
        const auto tempo = name.removeFromBottom (juce::roundToInt (static_cast<float> (name.getHeight()) * 0.4f));
        drawArtDisplayText (g, name, look.kitName, 24.0f, 0.88f);
        drawArtDisplayText (g, tempo, tempoText (look.grooveTempo), 18.0f, 0.75f);
    }
    else
    {
        drawArtDisplayText (g, ref (layout::kKitNameDisplay), look.kitName, 28.0f, 0.88f);
    }

    for (int v = 0; v < kit::kVoiceCount; ++v)
        for (int step = 0; step < kit::kStepCount; ++step)
            drawArtStepKey (g, layout::kStepCellHit[layout::stepIndex (v, step)], layout::kStepCellLens[layout::stepIndex (v, step)],
                            look.cells[layout::stepIndex (v, step)]);

    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        const auto index = static_cast<size_t> (v);
        // Lengths are padded to two digits, so 7 shows as "07" and 16 as "16".
        drawArtDisplayText (g, lengthDisplay (v), juce::String (look.lengths[index]).paddedLeft ('0', 2), 23.0f, 1.0f);
        drawArtSwitch (g, layout::kRoutingSwitchBody[index], look.direct[index]);
        lamp (layout::kRoutingLens[index], radiusA, look.direct[index]);
    }

    lamp (layout::kEditModeLens[0], radiusB, look.editMode == kit::EditMode::Trig);
    lamp (layout::kEditModeLens[1], radiusB, look.editMode == kit::EditMode::Accent);
    // The Lock lamp is blue. A dark blue lamp draws nothing over the picture, unlike a dark red
    // one.
    drawArtLens (g, layout::kEditModeLens[2], radiusB, palette::kLedBlue, look.editMode == kit::EditMode::Lock ? 1.0f : 0.0f, false);

    drawArtSwitch (g, layout::kStepListenBody, look.stepListen);
    lamp (layout::kStepListenLens, radiusA, look.stepListen);

    lamp (layout::kPlayLens, radiusB, look.running);
    // Exactly one of play and stop is lit at any time.
    lamp (layout::kStopLens, radiusB, ! look.running);

    drawPatternLamps (g, look);
}

// Only the x and y of the layout entry are used. The display is a square of side round(35.4 * s),
// which is 35 px at s = 1.
juce::Rectangle<int> KitEditor::lengthDisplay (int voice) const
{
    const int side = juce::roundToInt (35.4f * refScale());
    const auto origin = refFloat (kit::layout::kLaneLengthDisplay[static_cast<size_t> (voice)]);
    return { juce::roundToInt (origin.getX()), juce::roundToInt (origin.getY()), side, side };
}

// Never less than 1 px: s = 0.4 gives 1, and s = 2.6 gives 3.
int KitEditor::glowReach() const
{
    return juce::jmax (juce::roundToInt (refScale()), 1);
}

void KitEditor::drawPresetName (juce::Graphics& g, const juce::String& text, int voice) const
{
    // Setting text costs more than copying a lamp: a frame that repaints
    // only a few lamps skips the displays it leaves alone. The name sits
    // inside its display, nudged up or down by less than the display's
    // height.
    const auto display = ref (kit::layout::kPresetDisplay[static_cast<size_t> (voice)]);
    // The test rectangle has to cover every place presetNameText can move the text to, plus the
    // glow. markChanges marks that text rectangle expanded by glowReach.
    if (! g.clipRegionIntersects (display.expanded (glowReach(), display.getHeight() + glowReach())))
        return;
    g.setFont (displayFont (25.0f * refScale()));
    // Text goes into the optically centred rectangle from presetNameText, not into the display
    // itself.
    scaledArt.drawGlowText (g, presetNameText (voice), text, glowReach(), juce::Justification::centredLeft, 0.88f);
}

// Insets the display by a on both sides, b top and bottom, and an extra c on the left, with the
// width and height floored at 0. At s = 1, a 100 x 30 display at (10, 20) gives the area (21, 23,
// 82, 24) before the shift. a and b truncate while c rounds, so s = 1.5 gives a = 10 and c = 6.
juce::Rectangle<int> KitEditor::presetNameText (int voice) const
{
    const float s = refScale();
    const juce::Font font = displayFont (25.0f * s);
    const auto display = ref (kit::layout::kPresetDisplay[static_cast<size_t> (voice)]);
    const int a = static_cast<int> (7.0f * s);
    const int b = static_cast<int> (3.0f * s);
    const int c = juce::roundToInt (4.0f * s);
    const juce::Rectangle<int> area (display.getX() + c + a, display.getY() + b,
                                     juce::jmax (juce::jmax (display.getWidth() - 2 * a, 0) - c, 0),
                                     juce::jmax (display.getHeight() - 2 * b, 0));

    // Centre the capitals optically: put the middle of an "H" on the
    // display's centre line rather than the middle of ascent and descent.
    juce::GlyphArrangement capital;
    capital.addLineOfText (font, "H", 0.0f, 0.0f);
    // The line is laid out with its baseline at y = 0, so capitalTop is negative: the height of
    // the "H" above the baseline.
    const float capitalTop = capital.getBoundingBox (0, -1, true).getY();
    // This is where the baseline would fall if ascent plus descent were centred in the area.
    const float baseline = static_cast<float> (area.getY())
                           + (static_cast<float> (area.getHeight()) - (font.getAscent() + font.getDescent())) * 0.5f + font.getAscent();
    // baseline + capitalTop / 2 is the vertical middle of the "H"; the shift moves that point onto
    // the display's centre.
    const int shift = juce::roundToInt (display.toFloat().getCentreY() - (baseline + capitalTop * 0.5f));
    return area.translated (0, shift);
}

void KitEditor::drawPatternLamps (juce::Graphics& g, const PanelLook& look) const
{
    // Pattern levels can be fractional (0.36 for chain members), so the level goes straight to
    // drawArtLens instead of through an on/off lamp.
    const float radius = juce::jmax (5.0f * refScale(), 2.0f);
    for (size_t p = 0; p < look.patternLevels.size(); ++p)
        drawArtLens (g, kit::layout::kPatternLens[p], radius, palette::kLedRed, look.patternLevels[p], look.patternFlashStyle[p]);
}

KitEditor::StepCell KitEditor::cellStateFor (int voice, int step) const
{
    const auto& kit = processor.kit();
    const int pattern = kit.currentPattern;
    const auto& sequencer = processor.sequencer();

    StepCell cell;
    cell.trig = kit.getTrig (pattern, voice, step);
    cell.accent = kit.getAccent (pattern, voice, step);

    const int length = kit.getLength (pattern, voice);
    int playing = -1;
    const juce::int64 position = sequencer.stepPosition.load (std::memory_order_relaxed);
    if (sequencer.sequencerRunning.load (std::memory_order_relaxed) && position != SequencerState::kNoStep)
    {
        const juce::int64 lane = juce::jlimit (1, kit::kStepCount, length);
        // Each lane wraps the shared position by its own length, clamped to 1..kStepCount:
        // position 37 gives step 5 in a 16-step lane and step 1 in a 12-step lane. The double
        // modulo keeps negatives in range, so position -3 in a 16-step lane gives 13.
        playing = static_cast<int> (((position % lane) + lane) % lane);
    }
    cell.playhead = step == playing;

    const bool lockMode = kit.editMode == kit::EditMode::Lock;
    const bool isSelected = kit.selectedVoice == voice && kit.selectedStep == step;
    // A key is marked when its trig carries edits, or when it is the selected step in Lock mode.
    cell.marked = (cell.trig && kit.isStepEdited (pattern, voice, step)) || (lockMode && isSelected);
    // In Lock mode with a step selected, every other key is dimmed.
    cell.dimmed = lockMode && kit.selectedVoice >= 0 && kit.selectedStep >= 0 && ! isSelected;
    cell.blinkOn = blinkPhase > 14;
    // Arrival holds only while stepArrivalFlash equals exactly 4, on a playhead step that has a
    // trig.
    cell.arrival = cell.playhead && cell.trig && stepArrivalFlash == 4;
    // The previous step wraps inside the lane: step 0 of 16 looks at step 15, and step 20 of 16
    // looks at step 3. A length of 0 gives false and avoids a modulo by zero.
    cell.previousTrig = length >= 1 && kit.getTrig (pattern, voice, (step + length - 1) % length);
    return cell;
}

void KitEditor::drawArtLens (juce::Graphics& g, kit::layout::PanelPoint point, float radius, juce::Colour colour, float level, bool flash) const
{
    const auto centre = refPoint (point);
    // Red is chosen by comparing the colour with kLedRed; any other colour takes the blue sprite.
    const bool red = colour == palette::kLedRed;
    if (level <= 0.01f)
    {
        // A dark red lamp shows a faint dot; a dark blue one nothing.
        if (red)
            scaledArt.drawDot (g, centre, 0.76f * radius, juce::Colour (0xff100605).withAlpha (0.19f), false);
        return;
    }

    using Sprite = ScaledArt::Sprite;
    scaledArt.drawSprite (g, ! red ? Sprite::softBlueLamp : (flash ? Sprite::flashRedLamp : Sprite::softRedLamp), centre, level);

    // Only a steady, fully lit red lamp gets the extra glint. Dim chain lamps and flashing lamps
    // skip it.
    if (! flash && level >= 0.99f && red)
    {
        scaledArt.drawSprite (g, Sprite::softRedLamp, centre, 0.2f);
        scaledArt.drawDot (g, centre, 0.72f * radius, juce::Colour (0xffffebe1).withAlpha (0.13f), true);
    }
}

void KitEditor::drawArtStepKey (juce::Graphics& g, kit::layout::PanelRect, kit::layout::PanelPoint lamp, const StepCell& cell) const
{
    const auto centre = refPoint (lamp);
    // stepKeyArt turns the cell into the picture to draw. markChanges compares these pictures
    // rather than the raw cells, so a cell change that draws the same picture repaints nothing.
    const auto art = stepKeyArt (cell);
    if (art.lamp == StepKeyArt::Lamp::lit || art.lamp == StepKeyArt::Lamp::playhead)
    {
        const auto sprite = art.lamp == StepKeyArt::Lamp::playhead ? ScaledArt::Sprite::softStepPlayhead : ScaledArt::Sprite::softStepLit;
        scaledArt.drawSprite (g, sprite, centre, art.level);
        // The accent draws the same sprite a second time at a scaled level.
        if (art.accentGlow)
            scaledArt.drawSprite (g, sprite, centre, art.level * StepKeyArt::kAccentGlow);
    }
    else if (art.lamp == StepKeyArt::Lamp::playheadDot)
    {
        const float r = stepDotRadius (refScale());
        // A wide, faint halo at 6% of the dot's alpha sits under a small core. stepKeyArea covers
        // the 1.9 r halo.
        scaledArt.drawDot (g, centre, 1.9f * r, palette::kLedRed.withAlpha (art.dotAlpha * 0.06f), false);
        scaledArt.drawDot (g, centre, 0.82f * r, palette::kLedRed.withAlpha (art.dotAlpha), false);
    }

    // The lock bar shares the key's level, so a level at or below 0.01 leaves the bar out.
    if (art.marked)
        drawArtSegment (g, lockBar (centre), palette::kLedBlue, art.level);
}

juce::Rectangle<float> KitEditor::lockBar (juce::Point<float> lamp) const
{
    const float s = refScale();
    // The bar is centred horizontally on the lamp and starts 11.03 s below its centre. At s = 1 it
    // spans x from -14.635 to +14.635 around the lamp.
    return { lamp.x - 14.635f * s, lamp.y + 11.03f * s, 29.27f * s, 4.08f * s };
}

void KitEditor::drawArtSegment (juce::Graphics& g, juce::Rectangle<float> rect, juce::Colour, float level) const
{
    // Only the rectangle's centre places the sprite.
    if (level > 0.01f)
        scaledArt.drawSprite (g, ScaledArt::Sprite::softEdgeSegment, rect.getCentre(), level);
}

void KitEditor::drawArtDisplayText (juce::Graphics& g, juce::Rectangle<int> display, const juce::String& text, float fontSize, float level) const
{
    // The skip test uses displayArea, the same area markChanges marks for a display.
    if (! g.clipRegionIntersects (displayArea (display)))
        return;
    const float s = refScale();
    const int sideInset = static_cast<int> (7.0f * s);
    const int topInset = static_cast<int> (3.0f * s);
    // At s = 1, an 80 x 40 display leaves 66 x 34 for text after the 7 px side and 3 px top and
    // bottom insets.
    const juce::Rectangle<int> area (display.getX() + sideInset, display.getY() + topInset,
                                     juce::jmax (display.getWidth() - 2 * sideInset, 0), juce::jmax (display.getHeight() - 2 * topInset, 0));
    g.setFont (displayFont (fontSize * s));
    scaledArt.drawGlowText (g, area, text.toUpperCase(), glowReach(), juce::Justification::centredLeft, level);
}

void KitEditor::drawArtSwitch (juce::Graphics& g, kit::layout::PanelRect body, bool on) const
{
    scaledArt.drawSwitch (g, switchSlot (body), on);
}

juce::Rectangle<float> KitEditor::switchSlot (kit::layout::PanelRect body) const
{
    const float s = refScale();
    const auto o = refOrigin();
    // Offset by refOrigin, then inset 0.4 px at the left and right and 0.6 px at the top and
    // bottom. A width is first floored at 1 and never ends negative, so a 20-unit body at s = 1
    // becomes 19.2 px.
    return { body.x * s + o.x + 0.4f, body.y * s + o.y + 0.6f, juce::jmax (juce::jmax (body.width * s, 1.0f) - 0.8f, 0.0f),
             juce::jmax (juce::jmax (body.height * s, 1.0f) - 1.2f, 0.0f) };
}

// Mirrors engineStateArea's branches. A slide switch draws a switch plus one lamp. Other buttons
// light the lamp whose index equals the value. Choices without buttons show their label. A toggle
// without buttons draws nothing.
void KitEditor::drawEngineState (juce::Graphics& g, const std::array<int, kit::controls::kEngineControlCount>& states) const
{
    namespace layout = kit::layout;
    const float radius = juce::jmax (5.0f * refScale(), 2.0f);
    for (int i = 0; i < kit::controls::kEngineControlCount; ++i)
    {
        const auto& row = kit::controls::kEngineControls[i];
        if (row.kind != kit::controls::kToggle && row.kind != kit::controls::kChoice)
            continue;
        const auto index = static_cast<size_t> (i);
        const int value = states[index];
        const int buttons = layout::kEngineButtonCount[index];
        if (buttons > 0)
        {
            if (layout::hasSlideSwitch (i))
            {
                drawArtSwitch (g, layout::kEngineButtonBody[index][0], value != 0);
                drawArtLens (g, layout::kEngineButtonLens[index][0], radius, palette::kLedRed, value != 0 ? 1.0f : 0.0f, false);
                continue;
            }
            // A value outside 0..buttons-1, such as 3 with three buttons, leaves every lamp dark.
            for (int j = 0; j < juce::jmax (buttons, 1); ++j)
                drawArtLens (g, layout::kEngineButtonLens[index][static_cast<size_t> (j)], radius, palette::kLedRed, j == value ? 1.0f : 0.0f, false);
        }
        else if (row.kind == kit::controls::kChoice)
        {
            drawArtDisplayText (g, ref (layout::kEnginePositionBody[index]), upper (kit::controls::choiceLabel (row, value)), 26.0f, 1.0f);
        }
    }
}

void KitEditor::paintPanelMaterial (juce::Image& image) const
{
    // decodePanelResource returns an empty image when the resource is missing.
    fillPanelMaterial (image, decodePanelResource ("zantorik_kit_imagegen_panel_material_v2_png"));
}
