#pragma once

#include "KitState.h"
#include "LiveState.h"

#include <cstdint>
#include <string>
#include <vector>

// A pattern or the chain as a standard MIDI file: what the sequencer plays,
// as notes that play the same hits back through the instrument's MIDI input.
namespace kit::midi
{

inline constexpr int kTicksPerQuarter = 960;
inline constexpr int kTicksPerStep = kTicksPerQuarter / 4;
inline constexpr int kFirstVoiceNote = 36;
// Accented hits travel on their own notes, an octave and a whole tone up
// from the plain ones, so notes 36 to 43 keep meaning what they always did.
inline constexpr int kFirstAccentNote = 48;
inline constexpr int kDrumChannel = 10;  // 1-based, as musicians count
inline constexpr double kDefaultTempo = 120.0;

struct ExportSettings
{
    std::string kitName;
    int selection = 0;  // a pattern 0..7, or kChainSelection
    double tempo = kDefaultTempo;  // BPM; anything outside 20..999 gives the default
    double swing = 0.0;  // 0..1, clamped
};

int noteFor (int voice, bool accent);

// The note velocity that, scaled by the voice's VEL default as the MIDI
// input scales it, gives the hit's own VEL value. A hit louder than the
// default can only reach the default.
int velocityFor (float hitVelocity, float voiceDefault);

// Where a step starts, in ticks from the start of the pass: odd steps come
// late by the swing, as the sequencer plays them.
std::int64_t tickOfStep (int step, double swing);

// "Pattern A", "Chain": the part of the names that says what was exported.
std::string selectionName (int selection);
// "<kit> A.mid", "<kit> Chain.mid"; a kit name that cannot be a file name
// part is replaced by the product's name.
std::string exportFileName (const std::string& kitName, int selection);

// The whole file: format 0, one track named "<kit> <pattern>", the tempo, a
// 4/4 time signature, each hit a sixteenth long on channel 10 (shorter when
// the same note comes again sooner), and the end of the track after the
// last bar so a host sizes the clip to whole bars.
std::vector<std::uint8_t> writeMidiFile (const KitState& kit, const LiveState& live, const ExportSettings& settings);

} // namespace kit::midi
