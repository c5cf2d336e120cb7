#pragma once

#include "EnginePatch.h"
#include "KitState.h"
#include "KitTypes.h"

#include <array>
#include <string>
#include <vector>

// The sounds, kits and demo sessions the product ships with, described with
// named fields so that a sound can be read and tuned like a synth patch
// instead of as a line of 44 numbers.
namespace factory
{

// Frequency of a MIDI note in equal temperament, A4 (69) = 440 Hz.
float noteHz (int midiNote);

// A patch with every source silent, a 1 ms attack, an open filter and unity
// gain: each sound starts from here and turns on only what it uses.
kit::EnginePatch silentPatch();

struct Voice
{
    std::string name;
    kit::EnginePatch patch;
    std::array<float, kit::kMacroCount> macros { 0.5f, 0.5f, 0.85f }; // TUNE, DECAY, VEL
    float volume = 1.0f;
};

std::vector<Voice> drumVoices();  // kicks, snares, claps, hats, toms
std::vector<Voice> tonalVoices(); // percussion, basses and tonal sounds, effects and the rest

// Writes the patterns of one demo session into a kit whose voices are
// already in place. Step strings are sixteen characters: "x" a trig, "X" an
// accented trig, anything else a rest.
class Score
{
public:
    explicit Score (kit::KitState& state) : kit (state) {}

    void lane (int pattern, int voice, const char* steps);
    void length (int pattern, int voice, int steps);
    // A per-step tune lock, in semitones from the voice's own pitch.
    void tune (int pattern, int voice, int step, int semitones);
    // A per-step decay lock: 0.5 is the voice's own decay.
    void decay (int pattern, int voice, int step, float position);
    // A per-step lock of an engine control, by its token.
    void lock (int pattern, int voice, int step, const char* control, double value);
    void chain (const std::vector<int>& patterns);

private:
    kit::KitState& kit;
};

struct Kit
{
    std::string name;
    std::string style;                                 // what it is for, as the README lists it
    std::array<std::string, kit::kVoiceCount> voices; // factory voice names, slot order
    // Each slot's level relative to its voice's own volume: the voices are
    // level-matched, so this is the kit's mix.
    std::array<float, kit::kVoiceCount> balance;
};

std::vector<Kit> kits();

// A kit's groove: its patterns and chain, and the tempo and swing they were
// written for. Every kit has exactly one, found by the kit's name.
struct Groove
{
    std::string kit;
    double bpm;
    float swing; // the "swing" host value, 0..1
    void (*score) (Score&);
};

std::vector<Groove> grooves();

} // namespace factory
