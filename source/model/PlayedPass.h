#pragma once

#include "KitState.h"
#include "LiveState.h"

#include <vector>

namespace kit
{

// One hit of a pass through the sequencer: what a step starts for a voice.
struct PlayedHit
{
    int step = 0;  // sixteenths from the start of the pass
    int voice = 0;
    bool accent = false;
    float velocity = 1.0f;  // the hit's VEL value, 0..1: the step's lock or the voice's default
};

// The hits the sequencer plays from the start of a pattern, or of the chain,
// with the transport running from beat 0: each lane wraps on its own length
// against the running step count, muted voices stay silent and a solo
// silences the others.
struct PlayedPass
{
    int bars = 1;
    // The lanes would need more than kMaxPassBars bars to come back to their
    // start together; the pass holds the first kMaxPassBars.
    bool cut = false;
    std::vector<PlayedHit> hits;  // by step, voices in order within a step
};

inline constexpr int kMaxPassBars = 16;
inline constexpr int kStepsPerBar = 16;
// The selection that stands for the chain rather than one pattern.
inline constexpr int kChainSelection = -1;

// A pattern (0..7) plays until every lane that sounds is back at its start,
// in whole bars; the chain plays once through, a bar per entry. Nothing that
// sounds gives one empty bar; so does an empty chain.
PlayedPass playedPass (const KitState& kit, const LiveState& live, int selection);

// What the sequencer plays when the transport starts: the chain when it is
// on and holds a pattern, else the current pattern.
int playingSelection (const KitState& kit);

} // namespace kit
