/*
 * Tests the kit's session text end to end through KitState::serialize and deserialize. Round-trip
 * cases build kits from fixtures, write them and read them into a kit that already holds other
 * content. They require the same kit back and byte-identical rewritten text. Further tests pin how
 * six-digit values settle, how every engine control's bounds survive, and how preset marks and
 * fingerprints return. Two table-driven suites edit a rich kit's text: accepted variations must
 * parse to the expected state, while refused damage must fail and leave the kit's text unchanged.
 * A fixture then switches the process to a comma-decimal locale to show that the text and the
 * number helpers ignore it.
 */
#include "KitFixtures.h"
#include "KitState.h"
#include "Numeric.h"
#include "PatchLine.h"
#include "VoiceFingerprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <locale>
#include <string>
#include <vector>

namespace
{

using namespace kit;
using namespace kit::fixtures;

// ---------------------------------------------------------------------------
// Round trips

struct RoundTripCase
{
    // Used as the instantiated test's name suffix, so each must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    // Builds a fresh kit each time the test runs, so no case shares state with another.
    std::function<KitState()> make;
};

// Rich content with the chain emptied yet still switched on, a pairing the writer must emit and
// the reader must accept.
KitState withEmptyEnabledChain()
{
    KitState kit = richKit();
    kit.setChain ({});
    kit.chainEnabled = true;
    return kit;
}

// Default kit with a chain of all eight patterns in reverse order, no selection and accent
// editing, which exercises the selection and mode lines.
KitState withEightPatternChain()
{
    KitState kit;
    kit.setChain ({ 7, 6, 5, 4, 3, 2, 1, 0 });
    kit.clearSelection();
    kit.editMode = EditMode::Accent;
    return kit;
}

// Values with all the digits a float holds: the text keeps six of them, so
// the first reading rounds them and from then on nothing changes.
KitState withLongValues()
{
    KitState kit;
    kit.setEngineControlBase (1, 14, 1234.56789);
    kit.setVoiceDefault (2, 0, 0.123456789f);
    kit.setVol (3, 1.23456789f);
    kit.setPan (4, -0.987654321f);
    // With voice 5's step 6 selected, the following editor write becomes a step lock on pattern 0.
    // The settling test reads it back through effectiveEngineControlValue (0, 5, 6, 0).
    kit.selectStep (5, 6);
    kit.setEngineControlFromEditor (5, 0, 333.333333);
    return kit;
}

class SessionRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

TEST_P (SessionRoundTrip, ReadsBackTheSameKitAndRewritesTheSameText)
{
    const KitState original = GetParam().make();
    const std::string text = original.serialize();

    // Reading into fullKit, with every step locked, instead of an empty kit makes any state the
    // reader leaves in place show up as a difference from the original.
    KitState restored = fullKit();
    ASSERT_TRUE (restored.deserialize (text));
    expectSameKit (original, restored);
    // The rewritten text must match byte for byte, and the next line requires that writing the
    // same kit twice gives the same text.
    EXPECT_EQ (text, restored.serialize());
    EXPECT_EQ (text, original.serialize());
}

// The name generator turns each case's name into the test suffix, giving for example
// Kits/SessionRoundTrip.ReadsBackTheSameKitAndRewritesTheSameText/InitialKit.
INSTANTIATE_TEST_SUITE_P (Kits, SessionRoundTrip,
                          ::testing::Values (RoundTripCase { "InitialKit", [] { return KitState(); } },
                                             RoundTripCase { "EveryKindOfContent", richKit },
                                             RoundTripCase { "EveryStepLocked", fullKit },
                                             RoundTripCase { "EnabledEmptyChain", withEmptyEnabledChain },
                                             RoundTripCase { "EightPatternChain", withEightPatternChain },
                                             RoundTripCase { "HostSyncOff",
                                                             []
                                                             {
                                                                 KitState kit;
                                                                 kit.hostSync = false;
                                                                 return kit;
                                                             } }),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (SessionText, LongValuesSettleAfterOneReading)
{
    const std::string first = withLongValues().serialize();
    KitState restored;
    ASSERT_TRUE (restored.deserialize (first));
    // After one reading the values already have six digits, so the second write reproduces the
    // first exactly.
    EXPECT_EQ (first, restored.serialize());
    // 1234.56789 is written with six significant digits, so the base value comes back as 1234.57.
    EXPECT_FLOAT_EQ (1234.57f, static_cast<float> (restored.getEngineControlValue (1, 14)));
    // asWritten gives the value the text holds, and the restored float must equal it once narrowed
    // to float, both for the voice default and for the step lock.
    EXPECT_EQ (static_cast<float> (asWritten (0.123456789f)), restored.getVoiceDefault (2, 0));
    EXPECT_EQ (static_cast<float> (asWritten (333.333333f)), restored.effectiveEngineControlValue (0, 5, 6, 0));
}

// Whatever the kit itself writes must read back: every engine control at
// its minimum and at its maximum, in a voice's patch and as a step lock.
// Minimums such as 0.01 and maximums such as 0.2 have no exact float, which
// is what a reader that range-checks after narrowing trips over.
struct ControlExtreme
{
    int control;
    bool maximum;
};

class SessionControlExtremes : public ::testing::TestWithParam<ControlExtreme>
{
};

TEST_P (SessionControlExtremes, SurviveAsPatchValueAndAsStepLock)
{
    // The values come from the kit's own control table, so each case sets exactly the bound the
    // model declares.
    const auto& row = controls::kEngineControls[GetParam().control];
    const double value = GetParam().maximum ? row.maximum : row.minimum;

    KitState original;
    // The same extreme goes into voice 2's patch as a base value and into pattern 5, voice 6, step
    // 9 as a lock, so both the patch line and a lock line carry it.
    original.setEngineControlBase (2, GetParam().control, value);
    original.setPattern (5);
    original.selectStep (6, 9);
    original.setEngineControlFromEditor (6, GetParam().control, value);
    // Guards the premise: without a lock in place, the lock half of the test would check nothing.
    ASSERT_TRUE (original.isEngineControlLocked (5, 6, 9, GetParam().control));

    KitState restored;
    ASSERT_TRUE (restored.deserialize (original.serialize()));
    EXPECT_EQ (row.get (original.getEnginePatch (2)), row.get (restored.getEnginePatch (2)));
    // The restored patch must hold the double narrowed to float, so a bound such as 0.01 is kept
    // as its nearest float instead of being refused or moved.
    EXPECT_EQ (static_cast<float> (value), row.get (restored.getEnginePatch (2)));
    EXPECT_EQ (original.effectiveEngineControlValue (5, 6, 9, GetParam().control),
               restored.effectiveEngineControlValue (5, 6, 9, GetParam().control));
    EXPECT_EQ (original.serialize(), restored.serialize());
}

// Two cases per control, minimum first, giving 2 * kEngineControlCount instantiations.
std::vector<ControlExtreme> everyControlExtreme()
{
    std::vector<ControlExtreme> cases;
    for (int c = 0; c < controls::kEngineControlCount; ++c)
        for (const bool maximum : { false, true })
            cases.push_back ({ c, maximum });
    return cases;
}

INSTANTIATE_TEST_SUITE_P (EveryControl, SessionControlExtremes, ::testing::ValuesIn (everyControlExtreme()),
                          [] (const auto& info) {
                              // Each test name is the control id plus _min or _max, so the ids
                              // must be unique and usable in gtest names.
                              return std::string (controls::kEngineControls[info.param.control].id)
                                     + (info.param.maximum ? "_max" : "_min");
                          });

// A save, a restore and a second save of the built-in voices. The text
// keeps six digits of the init patch's 0.04335182 and 5515.448, so the
// restored patches are the built-in ones only as the text holds them; the
// voices must stay clean, keep their fingerprints and write the same text.
TEST (SessionText, BuiltInVoicesSurviveSaveRestoreSave)
{
    const KitState fresh;
    const std::string saved = fresh.serialize();
    KitState restored;
    ASSERT_TRUE (restored.deserialize (saved));

    EXPECT_EQ (saved, restored.serialize());
    for (int v = 0; v < kVoiceCount; ++v)
    {
        SCOPED_TRACE ("voice " + std::to_string (v));
        // Voice 0 starts from the init patch and every other voice from the empty-voice patch.
        // samePatchAsWritten compares against them as the six-digit text holds them.
        const EnginePatch builtIn = v == 0 ? makeZantorik16InitPatch() : makeEmptyVoicePatch();
        EXPECT_TRUE (samePatchAsWritten (builtIn, restored.getEnginePatch (v)));
        EXPECT_FALSE (restored.isPresetDirty (v));
        EXPECT_EQ (fresh.fingerprintOf (v), restored.fingerprintOf (v));
        // The preset mark's stored fingerprint must equal the one computed from the restored
        // sound.
        EXPECT_EQ (restored.getPresetMark (v).fingerprint, restored.fingerprintOf (v));
    }

    KitState again;
    ASSERT_TRUE (again.deserialize (restored.serialize()));
    // After one trip the values are already in six-digit form, so a second trip must keep voice 0
    // bit-identical, not merely equal as written.
    EXPECT_TRUE (identicalPatch (restored.getEnginePatch (0), again.getEnginePatch (0)));
}

TEST (SessionText, CleanVoiceWhoseSoundMovedComesBackDirty)
{
    KitState kit;
    // Marking voice 3 clean from the factory source writes a source line whose fingerprint matches
    // the sound as it is here.
    kit.markPresetClean (3, PresetSource::KitFactory);
    std::string text = kit.serialize();
    KitState changed = kit;
    changed.setEngineControlBase (3, 14, 1000.0);
    // Only the PATCH 3 line changes, so the fingerprint in the source line no longer matches the
    // sound. The reader must then mark voice 3 dirty yet keep its KitFactory source, while the
    // untouched voice 2 stays clean.
    text = replaceLine (text, "PATCH 3", "PATCH 3 " + writeEnginePatchFields (changed.getEnginePatch (3)));

    KitState restored;
    ASSERT_TRUE (restored.deserialize (text));
    EXPECT_TRUE (restored.isPresetDirty (3));
    EXPECT_EQ (PresetSource::KitFactory, restored.getPresetSource (3));
    EXPECT_FALSE (restored.isPresetDirty (2));
}

// The editing context is public; whatever it holds, the text stays readable.
TEST (SessionText, EditingContextOutOfRangeIsWrittenReadably)
{
    KitState kit;
    kit.currentPattern = 12;
    kit.selectedVoice = 4;
    kit.selectedStep = -1;
    // 9 matches no mode the reader accepts, and MODE 3 is refused below, so the writer must not
    // copy this value through.
    kit.editMode = static_cast<EditMode> (9);

    KitState restored;
    ASSERT_TRUE (restored.deserialize (kit.serialize()));
    // Each out-of-range field comes back at its default. Pattern 12 becomes 0 and the mode becomes
    // Trig. Voice 4 with step -1 is a half selection, which the reader refuses, so it comes back
    // as no selection at all.
    EXPECT_EQ (0, restored.currentPattern);
    EXPECT_EQ (-1, restored.selectedVoice);
    EXPECT_EQ (-1, restored.selectedStep);
    EXPECT_EQ (EditMode::Trig, restored.editMode);
}

// ---------------------------------------------------------------------------
// Readings the text format allows

struct AcceptedCase
{
    const char* name;
    // Rewrites the rich kit's text into the variation under test.
    std::function<std::string (const std::string&)> edit;
    // Checks the parsed kit, often by full comparison with richKit.
    std::function<void (const KitState&)> check;
};

std::string everyLine (const std::string& text, const std::function<std::string (const std::string&)>& change)
{
    // Rebuilds text that ends in '\n' line by line: change sees each line without its '\n', and a
    // '\n' is appended after its result.
    std::string result;
    std::size_t start = 0;
    while (start < text.size())
    {
        const auto end = text.find ('\n', start);
        result += change (text.substr (start, end - start)) + "\n";
        start = end + 1;
    }
    return result;
}

std::string reversedBody (const std::string& text)
{
    // The first line, the header, stays in place, and every later line keeps its own '\n' while
    // the body is rebuilt in reverse order.
    const auto headerEnd = text.find ('\n') + 1;
    std::vector<std::string> lines;
    for (std::size_t start = headerEnd; start < text.size();)
    {
        const auto end = text.find ('\n', start);
        lines.insert (lines.begin(), text.substr (start, end - start + 1));
        start = end + 1;
    }
    std::string result = text.substr (0, headerEnd);
    for (const auto& line : lines)
        result += line;
    return result;
}

void sameAsRichKit (const KitState& kit)
{
    expectSameKit (richKit(), kit);
}

// Worked values in these cases follow. The label line has three spaces after PRESET 4: the first
// is the separator, so two leading spaces survive while \x01 and \r are dropped. +25E-2 reads as
// pan 0.25. 3.0000005 on retrig_pulses is close enough to lock at 3, though 3.00001 is refused
// below. Control 33 in the checks is the control that the token retrig_pulses names. In
// BlankLines, a line of space and tab follows every line.
const AcceptedCase kAcceptedCases[] = {
    { "BlankLines", [] (const std::string& t) { return everyLine (t, [] (const std::string& l) { return l + "\n \t"; }); }, sameAsRichKit },
    { "UnknownKeyword", [] (const std::string& t) { return appendLine (t, "FUTURE 1 2 3"); }, sameAsRichKit },
    { "CarriageReturns", [] (const std::string& t) { return everyLine (t, [] (const std::string& l) { return l + "\r"; }); }, sameAsRichKit },
    { "LinesInAnyOrder", reversedBody, sameAsRichKit },
    { "NoFinalLineEnd", [] (const std::string& t) { return t.substr (0, t.size() - 1); }, sameAsRichKit },
    { "TabsAndRunsOfSpaces",
      [] (const std::string& t) { return replaceLine (t, "LEN 3", "LEN\t3  1 2 3 4 5 6 7\t \t8"); },
      [] (const KitState& k) { EXPECT_EQ (8, k.getLength (3, 7)); } },
    { "IntegerWithSignAndLeadingZero", [] (const std::string& t) { return replaceLine (t, "PATTERN", "PATTERN +07"); },
      [] (const KitState& k) { EXPECT_EQ (7, k.currentPattern); } },
    { "RealWithSignAndExponent", [] (const std::string& t) { return replaceLine (t, "MIX 2", "MIX 2 +25E-2"); },
      [] (const KitState& k) { EXPECT_EQ (0.25f, k.getPan (2)); } },
    { "FieldsAfterThePatch",
      [] (const std::string& t) { return replaceLine (t, "PATCH 1", "PATCH 1 " + writeEnginePatchFields (richKit().getEnginePatch (1)) + " 7 8"); },
      sameAsRichKit },
    { "BareChain", [] (const std::string& t) { return replaceLine (t, "CHAIN", "CHAIN"); },
      [] (const KitState& k) { EXPECT_TRUE (k.getChain().empty()); } },
    { "ChainOfEight", [] (const std::string& t) { return replaceLine (t, "CHAIN", "CHAIN 0 1 2 3 4 5 6 7"); },
      [] (const KitState& k) { EXPECT_EQ ((std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7 }), k.getChain()); } },
    { "NoSelection", [] (const std::string& t) { return replaceLine (t, "SEL", "SEL -1 -1"); },
      [] (const KitState& k) { EXPECT_EQ (-1, k.selectedVoice); EXPECT_EQ (-1, k.selectedStep); } },
    { "LabelKeepsLeadingSpacesLosesControlBytes",
      [] (const std::string& t) { return replaceLine (t, "PRESET 4", "PRESET 4   two\x01 spaces\r"); },
      [] (const KitState& k) { EXPECT_EQ ("  two spaces", k.getPresetLabel (4)); } },
    { "LabelWithoutSeparator", [] (const std::string& t) { return replaceLine (t, "PRESET 4", "PRESET 4"); },
      [] (const KitState& k) { EXPECT_EQ ("", k.getPresetLabel (4)); } },
    { "ChoiceLockWholeNumber", [] (const std::string& t) { return appendLine (t, "PLOCK 6 6 6 retrig_pulses 3"); },
      [] (const KitState& k) { EXPECT_EQ (3.0, k.effectiveEngineControlValue (6, 6, 6, 33)); } },
    { "GridLockWithinTolerance", [] (const std::string& t) { return appendLine (t, "PLOCK 6 6 6 retrig_pulses 3.0000005"); },
      [] (const KitState& k) { EXPECT_TRUE (k.isEngineControlLocked (6, 6, 6, 33)); } },
    // Values the patch line takes and the sanitiser brings into range.
    { "PatchValuesOutOfRangeAreClamped",
      [] (const std::string& t) {
          // The patch is built with out-of-range values and serialized as is, so the text carries
          // them unclamped into the reader.
          EnginePatch wild = richKit().getEnginePatch (5);
          wild.vco1Freq = 99999.0f;
          wild.vco1Level = -3.0f;
          wild.retrigPulses = 20;
          wild.retrigSpacing = 5.0f;
          std::string fields = writeEnginePatchFields (wild);
          return replaceLine (t, "PATCH 5", "PATCH 5 " + fields);
      },
      [] (const KitState& k) {
          const auto& patch = k.getEnginePatch (5);
          // Each value comes back clamped: 99999 down to the 8000 maximum, -3 up to 0, 20 pulses
          // down to 8, and a spacing of 5 to its single allowed value 0.01325.
          EXPECT_EQ (8000.0f, patch.vco1Freq);
          EXPECT_EQ (0.0f, patch.vco1Level);
          EXPECT_EQ (8, patch.retrigPulses);
          EXPECT_EQ (0.01325f, patch.retrigSpacing);
      } },
};

class SessionAccepts : public ::testing::TestWithParam<AcceptedCase>
{
};

TEST_P (SessionAccepts, Variation)
{
    KitState kit;
    // An empty kit parses the edited text, and ASSERT stops the case before check when the
    // variation is refused.
    ASSERT_TRUE (kit.deserialize (GetParam().edit (richKit().serialize())));
    GetParam().check (kit);
}

INSTANTIATE_TEST_SUITE_P (Texts, SessionAccepts, ::testing::ValuesIn (kAcceptedCases),
                          [] (const auto& info) { return std::string (info.param.name); });

// ---------------------------------------------------------------------------
// Refusals: the text is refused whole and the kit keeps what it had.

struct RefusedCase
{
    const char* name;
    std::function<std::string (const std::string&)> damage;
};

std::function<std::string (const std::string&)> replacing (std::string prefix, std::string line)
{
    // The helpers capture prefix and line by value, so the functions stored in the static table
    // outlive their arguments.
    return [=] (const std::string& t) { return replaceLine (t, prefix, line); };
}

std::function<std::string (const std::string&)> removing (std::string prefix)
{
    return [=] (const std::string& t) { return removeLine (t, prefix); };
}

std::function<std::string (const std::string&)> duplicating (std::string prefix)
{
    return [=] (const std::string& t) { return duplicateLine (t, prefix); };
}

std::function<std::string (const std::string&)> appending (std::string line)
{
    return [=] (const std::string& t) { return appendLine (t, line); };
}

// Voice 1's patch line with one field replaced, or with the last one
// dropped when the replacement is empty.
std::string patchLineWith (std::size_t position, const std::string& field)
{
    // Splits voice 1's default patch field text on single spaces; the last field ends at the end
    // of the text because find returns npos there.
    std::vector<std::string> fields;
    const std::string line = writeEnginePatchFields (KitState().getEnginePatch (1));
    for (std::size_t start = 0; start <= line.size();)
    {
        const auto end = std::min (line.find (' ', start), line.size());
        fields.push_back (line.substr (start, end - start));
        start = end + 1;
    }
    // An empty field drops the last field instead, and position is then ignored; otherwise at
    // throws for a position past the last field. For example, (43, "") leaves 43 fields and (14,
    // "2") writes the text 2 as the fifteenth field.
    if (field.empty())
        fields.pop_back();
    else
        fields.at (position) = field;
    std::string result = "PATCH 1";
    for (const auto& f : fields)
        result += " " + f;
    return result;
}

// Every case must be refused whole. Some contrast with accepted forms. HeaderNotFirst puts one
// empty line before the header, though blank lines later are allowed. ChainOfNine goes one past
// the eight entries a chain may hold. GridLockOffGrid misses the tolerance that 3.0000005 meets.
// HostSyncTwice appends two HOSTSYNC lines. TruncatedBeforeLastPattern cuts at the first TRIG 7 0
// line, dropping it and everything after it.
const RefusedCase kRefusedCases[] = {
    { "EmptyText", [] (const std::string&) { return std::string(); } },
    { "OnlyTheHeader", [] (const std::string& t) { return t.substr (0, t.find ('\n') + 1); } },
    { "TruncatedMidLine", [] (const std::string& t) { return t.substr (0, t.size() / 2); } },
    { "TruncatedBeforeLastPattern", [] (const std::string& t) { return t.substr (0, t.find ("TRIG 7 0")); } },
    { "HeaderKeyword", replacing ("ZANTORIK-KIT-STATE", "ZANTORIK-KIT-STATEX 16") },
    { "HeaderVersion15", replacing ("ZANTORIK-KIT-STATE", "ZANTORIK-KIT-STATE 15") },
    { "HeaderVersion17", replacing ("ZANTORIK-KIT-STATE", "ZANTORIK-KIT-STATE 17") },
    { "HeaderThirdField", replacing ("ZANTORIK-KIT-STATE", "ZANTORIK-KIT-STATE 16 x") },
    { "HeaderNotFirst", [] (const std::string& t) { return "\n" + t; } },
    { "HeaderTwice", duplicating ("ZANTORIK-KIT-STATE") },
    { "LevelLine", appending ("LEVEL 1") },
    { "TwoPatternLines", duplicating ("PATTERN") },
    { "TwoMixLinesForOneVoice", duplicating ("MIX 0") },
    { "TwoTrigLines", duplicating ("TRIG 3 4") },
    { "TwoAccentLines", duplicating ("ACC 0 0") },
    { "TwoLengthLines", duplicating ("LEN 6") },
    { "TwoMacroLocks", duplicating ("LOCK 1 2 3 0") },
    { "TwoEngineLocks", duplicating ("PLOCK 0 0 0") },
    { "TwoPanLocks", duplicating ("PANLOCK 4 5 6") },
    { "TwoPatchLines", duplicating ("PATCH 7") },
    { "MissingTrigPattern7Voice3", removing ("TRIG 7 3") },
    { "MissingMix", removing ("MIX 5") },
    { "MissingDefaults", removing ("DEF 0") },
    { "MissingPreset", removing ("PRESET 6") },
    { "MissingPatch", removing ("PATCH 7") },
    { "MissingSource", removing ("SRC 0") },
    { "MissingLength", removing ("LEN 4") },
    { "MissingChain", removing ("CHAIN") },
    { "MissingChainSwitch", removing ("CHAINON") },
    { "MissingVolumes", removing ("VOL") },
    { "MissingMode", removing ("MODE") },
    { "PatternOutOfRange", replacing ("PATTERN", "PATTERN 8") },
    { "PatternTrailingField", replacing ("PATTERN", "PATTERN 2 2") },
    { "PatternNotAnInteger", replacing ("PATTERN", "PATTERN 1.0") },
    { "PatternHex", replacing ("PATTERN", "PATTERN 0x1") },
    { "HalfSelection", replacing ("SEL", "SEL -1 4") },
    { "SelectionStep16", replacing ("SEL", "SEL 2 16") },
    { "ModeOutOfRange", replacing ("MODE", "MODE 3") },
    { "ChainSwitchNotAFlag", replacing ("CHAINON", "CHAINON 2") },
    { "HostSyncNotAFlag", appending ("HOSTSYNC x") },
    { "HostSyncTwice", [] (const std::string& t) { return appendLine (appendLine (t, "HOSTSYNC 0"), "HOSTSYNC 0"); } },
    { "ChainOfNine", replacing ("CHAIN", "CHAIN 0 1 2 3 4 5 6 7 0") },
    { "ChainEntry9", replacing ("CHAIN", "CHAIN 0 9") },
    { "RouteValue2", replacing ("ROUTE", "ROUTE 0 1 0 2 0 0 0 0") },
    { "RouteSevenFields", replacing ("ROUTE", "ROUTE 0 1 0 1 0 0 0") },
    { "RouteNineFields", replacing ("ROUTE", "ROUTE 0 1 0 1 0 0 0 0 1") },
    { "ClampNotAFlag", replacing ("CLAMP", "CLAMP 1 0 0 1 0 0 true 0") },
    { "VolumeAboveTwo", replacing ("VOL", "VOL 0 0.25 0.5 0.75 1 1.25 1.5 2.00001") },
    { "VolumeDecimalComma", replacing ("VOL", "VOL 0 0,25 0.5 0.75 1 1.25 1.5 1.75") },
    { "VolumeInfinite", replacing ("VOL", "VOL 0 0.25 0.5 0.75 1 1.25 1.5 inf") },
    { "PanBeyondRight", replacing ("MIX 0", "MIX 0 1.5") },
    { "PanWithJunk", replacing ("MIX 0", "MIX 0 0.5x") },
    { "PanNaN", replacing ("MIX 0", "MIX 0 nan") },
    { "PanHexFloat", replacing ("MIX 0", "MIX 0 0x1p-1") },
    { "MixVoice8", replacing ("MIX 0", "MIX 8 0.5") },
    { "MixTrailingField", replacing ("MIX 0", "MIX 0 0.5 0.5") },
    { "DefaultBelowZero", replacing ("DEF 0", "DEF 0 0.5 -0.1 0.5") },
    { "DefaultsMissingOne", replacing ("DEF 0", "DEF 0 0.5 0.5") },
    { "PresetVoice8", replacing ("PRESET 6", "PRESET 8 name") },
    { "PatchOf43Fields", [] (const std::string& t) { return replaceLine (t, "PATCH 1", patchLineWith (43, "")); } },
    { "PatchFlagWritten2", [] (const std::string& t) { return replaceLine (t, "PATCH 1", patchLineWith (14, "2")); } },
    { "PatchIntegerWithPoint", [] (const std::string& t) { return replaceLine (t, "PATCH 1", patchLineWith (8, "1.0")); } },
    { "PatchFloatBeyondSinglePrecision", [] (const std::string& t) { return replaceLine (t, "PATCH 1", patchLineWith (43, "1e39")); } },
    { "PatchFloatInfinite", [] (const std::string& t) { return replaceLine (t, "PATCH 1", patchLineWith (0, "inf")); } },
    { "SourceOutOfRange", replacing ("SRC 0", "SRC 0 6 0 1") },
    { "SourceDirtyNotAFlag", replacing ("SRC 0", "SRC 0 1 2 1") },
    { "SourceFingerprintSigned", replacing ("SRC 0", "SRC 0 1 0 -1") },
    { "SourceFingerprintTooLarge", replacing ("SRC 0", "SRC 0 1 0 18446744073709551616") },
    { "SourceTrailingField", replacing ("SRC 0", "SRC 0 1 0 1 1") },
    { "TrigBitsTooShort", replacing ("TRIG 0 0", "TRIG 0 0 x..x..x..x..x..") },
    { "TrigBitsWrongCharacter", replacing ("TRIG 0 0", "TRIG 0 0 x..x..o..x..x..x") },
    { "TrigPattern8", replacing ("TRIG 0 0", "TRIG 8 0 ................") },
    { "LengthZero", replacing ("LEN 0", "LEN 0 0 16 16 16 16 16 16 16") },
    { "Length17", replacing ("LEN 0", "LEN 0 16 16 16 16 16 16 16 17") },
    { "MacroLockAboveOne", appending ("LOCK 6 6 6 1 1.5") },
    { "MacroLockIndex3", appending ("LOCK 6 6 6 3 0.5") },
    { "EngineLockUnknownToken", appending ("PLOCK 6 6 6 vco3_freq 100") },
    { "EngineLockTokenCase", appending ("PLOCK 6 6 6 VCO1_FREQ 100") },
    { "ChoiceLockHalfWay", appending ("PLOCK 6 6 6 vco1_wave 1.5") },
    { "ChoiceLockAboveMaximum", appending ("PLOCK 6 6 6 vco2_wave 3") },
    { "ToggleLockNegative", appending ("PLOCK 6 6 6 hard_sync -1") },
    { "GridLockOffGrid", appending ("PLOCK 6 6 6 retrig_pulses 3.00001") },
    { "EngineLockBelowMinimum", appending ("PLOCK 6 6 6 vco1_decay 0.00999") },
    { "EngineLockAboveMaximum", appending ("PLOCK 6 6 6 click_decay 0.20001") },
    { "EngineLockMissingValue", appending ("PLOCK 6 6 6 gain") },
    { "PanLockBeyondLeft", appending ("PANLOCK 6 6 6 -1.01") },
    { "PanLockStep16", appending ("PANLOCK 6 6 16 0") },
};

class SessionRefuses : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P (SessionRefuses, DamagedTextLeavesTheKitUntouched)
{
    // Built once, on the first case, and shared by every case of the suite.
    static const std::string valid = richKit().serialize();
    const std::string damaged = GetParam().damage (valid);
    KitState kit;
    // Non-default content makes any partial apply visible as a change in the kit's text.
    kit.setPattern (4);
    kit.setPresetLabel (2, "kept");
    const std::string before = kit.serialize();

    EXPECT_FALSE (kit.deserialize (damaged));
    // Unchanged text after a refusal shows that nothing was applied.
    EXPECT_EQ (before, kit.serialize());
}

INSTANTIATE_TEST_SUITE_P (Texts, SessionRefuses, ::testing::ValuesIn (kRefusedCases),
                          [] (const auto& info) { return std::string (info.param.name); });

// ---------------------------------------------------------------------------
// Locale: a host may set a comma-decimal locale for the whole process.

class CommaDecimalLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both the C++ global locale and the C locale are saved. The C locale name is copied into
        // a string at once because later setlocale calls may overwrite the buffer it returns.
        previousGlobal = std::locale();
        previousC = std::setlocale (LC_ALL, nullptr);
        // Tries two common spellings of the German UTF-8 locale and switches both the C library
        // and the C++ global locale to the first one that setlocale accepts.
        for (const char* name : { "de_DE.UTF-8", "de_DE.utf8" })
            if (std::setlocale (LC_ALL, name) != nullptr)
            {
                std::locale::global (std::locale (name));
                return;
            }
        // With neither locale installed, the test is skipped rather than failed.
        GTEST_SKIP() << "no de_DE locale installed";
    }

    void TearDown() override
    {
        // Restores the C library locale first, then the saved C++ global locale.
        std::setlocale (LC_ALL, previousC.c_str());
        std::locale::global (previousGlobal);
    }

    std::locale previousGlobal;
    std::string previousC;
};

TEST_F (CommaDecimalLocale, WritesAndReadsTheSameText)
{
    char probe[16];
    // printf formatting of 0.5 must give 0,5; otherwise the switch did not reach the C library and
    // the checks below would prove nothing.
    std::snprintf (probe, sizeof (probe), "%.1f", 0.5);
    ASSERT_STREQ ("0,5", probe) << "the locale is not in effect";

    const KitState rich = richKit();
    const std::string text = rich.serialize();
    // The written text holds no comma at all, although the locale would print 0.5 as 0,5.
    EXPECT_EQ (std::string::npos, text.find (','));

    KitState restored;
    ASSERT_TRUE (restored.deserialize (text));
    expectSameKit (rich, restored);
    EXPECT_EQ (text, restored.serialize());

    // A comma decimal is still refused under this locale, so parsing does not follow the locale
    // either.
    EXPECT_FALSE (restored.deserialize (replaceLine (text, "MIX 0", "MIX 0 0,5")));
}

TEST_F (CommaDecimalLocale, NumberTextAndFingerprintsDoNotMove)
{
    // formatG6 keeps six significant digits with a point whatever the locale, so 261.62558 becomes
    // 261.626.
    EXPECT_EQ ("261.626", numeric::formatG6 (261.62558));
    double value = 0.0;
    EXPECT_TRUE (numeric::tokenToDouble ("0.25", value));
    EXPECT_EQ (0.25, value);
    EXPECT_FALSE (numeric::tokenToDouble ("0,25", value));

    numeric::ClassicOut out;
    // ClassicOut writes in the classic locale, so 1234567 gets no grouping separators and 0.5
    // keeps its point; ClassicIn reads 2.75 and 1000000 the same way.
    out << 1234567 << ' ' << 0.5;
    EXPECT_EQ ("1234567 0.5", out.str());
    numeric::ClassicIn in ("2.75 1000000");
    double real = 0.0;
    int whole = 0;
    in >> real >> whole;
    EXPECT_EQ (2.75, real);
    EXPECT_EQ (1000000, whole);

    // The fingerprint of the built-in voice, as the "C" locale computes it.
    const EnginePatch init = makeZantorik16InitPatch();
    const std::string line = writeEnginePatchFields (init);
    EXPECT_EQ (std::string::npos, line.find (','));
    // Recomputes the fingerprint independently, starting from the fixed 64-bit value. Each byte of
    // the field line followed by " 0.5 0.5 0.85" is XORed in, and the result is multiplied by the
    // fixed constant, wrapping modulo 2^64.
    std::uint64_t expected = 0xcbf29ce484222325ull;
    for (const char c : line + " 0.5 0.5 0.85")
    {
        expected ^= static_cast<unsigned char> (c);
        expected *= 0x100000001b3ull;
    }
    // The three trailing numbers in that text are the three values passed beside the patch here.
    EXPECT_EQ (expected, voiceFingerprint (init, { 0.5f, 0.5f, 0.85f }));
}

} // namespace
