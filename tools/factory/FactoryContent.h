#pragma once

#include "EnginePatch.h"
#include "KitState.h"
#include "KitTypes.h"

#include <array>
#include <initializer_list>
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
    // The voice's level on the volume control's scale (1 is unity, the law
    // is square below it); the writer folds it into the patch's gain.
    float volume = 1.0f;
};

// The library by category, one file each.
std::vector<Voice> kickVoices();
std::vector<Voice> snareVoices();
std::vector<Voice> clapVoices();
std::vector<Voice> hatVoices();
std::vector<Voice> tomVoices();
std::vector<Voice> percVoices();
std::vector<Voice> tonalVoices(); // basses and tonal sounds
std::vector<Voice> fxVoices();
std::vector<Voice> otherVoices(); // the two that belong to no category

// Writes the patterns and mix of one groove into a kit whose voices are
// already in place. Step strings hold up to sixteen characters: "x" a trig,
// "X" an accented trig, anything else a rest.
class Score
{
public:
    explicit Score (kit::KitState& state) : kit (state) {}

    void lane (int pattern, int voice, const char* steps);
    // A lane of its own length: the step string's length.
    void loop (int pattern, int voice, const char* steps);
    void length (int pattern, int voice, int steps);
    // Trigs with a tune lock each, in order of the trigs: a line of notes in
    // semitones from the voice's own pitch (0 leaves the step unlocked).
    void notes (int pattern, int voice, const char* steps, std::initializer_list<int> semitones);
    // A per-step tune lock, in semitones from the voice's own pitch.
    void tune (int pattern, int voice, int step, int semitones);
    // A per-step decay lock: 0.5 is the voice's own decay.
    void decay (int pattern, int voice, int step, float position);
    // A per-step velocity lock, 0..1: ghost notes and dynamics.
    void velocity (int pattern, int voice, int step, float value);
    // A per-step lock of an engine control, by its token.
    void lock (int pattern, int voice, int step, const char* control, double value);
    // Locks the control on every trig of the lane, moving evenly from one
    // value to the other across the sixteen steps: a filter or pitch line.
    void sweep (int pattern, int voice, const char* control, double from, double to);
    // Copies a whole pattern, trigs, accents, lengths and locks.
    void copy (int from, int to);
    void chain (const std::vector<int>& patterns);
    // Mix: a voice's pan (-1 left .. 1 right) and its clamp (clamped
    // voices choke each other, as an open hat under a closed one).
    void pan (int voice, float position);
    void clamp (int voice);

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
