// The editor's frame: construction, the window size rules, the reference
// coordinates, the panel pictures and the order of teardown.

#include "PluginEditor.h"

#include "PanelGround.h"
#include "PanelPalette.h"
#include "PanelPixels.h"
#include "PanelSprites.h"

#include <cmath>

namespace
{
constexpr const char* kPanelPictureResource = "zantorik_kit_one_page_v44_grouped_h_off_png";
} // namespace

KitEditor::KitEditor (KitProcessor& p)
    : AudioProcessorEditor (p),
      processor (p),
      presetBrowser (p, *this)
{
    // The browser reaches the editor only through these callbacks. Closing goes through closeMenu,
    // so the editor's menu state, knob enabling and preview are reset together with the browser.
    presetBrowser.onClose = [this] { closeMenu(); };
    presetBrowser.onSoundsReplaced = [this] { refreshKnobs(); };
    presetBrowser.onRepaint = [this] { repaintPanel(); };
    // Every gesture slot starts at -1 before any knob can open a gesture. The destructor hands
    // each slot back to the processor's end calls, whether or not a gesture was opened.
    engineGestureSlots.fill (-1);
    performanceGestureSlots.fill (-1);
    wireKnobs();

    // Opening the editor lights nothing: only hits and notes from now on count.
    for (int v = 0; v < kit::kVoiceCount; ++v)
        lastHitCounts[static_cast<size_t> (v)] = processor.voiceHitCount (v);
    // The note-on count is taken now for the same reason as the hit counts: a later tick compares
    // against it rather than against zero.
    lastNoteOnCount = processor.noteOnCount();

    setWantsKeyboardFocus (true);
    // The constrainer exists only once the editor is resizable, which is why its ratio and limits
    // are set after this call.
    setResizable (true, true);
    if (auto* constrainer = getConstrainer())
    {
        constrainer->setFixedAspectRatio (kit::layout::kEditorAspectRatio);
        constrainer->setSizeLimits (kit::layout::kMinEditorWidth, kit::layout::kMinEditorHeight,
                                    kit::layout::kMaxEditorWidth, kit::layout::kMaxEditorHeight);
    }
    // The height always follows from the width, so the window keeps the panel's aspect ratio even
    // for a stored width.
    const int width = kit::layout::initialEditorWidth (processor.getEditorWidth());
    setSize (width, kit::layout::editorHeightForWidth (width));

    {
        // The flag is true only while updateEngineControls runs inside this block, and its old
        // value comes back on leaving it.
        const juce::ScopedValueSetter<bool> updating (updatingEngineKnobs, true);
        updateEngineControls();
    }
    updateMixKnobs();
    updateInstrumentControls();
    applyViewToChildren();

    // Every flash below counts in ticks of this timer: 4 ticks is about 133 ms, and 30 ticks is
    // one second.
    startTimerHz (30);
}

KitEditor::~KitEditor()
{
    // The timer stops first, so no tick can run while the knobs and gestures are being taken
    // apart.
    stopTimer();
    // A knob dropped in the middle of a drag ends it as it goes; by then
    // there is no panel left to repaint, and the gestures are closed below.
    for (auto* child : getChildren())
        if (auto* knob = dynamic_cast<juce::Slider*> (child))
            knob->removeListener (this);
    // Whatever the window closes in the middle of is closed too: the edit
    // gesture, every knob's host gesture, and a preset being previewed. The
    // processor ignores closes of gestures that are not open.
    processor.endEditGesture();
    // Each slot is passed as it stands, including slots still at -1.
    for (int k = 0; k < kit::kMacroCount; ++k)
        processor.endPerformanceGesture (performanceGestureSlots[static_cast<size_t> (k)], k);
    for (int i = 0; i < kit::controls::kEngineControlCount; ++i)
        processor.endEngineGesture (engineGestureSlots[static_cast<size_t> (i)], i);
    processor.cancelPreview();
}

// The view is built from the current size on every call, so each reference mapping below always
// matches the window after a resize.
kit::layout::PanelView KitEditor::view() const
{
    return { getWidth(), getHeight() };
}

float KitEditor::refScale() const
{
    return view().scale();
}

juce::Point<float> KitEditor::refOrigin() const
{
    const auto o = view().origin();
    return { o.x, o.y };
}

juce::Rectangle<int> KitEditor::ref (kit::layout::PanelRect r) const
{
    return pixelsOf (view(), r);
}

juce::Rectangle<float> KitEditor::refFloat (kit::layout::PanelRect r) const
{
    return pixelsOfF (view(), r);
}

juce::Point<float> KitEditor::refPoint (kit::layout::PanelPoint p) const
{
    return pixelsOf (view(), p);
}

void KitEditor::resized()
{
    // The width is stored on the processor so that a new editor opens at it: the constructor reads
    // it through getEditorWidth.
    processor.setEditorWidth (getWidth());

    // Macro knobs get empty bounds and are also hidden in applyViewToChildren.
    for (auto& voiceKnobs : macroKnobs)
        for (auto& knob : voiceKnobs)
            knob.setBounds ({});
    layOutDeckKnobs();
    // Only continuous engine controls are placed here. Toggle and choice controls have no knob of
    // their own in view; the editor paints their state.
    for (int i = 0; i < kit::controls::kEngineControlCount; ++i)
        if (kit::controls::kEngineControls[i].kind == kit::controls::kContinuous)
            engineKnobs[static_cast<size_t> (i)].setBounds (ref (kit::layout::kEnginePosition[static_cast<size_t> (i)]));
    for (auto& knob : mixKnobs)
        knob.setBounds ({});
    volumeKnob.setBounds (ref (kit::layout::kVolumeKnobBounds));
    panKnob.setBounds (ref (kit::layout::kPanKnobBounds));
    for (int k = 0; k < kit::kMacroCount; ++k)
        performanceKnobs[static_cast<size_t> (k)].setBounds (ref (kit::layout::kPerformanceKnobBounds[static_cast<size_t> (k)]));

    // The pictures are remade at the new size before the whole window is repainted, so the next
    // frame never blits a picture of the old size.
    rebuildPanelGround();
    repaintPanel();
}

void KitEditor::layOutDeckKnobs()
{
    for (size_t b = 0; b < globalKnobs.size(); ++b)
        globalKnobs[b].setBounds (ref (kit::layout::kGlobalKnobBounds[b]));
}

void KitEditor::rebuildPanelGround()
{
    // With a zero width or height, no image is made and the previous pictures are kept.
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    panelGround = juce::Image (juce::Image::ARGB, getWidth(), getHeight(), false);
    paintPanelMaterial (panelGround);

    // panelArt is either the decoded panel picture or a plain fallback built from the fresh
    // ground, at the current scale.
    panelArt = panelPictureOrPlain (decodePanelResource (kPanelPictureResource), panelGround, refScale());
    rebuildPanelFrame();
}

void KitEditor::rebuildPanelFrame()
{
    scaledArt.rebuild (refScale());
    // The same high-quality scaled draw a frame would make, done once here.
    panelFrame = juce::Image (juce::Image::RGB, getWidth(), getHeight(), true);
    juce::Graphics g (panelFrame);
    if (! panelArt.isValid())
    {
        g.fillAll (palette::kPanelBase);
        return;
    }
    const auto area = view().panelArea();
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    // Only the view's panel area receives the picture, resampled at high quality once here instead
    // of on every frame.
    g.drawImage (panelArt, { area.x, area.y, area.width, area.height });
}

void KitEditor::applyViewToChildren()
{
    // Deck knobs are laid out again because a change of view can come without a resize.
    layOutDeckKnobs();
    for (auto& voiceKnobs : macroKnobs)
        for (auto& knob : voiceKnobs)
            knob.setVisible (false);
    for (auto& knob : globalKnobs)
        knob.setVisible (true);
    for (auto& knob : mixKnobs)
        knob.setVisible (true);
    volumeKnob.setVisible (true);
    panKnob.setVisible (true);
    for (auto& knob : performanceKnobs)
        knob.setVisible (true);
    for (int i = 0; i < kit::controls::kEngineControlCount; ++i)
        engineKnobs[static_cast<size_t> (i)].setVisible (kit::controls::kEngineControls[i].kind == kit::controls::kContinuous);
    // Whatever disabled the voice controls, for example an open menu, is undone here.
    setFocusedVoiceControlsEnabled (true);
    updateMixKnobs();
    updateInstrumentControls();
    {
        const juce::ScopedValueSetter<bool> updating (updatingEngineKnobs, true);
        updateEngineControls();
    }
    repaintPanel();
}

void KitEditor::setFocusedVoiceControlsEnabled (bool enabled)
{
    for (auto& knob : engineKnobs)
        knob.setInterceptsMouseClicks (enabled, enabled);
    volumeKnob.setInterceptsMouseClicks (enabled, enabled);
    panKnob.setInterceptsMouseClicks (enabled, enabled);
    for (auto& knob : performanceKnobs)
        knob.setInterceptsMouseClicks (enabled, enabled);
}

void KitEditor::closeMenu()
{
    // The preview is cancelled before the browser closes. The browser leaves cancelling to its
    // caller, so skipping this would leave the previewed preset playing.
    processor.cancelPreview();
    activeMenu = Menu::none;
    menuControl = -1;
    menuSlot = -1;
    presetBrowser.close();
    setPanelKnobsEnabled (true);
    setFocusedVoiceControlsEnabled (true);
    repaintPanel();
}

void KitEditor::timerCallback()
{
    // The sounds under an open browser were replaced (an undo, a load or a
    // restore): its list no longer matches them.
    if (presetBrowser.soundsReplacedUnderIt())
        closeMenu();

    // A pending edit gesture closes on the first tick at or past its deadline, at most about 33 ms
    // late.
    if (pendingGestureSlider != nullptr && juce::Time::getMillisecondCounter() >= pendingGestureDeadline)
    {
        pendingGestureSlider = nullptr;
        processor.endEditGesture();
    }

    assignHoveredFreqFromMidi();

    {
        const juce::ScopedValueSetter<bool> updating (updatingEngineKnobs, true);
        updateEngineControls();
    }
    updateInstrumentControls();
    updateMixKnobs();

    const auto& sequencer = processor.sequencer();
    // A stopped sequencer counts as kNoStep, so stopping differs from the last position and clears
    // the arrival flash.
    const juce::int64 position = sequencer.sequencerRunning.load (std::memory_order_relaxed)
                                     ? sequencer.stepPosition.load (std::memory_order_relaxed)
                                     : SequencerState::kNoStep;
    if (position == lastStepPosition)
    {
        if (stepArrivalFlash > 0)
            --stepArrivalFlash;
    }
    else
    {
        lastStepPosition = position;
        // Example: the playhead moves on one tick and the flash is set to 4. If it then stays put,
        // the flash reads 3, 2, 1, 0 on the next four ticks.
        stepArrivalFlash = position == SequencerState::kNoStep ? 0 : 4;
    }

    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        const auto index = static_cast<size_t> (v);
        const int hits = processor.voiceHitCount (v);
        // Any change in the count relights the lamp for 4 ticks, so several hits within one tick
        // give a single flash.
        if (hits != lastHitCounts[index])
        {
            lastHitCounts[index] = hits;
            voiceHitFlash[index] = 4;
        }
        else if (voiceHitFlash[index] > 0)
        {
            --voiceHitFlash[index];
        }
    }

    const auto countDown = [] (int& ticks) {
        if (ticks > 0)
            --ticks;
    };
    for (auto& flash : patternFlash)
        countDown (flash);
    countDown (clearFlash);
    countDown (saveVoiceFlash);
    countDown (saveKitFlash);

    // The saves run six ticks after their click, once the lamp has shown.
    const bool voiceSaveDue = saveVoiceCountdown == 1;
    const bool kitSaveDue = saveKitCountdown == 1;
    countDown (saveVoiceCountdown);
    countDown (saveKitCountdown);

    // blinkPhase runs 0 to 29, one full cycle per second.
    blinkPhase = (blinkPhase + 1) % 30;
    // Most ticks change nothing on the panel, and a playing one changes a
    // few lamps and keys: only what changed is painted.
    repaintChanges();

    // The saves run after repaintChanges, so this tick's lamps are marked first. The slot is reset
    // to -1 before saving starts.
    if (voiceSaveDue)
    {
        const int slot = pendingSaveVoiceSlot;
        pendingSaveVoiceSlot = -1;
        presetBrowser.saveVoicePreset (slot);
    }
    if (kitSaveDue)
        presetBrowser.saveKit();
}
