/*
 * Builds kit fixtures and comparison helpers for kit tests. richKit fills every voice, pattern and
 * session setting with varied values: awkward labels, a lock for every engine control, macro and
 * pan locks, and both clean and dirty preset marks. fullKit locks everything on every step.
 * expectSameKit compares two kits setting by setting. The line helpers split text on newlines,
 * change one line found by its leading field, and rejoin the lines. asWritten keeps fixture values
 * to what survives a six-digit text round trip.
 */
#include "KitFixtures.h"

#include "Numeric.h"
#include "PatchLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kit::fixtures
{
namespace
{

// A value for a control somewhere in its range, with at most six digits.
double valueIn (const controls::EngineControl& row, double fraction)
{
    // fraction runs from 0 to 1 across the control's range.
    const double value = row.minimum + (row.maximum - row.minimum) * fraction;
    // Choices, toggles and stepped continuous controls are rounded to a whole number. For example,
    // a 0..3 choice at fraction 0.375 gives 1.125, which rounds to 1.
    if (row.kind != controls::kContinuous || row.interval > 0.0)
        return std::round (value);
    // Any other value is reduced to what the six-digit format writes.
    return asWritten (value);
}

std::vector<std::string> splitLines (const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size())
    {
        // An npos end makes substr take the rest of the text. A trailing newline leaves no empty
        // last line, because the loop stops once start reaches the size.
        const auto end = text.find ('\n', start);
        lines.push_back (text.substr (start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

std::string joinLines (const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

bool startsWithField (std::string_view line, std::string_view prefix)
{
    // Matches the whole line, or the prefix followed by a space. So "vco1" does not match a line
    // beginning "vco1_freq".
    return line == prefix || (line.size() > prefix.size() && line.substr (0, prefix.size()) == prefix && line[prefix.size()] == ' ');
}

std::size_t findLine (const std::vector<std::string>& lines, std::string_view prefix)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (startsWithField (lines[i], prefix))
            return i;
    // A missing prefix records a test failure and returns lines.size(), which callers treat as no
    // match.
    ADD_FAILURE() << "no line starts with \"" << prefix << "\"";
    return lines.size();
}

} // namespace

double asWritten (double value)
{
    double read = 0.0;
    // Formats with formatG6 and parses the result back. The expectation fails if the text does not
    // parse.
    EXPECT_TRUE (numeric::tokenToDouble (numeric::formatG6 (value), read));
    return read;
}

bool identicalPatch (const EnginePatch& a, const EnginePatch& b)
{
    // Compares every value a control reads, then the four fields that no control reads.
    for (const auto& row : controls::kEngineControls)
        if (row.get (a) != row.get (b))
            return false;
    return a.velVcfDecaySens == b.velVcfDecaySens && a.preTrim == b.preTrim && a.retrigSpacing == b.retrigSpacing
           && a.retrigFalloff == b.retrigFalloff;
}

KitState richKit()
{
    KitState kit;
    // Labels include a double space, leading and trailing spaces, an empty string, non-ASCII text,
    // a tab, and text resembling a data line.
    const char* const labels[kVoiceCount] = { "Kick  two", "  leading spaces", "", "Ünïcödé ✓ sound",
                                              "trailing space ", "PLOCK 0 0 0 gain 1", "with\ttab", "x" };
    for (int v = 0; v < kVoiceCount; ++v)
    {
        for (int c = 0; c < controls::kEngineControlCount; ++c)
            kit.setEngineControlBase (v, c, valueIn (controls::kEngineControls[c], ((v * 7 + c * 3) % 9) / 8.0));
        EnginePatch patch = kit.getEnginePatch (v);
        // These two fields have no control, so they are set through the patch. Steps of 1/16 and
        // 1/8 are exact in binary.
        patch.velVcfDecaySens = 0.25f + 0.0625f * static_cast<float> (v);
        patch.preTrim = 0.5f + 0.125f * static_cast<float> (v);
        kit.setEnginePatch (v, patch);
        for (int m = 0; m < kMacroCount; ++m)
            kit.setVoiceDefault (v, m, static_cast<float> (asWritten (0.1 + 0.11 * m + 0.013 * v)));
        kit.setVol (v, 0.25f * static_cast<float> (v));
        kit.setPan (v, -1.0f + 0.25f * static_cast<float> (v));
        kit.setRouting (v, v % 2 == 1 ? Output::Direct : Output::Main);
        kit.setClamp (v, v % 3 == 0);
        kit.setPresetLabel (v, labels[v]);
    }

    for (int p = 0; p < kPatternCount; ++p)
        for (int v = 0; v < kVoiceCount; ++v)
        {
            for (int s = 0; s < kStepCount; ++s)
                if ((p + v + s) % 3 == 0)
                {
                    kit.setTrig (p, v, s, true);
                    kit.setAccent (p, v, s, s % 4 == 0);
                }
            // Lengths cycle through 1..16.
            kit.setLength (p, v, 1 + (p * 3 + v * 5) % 16);
        }

    // Every engine control locked somewhere, spread over patterns and voices.
    for (int c = 0; c < controls::kEngineControlCount; ++c)
    {
        // Spreads the locks so that different controls land on different patterns, voices and
        // steps.
        const int p = c % kPatternCount;
        const int v = (c / 2) % kVoiceCount;
        const int s = c % kStepCount;
        StepContent content = kit.getStepContent (p, v, s);
        content.engineLocked[c] = true;
        content.engineValues[c] = static_cast<float> (valueIn (controls::kEngineControls[c], 0.3));
        kit.setStepContent (p, v, s, content);
    }
    for (int m = 0; m < kMacroCount; ++m)
    {
        StepContent content = kit.getStepContent (1, 2, 3 + m);
        content.macroLocked[m] = true;
        content.macroValues[m] = 0.125f * static_cast<float> (m + 1);
        kit.setStepContent (1, 2, 3 + m, content);
    }
    // Pan locks cover both extremes, -1 and 1, as well as an interior value.
    for (const auto& [p, v, s, pan] : { std::tuple { 4, 5, 6, -0.75f }, std::tuple { 0, 0, 0, 1.0f }, std::tuple { 7, 7, 15, -1.0f } })
    {
        StepContent content = kit.getStepContent (p, v, s);
        content.panLocked = true;
        content.pan = pan;
        kit.setStepContent (p, v, s, content);
    }

    // Marks last, so that clean voices match their fingerprints.
    for (int v = 0; v < kVoiceCount; ++v)
    {
        // Even voices are marked clean; odd voices get a dirty mark. The fingerprint exceeds the
        // signed 64-bit maximum, so a signed 64-bit path could not hold it.
        const auto source = static_cast<PresetSource> (v % kPresetSourceCount);
        if (v % 2 == 0)
            kit.markPresetClean (v, source);
        else
            kit.setPresetMark (v, { kit.getPresetLabel (v), source, true, 12345678901234567890ull + static_cast<unsigned> (v) });
    }

    // Session-level state is set last, after all voice and pattern content.
    kit.setChain ({ 0, 1, 0, 7 });
    kit.chainEnabled = true;
    kit.setPattern (2);
    kit.selectStep (3, 5);
    kit.editMode = EditMode::Lock;
    return kit;
}

KitState fullKit()
{
    KitState kit;
    for (int v = 0; v < kVoiceCount; ++v)
    {
        // Every step of every pattern and voice receives this same fully locked content.
        StepContent content;
        content.trig = true;
        content.accent = true;
        content.macroLocked = { true, true, true };
        content.macroValues = { 0.25f, 0.5f, 0.75f };
        content.panLocked = true;
        content.pan = -0.5f;
        for (int c = 0; c < controls::kEngineControlCount; ++c)
        {
            content.engineLocked[c] = true;
            content.engineValues[c] = static_cast<float> (valueIn (controls::kEngineControls[c], 0.7));
        }
        for (int p = 0; p < kPatternCount; ++p)
            for (int s = 0; s < kStepCount; ++s)
                kit.setStepContent (p, v, s, content);
    }
    return kit;
}

void expectSameKit (const KitState& expected, const KitState& actual)
{
    for (int p = 0; p < kPatternCount; ++p)
        for (int v = 0; v < kVoiceCount; ++v)
        {
            EXPECT_EQ (expected.getLength (p, v), actual.getLength (p, v)) << "pattern " << p << " voice " << v;
            for (int s = 0; s < kStepCount; ++s)
                EXPECT_TRUE (sameContent (expected.getStepContent (p, v, s), actual.getStepContent (p, v, s)))
                    << "pattern " << p << " voice " << v << " step " << s;
        }
    for (int v = 0; v < kVoiceCount; ++v)
    {
        SCOPED_TRACE ("voice " + std::to_string (v));
        // Engine patches are compared through samePatchAsWritten rather than field by field.
        EXPECT_TRUE (samePatchAsWritten (expected.getEnginePatch (v), actual.getEnginePatch (v)));
        for (int m = 0; m < kMacroCount; ++m)
            EXPECT_EQ (expected.getVoiceDefault (v, m), actual.getVoiceDefault (v, m));
        EXPECT_EQ (expected.getVol (v), actual.getVol (v));
        EXPECT_EQ (expected.getPan (v), actual.getPan (v));
        EXPECT_EQ (expected.getRouting (v), actual.getRouting (v));
        EXPECT_EQ (expected.getClamp (v), actual.getClamp (v));
        const auto a = expected.getPresetMark (v);
        const auto b = actual.getPresetMark (v);
        EXPECT_EQ (a.label, b.label);
        EXPECT_EQ (a.source, b.source);
        EXPECT_EQ (a.dirty, b.dirty);
        EXPECT_EQ (a.fingerprint, b.fingerprint);
    }
    EXPECT_EQ (expected.getChain(), actual.getChain());
    EXPECT_EQ (expected.chainEnabled, actual.chainEnabled);
    EXPECT_EQ (expected.currentPattern, actual.currentPattern);
    EXPECT_EQ (expected.selectedVoice, actual.selectedVoice);
    EXPECT_EQ (expected.selectedStep, actual.selectedStep);
    EXPECT_EQ (expected.editMode, actual.editMode);
}

std::string replaceLine (const std::string& text, std::string_view prefix, std::string_view line)
{
    // Only the first matching line is replaced. Without a match, the text is rejoined unchanged
    // apart from the final newline that joinLines always adds.
    auto lines = splitLines (text);
    const auto i = findLine (lines, prefix);
    if (i < lines.size())
        lines[i] = std::string (line);
    return joinLines (lines);
}

std::string removeLine (const std::string& text, std::string_view prefix)
{
    auto lines = splitLines (text);
    const auto i = findLine (lines, prefix);
    if (i < lines.size())
        lines.erase (lines.begin() + static_cast<std::ptrdiff_t> (i));
    return joinLines (lines);
}

std::string duplicateLine (const std::string& text, std::string_view prefix)
{
    auto lines = splitLines (text);
    const auto i = findLine (lines, prefix);
    // The copy is appended at the end, not placed next to the original.
    if (i < lines.size())
        lines.push_back (lines[i]);
    return joinLines (lines);
}

std::string appendLine (const std::string& text, std::string_view line)
{
    // The text is not checked for a final newline, so the appended line joins the last line when
    // that newline is absent.
    return text + std::string (line) + "\n";
}

} // namespace kit::fixtures
