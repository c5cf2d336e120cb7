#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace kithost
{

// A MIDI message at a time in seconds from the start of the render.
struct TimedMidi
{
    double seconds = 0.0;
    juce::MidiMessage message;
};

// Parses "time:note[:velocity]" items separated by commas or blanks, times in
// seconds, velocity 1..127 (100 when left out). Returns false and names the
// offending item in error when the text does not parse.
bool parseNoteList (const juce::String& text, std::vector<TimedMidi>& out, juce::String& error);

// Reads every note-on and note-off of a standard MIDI file with the file's
// tempo map applied.
bool readMidiFile (const juce::File& file, std::vector<TimedMidi>& out, juce::String& error);

} // namespace kithost
