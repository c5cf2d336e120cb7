#pragma once

#include "PresetDocuments.h"

#include <string>
#include <string_view>

// Documents and text edits shared by the document tests.
namespace kit::testing
{

// A voice away from every built-in sound, with at most six significant
// digits in every value so it survives its text exactly.
VoiceDocument sampleVoice (std::string name);

// A kit with a different instrument, source and modified flag in slots 0, 2
// and 5 and "Empty" elsewhere, with distinct volumes.
KitDocument sampleKit();

// The patch as its text holds it: six significant digits of every value.
EnginePatch asWritten (const EnginePatch& patch);

// Every field of two documents is exactly equal.
void expectSameVoice (const VoiceDocument& expected, const VoiceDocument& actual);
void expectSameKit (const KitDocument& expected, const KitDocument& actual);

// Text with the first line starting with the prefix replaced, removed or
// repeated; the line is given without its line end.
std::string replaceLine (const std::string& text, std::string_view prefix, std::string_view line);
std::string removeLine (const std::string& text, std::string_view prefix);
std::string duplicateLine (const std::string& text, std::string_view prefix);

} // namespace kit::testing
