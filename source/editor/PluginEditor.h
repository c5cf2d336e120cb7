#pragma once

#include "KitKnob.h"
#include "PanelView.h"
#include "PresetBrowser.h"
#include "ScaledArt.h"
#include "PluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The plug-in's editor: one picture of the hardware panel scaled into a
// window of fixed aspect ratio. Everything but the knobs is painted and
// hit-tested by the editor itself against the panel layout tables; the knobs
// are invisible sliders over the knobs of the picture, whose pointers the
// editor paints. It reads the processor and changes the kit only through the
// processor's commands.
class KitEditor final : public juce::AudioProcessorEditor,
                        private juce::Timer,
                        private juce::Slider::Listener
{
public:
    explicit KitEditor (KitProcessor&);
    ~KitEditor() override;

    // An engine control's knob: its own double-click action, and a taper with
    // eight tempo detents for the LFO rate while the LFO is synced.
    class EngineKnob : public KitKnob
    {
    public:
        void mouseDoubleClick (const juce::MouseEvent& e) override;
        double proportionOfLengthToValue (double proportion) override;
        double valueToProportionOfLength (double value) override;

        std::function<void()> doubleClickAction;
        std::function<bool()> syncedTaper;
    };

    // What one step key shows.
    struct StepCell
    {
        bool trig = false;
        bool accent = false;
        bool playhead = false;
        bool marked = false;
        bool dimmed = false;
        bool blinkOn = false;
        bool arrival = false;
        bool previousTrig = false;

        bool operator== (const StepCell&) const = default;
    };

    // Everything a frame shows that can change: the state of every lamp,
    // display, switch, step key and knob pointer. A frame is drawn from it,
    // and the timer repaints only the parts of the window whose look differs
    // from the one last marked for repainting.
    struct PanelLook
    {
        std::array<juce::String, kit::kVoiceCount> presetNames;
        std::array<bool, kit::kVoiceCount> hitLit {}, muteLit {}, soloLit {}, selectLit {};
        // Rounded values of the engine's toggle and choice controls.
        std::array<int, kit::controls::kEngineControlCount> engineStates {};
        bool clampLit = false, clearLit = false, saveVoiceLit = false, saveKitLit = false, chainLit = false, hostSyncLit = false;
        juce::String kitName;
        // The tempo of the groove the session came from, 0 for none.
        double grooveTempo = 0.0;
        std::array<StepCell, kit::kVoiceCount * kit::kStepCount> cells {};
        std::array<int, kit::kVoiceCount> lengths {};
        std::array<bool, kit::kVoiceCount> direct {};
        kit::EditMode editMode = kit::EditMode::Trig;
        bool stepListen = false;
        bool running = false;
        std::array<float, kit::kPatternCount> patternLevels {};
        std::array<bool, kit::kPatternCount> patternFlashStyle {};
        // Every knob pointer's place in its travel, in drawing order.
        std::vector<double> pointers;
        // The value readout's text and box, empty when none shows.
        juce::String readoutText;
        juce::Rectangle<float> readoutBox;
        // The open menu, and where the mouse is over it (options light
        // up under the mouse).
        int menu = 0;
        int menuSlot = -1;
        int menuControl = -1;
        juce::Point<int> menuMouse;
        PresetBrowser::BrowserLook browser;

        bool operator== (const PanelLook&) const = default;
    };

    enum class Menu
    {
        none = 0,
        length = 1,
        engineChoice = 2,
        voicePreset = 3,
        kitPreset = 4
    };

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

    // Panel input: every press, double-click and key is one undo step.
    void mouseDown (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    bool keyPressed (const juce::KeyPress&) override;

    // Reference coordinates: the panel's units mapped onto the current size.
    float refScale() const;
    juce::Point<float> refOrigin() const;
    juce::Rectangle<int> ref (kit::layout::PanelRect r) const;
    juce::Rectangle<float> refFloat (kit::layout::PanelRect r) const;
    juce::Point<float> refPoint (kit::layout::PanelPoint p) const;

    StepCell cellStateFor (int voice, int step) const;
    // The sliders' tapers are not const, so neither is reading their pointers.
    PanelLook lookNow();

    // The 30 Hz tick; public so tests can step the editor without a message loop.
    void timerCallback() override;

    // What the window was asked to repaint since its last frame was painted.
    // Tests and benchmarks paint just this over the last frame, as the
    // window's peer would.
    const juce::RectangleList<int>& markedRegion() const { return marked; }

    // The preset browser drawn over the panel; tests reach its rows,
    // commands and choosers through it.
    PresetBrowser& browser() { return presetBrowser; }
    const PresetBrowser& browser() const { return presetBrowser; }

private:
    kit::layout::PanelView view() const;

    // Panel input (clicks, double-clicks, keys) and its hit tests, in
    // integer editor pixels.
    bool hits (kit::layout::PanelRect area, juce::Point<int> position) const;
    void handlePanelMouseDown (juce::Point<int> position, int clicks, bool shift);
    void handlePanelClick (juce::Point<int> position);
    bool handleMainViewClick (juce::Point<int> position);
    bool handleEngineClick (juce::Point<int> position);
    void handlePanelDoubleClick (juce::Point<int> position);
    bool stepCellAt (juce::Point<int> position, int& voice, int& step) const;
    int lengthDisplayVoiceAt (juce::Point<int> position) const;
    int patternButtonAt (juce::Point<int> position) const;
    int engineControlAt (juce::Point<int> position) const;
    void handleChainPatternClick (int pattern);
    // The MIDI handle: a press, a drag past a few pixels (the external file
    // drag) and the release (a click without drag opens "Export MIDI").
    void pressMidiHandle();
    void dragMidiHandle (const juce::MouseEvent& e);
    void releaseMidiHandle();
    void openMidiExportChooser();
    void handleChainPatternDoubleClick (int pattern);
    void selectSlot (int voice);
    void releaseEngineControl (int control);
    void setPanelKnobsEnabled (bool enabled);
    bool handleEditCommand (const juce::KeyPress& key);
    bool handleBackspace (const juce::KeyPress& key);
    int hoveredFreqControl() const;
    void assignHoveredFreqFromMidi();
    // The knobs follow the kit again after a command changed it.
    void refreshKnobs();
    // Where the mouse is over the panel itself (not over a knob), if it is.
    std::optional<juce::Point<int>> mouseOverEditor() const { return mousePosition; }

    // Menus: the length and choice menus, and the frames of the browsers.
    void openMenu (Menu menu, int argument);
    void openLengthMenu (int voice);
    void openChoiceMenu (int control);
    void openVoicePresetMenu (int voice);
    void openKitPresetMenu();
    kit::layout::PanelRect menuBounds() const;
    void drawMenu (juce::Graphics&) const;
    void drawMenuOption (juce::Graphics&, kit::layout::PanelRect rect, const juce::String& label, bool selected) const;
    void drawMenuTitle (juce::Graphics&, kit::layout::PanelRect rect, const juce::String& title) const;
    void drawMenuHeader (juce::Graphics&, kit::layout::PanelRect rect) const;
    void handleMenuClick (juce::Point<int> position);
    bool isBrowserOpen() const { return presetBrowser.isOpen(); }

    // Value readout.
    struct ValueReadout
    {
        bool valid = false;
        juce::Rectangle<float> box;
        juce::String text;
        juce::Rectangle<float> face;
        bool below = false;
    };
    // The face, the text and whether it goes below, for a knob that has a readout.
    bool readoutForKnob (const juce::Slider& slider, kit::layout::PanelRect& face, juce::String& text, bool& below) const;
    ValueReadout valueReadoutFor (const juce::Slider& slider) const;
    void drawValueReadout (juce::Graphics&) const;

    // Repainting. The window shows shownLook once the repaints asked for
    // are done: a change repaints the parts of the window whose look
    // differs, the whole window only for a change of view (a menu or a
    // browser) or of size, and after a click or a key.
    void repaintChanges();
    void repaintPanel();
    void markChanges (const PanelLook& before, const PanelLook& after);
    void markArea (juce::Rectangle<int> area);
    // The pixels a lamp, a step key, a display, a switch and a pointer can
    // touch, from the same tables and pictures their drawing uses.
    juce::Rectangle<int> lensArea (kit::layout::PanelPoint lens) const;
    juce::Rectangle<int> stepKeyArea (int index) const;
    juce::Rectangle<int> displayArea (juce::Rectangle<int> display) const;
    juce::Rectangle<int> switchArea (kit::layout::PanelRect body) const;
    juce::Rectangle<int> engineStateArea (int control) const;
    juce::Rectangle<int> pointerArea (kit::layout::PanelRect face) const;
    juce::Rectangle<int> readoutArea (const PanelLook& look) const;

    // Frame and layout.
    void layOutDeckKnobs();
    void rebuildPanelGround();
    void rebuildPanelFrame();
    void applyViewToChildren();
    void setFocusedVoiceControlsEnabled (bool enabled);
    void closeMenu();

    // Knobs.
    void setUpKnob (KitKnob& knob);
    void wireKnobs();
    void updateEngineControls();
    void updateMixKnobs();
    void updateInstrumentControls();
    bool selectedLfoIsSynced() const;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    int globalKnobIndex (const juce::Slider* slider) const;

    // Painting.
    void paintMainView (juce::Graphics&) const;
    void drawArtLens (juce::Graphics&, kit::layout::PanelPoint centre, float radius, juce::Colour colour, float level, bool flash) const;
    void drawArtStepKey (juce::Graphics&, kit::layout::PanelRect rect, kit::layout::PanelPoint lamp, const StepCell& cell) const;
    void drawArtSegment (juce::Graphics&, juce::Rectangle<float> rect, juce::Colour colour, float level) const;
    void drawArtSwitch (juce::Graphics&, kit::layout::PanelRect body, bool on) const;
    void drawArtDisplayText (juce::Graphics&, juce::Rectangle<int> display, const juce::String& text, float fontSize, float level) const;
    void drawPresetName (juce::Graphics&, const juce::String& name, int voice) const;
    // Where drawing puts things: the lock bar under a step lamp, a switch's
    // slot, a preset name's glowing text, a lane length display, the glow's
    // reach past its text, and the circle a pointer turns in.
    juce::Rectangle<float> lockBar (juce::Point<float> lamp) const;
    juce::Rectangle<float> switchSlot (kit::layout::PanelRect body) const;
    juce::Rectangle<int> presetNameText (int voice) const;
    juce::Rectangle<int> lengthDisplay (int voice) const;
    int glowReach() const;
    juce::Rectangle<float> pointerDial (kit::layout::PanelRect face) const;
    float pointerThickness() const;
    void drawEngineState (juce::Graphics&, const std::array<int, kit::controls::kEngineControlCount>& states) const;
    void drawPatternLamps (juce::Graphics&, const PanelLook& look) const;
    // Each visible knob with the face its pointer turns on, in drawing order.
    void forEachPointer (const std::function<void (juce::Slider&, kit::layout::PanelRect)>& fn);
    void drawKnobPointer (juce::Graphics&, double proportion, kit::layout::PanelRect face, juce::Colour colour, float inner, float outer) const;
    void paintPanelMaterial (juce::Image& image) const;

    KitProcessor& processor;
    juce::Image panelGround;
    juce::Image panelArt;
    // The panel picture already scaled into an image of the editor's size,
    // made once per resize: a frame then blits it instead of resampling the
    // whole picture 30 times a second.
    juce::Image panelFrame;
    ScaledArt scaledArt;
    PanelLook shownLook;
    juce::RectangleList<int> marked;

    std::array<std::array<KitKnob, kit::kMacroCount>, kit::kVoiceCount> macroKnobs;
    std::array<std::array<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>, kit::kMacroCount>, kit::kVoiceCount> macroAttachments;
    std::array<KitKnob, 4> globalKnobs;
    std::array<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>, 4> globalAttachments;
    std::array<EngineKnob, kit::controls::kEngineControlCount> engineKnobs;
    std::array<int, kit::controls::kEngineControlCount> engineGestureSlots {};
    bool updatingEngineKnobs = false;
    juce::Slider* readoutSlider = nullptr;
    juce::Slider* pendingGestureSlider = nullptr;
    juce::uint32 pendingGestureDeadline = 0;
    std::array<KitKnob, kit::kVoiceCount> mixKnobs;
    KitKnob volumeKnob;
    KitKnob panKnob;
    std::array<KitKnob, kit::kMacroCount> performanceKnobs;
    std::array<int, kit::kMacroCount> performanceGestureSlots {};
    bool updatingMixKnobs = false;

    bool midiHandlePressed = false;
    bool midiDragStarted = false;
    std::unique_ptr<juce::FileChooser> midiChooser;

    Menu activeMenu = Menu::none;
    int menuControl = -1;
    int menuSlot = -1;

    PresetBrowser presetBrowser;

    std::array<int, kit::kVoiceCount> voiceHitFlash {};
    std::array<int, kit::kPatternCount> patternFlash {};
    std::array<int, kit::kVoiceCount> lastHitCounts {};
    int clearFlash = 0;
    int saveVoiceFlash = 0;
    int saveKitFlash = 0;
    int blinkPhase = 0;

    int pendingSaveVoiceSlot = -1;
    int saveVoiceCountdown = 0;
    int saveKitCountdown = 0;

    // Click memory: what the first press of a possible double-click hit.
    int lastChainAppend = -1;
    bool pressedOnStep = false;
    bool pressedOnChainPattern = false;

    std::optional<juce::Point<int>> mousePosition;

    int lastNoteOnCount = 0;
    juce::int64 lastStepPosition = SequencerState::kNoStep;
    int stepArrivalFlash = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KitEditor)
};
