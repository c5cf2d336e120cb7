/*
 * Tests the built-in voices and kits and their transfer to and from KitState. Init and Empty
 * voices take the slot's velocity default as their third macro default. isEmptyInstrument compares
 * name, source, edited flag, every patch field and the macro defaults, but not volume. A factory
 * refresh replaces only the sound of clean factory slots whose file keeps the same name. Applying
 * a kit or a voice replaces sounds and preset marks while leaving patterns, pan and routing alone.
 */
#include "DocumentFixtures.h"
#include "PatchFields.h"
#include "PatchLine.h"
#include "PresetDocumentText.h"
#include "VoiceFingerprint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{

using namespace kit;
using namespace kit::testing;

TEST (BuiltInDocuments, InitAndEmptyVoicesTakeTheSlotsVelocityDefault)
{
    // For every slot, the Init and Empty voices differ only in name and patch, and share the
    // slot's macro defaults.
    for (int slot = 0; slot < kVoiceCount; ++slot)
    {
        SCOPED_TRACE (slot);
        const auto init = makeInitVoiceDocument (slot);
        EXPECT_EQ ("Init", init.name);
        expectSamePatch (makeZantorik16InitPatch(), init.patch);
        EXPECT_EQ ((std::array<float, 3> { 0.5f, 0.5f, kVelDefaults[slot] }), init.macroDefaults);
        EXPECT_EQ (1.0f, init.vol);
        const auto empty = makeEmptyVoiceDocument (slot);
        EXPECT_EQ ("Empty", empty.name);
        expectSamePatch (makeEmptyVoicePatch(), empty.patch);
        EXPECT_EQ (init.macroDefaults, empty.macroDefaults);
    }
    // A slot outside 0..7 falls back to slot 0's velocity default instead of indexing past the
    // table.
    EXPECT_EQ (kVelDefaults[0], makeEmptyVoiceDocument (-1).macroDefaults[2]);
    EXPECT_EQ (kVelDefaults[0], makeEmptyVoiceDocument (8).macroDefaults[2]);
}

TEST (BuiltInDocuments, InitKitMatchesTheInitialKitState)
{
    // Slots 0 and 4 are changed first, so applying the init kit must undo them and match a
    // default-constructed state.
    KitState fromDocument;
    fromDocument.setPresetLabel (0, "Other");
    fromDocument.setEnginePatch (4, sampleVoice ("").patch);
    applyKitDocument (fromDocument, makeInitKitDocument());
    const KitState initial;
    for (int slot = 0; slot < kVoiceCount; ++slot)
    {
        SCOPED_TRACE (slot);
        EXPECT_EQ (initial.getPresetLabel (slot), fromDocument.getPresetLabel (slot));
        expectSamePatch (initial.getEnginePatch (slot), fromDocument.getEnginePatch (slot));
        EXPECT_FALSE (fromDocument.isPresetDirty (slot));
        EXPECT_EQ (initial.fingerprintOf (slot), fromDocument.fingerprintOf (slot));
    }
}

TEST (BuiltInDocuments, EmptyInstrumentTestLooksAtSoundIdentityAndName)
{
    struct Case
    {
        const char* label;
        std::function<void (KitInstrumentDocument&)> change;
        int slot;
        bool empty;
    };
    // NaN compares unequal even to itself, so a NaN field must make the instrument count as
    // non-empty.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // Volume is ignored, and a slot outside 0..7 skips the macro comparison. A lower-case name,
    // any source, the edited flag, or any patch field (including fields with no control) all make
    // the instrument non-empty. Slot 4 fails on the voice made for slot 3 because the velocity
    // defaults of the two slots differ.
    const std::vector<Case> cases = {
        { "unchanged", [] (KitInstrumentDocument&) {}, 3, true },
        { "volume changed", [] (KitInstrumentDocument& i) { i.voice.vol = 0.2f; }, 3, true },
        { "patch as a text keeps it", [] (KitInstrumentDocument& i) { i.voice.patch = asWritten (i.voice.patch); }, 3, true },
        { "slot outside 0..7 skips the macros", [] (KitInstrumentDocument& i) { i.voice.macroDefaults = { 0.1f, 0.2f, 0.3f }; }, 9, true },
        { "another name", [] (KitInstrumentDocument& i) { i.voice.name = "empty"; }, 3, false },
        { "a source", [] (KitInstrumentDocument& i) { i.source = PresetSource::KitFactory; }, 3, false },
        { "edited", [] (KitInstrumentDocument& i) { i.dirty = true; }, 3, false },
        { "a level raised", [] (KitInstrumentDocument& i) { i.voice.patch.vco1Level = 0.5f; }, 3, false },
        { "a field without a control", [] (KitInstrumentDocument& i) { i.voice.patch.retrigFalloff = 0.5f; }, 3, false },
        { "a NaN in the patch", [] (KitInstrumentDocument& i) { i.voice.patch.vcfCutoff = nan; }, 3, false },
        { "a macro default", [] (KitInstrumentDocument& i) { i.voice.macroDefaults[1] = 0.4f; }, 3, false },
        { "another slot's velocity", [] (KitInstrumentDocument&) {}, 4, false },
        { "a NaN macro default", [] (KitInstrumentDocument& i) { i.voice.macroDefaults[0] = nan; }, 3, false },
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE (item.label);
        // Every case starts from slot 3's Empty voice, with no source and not edited.
        KitInstrumentDocument instrument { makeEmptyVoiceDocument (3), PresetSource::None, false };
        item.change (instrument);
        EXPECT_EQ (item.empty, isEmptyInstrument (instrument, item.slot));
    }
}

TEST (FactoryRefresh, OnlyUnchangedFactoryInstrumentsFollowTheirFileOfTheSameName)
{
    // Five cases: a clean factory slot; an edited factory slot; a user slot; a factory slot whose
    // file now has another name; and a factory slot whose file cannot be read.
    KitDocument kit = makeInitKitDocument();
    const auto slotVoice = [] (const char* name) { return sampleVoice (name); };
    kit.instruments[0] = { slotVoice ("Deep Kick"), PresetSource::KitFactory, false };
    kit.instruments[1] = { slotVoice ("Edited Kick"), PresetSource::KitFactory, true };
    kit.instruments[2] = { slotVoice ("User Kick"), PresetSource::KitUser, false };
    kit.instruments[3] = { slotVoice ("Renamed"), PresetSource::KitFactory, false };
    kit.instruments[4] = { slotVoice ("Missing"), PresetSource::KitFactory, false };
    kit.vols[0] = 0.5f;

    VoiceDocument current = makeInitVoiceDocument (0);
    current.patch.vcfCutoff = 999.0f;
    current.macroDefaults = { 0.1f, 0.2f, 0.3f };
    current.vol = 1.75f;
    std::vector<std::string> asked;
    // Records each name asked for. It fails for "Missing", and returns the same sound for every
    // other name with a new name only for "Renamed".
    const FactoryVoiceReader reader = [&] (const std::string& name, VoiceDocument& voice) {
        asked.push_back (name);
        if (name == "Missing")
            return false;
        voice = current;
        voice.name = name == "Renamed" ? "Other Name" : name;
        return true;
    };

    const KitDocument before = kit;
    // Only clean factory slots are asked, in slot order, and only "Deep Kick" counts as refreshed.
    EXPECT_EQ (1, refreshFactoryInstruments (kit, reader));
    EXPECT_EQ ((std::vector<std::string> { "Deep Kick", "Renamed", "Missing" }), asked);

    KitDocument expected = before;
    // The refresh copies only the patch and macro defaults. The name, source, edited flag and kit
    // volume stay, and the file's volume of 1.75 is not taken.
    expected.instruments[0].voice.patch = current.patch;
    expected.instruments[0].voice.macroDefaults = current.macroDefaults;
    expectSameKit (expected, kit);

    // A reader with no target refreshes nothing and reports 0.
    EXPECT_EQ (0, refreshFactoryInstruments (kit, {}));
}

TEST (DocumentTransfer, KitDocumentReplacesSoundsAndMarksButNotPatternsOrMix)
{
    // The state gets a trig, a pan, a routing and an editor-made engine edit, which the kit must
    // leave in place.
    KitState state;
    state.setTrig (2, 5, 7, true);
    state.setPan (5, -0.5f);
    state.setRouting (5, Output::Direct);
    state.selectStep (5, 7);
    state.setEngineControlFromEditor (5, 0, 0.3);
    const KitState before = state;

    const KitDocument kit = sampleKit();
    applyKitDocument (state, kit);
    for (int slot = 0; slot < kVoiceCount; ++slot)
    {
        SCOPED_TRACE (slot);
        const auto& instrument = kit.instruments[slot];
        EXPECT_EQ (instrument.voice.name, state.getPresetLabel (slot));
        expectSamePatch (instrument.voice.patch, state.getEnginePatch (slot));
        // Volumes do come from the kit's vols array, unlike pan and routing.
        EXPECT_EQ (kit.vols[slot], state.getVol (slot));
        EXPECT_EQ (instrument.source, state.getPresetSource (slot));
        EXPECT_EQ (instrument.dirty, state.isPresetDirty (slot));
        // The recorded fingerprint is that of the loaded sound, edited or not.
        EXPECT_EQ (voiceFingerprint (instrument.voice.patch, instrument.voice.macroDefaults), state.getPresetMark (slot).fingerprint);
    }
    EXPECT_TRUE (state.getTrig (2, 5, 7));
    EXPECT_EQ (before.isEngineControlLocked (2, 5, 7, 0), state.isEngineControlLocked (2, 5, 7, 0));
    EXPECT_EQ (-0.5f, state.getPan (5));
    EXPECT_EQ (Output::Direct, state.getRouting (5));

    const KitDocument fromState = kitDocumentFromState (state);
    KitDocument expected = kit;
    // The document built back from the state keeps volumes in vols, so each voice's own vol reads
    // as 1.
    for (auto& instrument : expected.instruments)
        instrument.voice.vol = 1.0f;
    expectSameKit (expected, fromState);
}

// A triggered step that locks macro 0, engine control 5 and pan.
StepContent lockedStep()
{
    StepContent step;
    step.trig = true;
    step.macroLocked[0] = true;
    step.macroValues[0] = 0.9f;
    step.engineLocked[5] = true;
    step.engineValues[5] = 1000.0f;
    step.panLocked = true;
    step.pan = 0.5f;
    return step;
}

TEST (DocumentTransfer, VoiceDocumentReplacesOneSoundAndClearsItsSoundLocksOnly)
{
    // Slot 4 starts clean with a KitUser source, and voices 4 and 6 carry locked steps in patterns
    // 0 and 7.
    KitState state;
    state.setPresetLabel (4, "Before");
    state.markPresetClean (4, PresetSource::KitUser);
    for (const int voice : { 4, 6 })
        for (const int pattern : { 0, 7 })
            state.setStepContent (pattern, voice, 3, lockedStep());

    const auto voice = sampleVoice ("After");
    applyVoiceDocument (state, 4, voice);
    EXPECT_EQ ("After", state.getPresetLabel (4));
    expectSamePatch (voice.patch, state.getEnginePatch (4));
    EXPECT_EQ (voice.vol, state.getVol (4));
    for (int macro = 0; macro < kMacroCount; ++macro)
        EXPECT_EQ (voice.macroDefaults[macro], state.getVoiceDefault (4, macro));
    // The source stays as it was, but the slot is marked edited, since the new sound no longer
    // matches its source.
    EXPECT_EQ (PresetSource::KitUser, state.getPresetSource (4));
    EXPECT_TRUE (state.isPresetDirty (4));
    // Voice 4 loses its macro and engine locks but keeps its trig and pan lock. Voice 6 keeps
    // everything.
    for (const int pattern : { 0, 7 })
    {
        SCOPED_TRACE (pattern);
        EXPECT_TRUE (state.getTrig (pattern, 4, 3));
        EXPECT_FALSE (state.isStepLocked (pattern, 4, 3, 0));
        EXPECT_FALSE (state.isEngineControlLocked (pattern, 4, 3, 5));
        EXPECT_TRUE (state.isPanLocked (pattern, 4, 3));
        EXPECT_TRUE (state.isStepLocked (pattern, 6, 3, 0));
        EXPECT_TRUE (state.isEngineControlLocked (pattern, 6, 3, 5));
    }

    const KitState before = state;
    // A slot outside 0..7 is ignored, which the unchanged serialized state confirms.
    applyVoiceDocument (state, 8, sampleVoice ("Nowhere"));
    applyVoiceDocument (state, -1, sampleVoice ("Nowhere"));
    EXPECT_EQ (before.serialize(), state.serialize());

    const auto saved = voiceDocumentFromSlot (state, 4, "Saved As");
    // Reading the slot back gives the applied voice, volume included, under the new name.
    expectSameVoice ([&] { auto v = voice; v.name = "Saved As"; return v; }(), saved);
}

} // namespace
