// Patterns leaving the instrument as MIDI files: written where a save
// chooser points, or into a folder of this instance's own for a drag to a
// host track. Neither touches the session or the undo history.

#include "PluginProcessor.h"

#include "MidiExport.h"
#include "PlayedPass.h"

kit::midi::ExportSettings KitProcessor::midiExportSettings() const
{
    kit::midi::ExportSettings settings;
    settings.kitName = kitName.toStdString();
    settings.selection = kit::playingSelection (kitState);
    settings.tempo = reportedHostTempo.load (std::memory_order_relaxed);
    settings.swing = readHandle (handles.swing, 0.0f);
    return settings;
}

juce::String KitProcessor::midiExportFileName() const
{
    const auto settings = midiExportSettings();
    return juce::String::fromUTF8 (kit::midi::exportFileName (settings.kitName, settings.selection).c_str());
}

juce::MemoryBlock KitProcessor::midiExportBytes() const
{
    const auto bytes = kit::midi::writeMidiFile (kitState, liveState, midiExportSettings());
    return { bytes.data(), bytes.size() };
}

bool KitProcessor::exportMidiTo (const juce::File& file) const
{
    const auto bytes = midiExportBytes();
    return file.replaceWithData (bytes.getData(), bytes.getSize());
}

juce::File KitProcessor::writeMidiForDrag()
{
    if (! midiDragFolder.isDirectory())
    {
        midiDragFolder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                             .getNonexistentChildFile ("ZANTORIK-KIT MIDI", {}, true);
        if (! midiDragFolder.createDirectory())
            return {};
    }
    const auto file = midiDragFolder.getChildFile (midiExportFileName());
    return exportMidiTo (file) ? file : juce::File();
}

void KitProcessor::setHostSync (bool on)
{
    if (kitState.hostSync == on)
        return;
    kitState.hostSync = on;
    publishSnapshot();
}
