// The knobs: how each set is set up, what its changes call on the processor,
// and how a drag or a run of key nudges becomes one undoable gesture with the
// host's change gesture around it.

#include "PluginEditor.h"

#include <cmath>

namespace
{
// The span between start and end, 4.6495576, equals the sweep drawKnobPointer uses for the painted
// pointer.
constexpr float kRotaryStart = 3.9584069f;
constexpr float kRotaryEnd = 8.6079645f;
// The oscillator frequency knobs sweep a wide range: a slower drag.
constexpr int kFrequencyDragPixels = 700;
// Key nudges on one knob within this time of each other are one gesture.
constexpr juce::uint32 kKeyGestureMs = 400;
// Indexed by globalKnobs position in wireKnobs, so that array may hold at most four knobs.
const char* const kGlobalParameterIds[4] = { "glue", "drive", "output", "swing" };

bool isFrequencyControl (int control)
{
    // Matched by the control's id text, not by its index, so reordering the control table keeps
    // this working.
    const std::string_view id = kit::controls::kEngineControls[control].id;
    return id == "vco1_freq" || id == "vco2_freq";
}
} // namespace

// Every knob passes through here: painted fully transparent but still added and given mouse input,
// with this editor as listener for its drag start and end.
void KitEditor::setUpKnob (KitKnob& knob)
{
    knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    knob.setRotaryParameters (kRotaryStart, kRotaryEnd, true);
    knob.setAlpha (0.0f);
    knob.setVelocityBasedMode (false);
    knob.addListener (this);
    // Keyboard nudges reach the same listener methods as mouse drags, so both open and close edit
    // gestures the same way; the knob is captured by reference and must outlive the editor's use
    // of it.
    knob.onKeyDragState = [this, &knob] (bool starting) {
        if (starting)
            sliderDragStarted (&knob);
        else
            sliderDragEnded (&knob);
    };
    addAndMakeVisible (knob);
}

void KitEditor::wireKnobs()
{
    auto& tree = processor.parameterTree();
    using Attachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    // Hidden knobs that keep the performance macros attached to the host.
    for (int v = 0; v < kit::kVoiceCount; ++v)
        for (int m = 0; m < kit::kMacroCount; ++m)
        {
            auto& knob = macroKnobs[static_cast<size_t> (v)][static_cast<size_t> (m)];
            setUpKnob (knob);
            // Alt-double-click resets a macro; the third macro (m == 2) resets to its voice's
            // velocity default, every other to 0.5.
            knob.setDoubleClickReturnValue (true, m == 2 ? kit::kVelDefaults[static_cast<size_t> (v)] : 0.5, juce::ModifierKeys::altModifier);
            // The attachment keeps knob and host parameter in step in both directions.
            macroAttachments[static_cast<size_t> (v)][static_cast<size_t> (m)] =
                std::make_unique<Attachment> (tree, KitProcessor::macroParameterId (v, m), knob);
        }

    for (size_t b = 0; b < globalKnobs.size(); ++b)
    {
        setUpKnob (globalKnobs[b]);
        globalAttachments[b] = std::make_unique<Attachment> (tree, kGlobalParameterIds[b], globalKnobs[b]);
    }

    for (int i = 0; i < kit::controls::kEngineControlCount; ++i)
    {
        const auto& row = kit::controls::kEngineControls[i];
        // Only continuous controls are set up as knobs; other kinds are left unconfigured here.
        if (row.kind != kit::controls::kContinuous)
            continue;
        auto& knob = engineKnobs[static_cast<size_t> (i)];
        setUpKnob (knob);
        knob.setRange (row.minimum, row.maximum, row.interval);
        // Skewed only when the centre lies strictly inside the range, so mid travel lands on it; a
        // centre equal to either end leaves the taper linear.
        if (row.minimum < row.centre && row.centre < row.maximum)
            knob.setSkewFactorFromMidPoint (row.centre);
        if (isFrequencyControl (i))
            knob.setMouseDragSensitivity (kFrequencyDragPixels);
        knob.onValueChange = [this, i, &knob] {
            // While updateEngineControls refreshes the knobs this flag is set, so a refresh never
            // writes the shown value back to the processor.
            if (updatingEngineKnobs)
                return;
            processor.setEngineControl (processor.getSelectedSlot(), i, knob.getValue());
            repaintChanges();
        };
        knob.onDragStart = [this, i] {
            const int voice = processor.getSelectedSlot();
            // The voice is stored at drag start so the end call closes the gesture on that voice
            // even if the selection changes mid-drag.
            engineGestureSlots[static_cast<size_t> (i)] = voice;
            processor.beginEngineGesture (voice, i);
        };
        knob.onDragEnd = [this, i] { processor.endEngineGesture (engineGestureSlots[static_cast<size_t> (i)], i); };
        // A double click releases the selected step's lock of this control.
        knob.doubleClickAction = [this, i] { releaseEngineControl (i); };
        if (std::string_view (row.id) == "lfo_rate")
            knob.syncedTaper = [this] { return selectedLfoIsSynced(); };
    }

    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        auto& knob = mixKnobs[static_cast<size_t> (v)];
        setUpKnob (knob);
        knob.setRange (0.0, 2.0);
        knob.setDoubleClickReturnValue (true, 1.0, juce::ModifierKeys::altModifier);
        knob.onValueChange = [this, v, &knob] {
            // Both these per-voice knobs and volumeKnob write volume, and all are muted by
            // updatingMixKnobs during refreshes.
            if (! updatingMixKnobs)
                processor.setVol (v, static_cast<float> (knob.getValue()));
        };
        knob.onDragStart = [this, v] { processor.beginVolGesture (v); };
        knob.onDragEnd = [this, v] { processor.endVolGesture (v); };
    }

    setUpKnob (volumeKnob);
    volumeKnob.setRange (0.0, 2.0);
    volumeKnob.setDoubleClickReturnValue (true, 1.0, juce::ModifierKeys::altModifier);
    volumeKnob.onValueChange = [this] {
        if (! updatingMixKnobs)
            processor.setVol (processor.getSelectedSlot(), static_cast<float> (volumeKnob.getValue()));
    };
    // Unlike the engine and performance knobs, the volume gesture ends on whatever slot is
    // selected at release.
    volumeKnob.onDragStart = [this] { processor.beginVolGesture (processor.getSelectedSlot()); };
    volumeKnob.onDragEnd = [this] { processor.endVolGesture (processor.getSelectedSlot()); };

    setUpKnob (panKnob);
    panKnob.setRange (-1.0, 1.0);
    panKnob.setDoubleClickReturnValue (true, 0.0, juce::ModifierKeys::altModifier);
    panKnob.onValueChange = [this] {
        if (! updatingMixKnobs)
            processor.setPan (processor.getSelectedSlot(), static_cast<float> (panKnob.getValue()));
    };

    for (int k = 0; k < kit::kMacroCount; ++k)
    {
        auto& knob = performanceKnobs[static_cast<size_t> (k)];
        setUpKnob (knob);
        knob.setRange (0.0, 1.0);
        knob.onValueChange = [this, k, &knob] {
            if (! updatingMixKnobs)
                processor.setPerformance (processor.getSelectedSlot(), k, static_cast<float> (knob.getValue()));
        };
        knob.onDragStart = [this, k] {
            const int voice = processor.getSelectedSlot();
            performanceGestureSlots[static_cast<size_t> (k)] = voice;
            processor.beginPerformanceGesture (voice, k);
        };
        knob.onDragEnd = [this, k] { processor.endPerformanceGesture (performanceGestureSlots[static_cast<size_t> (k)], k); };
    }
}

// Loads the selected voice's continuous control values; the ScopedValueSetter clears the flag
// again however the method returns.
void KitEditor::updateEngineControls()
{
    const juce::ScopedValueSetter<bool> updating (updatingEngineKnobs, true);
    const int voice = processor.getSelectedSlot();
    for (int i = 0; i < kit::controls::kEngineControlCount; ++i)
        if (kit::controls::kEngineControls[i].kind == kit::controls::kContinuous)
            engineKnobs[static_cast<size_t> (i)].setValue (processor.kit().getEngineControlValue (voice, i), juce::dontSendNotification);
}

void KitEditor::updateMixKnobs()
{
    const juce::ScopedValueSetter<bool> updating (updatingMixKnobs, true);
    for (int v = 0; v < kit::kVoiceCount; ++v)
        mixKnobs[static_cast<size_t> (v)].setValue (processor.kit().getVol (v), juce::dontSendNotification);
}

void KitEditor::updateInstrumentControls()
{
    const juce::ScopedValueSetter<bool> updating (updatingMixKnobs, true);
    const int voice = processor.getSelectedSlot();
    const auto& kit = processor.kit();
    volumeKnob.setValue (kit.getVol (voice), juce::dontSendNotification);
    panKnob.setValue (kit.getKnobPan (voice), juce::dontSendNotification);
    for (int k = 0; k < kit::kMacroCount; ++k)
    {
        auto& knob = performanceKnobs[static_cast<size_t> (k)];
        knob.setValue (kit.getKnobValue (voice, k), juce::dontSendNotification);
        // The reset value is recomputed on each refresh because it depends on the selected voice;
        // a selection that is not a voice index falls back to 0.5.
        const double reset = k == 2 && kit::isVoiceIndex (voice) ? kit::kVelDefaults[static_cast<size_t> (voice)] : 0.5;
        knob.setDoubleClickReturnValue (true, reset, juce::ModifierKeys::altModifier);
    }
}

void KitEditor::sliderValueChanged (juce::Slider*)
{
    // A turned knob's pointer (and its readout) follow at once, not on the
    // next tick.
    repaintChanges();
}

bool KitEditor::selectedLfoIsSynced() const
{
    const int control = kit::controls::indexForToken ("lfo_sync");
    // A missing lfo_sync control (negative index) counts as not synced; otherwise any value above
    // 0.5 counts as on.
    return control >= 0 && processor.kit().getEngineControlValue (processor.getSelectedSlot(), control) > 0.5;
}

int KitEditor::globalKnobIndex (const juce::Slider* slider) const
{
    for (size_t b = 0; b < globalKnobs.size(); ++b)
        if (slider == &globalKnobs[b])
            return static_cast<int> (b);
    return -1;
}

void KitEditor::sliderDragStarted (juce::Slider* slider)
{
    // A held mouse button means a real drag, which always opens its own gesture and clears any
    // pending keyboard one.
    if (juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown())
    {
        pendingGestureSlider = nullptr;
        processor.beginEditGesture (kit::edit::Reach::CurrentPattern);
    }
    else
    {
        // A keyboard nudge: nudges of one knob in quick succession stay in
        // one gesture, which the timer closes once they stop.
        if (slider != pendingGestureSlider)
            processor.beginEditGesture (kit::edit::Reach::CurrentPattern);
        pendingGestureSlider = slider;
        // Each nudge pushes the deadline on: a counter of 10000 ms gives 10400.
        pendingGestureDeadline = juce::Time::getMillisecondCounter() + kKeyGestureMs;
    }
    const int global = globalKnobIndex (slider);
    // Global knobs additionally claim the gesture through ownGestureGlobal.
    if (global >= 0)
        processor.ownGestureGlobal (global);
    readoutSlider = slider;
    repaintChanges();
}

void KitEditor::sliderDragEnded (juce::Slider* slider)
{
    // The pending keyboard knob keeps its gesture open here; mouse drags cleared
    // pendingGestureSlider at start, so they always end theirs.
    if (slider != pendingGestureSlider)
        processor.endEditGesture();
    if (slider == readoutSlider)
    {
        readoutSlider = nullptr;
        repaintChanges();
    }
}

void KitEditor::EngineKnob::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (doubleClickAction)
        doubleClickAction();
    else
        KitKnob::mouseDoubleClick (e);
}

double KitEditor::EngineKnob::proportionOfLengthToValue (double proportion)
{
    // Falls back to the ordinary taper unless a sync test is set and returns true.
    if (! (syncedTaper && syncedTaper()))
        return KitKnob::proportionOfLengthToValue (proportion);
    // The proportion is split into eight steps: 0.5 gives round(3.5) = 4, clamped to the division
    // table, and the value is the reciprocal of that division's beats.
    const int k = juce::jlimit (0, kit::kLfoDivisionCount - 1, static_cast<int> (std::round (7.0 * proportion)));
    return 1.0 / kit::kLfoDivisions[k].beats;
}

double KitEditor::EngineKnob::valueToProportionOfLength (double value)
{
    if (! (syncedTaper && syncedTaper()))
        return KitKnob::valueToProportionOfLength (value);
    // Zero, negative and NaN values all map to the start of travel.
    if (! (value > 0.0))
        return 0.0;
    // Inverse of the step mapping above: division index 4 gives 4 / 7, about 0.571.
    return static_cast<double> (kit::nearestLfoDivision (value)) / 7.0;
}
