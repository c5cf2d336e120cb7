// The save choosers behind the panel's two SAVE buttons. They run
// asynchronously; a cancelled chooser does nothing, a failed write says so.

#include "PluginEditor.h"

#include "DocumentFolders.h"
#include "PresetDocumentText.h"

namespace
{
// The title shown on every warning box this file raises.
constexpr const char* kAlertTitle = "ZANTORIK-KIT";

// A file name made from a name the user gave, never a path.
juce::String fileNameFrom (const juce::String& name, const char* fallback)
{
    // The name is trimmed before it is made legal, so a blank name such as "   " becomes empty and
    // falls back. A name the user gave cannot add folders, since separators are not legal in a
    // file name.
    const auto legal = juce::File::createLegalFileName (name.trim());
    return legal.isEmpty() ? juce::String (fallback) : legal;
}

juce::File withExtension (const juce::File& file, std::string_view extension)
{
    // A string_view need not end in a null, so the text is built from its data and size.
    const juce::String wanted (extension.data(), extension.size());
    // The chosen file is kept when its extension already matches; otherwise any other extension is
    // replaced, so "Snare.txt" takes the wanted one in place of ".txt".
    return file.hasFileExtension (wanted) ? file : file.withFileExtension (wanted);
}

void reportKitProblem (const juce::String& message, const juce::File& file)
{
    // Async, so the chooser's callback returns without waiting for the box to close.
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, kAlertTitle, message + ":\n" + file.getFullPathName());
}

// In save mode the chooser itself asks before an existing file is overwritten.
constexpr int kSaveFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                           | juce::FileBrowserComponent::warnAboutOverwriting;
} // namespace

void KitEditor::saveVoicePreset (int slot)
{
    // An index outside the voices opens no chooser.
    if (! kit::isVoiceIndex (slot))
        return;
    auto folder = kit::library::factoryVoiceDirectory();
    // The folder is made so the chooser can start in it; a failure here is not checked.
    folder.createDirectory();
    const auto label = juce::String::fromUTF8 (processor.kit().getPresetLabel (slot).c_str());
    const auto start = folder.getChildFile (fileNameFrom (label, "Voice") + juce::String (kit::kVoiceFileExtension.data()));

    // The chooser is held in a member so that it outlives this call while it runs.
    voiceChooser = std::make_unique<juce::FileChooser> ("Save Instrument", start, kit::kVoiceFileWildcard);
    // The pointer becomes null if the editor is deleted before the user answers, and the callback
    // checks it.
    juce::Component::SafePointer<KitEditor> editor (this);
    voiceChooser->launchAsync (kSaveFlags, [editor, slot] (const juce::FileChooser& chooser) {
        const auto chosen = chooser.getResult();
        // A cancelled chooser returns an empty `File`, so nothing is written.
        if (editor == nullptr || chosen == juce::File())
            return;
        const auto file = withExtension (chosen, kit::kVoiceFileExtension);
        // Files inside that folder are refused with a message, and nothing is written.
        if (file.isAChildOf (kit::library::zt16PresetsDirectory()))
        {
            reportKitProblem ("ZANTORIK-16 presets are read-only; save the KIT version in KIT Presets", file);
            return;
        }
        if (! editor->processor.saveVoicePresetToFile (slot, file, kit::library::presetSourceForFile (file)))
            reportKitProblem ("This instrument could not be written", file);
        // Repaints after a write, whether or not it succeeded.
        editor->repaint();
    });
}

void KitEditor::saveKit()
{
    auto folder = kit::library::defaultKitDirectory();
    folder.createDirectory();
    // The suggested name comes from the kit's name, or "Kit" when that is blank.
    const auto start = folder.getChildFile (fileNameFrom (processor.getKitName(), "Kit") + juce::String (kit::kKitFileExtension.data()));

    kitChooser = std::make_unique<juce::FileChooser> ("Save Kit", start, kit::kKitFileWildcard);
    juce::Component::SafePointer<KitEditor> editor (this);
    kitChooser->launchAsync (kSaveFlags, [editor] (const juce::FileChooser& chooser) {
        const auto chosen = chooser.getResult();
        if (editor == nullptr || chosen == juce::File())
            return;
        const auto file = withExtension (chosen, kit::kKitFileExtension);
        if (! editor->processor.saveKitToFile (file))
            reportKitProblem ("This kit could not be written", file);
        editor->repaint();
    });
}
