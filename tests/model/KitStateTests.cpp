/*
 * Exercises the kit model through its public mutators and getters, using the serialized text as
 * proof that a refused write changed nothing. The tests cover the initial kit, out-of-range
 * indexes and values, how removing a trig wipes its accent and locks, how cell clicks depend on
 * the edit mode, and how knobs either lock the selected step or edit the voice. They also cover
 * clearing lanes and locks, the pattern chain, preset bookkeeping and the step-equality helper.
 * Many tests depend on the selection: a selected step of a voice redirects that voice's knob and
 * editor edits into locks on the step in the current pattern.
 */
#include "KitFixtures.h"
#include "KitState.h"
#include "PatchLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace
{

using namespace kit;
using namespace kit::fixtures;

// Indexes into the engine control arrays of StepContent and into the control arguments of
// KitState. The trailing comments give the range each test relies on; for example, a frequency of
// 99999 must come back as 8000.
constexpr int kVcoFreq = 0;      // vco1_freq, continuous 1..8000
constexpr int kVco1Wave = 1;     // choice 0..3
constexpr int kVco1Decay = 4;    // continuous 0.01..2
// A lock on this control holds the choice position, while the patch field holds the stored code. A
// lock of 2 therefore shows as 3 in vco2Wave, as the knob test checks.
constexpr int kVco2Wave = 7;     // choice 0..2, stored 0, 1, 3
constexpr int kCutoff = 14;      // continuous 20..20000
constexpr int kResonance = 15;   // continuous 0..1
// Values snap to whole numbers: 3.4 is stored as 3 and 5.6 as 6.
constexpr int kRetrigPulses = 33; // continuous 1..8 on a grid of 1
// Probes for clamping. A NaN keeps what was stored, while infinity is pulled to the top of the
// range.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST (KitState, FreshKitIsTheInitialKit)
{
    const KitState kit;
    for (int p = 0; p < kPatternCount; ++p)
        for (int v = 0; v < kVoiceCount; ++v)
        {
            EXPECT_EQ (16, kit.getLength (p, v));
            for (int s = 0; s < kStepCount; ++s)
                EXPECT_FALSE (kit.getTrig (p, v, s) || kit.getAccent (p, v, s) || kit.isStepEdited (p, v, s));
        }
    for (int v = 0; v < kVoiceCount; ++v)
    {
        // Only voice 0 starts with the init patch and the "Init" label; every other voice starts
        // with the empty-voice patch and "Empty".
        EXPECT_EQ (v == 0 ? "Init" : "Empty", kit.getPresetLabel (v));
        EXPECT_TRUE (identicalPatch (v == 0 ? makeZantorik16InitPatch() : makeEmptyVoicePatch(), kit.getEnginePatch (v)));
        // A fresh voice is clean: its mark's fingerprint equals the fingerprint of its current
        // patch and macros.
        EXPECT_EQ (kit.fingerprintOf (v), kit.getPresetMark (v).fingerprint);
        EXPECT_EQ (PresetSource::None, kit.getPresetSource (v));
        EXPECT_FALSE (kit.isPresetDirty (v));
        EXPECT_EQ (kVelDefaults[v], kit.getVoiceDefault (v, 2));
        // Step 7 of pattern 3 has no lock, so the effective value of macro 2 falls back to the
        // voice default.
        EXPECT_EQ (kVelDefaults[v], kit.effectiveMacro (3, v, 7, 2));
        EXPECT_EQ (1.0f, kit.getVol (v));
    }
    EXPECT_EQ ("CHAIN OFF", kit.chainLabel());
    // A selected voice of -1 means nothing is selected.
    EXPECT_EQ (-1, kit.selectedVoice);
    EXPECT_EQ (EditMode::Trig, kit.editMode);
}

// Every mutator given an index out of range changes nothing; getters give
// their neutral values.
TEST (KitState, IndexesOutOfRangeAreIgnored)
{
    // richKit fills every section the text carries, so a stray write to any part would show up in
    // serialize.
    KitState kit = richKit();
    const std::string before = kit.serialize();
    // A fully locked step, so that a refused setStepContent would change a great deal if it got
    // through.
    StepContent full;
    full.trig = true;
    full.engineLocked.fill (true);
    // Each write puts exactly one index just past an edge: pattern or voice 8, step 16, macro 3,
    // engine control 40, or -1 anywhere.
    const std::function<void (KitState&)> writes[] = {
        [] (KitState& k) { k.setTrig (8, 0, 0, true); },
        [] (KitState& k) { k.setTrig (0, -1, 0, true); },
        [] (KitState& k) { k.toggleTrig (0, 0, 16); },
        [] (KitState& k) { k.setAccent (-1, 0, 0, true); },
        [] (KitState& k) { k.clearPerformanceLock (1, 2, 3, 3); },
        [] (KitState& k) { k.clearEngineControlLock (0, 0, 0, 40); },
        [] (KitState& k) { k.clearEngineControlLock (0, 0, 0, -1); },
        [] (KitState& k) { k.clearPanLock (4, 5, 16); },
        [] (KitState& k) { k.clearStepLocks (0, 8, 0); },
        [] (KitState& k) { k.clearVoicePattern (8, 0); },
        [] (KitState& k) { k.clearVoiceLocks (-1); },
        [] (KitState& k) { k.setLength (0, 8, 4); },
        [&] (KitState& k) { k.setStepContent (0, 0, -1, full); },
        [] (KitState& k) { k.setPatternContent (8, PatternContent {}); },
        [] (KitState& k) { k.setPattern (8); },
        [] (KitState& k) { k.selectStep (8, 0); },
        [] (KitState& k) { k.selectStep (0, 16); },
        [] (KitState& k) { k.setFromKnob (8, 0, 0.5f); },
        [] (KitState& k) { k.setFromKnob (0, 3, 0.5f); },
        [] (KitState& k) { k.setPanFromKnob (-1, 0.5f); },
        [] (KitState& k) { k.setEngineControlBase (0, 40, 1.0); },
        [] (KitState& k) { k.setEngineControlFromEditor (8, 0, 1.0); },
        [] (KitState& k) { k.setEnginePatch (8, EnginePatch {}); },
        [] (KitState& k) { k.setVoiceDefault (0, -1, 0.5f); },
        [] (KitState& k) { k.setGain (8, 1.0f); },
        [] (KitState& k) { k.setVol (8, 1.0f); },
        [] (KitState& k) { k.setPan (8, 1.0f); },
        [] (KitState& k) { k.setClamp (8, true); },
        [] (KitState& k) { k.setRouting (8, Output::Direct); },
        [] (KitState& k) { k.cycleRouting (-1); },
        [] (KitState& k) { k.setPresetLabel (8, "x"); },
        [] (KitState& k) { k.markPresetDirty (8); },
        [] (KitState& k) { k.markPresetClean (-1, PresetSource::KitUser); },
        [] (KitState& k) { k.setPresetMark (8, {}); },
    };
    // All writes run in turn on the same kit, and each is checked against the original text; the
    // failure message names the write by its position.
    for (std::size_t i = 0; i < std::size (writes); ++i)
    {
        writes[i] (kit);
        EXPECT_EQ (before, kit.serialize()) << "write " << i;
    }

    // Getters given bad indexes return neutral values: length 16, an empty label, a default patch,
    // zero, fingerprint 0 and false.
    EXPECT_EQ (16, kit.getLength (8, 0));
    EXPECT_EQ ("", kit.getPresetLabel (8));
    EXPECT_TRUE (identicalPatch (EnginePatch {}, kit.getEnginePatch (-1)));
    EXPECT_TRUE (identicalPatch (EnginePatch {}, kit.effectiveEnginePatch (0, 0, 16)));
    EXPECT_TRUE (identicalPatch (EnginePatch {}, kit.editorEnginePatch (8)));
    EXPECT_EQ (0.0, kit.effectiveEngineControlValue (0, 0, 0, 40));
    EXPECT_EQ (0.0f, kit.effectiveMacro (0, 0, 0, 3));
    EXPECT_EQ (0u, kit.fingerprintOf (8));
    EXPECT_FALSE (kit.getTrig (0, 0, 16));
    // applyCellClick reports false when it changed nothing.
    EXPECT_FALSE (kit.applyCellClick (8, 0));
}

// Values are brought into range rather than refused; a NaN is not a value
// and leaves what was stored.
TEST (KitState, ValuesAreClamped)
{
    KitState kit;
    // Lengths are clamped into 1..16: 0 and -5 become 1, while 17 and 99 become 16.
    for (const auto& [given, stored] : { std::pair { 0, 1 }, { -5, 1 }, { 1, 1 }, { 17, 16 }, { 99, 16 }, { 9, 9 } })
    {
        kit.setLength (2, 3, given);
        EXPECT_EQ (stored, kit.getLength (2, 3)) << given;
    }

    // Each case writes one field of voice 1 and reads the same field back.
    struct FloatCase
    {
        const char* name;
        std::function<void (KitState&, float)> set;
        std::function<float (const KitState&)> get;
        float given;
        float stored;
    };
    const auto vol = [] (KitState& k, float x) { k.setVol (1, x); };
    const auto getVol = [] (const KitState& k) { return k.getVol (1); };
    const auto pan = [] (KitState& k, float x) { k.setPan (1, x); };
    const auto getPan = [] (const KitState& k) { return k.getPan (1); };
    const auto macro = [] (KitState& k, float x) { k.setVoiceDefault (1, 1, x); };
    const auto getMacro = [] (const KitState& k) { return k.getVoiceDefault (1, 1); };
    const auto gain = [] (KitState& k, float x) { k.setGain (1, x); };
    const auto getGain = [] (const KitState& k) { return k.getGain (1); };
    // The cases run in order on one kit, so a NaN case expects whatever the case before it left.
    // Vol stays 2 after infinity, pan stays -1 after -7, the macro stays 0 after -0.2, and gain
    // stays 2 after 2.5.
    const FloatCase cases[] = {
        { "vol above", vol, getVol, 3.0f, 2.0f },      { "vol below", vol, getVol, -1.0f, 0.0f },
        { "vol infinite", vol, getVol, kInfinity, 2.0f }, { "vol NaN", vol, getVol, kNaN, 2.0f },
        { "pan right", pan, getPan, 1.5f, 1.0f },      { "pan left", pan, getPan, -7.0f, -1.0f },
        { "pan NaN", pan, getPan, kNaN, -1.0f },       { "macro above", macro, getMacro, 1.4f, 1.0f },
        { "macro below", macro, getMacro, -0.2f, 0.0f }, { "macro NaN", macro, getMacro, kNaN, 0.0f },
        { "gain above", gain, getGain, 2.5f, 2.0f },   { "gain NaN", gain, getGain, kNaN, 2.0f },
    };
    for (const auto& c : cases)
    {
        c.set (kit, c.given);
        EXPECT_EQ (c.stored, c.get (kit)) << c.name;
    }

    // Whole steps: macro values and pan clamped, and every set engine lock
    // stored as the value the patch would hold (in range, on its grid, a
    // choice as its setter rounds it).
    StepContent wild;
    // Macro values clamp into 0..1, and the NaN for macro 2 reads back as voice 1's default for
    // that macro.
    wild.macroValues = { 1.5f, -0.5f, kNaN };
    wild.macroLocked = { true, true, true };
    wild.panLocked = true;
    wild.pan = -3.0f;
    wild.engineLocked[kVcoFreq] = true;
    wild.engineValues[kVcoFreq] = 99999.0f;
    wild.engineLocked[kRetrigPulses] = true;
    // 3.4 rounds to 3 on the control's whole-number grid.
    wild.engineValues[kRetrigPulses] = 3.4f;
    wild.engineLocked[kVco2Wave] = true;
    // Choice position 7 is clamped to the top position, 2.
    wild.engineValues[kVco2Wave] = 7.0f;
    wild.engineLocked[kResonance] = true;
    // A NaN resonance lock reads back as 0, the bottom of its 0..1 range.
    wild.engineValues[kResonance] = kNaN;
    kit.setStepContent (1, 1, 1, wild);
    const StepContent stored = kit.getStepContent (1, 1, 1);
    EXPECT_EQ (1.0f, stored.macroValues[0]);
    EXPECT_EQ (0.0f, stored.macroValues[1]);
    EXPECT_EQ (kVelDefaults[1], stored.macroValues[2]);
    EXPECT_EQ (-1.0f, stored.pan);
    EXPECT_EQ (8000.0f, stored.engineValues[kVcoFreq]);
    EXPECT_EQ (3.0f, stored.engineValues[kRetrigPulses]);
    EXPECT_EQ (2.0f, stored.engineValues[kVco2Wave]);
    EXPECT_EQ (0.0f, stored.engineValues[kResonance]);

    KitState restored;
    // Reading the text back gives the same step, so the clamped values survive serialization
    // exactly.
    ASSERT_TRUE (restored.deserialize (kit.serialize()));
    EXPECT_TRUE (sameContent (stored, restored.getStepContent (1, 1, 1)));
}

TEST (KitState, RemovingATrigClearsItsAccentAndLocks)
{
    // Three ways of removing a trig; each one runs on a fresh kit.
    const std::function<void (KitState&)> removals[] = {
        [] (KitState& k) { k.setTrig (0, 2, 5, false); },
        [] (KitState& k) { k.toggleTrig (0, 2, 5); },
        [] (KitState& k) { k.applyCellClick (2, 5); },
    };
    for (const auto& remove : removals)
    {
        KitState kit;
        kit.setTrig (0, 2, 5, true);
        kit.setAccent (0, 2, 5, true);
        // Selecting the step makes the knob, pan and editor edits that follow become locks on it
        // in pattern 0.
        kit.selectStep (2, 5);
        kit.setFromKnob (2, 0, 0.9f);
        kit.setPanFromKnob (2, 0.3f);
        kit.setEngineControlFromEditor (2, kCutoff, 500.0);
        kit.clearSelection();
        kit.setVoiceDefault (2, 0, 0.2f);
        ASSERT_TRUE (kit.isStepEdited (0, 2, 5));

        remove (kit);
        EXPECT_FALSE (kit.getTrig (0, 2, 5) || kit.getAccent (0, 2, 5) || kit.isStepEdited (0, 2, 5));
        // A removed step's macro values take the voice's current default (0.2, set after the
        // locks) and its pan returns to 0.
        EXPECT_EQ (0.2f, kit.getStepContent (0, 2, 5).macroValues[0]);
        EXPECT_EQ (0.0f, kit.getStepContent (0, 2, 5).pan);

        // Setting the trig again starts clean, since no lock survived the removal.
        kit.setTrig (0, 2, 5, true);
        EXPECT_FALSE (kit.isStepEdited (0, 2, 5));
    }
}

TEST (KitState, CellClicksFollowTheEditMode)
{
    KitState kit;
    kit.editMode = EditMode::Accent;
    // On a step without a trig, clicks in accent and lock mode return false. Comparing with an
    // untouched kit in the same mode shows that nothing hidden changed either.
    EXPECT_FALSE (kit.applyCellClick (1, 1));
    kit.editMode = EditMode::Lock;
    EXPECT_FALSE (kit.applyCellClick (1, 1));
    EXPECT_FALSE (kit.applyCellDoubleClick (1, 1));
    KitState untouched;
    untouched.editMode = EditMode::Lock;
    EXPECT_EQ (untouched.serialize(), kit.serialize());

    kit.editMode = EditMode::Trig;
    EXPECT_TRUE (kit.applyCellClick (1, 1));
    EXPECT_TRUE (kit.getTrig (0, 1, 1));
    kit.editMode = EditMode::Accent;
    EXPECT_TRUE (kit.applyCellClick (1, 1));
    EXPECT_TRUE (kit.getAccent (0, 1, 1));
    kit.editMode = EditMode::Lock;
    EXPECT_TRUE (kit.applyCellClick (1, 1));
    EXPECT_EQ (1, kit.selectedVoice);
    EXPECT_EQ (1, kit.selectedStep);
    // Clicking the selected step again leaves it selected.
    EXPECT_TRUE (kit.applyCellClick (1, 1));
    EXPECT_EQ (1, kit.selectedStep);

    // A double click on the selected step clears its locks and the selection;
    // on another edited step it clears that step's locks only.
    kit.setFromKnob (1, 1, 0.7f);
    // This step now has a macro lock. The first double click clears it and the selection; the
    // second finds nothing to clear and returns false.
    EXPECT_TRUE (kit.applyCellDoubleClick (1, 1));
    EXPECT_FALSE (kit.isStepEdited (0, 1, 1));
    EXPECT_EQ (-1, kit.selectedVoice);
    EXPECT_FALSE (kit.applyCellDoubleClick (1, 1));

    kit.setTrig (0, 4, 9, true);
    kit.selectStep (4, 9);
    kit.setPanFromKnob (4, -0.5f);
    kit.selectStep (1, 1);
    // Step 9 of voice 4 is edited but not selected, so only its pan lock goes and the selection on
    // voice 1 stays.
    EXPECT_TRUE (kit.applyCellDoubleClick (4, 9));
    EXPECT_FALSE (kit.isPanLocked (0, 4, 9));
    EXPECT_EQ (1, kit.selectedVoice);

    // Removing the selected step's trig in trig mode drops the selection.
    kit.editMode = EditMode::Trig;
    EXPECT_TRUE (kit.applyCellClick (1, 1));
    EXPECT_EQ (-1, kit.selectedStep);
    // An edit mode outside the enum's values makes clicks do nothing.
    kit.editMode = static_cast<EditMode> (5);
    EXPECT_FALSE (kit.applyCellClick (1, 1));
}

TEST (KitState, ChangingPatternClearsTheSelection)
{
    KitState kit;
    kit.selectStep (3, 4);
    // Setting the pattern that is already current keeps the selection; only a real change of
    // pattern drops it.
    kit.setPattern (0);
    EXPECT_EQ (3, kit.selectedVoice);
    kit.setPattern (6);
    EXPECT_EQ (6, kit.currentPattern);
    EXPECT_EQ (-1, kit.selectedVoice);
    EXPECT_EQ (-1, kit.selectedStep);
}

TEST (KitState, KnobsEditTheSelectedStepOfTheirVoice)
{
    KitState kit;
    kit.setPattern (1);
    kit.selectStep (2, 7);

    // Step 7 of voice 2 is selected in pattern 1, so the knob locks that step with 1.4 clamped to
    // 1. The knob shows the lock, while the voice default stays 0.5 and the preset stays clean.
    kit.setFromKnob (2, 0, 1.4f);
    EXPECT_TRUE (kit.isStepLocked (1, 2, 7, 0));
    EXPECT_EQ (1.0f, kit.effectiveMacro (1, 2, 7, 0));
    EXPECT_EQ (1.0f, kit.getKnobValue (2, 0));
    EXPECT_EQ (0.5f, kit.getVoiceDefault (2, 0));
    EXPECT_FALSE (kit.isPresetDirty (2));

    // Voice 3 has no selected step, so its knob sets the voice default and marks the preset dirty.
    kit.setFromKnob (3, 0, 0.3f);
    EXPECT_EQ (0.3f, kit.getVoiceDefault (3, 0));
    EXPECT_TRUE (kit.isPresetDirty (3));
    EXPECT_EQ (0.3f, kit.getKnobValue (3, 0));

    // setPanFromKnob returns true when it locked the selected step; -2 is clamped to -1 on the
    // lock and the voice pan stays 0. It returns false when it moved the voice pan instead.
    EXPECT_TRUE (kit.setPanFromKnob (2, -2.0f));
    EXPECT_EQ (-1.0f, kit.getKnobPan (2));
    EXPECT_EQ (0.0f, kit.getPan (2));
    EXPECT_FALSE (kit.setPanFromKnob (3, 0.25f));
    EXPECT_EQ (0.25f, kit.getPan (3));

    // A lock holds what the patch would hold after sanitising, not the
    // argument; the patch and the dirty mark stay.
    const EnginePatch patchBefore = kit.getEnginePatch (2);
    kit.setEngineControlFromEditor (2, kVcoFreq, 99999.0);
    kit.setEngineControlFromEditor (2, kVco1Decay, 0.0);
    kit.setEngineControlFromEditor (2, kRetrigPulses, 5.6);
    kit.setEngineControlFromEditor (2, kVco2Wave, 2.0);
    EXPECT_EQ (8000.0, kit.getEngineControlValue (2, kVcoFreq));
    EXPECT_EQ (static_cast<double> (0.01f), kit.getEngineControlValue (2, kVco1Decay));
    EXPECT_EQ (6.0, kit.getEngineControlValue (2, kRetrigPulses));
    EXPECT_EQ (2.0, kit.getEngineControlValue (2, kVco2Wave));
    EXPECT_TRUE (identicalPatch (patchBefore, kit.getEnginePatch (2)));
    EXPECT_FALSE (kit.isPresetDirty (2));

    // The editor patch overlays the selected step's locks on the voice patch, and a lock of 2 on
    // the vco2Wave choice appears as code 3. Pattern 1 sees the same patch, while pattern 0, where
    // step 7 has no locks, sees the bare patch.
    const EnginePatch edited = kit.editorEnginePatch (2);
    EXPECT_EQ (8000.0f, edited.vco1Freq);
    EXPECT_EQ (6, edited.retrigPulses);
    EXPECT_EQ (3, edited.vco2Wave);
    EXPECT_TRUE (identicalPatch (kit.effectiveEnginePatch (1, 2, 7), edited));
    EXPECT_TRUE (identicalPatch (patchBefore, kit.effectiveEnginePatch (0, 2, 7)));

    // Without a selected step of the voice the knob edits the patch.
    kit.setEngineControlFromEditor (4, kVco1Wave, 2.4);
    // 2.4 rounds to choice 2.
    EXPECT_EQ (2, kit.getEnginePatch (4).vco1Wave);
    EXPECT_TRUE (kit.isPresetDirty (4));
    EXPECT_TRUE (identicalPatch (kit.getEnginePatch (4), kit.editorEnginePatch (4)));
}

TEST (KitState, ClearingALaneOrAVoicesLocks)
{
    KitState kit = richKit();
    const int p = kit.currentPattern;
    const int v = kit.selectedVoice;
    kit.setTrig (p, v, 0, true);
    kit.setLength (p, v, 5);
    // Clears the trigs, accents and locks of one lane and zeroes its engine values. The lane keeps
    // its length of 5, and the selection is dropped because it was on this voice.
    kit.clearVoicePattern (p, v);
    for (int s = 0; s < kStepCount; ++s)
    {
        const StepContent step = kit.getStepContent (p, v, s);
        EXPECT_FALSE (step.trig || step.accent || kit.isStepEdited (p, v, s));
        for (const float value : step.engineValues)
            EXPECT_EQ (0.0f, value);
    }
    EXPECT_EQ (5, kit.getLength (p, v));
    EXPECT_EQ (-1, kit.selectedVoice);

    const KitState rich = richKit();
    KitState locks = rich;
    // Removes the macro and engine locks of voice 5 in every pattern but keeps its trigs. The pan
    // lock that richKit places at pattern 4, step 6 also stays.
    locks.clearVoiceLocks (5);
    for (int pattern = 0; pattern < kPatternCount; ++pattern)
        for (int s = 0; s < kStepCount; ++s)
        {
            for (int m = 0; m < kMacroCount; ++m)
                EXPECT_FALSE (locks.isStepLocked (pattern, 5, s, m));
            for (int c = 0; c < controls::kEngineControlCount; ++c)
                EXPECT_FALSE (locks.isEngineControlLocked (pattern, 5, s, c));
            EXPECT_EQ (rich.getTrig (pattern, 5, s), locks.getTrig (pattern, 5, s));
        }
    EXPECT_TRUE (locks.isPanLocked (4, 5, 6));
}

TEST (KitState, Chain)
{
    KitState kit;
    // Eight appends fill the chain (0 1 2 0 1 2 0 1), so a ninth is refused. Patterns outside 0..7
    // are refused even when the chain is empty.
    for (int p = 0; p < 8; ++p)
        EXPECT_TRUE (kit.appendChainPattern (p % 3));
    EXPECT_FALSE (kit.appendChainPattern (0));
    kit.setChain ({});
    EXPECT_FALSE (kit.appendChainPattern (8));
    EXPECT_FALSE (kit.appendChainPattern (-1));

    // setChain drops out-of-range entries and keeps the first eight valid ones, so the trailing 0
    // and 1 are cut off.
    kit.setChain ({ 0, 9, 1, 2, -1, 3, 4, 5, 6, 7, 0, 1 });
    EXPECT_EQ ((std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7 }), kit.getChain());

    kit.setChain ({ 0, 1, 0 });
    kit.chainEnabled = true;
    // The label names the patterns by letter, with pattern 0 as A.
    EXPECT_EQ ("CHAIN A-B-A", kit.chainLabel());
    // Only the last occurrence of pattern 0 is removed; false means the pattern is absent or out
    // of range.
    EXPECT_TRUE (kit.removeLastChainPattern (0));
    EXPECT_EQ ((std::vector<int> { 0, 1 }), kit.getChain());
    EXPECT_FALSE (kit.removeLastChainPattern (5));
    EXPECT_FALSE (kit.removeLastChainPattern (8));

    kit.setChain ({ 0, 1, 0 });
    // removeChainPattern removes every occurrence, leaving just 1.
    EXPECT_TRUE (kit.removeChainPattern (0));
    EXPECT_EQ ((std::vector<int> { 1 }), kit.getChain());
    EXPECT_FALSE (kit.removeChainPattern (0));

    kit.setChain ({ 0, 1, 2 });
    // Positions wrap around the chain: -1 gives the last entry (2), and 7 gives entry 7 mod 3 = 1.
    EXPECT_EQ (2, kit.patternAtChainPosition (-1));
    EXPECT_EQ (1, kit.patternAtChainPosition (7));
    kit.chainEnabled = false;
    EXPECT_EQ ("CHAIN OFF", kit.chainLabel());
    // With the chain off, or on but empty, every position gives the current pattern, here 5.
    kit.setPattern (5);
    EXPECT_EQ (5, kit.patternAtChainPosition (1));
    kit.chainEnabled = true;
    kit.setChain ({});
    EXPECT_EQ ("CHAIN OFF", kit.chainLabel());
    EXPECT_EQ (5, kit.patternAtChainPosition (3));
}

TEST (KitState, PresetBookkeeping)
{
    KitState kit;
    // Labels lose tabs and newlines but keep every other character, including non-ASCII text.
    kit.setPresetLabel (1, "Snare\tbright\nnew \x7f Ünï ✓");
    EXPECT_EQ ("Snarebrightnew \x7f Ünï ✓", kit.getPresetLabel (1));

    // Changing a base control dirties the preset because its fingerprint no longer matches the
    // mark. markPresetClean records the new fingerprint together with the source.
    kit.setEngineControlBase (1, kCutoff, 900.0);
    EXPECT_TRUE (kit.isPresetDirty (1));
    EXPECT_NE (kit.fingerprintOf (1), kit.getPresetMark (1).fingerprint);
    kit.markPresetClean (1, PresetSource::Zt16User);
    EXPECT_FALSE (kit.isPresetDirty (1));
    EXPECT_EQ (kit.fingerprintOf (1), kit.getPresetMark (1).fingerprint);
    EXPECT_EQ (PresetSource::Zt16User, kit.getPresetSource (1));

    // An unknown source is stored as None. setPresetMark cleans the label the same way and takes
    // the fingerprint as given.
    kit.markPresetClean (2, static_cast<PresetSource> (42));
    EXPECT_EQ (PresetSource::None, kit.getPresetSource (2));
    kit.setPresetMark (3, { "line\none", static_cast<PresetSource> (-3), true, 77 });
    EXPECT_EQ ("lineone", kit.getPresetLabel (3));
    EXPECT_EQ (PresetSource::None, kit.getPresetSource (3));
    EXPECT_EQ (77u, kit.getPresetMark (3).fingerprint);

    // An unknown routing falls back to Main. Cycling alternates between Main and Direct and does
    // not dirty the preset.
    kit.setRouting (4, static_cast<Output> (2));
    EXPECT_EQ (Output::Main, kit.getRouting (4));
    kit.cycleRouting (4);
    EXPECT_EQ (Output::Direct, kit.getRouting (4));
    kit.cycleRouting (4);
    EXPECT_EQ (Output::Main, kit.getRouting (4));
    EXPECT_FALSE (kit.isPresetDirty (4));
}

TEST (KitState, SameContentIgnoresValuesOfClearLocks)
{
    StepContent a;
    a.trig = true;
    // The values under clear locks differ here, yet the steps count as equal.
    StepContent b = a;
    b.engineValues[3] = 42.0f;
    b.macroValues[1] = 0.9f;
    b.pan = 0.7f;
    EXPECT_TRUE (sameContent (a, b));

    a.engineLocked[3] = b.engineLocked[3] = true;
    // Once locked, the value counts. A NaN under a lock never equals itself, because NaN compares
    // unequal.
    EXPECT_FALSE (sameContent (a, b));
    a.engineValues[3] = b.engineValues[3] = kNaN;
    EXPECT_FALSE (sameContent (a, a));

    PatternContent x;
    PatternContent y;
    EXPECT_TRUE (sameContent (x, y));
    // Lane lengths are part of the pattern content.
    y.lengths[7] = 3;
    EXPECT_FALSE (sameContent (x, y));
}

} // namespace
