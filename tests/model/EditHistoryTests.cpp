/*
 * Checks the undo history of kit edits. A test reads an edit::EditScope before changing the kit
 * and host values; edit::closeEdit then compares against it and yields an EditEntry of typed
 * changes. EditHistory::record keeps entries, and undo applies the latest to an EditTarget that
 * holds the kit and host values and collects the host-side restores the caller applies. The cases
 * cover each gesture, how records are chosen, what undo leaves alone, and trimming by count and by
 * memory.
 */
#include "EditHistory.h"
#include "EditScope.h"
#include "EditWrites.h"
#include "KitFixtures.h"
#include "PatchLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

using namespace kit;
using namespace kit::fixtures;
using edit::Reach;

// Engine control indices, read back below as vcfCutoff and vcfResonance.
constexpr int kCutoff = 14;
constexpr int kResonance = 15;

// Names each change by its type, once per kind, in order of first appearance, joined by spaces:
// two StepChanges and a LengthChange give "Step Length".
std::string kindsOf (const EditEntry& entry)
{
    std::string kinds;
    for (const auto& change : entry.changes)
    {
        const EditChange* c = change.get();
        // The casts run in this order, and a change matching none of the first seven is named
        // KitName.
        const char* kind = dynamic_cast<const StepChange*> (c)      ? "Step"
                           : dynamic_cast<const PatternChange*> (c) ? "Pattern"
                           : dynamic_cast<const LengthChange*> (c)  ? "Length"
                           : dynamic_cast<const VoiceChange*> (c)   ? "Voice"
                           : dynamic_cast<const MixChange*> (c)     ? "Mix"
                           : dynamic_cast<const ChainChange*> (c)   ? "Chain"
                           : dynamic_cast<const GlobalChange*> (c)  ? "Global"
                                                                    : "KitName";
        // Space padding makes the search match whole names only, for example " Step " looked for
        // in " Step Length ".
        if ((" " + kinds + " ").find (" " + std::string (kind) + " ") == std::string::npos)
            kinds += (kinds.empty() ? "" : " ") + std::string (kind);
    }
    return kinds;
}

// An AllPatterns scope covers patterns 0 to kPatternCount − 1; any other reach covers only the
// current pattern, so changes elsewhere go unrecorded.
edit::EditScope scopeFor (const KitState& kit, Reach reach, const HostValues& host)
{
    return reach == Reach::AllPatterns ? edit::readScope (kit, 0, kPatternCount, host)
                                       : edit::readScope (kit, kit.currentPattern, 1, host);
}

// Compares every voice's engine patch, on top of what expectSameKit checks.
void expectSameSounds (const KitState& expected, const KitState& actual)
{
    for (int v = 0; v < kVoiceCount; ++v)
        EXPECT_TRUE (identicalPatch (expected.getEnginePatch (v), actual.getEnginePatch (v))) << "voice " << v;
}

// Glue is the 40, the before value the globals test expects; the name and initial-kit flag are the
// last two fields.
HostValues startingHost()
{
    return { 40.0f, 0.2f, 0.7f, 0.1f, "My Kit", false };
}

// One gesture: what it does, how far its scope reaches, and the kinds of
// record it must leave, in order of first appearance.
struct Gesture
{
    const char* name;
    Reach reach;
    std::function<void (KitState&, HostValues&)> act;
    // The expected kinds, space-separated as kindsOf gives them.
    const char* records;
};

// A knob that locks a step records a Step change, while one that sets the voice's base value
// records a Voice change; mix, chain, glue and name gestures each leave their own kind.
const Gesture kGestures[] = {
    { "TrigClick", Reach::CurrentPattern, [] (KitState& k, HostValues&) { k.toggleTrig (k.currentPattern, 1, 2); }, "Step" },
    { "AccentClick", Reach::CurrentPattern, [] (KitState& k, HostValues&) { k.toggleAccent (k.currentPattern, 0, 0); }, "Step" },
    { "EngineLockKnob", Reach::CurrentPattern,
      [] (KitState& k, HostValues&) { k.setEngineControlFromEditor (3, kCutoff, 777.0); }, "Step" },
    { "MacroLockKnob", Reach::CurrentPattern, [] (KitState& k, HostValues&) { k.setFromKnob (3, 1, 0.625f); }, "Step" },
    { "PanLockKnob", Reach::CurrentPattern, [] (KitState& k, HostValues&) { k.setPanFromKnob (3, 0.375f); }, "Step" },
    { "ClearLane", Reach::CurrentPattern, [] (KitState& k, HostValues&) { k.clearVoicePattern (k.currentPattern, 0); }, "Step" },
    { "PastePattern", Reach::CurrentPattern,
      [] (KitState& k, HostValues&) { k.setPatternContent (k.currentPattern, fullKit().getPatternContent (0)); }, "Pattern" },
    { "LaneLength", Reach::CurrentPattern, [] (KitState& k, HostValues&) { k.setLength (k.currentPattern, 4, 3); }, "Length" },
    { "StepsAndLength", Reach::CurrentPattern,
      [] (KitState& k, HostValues&) {
          // Length is set before the trig, yet the expected order is Step then Length, so
          // closeEdit's order of records decides it, not the gesture's.
          k.setLength (k.currentPattern, 6, 16);
          k.toggleTrig (k.currentPattern, 6, 15);
      },
      "Step Length" },
    { "FilterKnob", Reach::CurrentPattern, [] (KitState& k, HostValues&) { k.setEngineControlBase (6, kCutoff, 1234.0); }, "Voice" },
    { "MacroDefault", Reach::CurrentPattern, [] (KitState& k, HostValues&) { k.setVoiceDefault (6, 2, 0.25f); }, "Voice" },
    { "LoadPreset", Reach::CurrentPattern,
      [] (KitState& k, HostValues&) {
          // Patch, label and mark together record only Voice, so a Voice change covers the preset
          // label and mark too.
          k.setEnginePatch (5, makeEmptyVoicePatch());
          k.setPresetLabel (5, "Loaded");
          k.markPresetClean (5, PresetSource::KitFactory);
      },
      "Voice" },
    { "MixStrip", Reach::CurrentPattern,
      [] (KitState& k, HostValues&) {
          // Four mix settings still give a single Mix kind, since kindsOf names each kind once.
          k.setVol (2, 1.5f);
          k.setPan (2, -0.5f);
          k.cycleRouting (2);
          k.setClamp (2, ! k.getClamp (2));
      },
      "Mix" },
    { "Chain", Reach::CurrentPattern, [] (KitState& k, HostValues&) { k.appendChainPattern (3); }, "Chain" },
    { "GlueKnob", Reach::CurrentPattern, [] (KitState&, HostValues& h) { h.glue = 55.0f; }, "Global" },
    { "RenameKit", Reach::CurrentPattern,
      [] (KitState&, HostValues& h) {
          h.kitName = "Renamed";
          h.initKit = true;
      },
      "KitName" },
    { "VoiceLocksInEveryPattern", Reach::AllPatterns, [] (KitState& k, HostValues&) { k.clearVoiceLocks (1); }, "Step" },
    { "LoadKit", Reach::AllPatterns,
      [] (KitState& k, HostValues& h) {
          // A load replaces the kit but not the editing context, which no
          // edit records.
          KitState loaded = fullKit();
          loaded.currentPattern = k.currentPattern;
          loaded.selectedVoice = k.selectedVoice;
          loaded.selectedStep = k.selectedStep;
          loaded.editMode = k.editMode;
          loaded.chainEnabled = k.chainEnabled;
          k = loaded;
          h.kitName = "Loaded Kit";
      },
      "Pattern Voice Mix Chain KitName" },
};

class UndoGesture : public ::testing::TestWithParam<Gesture>
{
};

// Each gesture is undone exactly; doing it again after the undo gives the
// same kit as the first time, and that is undone exactly too.
TEST_P (UndoGesture, UndoesExactlyAndAgainAfterRedoing)
{
    // Both rounds compare against copies of richKit and the starting host values.
    const Gesture& gesture = GetParam();
    KitState kit = richKit();
    HostValues host = startingHost();
    const KitState before = kit;
    const HostValues hostBefore = host;

    EditHistory history;
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE (round == 0 ? "first time" : "redone");
        // The scope must be read before the gesture acts; read after it, closeEdit would find no
        // difference to record.
        const auto scope = scopeFor (kit, gesture.reach, host);
        gesture.act (kit, host);
        const KitState after = kit;
        EditEntry entry = edit::closeEdit (kit, scope, host);
        EXPECT_EQ (gesture.records, kindsOf (entry));
        history.record (std::move (entry));

        EditTarget target { kit, host };
        // The kit must come back in its state, in every voice's sound and in its serialized form
        // alike.
        ASSERT_TRUE (history.undo (target));
        expectSameKit (before, kit);
        expectSameSounds (before, kit);
        EXPECT_EQ (before.serialize(), kit.serialize());

        // The processor applies what the undo requested for the host side.
        if (target.restoreGlobal[0].requested)
            host.glue = target.restoreGlobal[0].value;
        // The host side returns only through these requests: glue through restoreGlobal[0], and
        // the name and initial-kit flag through restoreName, applied here before the three checks
        // below.
        if (target.restoreName)
        {
            host.kitName = target.restoreName->name;
            host.initKit = target.restoreName->initKit;
        }
        EXPECT_EQ (hostBefore.glue, host.glue);
        EXPECT_EQ (hostBefore.kitName, host.kitName);
        EXPECT_EQ (hostBefore.initKit, host.initKit);

        // Acting again on a copy of the undone kit must reproduce the first result, so undo left
        // nothing that alters the gesture; the second round then acts on the undone kit itself.
        KitState redone = kit;
        HostValues redoneHost = host;
        gesture.act (redone, redoneHost);
        expectSameKit (after, redone);
    }
    EditTarget target { kit, host };
    EXPECT_FALSE (history.undo (target));
}

INSTANTIATE_TEST_SUITE_P (Gestures, UndoGesture, ::testing::ValuesIn (kGestures),
                          [] (const auto& info) { return std::string (info.param.name); });

// 121 changed steps stay as 121 StepChanges; at 122 closeEdit records the pattern as one
// PatternChange instead.
TEST (EditHistory, RecordsChosenBySize)
{
    for (const auto& [changed, records] : { std::pair { 121, std::string ("Step") }, std::pair { 122, std::string ("Pattern") } })
    {
        KitState kit;
        const auto scope = edit::readScope (kit, 0, 1, {});
        for (int i = 0; i < changed; ++i)
            kit.setTrig (0, i / kStepCount, i % kStepCount, true);
        const EditEntry entry = edit::closeEdit (kit, scope, {});
        EXPECT_EQ (records, kindsOf (entry));
        EXPECT_EQ (records == "Step" ? static_cast<std::size_t> (changed) : 1u, entry.changes.size());
    }

    KitState kit;
    const auto scope = edit::readScope (kit, 0, 1, {});
    kit.setLength (0, 3, 12);
    const EditEntry entry = edit::closeEdit (kit, scope, {});
    ASSERT_EQ (1u, entry.changes.size());
    EXPECT_EQ ("Length", kindsOf (entry));

    // Changes outside the scope's patterns are not recorded.
    KitState other;
    // The scope covers pattern 2 only, so the trig set in pattern 3 leaves closeEdit with nothing.
    const auto narrow = edit::readScope (other, 2, 1, {});
    other.setTrig (3, 0, 0, true);
    EXPECT_TRUE (edit::closeEdit (other, narrow, {}).changes.empty());
}

// Undo restores only what the edit changed: later changes by others stay.
TEST (EditHistory, UndoLeavesLaterChangesByOthers)
{
    KitState kit;
    EditHistory history;
    const auto scope = edit::readScope (kit, 0, 1, {});
    kit.setEngineControlBase (3, kCutoff, 1000.0);
    kit.setVol (3, 0.5f);
    history.record (edit::closeEdit (kit, scope, {}));

    kit.setEngineControlBase (3, kResonance, 0.8);
    kit.setPan (3, 0.25f);
    EditTarget target { kit, {} };
    ASSERT_TRUE (history.undo (target));
    // Cutoff and volume go back to their defaults while the resonance and pan set after the record
    // keep their values: undo restores each recorded field, not a snapshot of the voice.
    EXPECT_EQ (KitState().getEnginePatch (3).vcfCutoff, kit.getEnginePatch (3).vcfCutoff);
    EXPECT_EQ (0.8f, kit.getEnginePatch (3).vcfResonance);
    EXPECT_EQ (1.0f, kit.getVol (3));
    EXPECT_EQ (0.25f, kit.getPan (3));
}

TEST (EditHistory, UndoAfterThePresetWasSavedKeepsTheNewMark)
{
    KitState kit;
    EditHistory history;
    const auto scope = edit::readScope (kit, 0, 1, {});
    kit.setEngineControlBase (2, kCutoff, 600.0);
    history.record (edit::closeEdit (kit, scope, {}));

    // A save is made after the record: a new label and a clean mark from the user library.
    kit.setPresetLabel (2, "Saved Snare");
    kit.markPresetClean (2, PresetSource::KitUser);
    EditTarget target { kit, {} };
    ASSERT_TRUE (history.undo (target));
    EXPECT_EQ ("Saved Snare", kit.getPresetLabel (2));
    EXPECT_EQ (PresetSource::KitUser, kit.getPresetSource (2));
    // The saved label and source survive the undo, and because the restored patch is not the one
    // saved, the voice reads as dirty.
    EXPECT_TRUE (kit.isPresetDirty (2));
    EXPECT_TRUE (samePatchAsWritten (makeEmptyVoicePatch(), kit.getEnginePatch (2)));


    // Without a save in between, the mark goes back to what it was.
    KitState fresh;
    const auto scopeOfFresh = edit::readScope (fresh, 0, 1, {});
    fresh.setEngineControlBase (2, kCutoff, 600.0);
    history.record (edit::closeEdit (fresh, scopeOfFresh, {}));
    EditTarget freshTarget { fresh, {} };
    ASSERT_TRUE (history.undo (freshTarget));
    EXPECT_FALSE (fresh.isPresetDirty (2));
    // With no save in between, the mark is restored with the patch, so its fingerprint equals a
    // fresh kit's.
    EXPECT_EQ (KitState().getPresetMark (2).fingerprint, fresh.getPresetMark (2).fingerprint);
}

TEST (EditHistory, GlobalsAreRecordedOnlyWhenTheScopeOwnsThem)
{
    const KitState kit;
    HostValues host = startingHost();
    auto scope = edit::readScope (kit, 0, 1, host);
    scope.ownsGlobal.fill (false);
    host.glue = 80.0f;
    host.swing = 0.3f;
    EXPECT_TRUE (edit::closeEdit (kit, scope, host).changes.empty());

    // Owning index 0 records glue alone, 40 before and 80 after; the swing change stays
    // unrecorded.
    scope.ownsGlobal[0] = true;
    const EditEntry entry = edit::closeEdit (kit, scope, host);
    ASSERT_EQ (1u, entry.changes.size());
    const auto* glue = dynamic_cast<const GlobalChange*> (entry.changes[0].get());
    ASSERT_NE (nullptr, glue);
    EXPECT_EQ (0, glue->which);
    EXPECT_EQ (40.0f, glue->before);
    EXPECT_EQ (80.0f, glue->after);
}

// A later record of the same undo that already asked for a name counts as
// the present name; a name changed since the edit is left alone.
TEST (EditHistory, KitNameRestoresFollowTheNameAsItStands)
{
    KitState kit;
    // One entry with two name records: A to B, which also clears the initial-kit flag, then B to
    // C.
    const auto entryRenamingTwice = [] {
        EditEntry entry;
        entry.changes.push_back (std::make_unique<KitNameChange> ("A", true, "B", false));
        entry.changes.push_back (std::make_unique<KitNameChange> ("B", false, "C", false));
        return entry;
    };

    EditHistory history;
    history.record (entryRenamingTwice());
    EditTarget target { kit, { 0, 0, 0, 0, "C", false } };
    // Undo runs from the last record back. B to C matches the present C and asks for B, which the
    // first record takes as the present name, so the request ends as A with the flag set.
    ASSERT_TRUE (history.undo (target));
    ASSERT_TRUE (target.restoreName.has_value());
    EXPECT_EQ ("A", target.restoreName->name);
    EXPECT_TRUE (target.restoreName->initKit);

    history.record (entryRenamingTwice());
    EditTarget renamedSince { kit, { 0, 0, 0, 0, "D", false } };
    ASSERT_TRUE (history.undo (renamedSince));
    // With the name now D neither record matches, so no restore is requested, though undo still
    // reports the entry undone.
    EXPECT_FALSE (renamedSince.restoreName.has_value());
}

TEST (EditHistory, WritesOfStepsAndPatterns)
{
    KitState kit;
    EditHistory history;
    const StepContent empty = kit.emptyStepContent (2);
    // Empty content over an empty step changes nothing and adds no entry.
    EXPECT_EQ (EditResult::Unchanged, edit::writeStep (kit, history, 0, 2, 3, empty));
    EXPECT_EQ (0u, history.size());
    // Patterns 8 and −1 lie outside the eight patterns and are rejected.
    EXPECT_EQ (EditResult::Rejected, edit::writeStep (kit, history, 8, 2, 3, empty));
    EXPECT_EQ (EditResult::Rejected, edit::writePattern (kit, history, -1, kit.emptyPatternContent()));

    const KitState rich = richKit();
    const KitState before = kit;
    EXPECT_EQ (EditResult::Changed, edit::writeStep (kit, history, 1, 2, 3, rich.getStepContent (1, 2, 3)));
    EXPECT_EQ (EditResult::Changed, edit::writePattern (kit, history, 4, rich.getPatternContent (4)));
    // The same content written again is Unchanged, so two entries are held.
    EXPECT_EQ (EditResult::Unchanged, edit::writePattern (kit, history, 4, rich.getPatternContent (4)));
    EXPECT_EQ (2u, history.size());
    EXPECT_TRUE (sameContent (rich.getPatternContent (4), kit.getPatternContent (4)));

    EditTarget target { kit, {} };
    EXPECT_TRUE (history.undo (target));
    EXPECT_TRUE (history.undo (target));
    EXPECT_FALSE (history.undo (target));
    expectSameKit (before, kit);
    EXPECT_EQ (0u, history.totalBytes());
}

// Toggles one trig in pattern 0, its lane wrapping over the voices, with the scope read first so
// the entry holds just that change.
EditEntry oneStepEntry (KitState& kit, int index)
{
    const auto scope = edit::readScope (kit, 0, 1, {});
    kit.toggleTrig (0, (index / kStepCount) % kVoiceCount, index % kStepCount);
    return edit::closeEdit (kit, scope, {});
}

// Pattern numbers wrap at kPatternCount, so a count above eight makes an entry costlier than a
// whole-kit rewrite.
EditEntry wholeKitEntry (const PatternContent& before, const PatternContent& after, int count)
{
    EditEntry entry;
    for (int p = 0; p < count; ++p)
        entry.changes.push_back (std::make_unique<PatternChange> (p % kPatternCount, before, after));
    return entry;
}

TEST (EditHistory, TrimsByCount)
{
    KitState kit;
    EditHistory history;
    std::vector<std::size_t> costs;
    for (int i = 0; i < 101; ++i)
    {
        EditEntry entry = oneStepEntry (kit, i);
        costs.push_back (entry.cost());
        history.record (std::move (entry));
    }
    // 101 records drop the oldest: what is held costs exactly records 1 to 100.
    EXPECT_EQ (EditHistory::kMaxEntries, history.size());
    std::size_t kept = 0;
    for (std::size_t i = 1; i < costs.size(); ++i)
        kept += costs[i];
    EXPECT_EQ (kept, history.totalBytes());

    // Undoing everything that is left stops one short of the first edit.
    EditTarget target { kit, {} };
    while (history.undo (target))
        ;
    // The first toggle's entry was trimmed, so its trig stays set after every undo while all later
    // ones are cleared.
    EXPECT_TRUE (kit.getTrig (0, 0, 0));
    for (int i = 1; i < 101; ++i)
        EXPECT_FALSE (kit.getTrig (0, (i / kStepCount) % kVoiceCount, i % kStepCount)) << i;
    EXPECT_EQ (0u, history.totalBytes());
}

TEST (EditHistory, TrimsByTheMemoryBudget)
{
    const KitState kit;
    const PatternContent empty = kit.emptyPatternContent();
    const PatternContent full = fullKit().getPatternContent (0);

    // Gestures that rewrite all eight patterns: the budget, not the count,
    // decides how many are kept.
    EditHistory history;
    const std::size_t cost = wholeKitEntry (empty, full, kPatternCount).cost();
    for (int i = 0; i < 30; ++i)
        history.record (wholeKitEntry (empty, full, kPatternCount));
    // Entries of equal cost are kept as far as kMaxBytes allows, the floor of kMaxBytes / cost,
    // fewer than the 30 recorded.
    EXPECT_EQ (EditHistory::kMaxBytes / cost, history.size());
    EXPECT_LT (history.size(), 30u);
    EXPECT_EQ (history.size() * cost, history.totalBytes());

    // An entry larger than the whole budget stays on its own until the next.
    EditHistory single;
    // 150 pattern changes exceed the whole budget, yet the entry is still kept.
    EditEntry huge = wholeKitEntry (empty, full, 150);
    ASSERT_GT (huge.cost(), EditHistory::kMaxBytes);
    const std::size_t hugeCost = huge.cost();
    single.record (std::move (huge));
    EXPECT_EQ (1u, single.size());
    EXPECT_EQ (hugeCost, single.totalBytes());
    KitState scratch;
    EditEntry small = oneStepEntry (scratch, 0);
    const std::size_t smallCost = small.cost();
    // The small entry evicts the huge one, leaving one entry at the small cost.
    single.record (std::move (small));
    EXPECT_EQ (1u, single.size());
    EXPECT_EQ (smallCost, single.totalBytes());

    // An entry with no changes leaves the count at one.
    single.record (EditEntry {});
    EXPECT_EQ (1u, single.size());
}

} // namespace
