// Kit and voice presets: reading and writing their files, swapping them into
// the running kit as one undoable edit, and previewing them first. A preview
// never touches the kit; only what the audio thread hears changes.

#include "PluginProcessor.h"

#include "DocumentFolders.h"
#include "PresetFiles.h"

// The constructor raises the hold depth and serial so the render loop reads host values from the
// snapshot instead of live ones. It drops any preview without publishing and bumps soundSerial,
// which publishSnapshot copies into the published host view. The guard lasts until the destructor
// runs, so it covers the caller's publishSnapshot and updateHostDisplay.
KitProcessor::SoundSwap::SoundSwap (KitProcessor& p) : processor (p)
{
    processor.enterSoundChangeGuard();
    processor.discardPreview();
    ++processor.soundSerial;
}

KitProcessor::SoundSwap::~SoundSwap()
{
    processor.leaveSoundChangeGuard();
}

juce::File KitProcessor::factoryVoiceDirectory()
{
    return kit::library::factoryVoiceDirectory();
}

bool KitProcessor::readKitFile (const juce::File& file, kit::KitDocument& document)
{
    return kit::files::readKitFile (file, document, factoryVoiceDirectory());
}

bool KitProcessor::readVoicePresetFile (int slot, const juce::File& file, kit::VoiceDocument& document)
{
    return kit::files::readVoicePresetFile (slot, file, document);
}

// What follows every successful save: the host refreshes its view and the
// session counts as changed.
void KitProcessor::reportSavedFile()
{
    updateHostDisplay();
    sessionChangePending = true;
    reportSessionChanges();
}

bool KitProcessor::saveKitToFile (const juce::File& file)
{
    // Pulls the knobs in first so the file holds what is currently heard, not the last stored
    // state.
    pullKnobsIntoState();
    if (! kit::files::writeKitFile (file, kitState))
        return false;
    // These run only after a successful write; a failed save leaves the name, the init flag and
    // the tempo as they were.
    kitName = file.getFileNameWithoutExtension();
    kitIsInit = false;
    grooveTempoBpm = 0.0;
    reportSavedFile();
    return true;
}

bool KitProcessor::saveVoicePresetToFile (int slot, const juce::File& file, kit::PresetSource source)
{
    // The sibling product's libraries are read-only.
    if (! kit::isVoiceIndex (slot) || static_cast<int> (source) > static_cast<int> (kit::PresetSource::KitUser))
        return false;
    // The slot's document is built from the state, so the knobs are pulled in first.
    pullKnobsIntoState();
    const auto name = file.getFileNameWithoutExtension().toStdString();
    if (! kit::files::writeVoicePresetFile (file, kit::voiceDocumentFromSlot (kitState, slot, name), source))
        return false;
    // The label and clean mark change only once the file is written.
    kitState.setPresetLabel (slot, name);
    kitState.markPresetClean (slot, source);
    reportSavedFile();
    return true;
}

void KitProcessor::replaceInstrumentsFromKit (const kit::KitDocument& document)
{
    // This sets up no edit gesture of its own; commitKit wraps it so the undo step also covers the
    // name and the flag.
    SoundSwap swap (*this);
    pullKnobsIntoState();
    kit::applyKitDocument (kitState, document);
    pushStateIntoKnobs (false);
    publishSnapshot();
    updateHostDisplay();
}

void KitProcessor::replaceVoiceFromPreset (int slot, const kit::VoiceDocument& document, kit::PresetSource source)
{
    if (! kit::isVoiceIndex (slot))
        return;
    SoundSwap swap (*this);
    // The voice's locks in every pattern go with its old sound, so the
    // gesture reaches all eight patterns.
    beginEditGesture (kit::edit::Reach::AllPatterns);
    // The source is recorded as clean right after the new sound is applied, inside the same
    // gesture.
    kit::applyVoiceDocument (kitState, slot, document);
    kitState.markPresetClean (slot, source);
    pushStateIntoKnobs (false);
    publishSnapshot();
    updateHostDisplay();
    endEditGesture();
}

void KitProcessor::commitKit (const kit::KitDocument& document, const juce::String& name, bool isInit)
{
    // One undo step restores the previous sounds, the kit name and the flag together.
    beginEditGesture (kit::edit::Reach::AllPatterns);
    // The name, the flag and the tempo are set inside the gesture and before the swap, so one undo
    // brings them back with the sounds.
    kitName = name;
    kitIsInit = isInit;
    grooveTempoBpm = 0.0;
    replaceInstrumentsFromKit (document);
    endEditGesture();
}

bool KitProcessor::loadKitFromFile (const juce::File& file)
{
    kit::KitDocument document;
    if (! readKitFile (file, document))
        return false;
    // A failed read returns before any gesture begins, so the kit is untouched. The file name
    // without its extension becomes the kit name.
    commitKit (document, file.getFileNameWithoutExtension(), false);
    return true;
}

void KitProcessor::initKit()
{
    commitKit (kit::makeInitKitDocument(), "Init Kit", true);
}

bool KitProcessor::loadVoicePresetFromFile (int slot, const juce::File& file, kit::PresetSource source)
{
    if (! kit::isVoiceIndex (slot))
        return false;
    kit::VoiceDocument document;
    if (! readVoicePresetFile (slot, file, document))
        return false;
    replaceVoiceFromPreset (slot, document, source);
    return true;
}

void KitProcessor::initVoice (int slot)
{
    // An init voice comes from no preset file, so it is marked clean with source None.
    replaceVoiceFromPreset (slot, kit::makeInitVoiceDocument (slot), kit::PresetSource::None);
}

void KitProcessor::previewVoicePreset (int slot, const kit::VoiceDocument& document, kit::PresetSource source)
{
    if (! kit::isVoiceIndex (slot))
        return;
    // The preview is reset first so fields left by a preview of another kind do not linger.
    // publishSnapshot builds the heard kit from kitState plus the preview, and kitState itself
    // stays as it was.
    preview = {};
    preview.kind = Preview::voicePreview;
    preview.slot = slot;
    preview.voice = document;
    preview.source = source;
    publishSnapshot();
}

void KitProcessor::previewKit (const kit::KitDocument& document, const juce::String& name, bool isInit)
{
    preview = {};
    preview.kind = Preview::kitPreview;
    preview.kit = document;
    preview.kitName = name;
    preview.kitIsInit = isInit;
    publishSnapshot();
}

bool KitProcessor::commitPreview()
{
    if (preview.kind == Preview::none)
        return false;
    // The preview is moved out first because the swap's SoundSwap calls discardPreview. Passing
    // fields of preview itself would hand over an object that had just been reset.
    const Preview taken = std::move (preview);
    discardPreview();
    if (taken.kind == Preview::voicePreview)
        replaceVoiceFromPreset (taken.slot, taken.voice, taken.source);
    else if (taken.kind == Preview::groovePreview)
        commitGroove (taken.groove, taken.kitName);
    else
        commitKit (taken.kit, taken.kitName, taken.kitIsInit);
    return true;
}

void KitProcessor::discardPreview()
{
    // Nothing is published here; the callers publish.
    preview = {};
}

void KitProcessor::cancelPreview()
{
    // With nothing previewed there is no publish, so no session change is flagged.
    if (preview.kind == Preview::none)
        return;
    discardPreview();
    publishSnapshot();
}
