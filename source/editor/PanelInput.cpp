// Clicks, double-clicks and keys on the painted panel: which area was hit,
// in which order the areas are tried, and which processor command each one
// calls. Every press is wrapped in one edit gesture, so whatever it changes
// undoes as one step.

#include "PluginEditor.h"

namespace
{
namespace layout = kit::layout;

bool isToggleOrChoice (const kit::controls::EngineControl& row)
{
    return row.kind == kit::controls::kToggle || row.kind == kit::controls::kChoice;
}
} // namespace

// Records the position for the key commands that act at the mouse, then opens a gesture. Like the
// other gesture openers here, it clears pendingGestureSlider first.
void KitEditor::mouseDown (const juce::MouseEvent& e)
{
    mousePosition = e.getPosition();
    pendingGestureSlider = nullptr;
    processor.beginEditGesture (kit::edit::Reach::CurrentPattern);
    // The click count is passed through, so the second press of a double-click reaches
    // handlePanelMouseDown with clicks above 1.
    handlePanelMouseDown (e.getPosition(), e.getNumberOfClicks(), e.mods.isShiftDown());
    processor.endEditGesture();
}

void KitEditor::mouseDoubleClick (const juce::MouseEvent& e)
{
    pendingGestureSlider = nullptr;
    processor.beginEditGesture (kit::edit::Reach::CurrentPattern);
    handlePanelDoubleClick (e.getPosition());
    processor.endEditGesture();
}

// Drags and the wheel move only the browser's list; the knobs take their own.
void KitEditor::mouseDrag (const juce::MouseEvent& e)
{
    // dragMidiHandle ignores any drag that did not start with a press on the handle, so drags
    // elsewhere do nothing.
    if (isBrowserOpen())
        presetBrowser.mouseDrag (e.getPosition());
    else
        dragMidiHandle (e);
}

void KitEditor::mouseUp (const juce::MouseEvent&)
{
    if (isBrowserOpen())
        presetBrowser.mouseUp();
    // This runs even while the browser is open. It acts only when the press armed the handle, and
    // it always clears both handle flags.
    releaseMidiHandle();
}

void KitEditor::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (! isBrowserOpen())
    {
        // With the browser closed, the wheel goes to the base class's handling instead of being
        // consumed here.
        juce::AudioProcessorEditor::mouseWheelMove (e, wheel);
        return;
    }
    presetBrowser.mouseWheelMove (wheel);
}

// The keys that act at the mouse (copy, cut, paste, backspace) and the menu
// options that light up under it need to know where it is over the panel.
void KitEditor::mouseEnter (const juce::MouseEvent& e)
{
    mouseMove (e);
}

void KitEditor::mouseMove (const juce::MouseEvent& e)
{
    mousePosition = e.getPosition();
    // A repaint is needed only while a menu is open, because its highlighted option follows the
    // pointer.
    if (activeMenu != Menu::none)
        repaintPanel();
}

void KitEditor::mouseExit (const juce::MouseEvent&)
{
    // Once the position is cleared, hover-dependent highlights and the mouse-located keys have no
    // point to use.
    mousePosition.reset();
    if (activeMenu != Menu::none)
        repaintPanel();
}

bool KitEditor::hits (layout::PanelRect area, juce::Point<int> position) const
{
    return ref (area).contains (position);
}

void KitEditor::handlePanelMouseDown (juce::Point<int> position, int clicks, bool shift)
{
    if (isBrowserOpen())
    {
        // The browser gets the first chance at the press. If it declines, the press goes to the
        // menu handler, and it never reaches the main panel.
        if (! presetBrowser.mouseDown (position, clicks))
            handleMenuClick (position);
        return;
    }

    int voice = -1;
    int step = -1;
    // voice and step stay -1 when no cell is hit.
    const bool onStep = stepCellAt (position, voice, step);

    // Shift-click only listens: it never edits.
    if (activeMenu == Menu::none && shift && onStep)
    {
        // Clearing pressedOnStep stops a following double-click from acting as a double-click on
        // the cell.
        pressedOnStep = false;
        processor.auditionStep (voice, step);
        return;
    }

    // On the first press, pressedOnStep and pressedOnChainPattern record where it landed.
    // handlePanelDoubleClick checks them, so a double-click acts only if its first press hit the
    // same kind of area while no menu was open. lastChainAppend is reset so that only an append
    // made by this press can be taken back.
    if (clicks <= 1)
    {
        if (activeMenu != Menu::none)
        {
            pressedOnStep = false;
            pressedOnChainPattern = false;
        }
        else
        {
            pressedOnStep = onStep;
            pressedOnChainPattern = processor.kit().chainEnabled && patternButtonAt (position) >= 0;
        }
        lastChainAppend = -1;
        handlePanelClick (position);
        return;
    }

    // The second press of a double-click: where the double-click means
    // something of its own, leave it to that.
    const auto& kit = processor.kit();
    // The second press is skipped where the double-click handler acts: length displays, chain-mode
    // pattern buttons, and steps or toggles in Lock mode. Anywhere else it counts as another
    // click, so a fast double press on a mute button toggles mute twice.
    if (lengthDisplayVoiceAt (position) >= 0 || (kit.chainEnabled && patternButtonAt (position) >= 0)
        || (kit.editMode == kit::EditMode::Lock && (onStep || engineControlAt (position) >= 0)))
        return;
    handlePanelClick (position);
}

void KitEditor::handlePanelClick (juce::Point<int> position)
{
    // While a menu is open, every click goes to the menu handler, even one outside the menu.
    if (activeMenu != Menu::none)
    {
        handleMenuClick (position);
        return;
    }
    if (hits (layout::kStepListenSwitch, position))
    {
        processor.toggleStepListen();
        repaintPanel();
        return;
    }
    handleMainViewClick (position);
}

// Tries each area in a fixed order, and the first hit wins. The order matters wherever areas
// overlap. Returns false when nothing was hit.
bool KitEditor::handleMainViewClick (juce::Point<int> position)
{
    const auto& kit = processor.kit();
    const auto& live = processor.live();
    const int selected = processor.getSelectedSlot();

    if (hits (layout::kChainButton, position))
    {
        // Turning the chain off is direct. Turning it on lets the processor resume the chain or
        // start a new one.
        if (kit.chainEnabled)
            processor.setChainEnabled (false);
        else
            processor.resumeOrStartChain();
        repaintPanel();
        return true;
    }
    if (hits (layout::kHostSyncButton, position))
    {
        processor.setHostSync (! kit.hostSync);
        repaintPanel();
        return true;
    }
    if (hits (layout::kMidiHandle, position))
    {
        // A press on the handle only arms it. The later drag or release decides between an
        // external drag and the save chooser.
        pressMidiHandle();
        return true;
    }
    if (handleEngineClick (position))
        return true;
    if (hits (layout::kVoiceSaveButton, position))
    {
        // The lamp lights at once; the save itself follows a few ticks later.
        saveVoiceFlash = 4;
        // The slot is recorded at the click, so the save does not read the selection when the
        // countdown ends.
        pendingSaveVoiceSlot = selected;
        saveVoiceCountdown = 6;
        repaintPanel();
        return true;
    }
    if (hits (layout::kClampButton, position))
    {
        processor.setClamp (selected, ! kit.getClamp (selected));
        repaintPanel();
        return true;
    }
    if (hits (layout::kClearButton, position))
    {
        // Clear acts on the whole chain in chain mode, and on the selected voice's pattern
        // otherwise.
        if (kit.chainEnabled)
            processor.clearChain();
        else
            processor.clearVoicePattern (selected);
        clearFlash = 4;
        repaintPanel();
        return true;
    }

    int voice = -1;
    int step = -1;
    if (stepCellAt (position, voice, step))
    {
        processor.cellClicked (voice, step);
        refreshKnobs();
        repaintPanel();
        return true;
    }
    for (int v = 0; v < kit::kVoiceCount; ++v)
        if (hits (layout::kVoiceSelectLabel[static_cast<size_t> (v)], position))
        {
            // A label only selects the voice. The preset display below also opens that voice's
            // preset menu.
            selectSlot (v);
            return true;
        }
    for (int v = 0; v < kit::kVoiceCount; ++v)
        if (hits (layout::kPresetDisplayHit[static_cast<size_t> (v)], position))
        {
            selectSlot (v);
            openVoicePresetMenu (v);
            return true;
        }
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        const auto index = static_cast<size_t> (v);
        if (hits (layout::kSlotHitButton[index], position))
        {
            // The hit button selects the slot directly and then refreshes every knob group. It
            // also flashes and auditions the voice.
            processor.setSelectedSlot (v);
            voiceHitFlash[index] = 4;
            processor.auditionVoice (v);
            refreshKnobs();
            repaintPanel();
            return true;
        }
        if (hits (layout::kSlotMuteButton[index], position))
        {
            // Mute toggles without changing the selected voice.
            processor.setMute (v, ! live.mutes[index]);
            repaintPanel();
            return true;
        }
        if (hits (layout::kSlotSoloButton[index], position))
        {
            // The solo state is read before selectSlot, so the toggle uses the state from before
            // the click.
            const bool solo = live.solos[index];
            selectSlot (v);
            processor.setSolo (v, ! solo);
            repaintPanel();
            return true;
        }
    }
    if (const int v = lengthDisplayVoiceAt (position); v >= 0)
    {
        openLengthMenu (v);
        return true;
    }
    for (int v = 0; v < kit::kVoiceCount; ++v)
        if (hits (layout::kRoutingSwitchHit[static_cast<size_t> (v)], position))
        {
            processor.cycleRouting (v);
            repaintPanel();
            return true;
        }
    // Button m selects modes[m]: 0 is Trig, 1 is Accent and 2 is Lock.
    constexpr kit::EditMode modes[] = { kit::EditMode::Trig, kit::EditMode::Accent, kit::EditMode::Lock };
    for (size_t m = 0; m < layout::kEditModeButton.size(); ++m)
        if (hits (layout::kEditModeButton[m], position))
        {
            processor.selectEditTool (modes[m]);
            refreshKnobs();
            repaintPanel();
            return true;
        }
    if (const int p = patternButtonAt (position); p >= 0)
    {
        // In chain mode a pattern button appends to the chain. Otherwise it switches the playing
        // pattern.
        if (kit.chainEnabled)
            handleChainPatternClick (p);
        else
            processor.setPattern (p);
        refreshKnobs();
        repaintPanel();
        return true;
    }
    if (hits (layout::kPlayButton, position) || hits (layout::kStopButton, position))
    {
        // Play and stop share one branch: running becomes true for play and false for stop.
        processor.setRunning (hits (layout::kPlayButton, position));
        repaintPanel();
        return true;
    }
    if (hits (layout::kKitPresetDisplay, position))
    {
        openKitPresetMenu();
        return true;
    }
    if (hits (layout::kKitSaveButton, position))
    {
        // The kit save uses the same flash and countdown as the voice save, but records no slot.
        saveKitFlash = 4;
        saveKitCountdown = 6;
        repaintPanel();
        return true;
    }
    return false;
}

// Handles only toggle and choice controls. A control whose button count is above zero is tested
// button by button. A control with zero buttons is tested against its single position area.
// Returns true on any hit, even when the hit changes nothing.
bool KitEditor::handleEngineClick (juce::Point<int> position)
{
    for (int i = 0; i < kit::controls::kEngineControlCount; ++i)
    {
        const auto& row = kit::controls::kEngineControls[i];
        if (! isToggleOrChoice (row))
            continue;
        const auto index = static_cast<size_t> (i);
        const int buttons = layout::kEngineButtonCount[index];
        std::optional<double> value;
        bool hit = false;

        if (buttons > 0)
        {
            for (int j = 0; j < juce::jmax (buttons, 1) && ! hit; ++j)
            {
                if (! hits (layout::kEngineButton[index][static_cast<size_t> (j)], position))
                    continue;
                hit = true;
                if (layout::hasSlideSwitch (i))
                    value = processor.kit().getEngineControlValue (processor.getSelectedSlot(), i) >= 0.5 ? 0.0 : 1.0;
                else if (row.choices != nullptr && j < row.choiceCount)
                    value = static_cast<double> (j);
            }
        }
        else if (hits (layout::kEnginePosition[index], position))
        {
            hit = true;
            if (row.kind == kit::controls::kChoice)
            {
                // A choice with no buttons opens its menu instead of setting a value, and returns
                // before any write.
                openChoiceMenu (i);
                return true;
            }
            value = processor.kit().getEngineControlValue (processor.getSelectedSlot(), i) >= 0.5 ? 0.0 : 1.0;
        }

        if (! hit)
            continue;
        // A button beyond the control's choices, or a click while the editor
        // writes its own knobs, is taken without effect.
        if (value.has_value() && ! updatingEngineKnobs)
        {
            processor.setEngineControl (processor.getSelectedSlot(), i, *value);
            repaintPanel();
        }
        return true;
    }
    return false;
}

// Each branch acts only where the matching first press allowed it. Any other double-click does
// nothing beyond what its two single presses did.
void KitEditor::handlePanelDoubleClick (juce::Point<int> position)
{
    if (isBrowserOpen())
    {
        presetBrowser.mouseDoubleClick (position);
        return;
    }

    if (const int v = lengthDisplayVoiceAt (position); v >= 0)
    {
        // A double-click gives the lane its full sixteen steps.
        closeMenu();
        // The first press on a length display opened the length menu, so the menu is closed before
        // the length is set.
        processor.setLength (v, kit::kStepCount);
        repaintPanel();
        return;
    }
    int voice = -1;
    int step = -1;
    if (stepCellAt (position, voice, step))
    {
        if (pressedOnStep)
        {
            processor.cellDoubleClicked (voice, step);
            refreshKnobs();
            repaintPanel();
        }
        return;
    }
    if (const int p = patternButtonAt (position); p >= 0)
    {
        if (pressedOnChainPattern && processor.kit().chainEnabled)
            handleChainPatternDoubleClick (p);
        return;
    }
    // In Lock mode, a double-click on a toggle or choice removes that control's lock on the
    // selected step.
    if (processor.kit().editMode == kit::EditMode::Lock)
        if (const int control = engineControlAt (position); control >= 0)
            releaseEngineControl (control);
}

// Scans voice by voice and returns the first cell hit. On a miss it leaves voice and step
// untouched, so callers set them to -1 beforehand.
bool KitEditor::stepCellAt (juce::Point<int> position, int& voice, int& step) const
{
    for (int v = 0; v < kit::kVoiceCount; ++v)
        for (int s = 0; s < kit::kStepCount; ++s)
            if (hits (layout::kStepCellHit[layout::stepIndex (v, s)], position))
            {
                voice = v;
                step = s;
                return true;
            }
    return false;
}

int KitEditor::lengthDisplayVoiceAt (juce::Point<int> position) const
{
    for (int v = 0; v < kit::kVoiceCount; ++v)
        if (hits (layout::kLaneLengthHit[static_cast<size_t> (v)], position))
            return v;
    return -1;
}

int KitEditor::patternButtonAt (juce::Point<int> position) const
{
    for (int p = 0; p < kit::kPatternCount; ++p)
        if (hits (layout::kPatternButton[static_cast<size_t> (p)], position))
            return p;
    return -1;
}

// Uses the same hit areas as handleEngineClick, but reports the control whatever its value.
// Returns -1 when no toggle or choice is hit.
int KitEditor::engineControlAt (juce::Point<int> position) const
{
    for (int i = 0; i < kit::controls::kEngineControlCount; ++i)
    {
        if (! isToggleOrChoice (kit::controls::kEngineControls[i]))
            continue;
        const auto index = static_cast<size_t> (i);
        const int buttons = layout::kEngineButtonCount[index];
        if (buttons == 0)
        {
            if (hits (layout::kEnginePosition[index], position))
                return i;
            continue;
        }
        for (int j = 0; j < buttons; ++j)
            if (hits (layout::kEngineButton[index][static_cast<size_t> (j)], position))
                return i;
    }
    return -1;
}

void KitEditor::handleChainPatternClick (int pattern)
{
    // When the processor refuses the append, there is no flash and lastChainAppend keeps its
    // value.
    if (processor.appendChainPattern (pattern))
    {
        lastChainAppend = pattern;
        patternFlash[static_cast<size_t> (pattern)] = 4;
    }
    repaintPanel();
}

void KitEditor::handleChainPatternDoubleClick (int pattern)
{
    // The first click of the double-click appended the pattern: take that
    // back, then remove the pattern's last remaining place in the chain.
    if (lastChainAppend == pattern)
    {
        // For example, with chain A C, the first press makes A C C. This call leaves A C, and the
        // call below drops C's place, leaving A. If the first press did not append, only the call
        // below runs.
        processor.removeLastChainPattern (pattern);
        lastChainAppend = -1;
    }
    if (processor.removeLastChainPattern (pattern))
        patternFlash[static_cast<size_t> (pattern)] = 4;
    repaintPanel();
}

void KitEditor::selectSlot (int voice)
{
    processor.setSelectedSlot (voice);
    {
        // The flag stays true while updateEngineControls writes knob values. handleEngineClick
        // checks it and makes no writes during that time. ScopedValueSetter restores the flag when
        // the block ends.
        const juce::ScopedValueSetter<bool> updating (updatingEngineKnobs, true);
        updateEngineControls();
    }
    updateInstrumentControls();
    repaintPanel();
}

void KitEditor::releaseEngineControl (int control)
{
    const auto& kit = processor.kit();
    const int voice = kit.selectedVoice;
    const int step = kit.selectedStep;
    // Acts only when a step is selected, its voice is the selected slot, and this control is
    // locked on that step in the current pattern.
    if (voice < 0 || step < 0 || voice != processor.getSelectedSlot() || ! kit.isEngineControlLocked (kit.currentPattern, voice, step, control))
        return;
    processor.clearEngineControlLock (voice, step, control);
    {
        const juce::ScopedValueSetter<bool> updating (updatingEngineKnobs, true);
        updateEngineControls();
    }
    repaintPanel();
}

void KitEditor::setPanelKnobsEnabled (bool enabled)
{
    // Both the knob and its children stop or resume taking clicks, across every knob group.
    const auto take = [enabled] (juce::Component& knob) { knob.setInterceptsMouseClicks (enabled, enabled); };
    for (auto& voiceKnobs : macroKnobs)
        for (auto& knob : voiceKnobs)
            take (knob);
    for (auto& knob : globalKnobs)
        take (knob);
    for (auto& knob : engineKnobs)
        take (knob);
    for (auto& knob : mixKnobs)
        take (knob);
    take (volumeKnob);
    take (panKnob);
    for (auto& knob : performanceKnobs)
        take (knob);
}

void KitEditor::refreshKnobs()
{
    {
        const juce::ScopedValueSetter<bool> updating (updatingEngineKnobs, true);
        updateEngineControls();
    }
    updateMixKnobs();
    updateInstrumentControls();
}

bool KitEditor::keyPressed (const juce::KeyPress& key)
{
    // Tab is left unhandled so it can pass on to other handlers.
    if (key.getKeyCode() == juce::KeyPress::tabKey)
        return false;
    // The browser gets every key except tab before anything else.
    if (presetBrowser.keyPressed (key))
        return true;

    if (key.getKeyCode() == juce::KeyPress::escapeKey)
    {
        // Escape closes an open menu first. Only with no menu open does it clear the selection.
        if (activeMenu != Menu::none)
            closeMenu();
        else
            processor.clearSelection();
        repaintPanel();
        return true;
    }
    if (handleEditCommand (key) || handleBackspace (key))
        return true;

    const auto mods = key.getModifiers();
    const auto character = key.getTextCharacter();
    // The letter is accepted either as a text character or as a key code, in either case. Ctrl or
    // Cmd excludes it so that it does not take command keys.
    if ((character == 'v' || character == 'V' || key.getKeyCode() == 'V' || key.getKeyCode() == 'v') && ! mods.isCtrlDown()
        && ! mods.isCommandDown())
    {
        processor.toggleValueReadout();
        repaintPanel();
        return true;
    }
    return false;
}

bool KitEditor::handleEditCommand (const juce::KeyPress& key)
{
    // The command modifier alone: Cmd on macOS, Ctrl elsewhere.
    if (key.getModifiers().withoutMouseButtons() != juce::ModifierKeys (juce::ModifierKeys::commandModifier))
        return false;
    const auto code = juce::CharacterFunctions::toUpperCase (static_cast<juce::juce_wchar> (key.getKeyCode()));

    if (code == 'Z')
    {
        pendingGestureSlider = nullptr;
        // Undo closes the browser before the processor undoes.
        if (isBrowserOpen())
            closeMenu();
        processor.undo();
        refreshKnobs();
        repaintPanel();
        return true;
    }
    if (code != 'C' && code != 'X' && code != 'V')
        return false;
    const auto mouse = mouseOverEditor();
    // Copy, cut and paste need the mouse over the editor and no menu open. Otherwise the key is
    // passed on.
    if (activeMenu != Menu::none || ! mouse.has_value())
        return false;

    bool done = false;
    int voice = -1;
    int step = -1;
    if (stepCellAt (*mouse, voice, step))
        done = code == 'C' ? processor.copyStep (voice, step) : code == 'X' ? processor.cutStep (voice, step) : processor.pasteStep (voice, step);
    else if (const int p = patternButtonAt (*mouse); p >= 0)
        done = code == 'C' ? processor.copyPattern (p) : code == 'X' ? processor.cutPattern (p) : processor.pastePattern (p);
    if (! done)
        return false;
    refreshKnobs();
    repaintPanel();
    return true;
}

bool KitEditor::handleBackspace (const juce::KeyPress& key)
{
    // Backspace counts only with no modifiers held.
    if (key.getKeyCode() != juce::KeyPress::backspaceKey || key.getModifiers().withoutMouseButtons() != juce::ModifierKeys())
        return false;
    const auto mouse = mouseOverEditor();
    if (activeMenu != Menu::none || ! mouse.has_value())
        return true;

    bool changed = false;
    int voice = -1;
    int step = -1;
    if (stepCellAt (*mouse, voice, step))
    {
        changed = processor.clearStep (voice, step);
    }
    else if (const int p = patternButtonAt (*mouse); p >= 0)
    {
        if (processor.kit().chainEnabled)
        {
            pendingGestureSlider = nullptr;
            // Removing a chain place gets a gesture of its own here. clearStep and clearPattern
            // are called without one being opened in this method.
            processor.beginEditGesture (kit::edit::Reach::CurrentPattern);
            changed = processor.removeChainPattern (p);
            processor.endEditGesture();
            if (changed)
                patternFlash[static_cast<size_t> (p)] = 4;
        }
        else
        {
            changed = processor.clearPattern (p);
        }
    }
    if (changed)
    {
        refreshKnobs();
        repaintPanel();
    }
    return true;
}

int KitEditor::hoveredFreqControl() const
{
    // The token indices are looked up once and kept in statics. A token that was not found gives
    // -1 and is skipped.
    static const int vco1 = kit::controls::indexForToken ("vco1_freq");
    static const int vco2 = kit::controls::indexForToken ("vco2_freq");
    for (const int control : { vco1, vco2 })
    {
        if (control < 0)
            continue;
        // engineKnobs is indexed by engine control index.
        const auto& knob = engineKnobs[static_cast<size_t> (control)];
        if (knob.isVisible() && knob.isHovered())
            return control;
    }
    return -1;
}

void KitEditor::assignHoveredFreqFromMidi()
{
    const int count = processor.noteOnCount();
    // Each new note-on is acted on once. The count is stored even when nothing is hovered, so a
    // note played earlier is not applied when the pointer later reaches a knob.
    if (count == lastNoteOnCount)
        return;
    lastNoteOnCount = count;

    // Playing a note with the mouse on an oscillator's frequency knob tunes
    // the oscillator to it.
    const int note = processor.lastReceivedNote();
    const int control = hoveredFreqControl();
    if (note < 0 || control < 0 || activeMenu != Menu::none)
        return;
    // Uses A4 = 440 Hz: note 69 gives 440 Hz and note 0 gives about 8.18 Hz. Note 127 would give
    // about 12544 Hz, which is clamped to 8000.
    const double frequency = juce::jlimit (1.0, 8000.0, juce::MidiMessage::getMidiNoteInHertz (note, 440.0));
    pendingGestureSlider = nullptr;
    processor.beginEditGesture (kit::edit::Reach::CurrentPattern);
    processor.setEngineControlFromMidi (processor.getSelectedSlot(), control, frequency);
    processor.endEditGesture();
    {
        const juce::ScopedValueSetter<bool> updating (updatingEngineKnobs, true);
        updateEngineControls();
    }
    repaintPanel();
}
