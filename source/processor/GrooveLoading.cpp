// Grooves: a whole session with the tempo and swing it was written for,
// previewed while the sequencer plays and taken as one undoable edit.

#include "PluginProcessor.h"

#include "DocumentFolders.h"
#include "PresetFiles.h"

namespace
{
constexpr int kSwingGlobal = 3; // glue, drive, output, swing
}

juce::File KitProcessor::grooveDirectory()
{
    return kit::library::grooveDirectory();
}

bool KitProcessor::readGrooveFile (const juce::File& file, kit::GrooveDocument& groove)
{
    return kit::files::readGrooveFile (file, groove);
}

void KitProcessor::previewGroove (const kit::GrooveDocument& groove, const juce::String& name)
{
    preview = {};
    preview.kind = Preview::groovePreview;
    preview.groove = groove;
    preview.kitName = name;
    publishSnapshot();
}

void KitProcessor::commitGroove (const kit::GrooveDocument& groove, const juce::String& name)
{
    // One undo step takes back the sounds, patterns, chain, mix, the pattern
    // that plays and the chain switch, the swing, the name and the tempo.
    beginEditGesture (kit::edit::Reach::AllPatterns);
    if (openScope)
    {
        openScope->takesPlayback = true;
        ownGestureGlobal (kSwingGlobal);
    }
    {
        SoundSwap swap (*this);
        pullKnobsIntoState();
        // The editor's selection and edit mode, and whether the sequencer
        // follows the host, are the user's, not the groove's.
        const auto selectedVoice = kitState.selectedVoice;
        const auto selectedStep = kitState.selectedStep;
        const auto editMode = kitState.editMode;
        const auto hostSync = kitState.hostSync;
        kitState = groove.session;
        kitState.selectedVoice = selectedVoice;
        kitState.selectedStep = selectedStep;
        kitState.editMode = editMode;
        kitState.hostSync = hostSync;
        kitName = name;
        kitIsInit = false;
        grooveTempoBpm = groove.tempo;

        if (auto* swing = parameters.getParameter ("swing"))
        {
            swing->beginChangeGesture();
            swing->setValueNotifyingHost (swing->convertTo0to1 (groove.swing));
            swing->endChangeGesture();
        }
        // The sequencer follows the groove's pattern and chain from its next bar.
        ++patternRequestSerial;
        pushStateIntoKnobs (false);
        publishSnapshot();
        updateHostDisplay();
    }
    endEditGesture();
}

bool KitProcessor::loadGrooveFromFile (const juce::File& file)
{
    kit::GrooveDocument groove;
    if (! readGrooveFile (file, groove))
        return false;
    commitGroove (groove, file.getFileNameWithoutExtension());
    return true;
}

bool KitProcessor::saveGrooveToFile (const juce::File& file)
{
    pullKnobsIntoState();
    kit::GrooveDocument groove;
    groove.session = kitState;
    groove.session.clearSelection();
    groove.kitName = kitName.toStdString();
    groove.tempo = std::clamp (static_cast<double> (reportedHostTempo.load (std::memory_order_relaxed)), kit::kGrooveSlowestTempo,
                               kit::kGrooveFastestTempo);
    groove.swing = readHandle (handles.swing, 0.0f);
    if (! kit::files::writeGrooveFile (file, groove))
        return false;
    kitName = file.getFileNameWithoutExtension();
    kitIsInit = false;
    grooveTempoBpm = groove.tempo;
    reportSavedFile();
    return true;
}
