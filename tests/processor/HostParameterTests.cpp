// The host parameters: their layout, and the two directions of keeping them
// in step with the kit (host automation into the kit on the tick, edits back
// out to the parameters).

#include "ExpectedParameters.h"
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
juce::RangedAudioParameter& parameter (KitProcessor& p, const juce::String& id)
{
    auto* found = p.parameterTree().getParameter (id);
    EXPECT_NE (found, nullptr) << id;
    return *found;
}

// What a host does when it automates a parameter.
void automate (KitProcessor& p, const juce::String& id, float value)
{
    auto& param = parameter (p, id);
    // Converts the value from the control's own units into the 0 to 1 range first, so callers pass
    // real values. The kit only takes the value up on the next timerCallback, as the tests below
    // rely on.
    param.setValueNotifyingHost (param.convertTo0to1 (value));
}

// Maps a control token such as "vcf_cutoff" to its index among the engine controls. This is the
// index that setEngineControl and engineParameterId take.
int controlIndex (const char* token)
{
    return kit::controls::indexForToken (token);
}

} // namespace

TEST (HostParameters, LayoutHoldsEveryParameterInOrderWithItsNameRangeAndDefault)
{
    ProcessorHarness h;
    const auto expected = expectedParameters();
    const auto& params = h.processor->getParameters();
    // The processor and the expected table must both hold exactly 358 entries before the loop
    // compares them position by position. An added or reordered parameter therefore fails here or
    // at its own position.
    ASSERT_EQ (params.size(), 358);
    ASSERT_EQ (expected.size(), 358u);

    for (int i = 0; i < params.size(); ++i)
    {
        const auto& want = expected[static_cast<size_t> (i)];
        auto* p = dynamic_cast<juce::RangedAudioParameter*> (params[i]);
        ASSERT_NE (p, nullptr);
        SCOPED_TRACE (want.id);
        EXPECT_EQ (p->getParameterID().toStdString(), want.id) << "position " << i;
        EXPECT_EQ (p->getName (100).toStdString(), want.name);
        EXPECT_EQ (p->getVersionHint(), 1);
        const auto& range = p->getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, want.start);
        EXPECT_FLOAT_EQ (range.end, want.end);
        EXPECT_FLOAT_EQ (range.interval, want.interval);
        EXPECT_FLOAT_EQ (range.skew, want.skew);
        // The default is compared in real units, with a tolerance scaled by the range end: for an
        // end of 20000 it is 0.2, and for any end up to 1 it is 1e-5.
        EXPECT_NEAR (p->convertFrom0to1 (p->getDefaultValue()), want.defaultValue, 1.0e-5f * std::max (1.0f, want.end));
        // The parameter's class must match the table's kind both ways. A Choice entry must be an
        // AudioParameterChoice and no other kind may be one; the same holds for Bool.
        EXPECT_EQ (dynamic_cast<juce::AudioParameterChoice*> (p) != nullptr, want.kind == ExpectedParameter::Kind::Choice);
        EXPECT_EQ (dynamic_cast<juce::AudioParameterBool*> (p) != nullptr, want.kind == ExpectedParameter::Kind::Bool);
        EXPECT_EQ (p->isAutomatable(), want.automatable);
    }
    // A spot check of one name at a fixed position, made without the expected table.
    EXPECT_EQ (h.processor->getParameters()[356]->getName (100), "TM 08 LFO AMT");
}

TEST (HostParameters, SkewPutsTheControlCentreAtMidTravel)
{
    ProcessorHarness h;
    for (const auto& c : kit::controls::kEngineControls)
    {
        // Only controls of kind 0 are checked; controls of any other kind are skipped.
        if (c.kind != 0)
            continue;
        // Voice index 2 is used for every control. The control's index is its position in
        // kEngineControls, found by pointer difference.
        auto& p = parameter (*h.processor, KitProcessor::engineParameterId (2, static_cast<int> (&c - kit::controls::kEngineControls)));
        // When the centre lies strictly inside the range, the skew must put it at normalised 0.5,
        // within a relative 1e-4. A centre on either end instead leaves the range linear, with
        // skew 1.
        if (c.minimum < c.centre && c.centre < c.maximum)
            EXPECT_NEAR (p.convertFrom0to1 (0.5f), c.centre, c.centre * 1.0e-4) << c.id;
        else
            EXPECT_FLOAT_EQ (p.getNormalisableRange().skew, 1.0f) << c.id;
    }
}

TEST (HostParameters, TextFollowsTheKnobsAndTheLfoSyncSwitch)
{
    ProcessorHarness h;
    auto& p = *h.processor;

    auto& rate = parameter (p, "e_s4_lfo_rate");
    // The same normalised value is read as text before and after the switch, so only the sync
    // state can change the text.
    const float value = rate.convertTo0to1 (2.0f);
    EXPECT_EQ (rate.getText (value, 100).toStdString(), kit::controls::formatLfoRateValue (2.0, false));
    // Parameter IDs count voices from one: e_s4 is voice index 3, and e_s3 is its neighbour, which
    // must keep the unsynced text.
    automate (p, "e_s4_lfo_sync", 1.0f);
    EXPECT_EQ (rate.getText (value, 100).toStdString(), kit::controls::formatLfoRateValue (2.0, true));
    EXPECT_EQ (parameter (p, "e_s3_lfo_rate").getText (value, 100).toStdString(), kit::controls::formatLfoRateValue (2.0, false))
        << "the switch belongs to its own voice";

    auto& cutoff = parameter (p, "e_s1_vcf_cutoff");
    // Text to value: "1.5 kHz" must parse to 1500 Hz within 1 Hz.
    EXPECT_NEAR (cutoff.convertFrom0to1 (cutoff.getValueForText ("1.5 kHz")), 1500.0f, 1.0f);
    EXPECT_NEAR (cutoff.convertFrom0to1 (cutoff.getValueForText ("700")), 700.0f, 1.0f) << "a plain number still reads";

    auto& vol = parameter (p, "vol_s1");
    // Volume text comes from the panel's own formatter, checked at a volume of 1.0.
    EXPECT_EQ (vol.getText (vol.convertTo0to1 (1.0f), 100).toStdString(), kit::controls::formatPanelValue (kit::controls::PanelKnob::volume, 1.0));
}

TEST (HostParameters, AFreshInstanceShowsTheHostTheSoundOfEveryVoice)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    // Voice 1 starts as the Init patch and voices 2 to 8 empty: every engine,
    // macro and volume parameter reads what the kit holds, before any edit.
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        // Each voice's patch is read once, and every engine parameter of that voice is compared
        // with the control's getter applied to it.
        const auto& patch = p.kit().getEnginePatch (v);
        for (int c = 0; c < kit::controls::kEngineControlCount; ++c)
        {
            const auto& control = kit::controls::kEngineControls[c];
            // The tolerance is 1e-4 scaled by the control's largest magnitude, with a floor of 1,
            // so wide ranges such as a cutoff in Hz are not held to a fixed absolute error.
            EXPECT_NEAR (rawValue (p, KitProcessor::engineParameterId (v, c)), control.get (patch),
                         1.0e-4 * std::max (1.0, std::abs (control.maximum)))
                << "voice " << v << " " << control.id;
        }
        for (int m = 0; m < kit::kMacroCount; ++m)
            EXPECT_FLOAT_EQ (rawValue (p, KitProcessor::macroParameterId (v, m)), p.kit().getVoiceDefault (v, m));
        EXPECT_FLOAT_EQ (rawValue (p, KitProcessor::volParameterId (v)), p.kit().getVol (v));
    }
    EXPECT_FLOAT_EQ (rawValue (p, "e_s2_vco1_level"), 0.0f) << "an empty voice is silent, and its parameter says so";
    // Pushing the kit's values at construction must leave nothing for the pull to take in, so it
    // returns false.
    EXPECT_FALSE (p.pullKnobsIntoState()) << "the values pushed at construction are no host change";

    // The value the layout's default names is a real change for an empty voice.
    h.renderBlock (h.blockSize, { { 0, 37, 127 } });
    // Voice index 1 starts empty, so a note on it renders silence before any change.
    EXPECT_EQ (h.peak (0), 0.0f);
    automate (p, "e_s2_vco1_level", 0.6f);
    // The tick pulls the automated level into voice index 1's patch (ID e_s2).
    p.timerCallback();
    EXPECT_FLOAT_EQ (p.kit().getEnginePatch (1).vco1Level, 0.6f);
    h.renderBlock (h.blockSize, { { 0, 37, 127 } });
    h.renderBlock (h.blockSize);
    // After the pull, the same note is audible.
    EXPECT_GT (h.peak (0), 1.0e-3f);
}

TEST (HostParameters, AutomationEditsTheBaseSoundEvenWithAStepSelected)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    const int cutoff = controlIndex ("vcf_cutoff");
    // Puts a trig on step 5 of voice index 1 and selects that cell in Lock mode. The following
    // setEngineControl then writes a lock on that step.
    p.toggleTrig (1, 5);
    p.selectEditTool (kit::EditMode::Lock);
    p.selectCell (1, 5);
    p.setEngineControl (1, cutoff, 500.0); // a lock on the selected step
    // The step content is copied so the lock can be compared after the automation.
    const auto locksBefore = p.kit().getStepContent (0, 1, 5);

    automate (p, "e_s2_vcf_cutoff", 3000.0f);
    p.timerCallback();

    // The host's value lands in the base patch and marks the voice's preset dirty. The lock on
    // step 5 stays exactly as it was.
    EXPECT_NEAR (p.kit().getEnginePatch (1).vcfCutoff, 3000.0f, 1.0f);
    EXPECT_TRUE (p.kit().isPresetDirty (1));
    EXPECT_TRUE (kit::sameContent (p.kit().getStepContent (0, 1, 5), locksBefore));
}

TEST (HostParameters, EditsReachTheParametersAndAreNotPulledBack)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    // Kit edits push their values out at once, without a tick. Voice index 3's cutoff appears on
    // e_s4_vcf_cutoff, macro 1 on m_s4_1 and its volume on vol_s4.
    p.setEngineControl (3, controlIndex ("vcf_cutoff"), 1234.0);
    EXPECT_NEAR (rawValue (p, "e_s4_vcf_cutoff"), 1234.0f, 0.5f);
    p.setPerformance (3, 1, 0.2f);
    EXPECT_FLOAT_EQ (rawValue (p, "m_s4_1"), 0.2f);
    p.setVol (3, 1.5f);
    EXPECT_FLOAT_EQ (rawValue (p, "vol_s4"), 1.5f);
    EXPECT_FALSE (p.pullKnobsIntoState()) << "the kit's own values must not come back as host changes";
}

TEST (HostParameters, AHostChangeWaitingToBePulledSurvivesAnEditPush)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    // The host value is set but not yet pulled, since no timerCallback runs before the edit.
    automate (p, "e_s1_vco1_level", 0.25f);
    // An edit of another control of the same voice pushes all forty.
    p.setEngineControl (0, controlIndex ("vcf_resonance"), 0.5);
    // The edit's push must leave the pending 0.25 on the parameter; otherwise the tick would pull
    // the kit's old value back.
    EXPECT_FLOAT_EQ (rawValue (p, "e_s1_vco1_level"), 0.25f);
    p.timerCallback();
    // The tick then takes the host's value into the kit.
    EXPECT_FLOAT_EQ (p.kit().getEnginePatch (0).vco1Level, 0.25f);
}

TEST (HostParameters, SanitisingSideEffectsReachTheirParameters)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    // Writing a whole patch with values the sanitiser corrects: every control
    // the kit ends up with is what the host sees.
    auto patch = kit::makeZantorik16InitPatch();
    // A cutoff of 1e9 and a negative oscillator level are out of range, so setEnginePatch corrects
    // them before storing the patch.
    patch.vcfCutoff = 1.0e9f;
    patch.vco1Level = -3.0f;
    p.setEnginePatch (5, patch);
    // Every control of voice index 5 is compared, not only the two written, so any control the
    // sanitiser touched is covered. The tolerance is 1e-3 scaled by the control's largest
    // magnitude.
    for (int c = 0; c < kit::controls::kEngineControlCount; ++c)
    {
        const auto& control = kit::controls::kEngineControls[c];
        EXPECT_NEAR (rawValue (p, KitProcessor::engineParameterId (5, c)), control.get (p.kit().getEnginePatch (5)),
                     1.0e-3 * std::max (1.0, std::abs (control.maximum)))
            << control.id;
    }
}

TEST (HostParameters, SwitchEditsAreOneGestureAndKnobEditsNone)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    HostNotifications host;
    // HostNotifications collects gesture begins, ends and session change reports. It is attached
    // for this test only and removed at its end.
    p.addListener (&host);
    // A switch edit wraps itself in one begin and one end. A knob edit through setEngineControl
    // sends none, leaving gestures to the explicit begin and end calls.
    p.setEngineControl (0, controlIndex ("hard_sync"), 1.0);
    EXPECT_EQ (host.begins.size(), 1u);
    EXPECT_EQ (host.ends.size(), 1u);
    p.setEngineControl (0, controlIndex ("vcf_cutoff"), 900.0);
    EXPECT_EQ (host.begins.size(), 1u);
    // Two begins and two ends for one control add exactly one begin and one end. The second begin
    // finds the gesture already open, and the second end finds it already closed.
    p.beginEngineGesture (0, controlIndex ("vcf_cutoff"));
    p.beginEngineGesture (0, controlIndex ("vcf_cutoff"));
    p.endEngineGesture (0, controlIndex ("vcf_cutoff"));
    p.endEngineGesture (0, controlIndex ("vcf_cutoff"));
    EXPECT_EQ (host.begins.size(), 2u) << "a gesture already open is not opened twice";
    EXPECT_EQ (host.ends.size(), 2u) << "an end without its begin is never sent";
    p.removeListener (&host);
}

TEST (HostParameters, AutomationDuringAGestureIsNotUndoneWithIt)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    // Read before the gesture, so the undo can be checked against it.
    const auto decayBefore = p.kit().getEnginePatch (2).vcaDecay;
    // Opens one undo step. The user's edit, both host automations and the tick that pulls them all
    // happen inside it.
    p.beginEditGesture (kit::edit::Reach::CurrentPattern);
    p.setEngineControl (2, controlIndex ("vca_decay"), 1.2);
    automate (p, "e_s3_vcf_cutoff", 2500.0f);
    automate (p, "m_s3_0", 0.9f);
    p.timerCallback();
    p.endEditGesture();

    // Undo reverts the decay turned inside the gesture. It leaves the cutoff and the macro, which
    // the tick pulled from the host during the gesture.
    ASSERT_TRUE (p.undo());
    EXPECT_FLOAT_EQ (p.kit().getEnginePatch (2).vcaDecay, decayBefore) << "the user's own turn is undone";
    EXPECT_NEAR (p.kit().getEnginePatch (2).vcfCutoff, 2500.0f, 1.0f) << "the host's change stays";
    EXPECT_FLOAT_EQ (p.kit().getVoiceDefault (2, 0), 0.9f);
}

TEST (HostParameters, SessionChangesAreReportedOncePerTickAndNotAfterASave)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    HostNotifications host;
    // A first tick before the listener is attached clears any change pending from construction, so
    // the counts below start at zero.
    p.timerCallback();
    p.addListener (&host);

    // Two slot changes before one tick are reported as one session change, and a later tick with
    // nothing new reports nothing.
    p.setSelectedSlot (4);
    p.setSelectedSlot (5);
    EXPECT_EQ (host.sessionChanges, 0) << "reports wait for the tick";
    p.timerCallback();
    EXPECT_EQ (host.sessionChanges, 1);
    p.timerCallback();
    EXPECT_EQ (host.sessionChanges, 1);

    p.setSelectedSlot (6);
    // Saving makes the current state the reference, so the following tick has no difference to
    // report.
    juce::MemoryBlock saved;
    p.getStateInformation (saved);
    p.timerCallback();
    EXPECT_EQ (host.sessionChanges, 1) << "what was just saved is unchanged";

    // Toggling the same trig twice returns the session to what was saved, so the tick finds no
    // change.
    p.toggleTrig (0, 0);
    p.toggleTrig (0, 0);
    p.timerCallback();
    EXPECT_EQ (host.sessionChanges, 1) << "an edit taken back before the tick changes nothing";

    // Host automation pulled over two ticks still leaves the count at one.
    automate (p, "e_s1_vcf_cutoff", 4000.0f);
    p.timerCallback();
    p.timerCallback();
    EXPECT_EQ (host.sessionChanges, 1) << "automation is not a session change";
    p.removeListener (&host);
}

TEST (HostParameters, RunParameterStartsTheSequencerAndTheHostTakesOverOnItsNextChange)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    // A trig on step 0 of voice index 0 makes the first rendered step audible.
    p.toggleTrig (0, 0);
    EXPECT_FALSE (p.isRunning());
    // setRunning starts the sequencer without any host transport. The sequencer's own flag only
    // shows the change after a render.
    p.setRunning (true);
    EXPECT_TRUE (p.isRunning());
    h.renderBlock (512);
    EXPECT_TRUE (p.sequencer().sequencerRunning.load());
    EXPECT_GT (h.peak (0), 0.01f) << "the trig on the first step sounds";
    // Stopping also takes effect in the audio thread, so a short block is rendered before the flag
    // reads false.
    p.setRunning (false);
    h.renderBlock (64);
    EXPECT_FALSE (p.sequencer().sequencerRunning.load());
}

TEST (HostParameters, TheTickFollowsAChainIntoItsNextPatternUnlessTheUserChoseSinceThen)
{
    // Runs twice. The first run lets the tick follow the chain from pattern 0 into pattern 1; the
    // second adds a newer chain request after the bar has played.
    for (const bool newerRequest : { false, true })
    {
        ProcessorHarness h;
        auto& p = *h.processor;
        p.toggleTrig (0, 0);
        // The chain starts at the current pattern, 0, and continues to pattern 1.
        p.startChainFromCurrentPattern();
        p.appendChainPattern (1);
        p.setRunning (true);
        // A little over one bar at the own clock's 120 beats per minute.
        for (int block = 0; block < 200; ++block)
            h.renderBlock (512);
        // Calling resumeOrStartChain after the bar change but before the tick is the newer
        // request, and the tick then keeps pattern 0 instead of following the chain.
        if (newerRequest)
            p.resumeOrStartChain();
        p.timerCallback();
        EXPECT_EQ (p.kit().currentPattern, newerRequest ? 0 : 1) << "newer request: " << newerRequest;
    }
}

TEST (HostParameters, AValueThatIsNotANumberNeverReachesTheSound)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Stores NaN straight into the raw values of global, volume, macro and engine parameters,
    // bypassing the range conversion a host would go through.
    for (const char* id : { "output", "drive", "glue", "swing", "vol_s1", "m_s1_0", "e_s1_vcf_cutoff", "e_s1_vco1_freq" })
        p.parameterTree().getRawParameterValue (id)->store (nan);
    p.setRunning (true);
    h.renderBlock (512, { { 0, 36, 127 } });
    // The note on 36 still sounds, and its peak is finite.
    EXPECT_TRUE (std::isfinite (h.peak (0)));
    EXPECT_GT (h.peak (0), 0.0f);
    p.timerCallback();
    // After a tick, the NaN values are not taken in as host changes, and the kit's cutoff stays
    // finite.
    EXPECT_FALSE (p.pullKnobsIntoState());
    EXPECT_TRUE (std::isfinite (p.kit().getEnginePatch (0).vcfCutoff));
}
