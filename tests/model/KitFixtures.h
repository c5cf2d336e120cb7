#pragma once

#include "KitState.h"

#include <string>
#include <string_view>

// Kits and text helpers shared by the kit model tests.
namespace kit::fixtures
{

// A kit with every kind of content the session text carries: patches away
// from the built-in ones, macro defaults, mix, preset marks with odd labels,
// trigs, accents, lane lengths, a chain, a selection, and macro, pan and
// engine locks (every engine control locked somewhere). Every number has at
// most six significant digits, so the kit survives its text exactly.
KitState richKit();

// Every step of every voice in every pattern trigged and accented, with all
// three macro locks, a pan lock and all forty engine locks.
KitState fullKit();

// Compares everything the kit means: step contents (values of clear locks
// are meaningless and ignored), lengths, sounds, mix, marks, chain and the
// editing context. Patches compare as their text holds them.
void expectSameKit (const KitState& expected, const KitState& actual);

// Every field of two patches is exactly equal.
bool identicalPatch (const EnginePatch& a, const EnginePatch& b);

// The value rounded to what the session text keeps of it.
double asWritten (double value);

// Line edits on a session text. A line matches when it starts with the
// given prefix; the helpers act on the first matching line.
std::string replaceLine (const std::string& text, std::string_view prefix, std::string_view line);
std::string removeLine (const std::string& text, std::string_view prefix);
std::string duplicateLine (const std::string& text, std::string_view prefix);
std::string appendLine (const std::string& text, std::string_view line);

} // namespace kit::fixtures
