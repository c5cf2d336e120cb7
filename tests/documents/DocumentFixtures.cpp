/*
 * Supplies the documents the document tests share, a patch round trip through its field text,
 * field-by-field comparisons that report through gtest expectations, and line edits used to alter
 * document text. Each edit finds the first line beginning with the prefix through lineStarting,
 * which fails the running test when there is none; the edit then returns the text unchanged.
 */
#include "DocumentFixtures.h"

#include "PatchFields.h"
#include "PatchLine.h"

#include <gtest/gtest.h>

namespace kit::testing
{
namespace
{

// Compares the prefix only at the start of each line, including a last line with no line feed; a
// prefix running past the end of the text does not match.
std::size_t lineStarting (const std::string& text, std::string_view prefix)
{
    std::size_t start = 0;
    while (start < text.size())
    {
        if (std::string_view (text).substr (start, prefix.size()) == prefix)
            return start;
        const auto end = text.find ('\n', start);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    ADD_FAILURE() << "no line starts with " << prefix;
    return std::string::npos;
}

// Returns the index just past the line feed, or the text's size for a last line without one, so a
// removed or replaced line takes its line end with it.
std::size_t lineEnd (const std::string& text, std::size_t start)
{
    const auto end = text.find ('\n', start);
    return end == std::string::npos ? text.size() : end + 1;
}

} // namespace

VoiceDocument sampleVoice (std::string name)
{
    VoiceDocument voice;
    voice.name = std::move (name);
    voice.patch.vco1Freq = 123.5f;
    voice.patch.vco2Freq = 392.0f;
    voice.patch.vcaDecay = 0.75f;
    voice.patch.vco2Wave = kWaveSine;
    voice.patch.hardSync = true;
    voice.patch.noiseLevel = 0.25f;
    voice.patch.lfoDest = kLfoPan;
    voice.patch.retrigPulses = 3;
    voice.macroDefaults = { 0.25f, 0.625f, 0.9f };
    voice.vol = 1.5f;
    return voice;
}

KitDocument sampleKit()
{
    // Slots other than 0, 2 and 5 keep what makeInitKitDocument gives. Every instrument's own vol
    // is then set to 1.0, so only kit.vols differs from slot to slot.
    KitDocument kit = makeInitKitDocument();
    kit.instruments[0] = { sampleVoice ("Deep Kick"), PresetSource::KitFactory, false };
    kit.instruments[2] = { sampleVoice ("Snäre ☂"), PresetSource::Zt16User, true };
    kit.instruments[5] = { sampleVoice ("Hat"), PresetSource::None, true };
    kit.instruments[5].voice.patch.vcfCutoff = 777.0f;
    for (auto& instrument : kit.instruments)
        instrument.voice.vol = 1.0f;
    kit.vols = { 1.0f, 0.5f, 2.0f, 0.0f, 1.25f, 0.125f, 1.0f, 0.75f };
    return kit;
}

EnginePatch asWritten (const EnginePatch& patch)
{
    // A failed read is reported as a test failure, and whatever read holds is still returned.
    EnginePatch read;
    EXPECT_TRUE (readEnginePatchFields (writeEnginePatchFields (patch), read));
    return read;
}

void expectSameVoice (const VoiceDocument& expected, const VoiceDocument& actual)
{
    EXPECT_EQ (expected.name, actual.name);
    expectSamePatch (expected.patch, actual.patch);
    EXPECT_EQ (expected.macroDefaults, actual.macroDefaults) << expected.name;
    EXPECT_EQ (expected.vol, actual.vol) << expected.name;
}

void expectSameKit (const KitDocument& expected, const KitDocument& actual)
{
    for (int slot = 0; slot < kVoiceCount; ++slot)
    {
        SCOPED_TRACE ("slot " + std::to_string (slot));
        expectSameVoice (expected.instruments[slot].voice, actual.instruments[slot].voice);
        EXPECT_EQ (expected.instruments[slot].source, actual.instruments[slot].source);
        EXPECT_EQ (expected.instruments[slot].dirty, actual.instruments[slot].dirty);
    }
    EXPECT_EQ (expected.vols, actual.vols);
}

std::string replaceLine (const std::string& text, std::string_view prefix, std::string_view line)
{
    const auto start = lineStarting (text, prefix);
    if (start == std::string::npos)
        return text;
    // The replacement always ends in a line feed, even where the replaced line was the last and
    // had none.
    return text.substr (0, start) + std::string (line) + "\n" + text.substr (lineEnd (text, start));
}

std::string removeLine (const std::string& text, std::string_view prefix)
{
    const auto start = lineStarting (text, prefix);
    if (start == std::string::npos)
        return text;
    return text.substr (0, start) + text.substr (lineEnd (text, start));
}

std::string duplicateLine (const std::string& text, std::string_view prefix)
{
    const auto start = lineStarting (text, prefix);
    if (start == std::string::npos)
        return text;
    const auto end = lineEnd (text, start);
    // The copy goes right after the original. For "A\nB\n" and prefix "A", start is 0 and end is
    // 2, giving "A\nA\nB\n".
    return text.substr (0, end) + text.substr (start, end - start) + text.substr (end);
}

} // namespace kit::testing
