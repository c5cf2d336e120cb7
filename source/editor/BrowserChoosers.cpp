// The browser's file choosers: loading a voice, a kit or a groove from
// anywhere, and saving them (from the browser's SAVE AS and the panel's two
// SAVE buttons). They run asynchronously; a cancelled chooser does nothing, and a file that
// cannot be read or written is reported with its path.

#include "PresetBrowser.h"

#include "DocumentFolders.h"
#include "LibraryFiles.h"
#include "PresetDocumentText.h"
#include "Utf8Text.h"

namespace
{
// A file name made from a name the user gave, never a path.
juce::String fileNameFrom (const juce::String& name, const char* fallback)
{
    // createLegalFileName removes characters a file name may not hold, so a label cannot add
    // folders to the path. If nothing is left, the fallback is used; for example, a label of only
    // spaces trims to "" and gives "Voice", "Kit" or "Groove".
    const auto legal = juce::File::createLegalFileName (name.trim());
    return legal.isEmpty() ? juce::String (fallback) : legal;
}

juce::File withExtension (const juce::File& file, std::string_view extension)
{
    // A string_view need not end in a null byte, so the String is built from both its data and its
    // size.
    const juce::String wanted (extension.data(), extension.size());
    // A name that already ends in the wanted extension is kept as is. Otherwise withFileExtension
    // replaces any other extension, so "Snare" and "Snare.txt" both end with the wanted one.
    return file.hasFileExtension (wanted) ? file : file.withFileExtension (wanted);
}

// Candidates are tried in the order given, and the first that is an existing directory wins.
juce::File firstFolderOf (std::initializer_list<juce::File> candidates)
{
    for (const auto& folder : candidates)
        if (folder.isDirectory())
            return folder;
    // When no candidate exists on disk, the chooser starts in the user's documents folder.
    return kit::library::userDocumentsFolder();
}

// Load choosers pick one existing file.
constexpr int kOpenFlags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;
// Save choosers ask before replacing a file that already exists.
constexpr int kSaveFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                           | juce::FileBrowserComponent::warnAboutOverwriting;

// Runs a chooser's result on the browser that opened it, if the editor it
// belongs to still exists; a cancelled chooser gives no file and does nothing.
template <typename Action>
auto onChosenFile (PresetBrowser& browser, juce::Component& panel, Action action)
{
    // The browser is captured by reference and the panel through a SafePointer. That pointer turns
    // null once the panel component is deleted, so a chooser that closes after the editor is gone
    // runs nothing. The action is captured by copy.
    return [&browser, safe = juce::Component::SafePointer<juce::Component> (&panel), action] (const juce::FileChooser& chooser) {
        // getResult gives a default-constructed File when the chooser was cancelled, which the
        // next line filters out.
        const auto chosen = chooser.getResult();
        if (safe != nullptr && chosen != juce::File())
            action (browser, chosen);
    };
}
} // namespace

void PresetBrowser::loadVoicePreset (int slot)
{
    // An index that is not a voice slot opens no chooser.
    if (! kit::isVoiceIndex (slot))
        return;
    // The chooser starts in the factory voice folder, then the ZT16 library folder, then the
    // documents folder, whichever exists first.
    const auto start = firstFolderOf ({ kit::library::factoryVoiceDirectory(), kit::library::zt16LibraryDirectory() });
    // An async chooser must stay alive while it is shown, so it is held in a member. A new request
    // replaces the chooser held before.
    voiceChooser = std::make_unique<juce::FileChooser> ("Load Instrument", start, kit::kVoiceLoadWildcard);
    // The slot is captured by value, so the file goes to the slot that asked for it even if the
    // menu moves on meanwhile.
    voiceChooser->launchAsync (kOpenFlags, onChosenFile (*this, canvas, [slot] (PresetBrowser& browser, const juce::File& file) {
                                   browser.voicePresetChosenForLoading (slot, file);
                               }));
}

void PresetBrowser::loadKit()
{
    const auto start = firstFolderOf ({ kit::library::defaultKitDirectory() });
    kitChooser = std::make_unique<juce::FileChooser> ("Load Kit", start, kit::kKitFileWildcard);
    kitChooser->launchAsync (kOpenFlags, onChosenFile (*this, canvas, [] (PresetBrowser& browser, const juce::File& file) { browser.kitChosenForLoading (file); }));
}

void PresetBrowser::saveVoicePreset (int slot)
{
    if (! kit::isVoiceIndex (slot))
        return;
    // The folder is created before use so that the suggested file can sit inside it even on a
    // first save. An existing folder is left as it is.
    auto folder = kit::library::factoryVoiceDirectory();
    folder.createDirectory();
    const auto label = fromUtf8 (processor.kit().getPresetLabel (slot));
    // The suggestion is the slot's label plus the voice extension. For example, the label "Kick 1"
    // suggests "Kick 1" with that extension inside the factory voice folder.
    const auto start = folder.getChildFile (fileNameFrom (label, "Voice") + juce::String (kit::kVoiceFileExtension.data()));

    voiceChooser = std::make_unique<juce::FileChooser> ("Save Instrument", start, kit::kVoiceFileWildcard);
    voiceChooser->launchAsync (kSaveFlags, onChosenFile (*this, canvas, [slot] (PresetBrowser& browser, const juce::File& file) {
                                   browser.voicePresetChosenForSaving (slot, file);
                               }));
}

void PresetBrowser::saveKit()
{
    auto folder = kit::library::defaultKitDirectory();
    folder.createDirectory();
    // A kit is suggested under the kit's name, or "Kit" when that name gives no legal file name.
    const auto start = folder.getChildFile (fileNameFrom (processor.getKitName(), "Kit") + juce::String (kit::kKitFileExtension.data()));

    kitChooser = std::make_unique<juce::FileChooser> ("Save Kit", start, kit::kKitFileWildcard);
    kitChooser->launchAsync (kSaveFlags, onChosenFile (*this, canvas, [] (PresetBrowser& browser, const juce::File& file) { browser.kitChosenForSaving (file); }));
}

void PresetBrowser::loadGroove()
{
    // Grooves load from the processor's groove folder when it exists, else from the documents
    // folder.
    const auto start = firstFolderOf ({ KitProcessor::grooveDirectory() });
    grooveChooser = std::make_unique<juce::FileChooser> ("Load Groove", start, kit::kGrooveFileWildcard);
    grooveChooser->launchAsync (kOpenFlags, onChosenFile (*this, canvas, [] (PresetBrowser& browser, const juce::File& file) {
                                    browser.grooveChosenForLoading (file);
                                }));
}

void PresetBrowser::saveGroove()
{
    auto folder = KitProcessor::grooveDirectory();
    folder.createDirectory();
    // A groove is offered under the kit's name, with "Groove" as the fallback.
    const auto start = folder.getChildFile (fileNameFrom (processor.getKitName(), "Groove") + juce::String (kit::kGrooveFileExtension.data()));

    grooveChooser = std::make_unique<juce::FileChooser> ("Save Groove", start, kit::kGrooveFileWildcard);
    grooveChooser->launchAsync (kSaveFlags, onChosenFile (*this, canvas, [] (PresetBrowser& browser, const juce::File& file) {
                                    browser.grooveChosenForSaving (file);
                                }));
}

void PresetBrowser::voicePresetChosenForLoading (int slot, const juce::File& chosen)
{
    // Where the file sits decides the preset source recorded for the slot.
    if (! processor.loadVoicePresetFromFile (slot, chosen, kit::library::presetSourceForFile (chosen)))
    {
        // On failure the slot's sounds are untouched, so neither onSoundsReplaced nor repaint
        // runs.
        reportKitProblem ("This is not a voice preset this version can open", chosen);
        return;
    }
    // This is reached only after a successful load, so listeners hear of new sounds only when they
    // changed.
    onSoundsReplaced();
    repaint();
}

void PresetBrowser::kitChosenForLoading (const juce::File& chosen)
{
    // A kit that fails to load is reported with its path, and nothing else changes.
    if (! processor.loadKitFromFile (chosen))
    {
        reportKitProblem ("This is not a kit this version can open", chosen);
        return;
    }
    onSoundsReplaced();
    repaint();
}

void PresetBrowser::voicePresetChosenForSaving (int slot, const juce::File& chosen)
{
    // The extension is added before the read-only check, so "Bass" typed inside the ZT16 presets
    // folder is still caught.
    const auto file = withExtension (chosen, kit::kVoiceFileExtension);
    // Files inside the ZT16 presets folder are refused before anything is written.
    if (file.isAChildOf (kit::library::zt16PresetsDirectory()))
    {
        reportKitProblem ("ZANTORIK-16 presets are read-only; save the KIT version in KIT Presets", file);
        return;
    }
    // The category the voice was known by goes with it to its new file,
    // unless the new name says otherwise.
    const auto known = kit::library::knownCategoryOf (processor.kit(), slot);
    // The source follows the destination, so a voice saved into another library takes that
    // library's source.
    const auto source = kit::library::presetSourceForFile (file);
    // The category is remembered only after a successful write, and only for the KIT libraries.
    // The catalog file is rewritten only when rememberSavedVoiceCategory reports a change.
    if (! processor.saveVoicePresetToFile (slot, file, source))
        reportKitProblem ("This instrument could not be written", file);
    else if (source == kit::PresetSource::KitFactory || source == kit::PresetSource::KitUser)
    {
        auto catalog = kit::library::readCategoryCatalog();
        if (kit::library::rememberSavedVoiceCategory (catalog, file.getFileName().toStdString(), known))
            kit::library::writeCategoryCatalog (catalog);
    }
    // The browser repaints whether or not the save worked, so a reported problem shows at once.
    repaint();
}

void PresetBrowser::kitChosenForSaving (const juce::File& chosen)
{
    const auto file = withExtension (chosen, kit::kKitFileExtension);
    // The kit is written under the name with its extension forced, and that same path is what gets
    // reported.
    if (! processor.saveKitToFile (file))
        reportKitProblem ("This kit could not be written", file);
    repaint();
}

void PresetBrowser::grooveChosenForLoading (const juce::File& chosen)
{
    // The groove is loaded straight from the chosen path, without forcing an extension.
    if (! processor.loadGrooveFromFile (chosen))
    {
        reportKitProblem ("This is not a groove this version can open", chosen);
        return;
    }
    onSoundsReplaced();
    repaint();
}

void PresetBrowser::grooveChosenForSaving (const juce::File& chosen)
{
    // As with kits, the groove extension is forced before writing.
    const auto file = withExtension (chosen, kit::kGrooveFileExtension);
    if (! processor.saveGrooveToFile (file))
        reportKitProblem ("This groove could not be written", file);
    repaint();
}
