/*
 * Turns the tool's two note sources, a typed list and a standard MIDI file, into TimedMidi
 * entries. Both functions append to out without clearing it, so notes from both land in one list,
 * unsorted.
 */
#include "MidiInput.h"

namespace kithost
{

bool parseNoteList (const juce::String& text, std::vector<TimedMidi>& out, juce::String& error)
{
    auto items = juce::StringArray::fromTokens (text, ", \t\n", "");
    items.removeEmptyStrings();
    for (const auto& item : items)
    {
        auto fields = juce::StringArray::fromTokens (item, ":", "");
        const bool shapeOk = (fields.size() == 2 || fields.size() == 3)
                             && fields[0].containsOnly ("0123456789.") && fields[1].containsOnly ("0123456789")
                             && (fields.size() == 2 || fields[2].containsOnly ("0123456789"));
        // For "0.5:36", note is 36 and velocity is 100; "0.5:36:0" and "0.5:200" are refused. The
        // digits-only check rules out negative numbers.
        const int note = fields[1].getIntValue();
        const int velocity = fields.size() == 3 ? fields[2].getIntValue() : 100;
        if (! shapeOk || fields[0].isEmpty() || fields[1].isEmpty() || note > 127 || velocity < 1 || velocity > 127)
        {
            error = "not a note (time:note[:velocity]): " + item;
            return false;
        }
        // Each item becomes a note-on on channel 1 only; no note-off is added.
        out.push_back ({ fields[0].getDoubleValue(), juce::MidiMessage::noteOn (1, note, static_cast<juce::uint8> (velocity)) });
    }
    return true;
}

bool readMidiFile (const juce::File& file, std::vector<TimedMidi>& out, juce::String& error)
{
    juce::FileInputStream stream (file);
    juce::MidiFile midi;
    if (! stream.openedOk() || ! midi.readFrom (stream))
    {
        error = "cannot read MIDI file " + file.getFullPathName();
        return false;
    }
    // Timestamps are converted before copying so they are in seconds, as TimedMidi expects.
    midi.convertTimestampTicksToSeconds();
    for (int t = 0; t < midi.getNumTracks(); ++t)
        for (const auto* event : *midi.getTrack (t))
            if (event->message.isNoteOnOrOff())
                out.push_back ({ event->message.getTimeStamp(), event->message });
    return true;
}

} // namespace kithost
