// The PATTERN section's MIDI handle: dragged out of the window it hands the
// playing pattern (or the chain) to the host as a MIDI file; clicked, it
// offers to save that file. Neither changes the session.

#include "PluginEditor.h"

#include "DocumentFolders.h"

namespace
{
// How far the pointer must travel before a press on the handle is a drag.
constexpr int kDragThreshold = 6;
} // namespace

void KitEditor::pressMidiHandle()
{
    midiHandlePressed = true;
    midiDragStarted = false;
}

void KitEditor::dragMidiHandle (const juce::MouseEvent& e)
{
    if (! midiHandlePressed || midiDragStarted || e.getDistanceFromDragStart() < kDragThreshold)
        return;
    midiDragStarted = true;
    const auto file = processor.writeMidiForDrag();
    if (file.existsAsFile())
        juce::DragAndDropContainer::performExternalDragDropOfFiles ({ juce::URL (file).toString (false) }, false, this);
}

void KitEditor::releaseMidiHandle()
{
    const bool clicked = midiHandlePressed && ! midiDragStarted;
    midiHandlePressed = false;
    midiDragStarted = false;
    if (clicked)
        openMidiExportChooser();
}

void KitEditor::openMidiExportChooser()
{
    const auto product = kit::library::productDocumentsFolder();
    const auto folder = product.isDirectory() ? product : kit::library::userDocumentsFolder();
    midiChooser = std::make_unique<juce::FileChooser> ("Export MIDI", folder.getChildFile (processor.midiExportFileName()), "*.mid");
    constexpr int flags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                          | juce::FileBrowserComponent::warnAboutOverwriting;
    midiChooser->launchAsync (flags, [safe = juce::Component::SafePointer<KitEditor> (this)] (const juce::FileChooser& chooser) {
        const auto chosen = chooser.getResult();
        if (safe == nullptr || chosen == juce::File())
            return;
        const auto file = chosen.hasFileExtension ("mid") ? chosen : chosen.withFileExtension ("mid");
        if (! safe->processor.exportMidiTo (file))
            juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, "ZANTORIK-KIT",
                                                    "This MIDI file could not be written:\n" + file.getFullPathName());
    });
}
