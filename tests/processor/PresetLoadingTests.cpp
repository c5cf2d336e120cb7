// Kit and voice presets through the processor: loading as one undoable edit,
// saving, and previewing without touching the kit.

#include "ProcessorHarness.h"
#include "ScratchFolder.h"

#include "PresetDocumentText.h"
#include "PresetDocuments.h"

#include <gtest/gtest.h>

namespace
{
kit::VoiceDocument soundingVoice (const char* name, float cutoff)
{
    auto voice = kit::makeInitVoiceDocument (0);
    voice.name = name;
    voice.patch.vcfCutoff = cutoff;
    return voice;
}

// Peak of one audition of the voice on its own output.
float auditionPeak (ProcessorHarness& h, int voice)
{
    h.processor->setRouting (voice, kit::Output::Direct);
    h.processor->auditionVoice (voice);
    float peak = 0.0f;
    for (int block = 0; block < 8; ++block)
    {
        h.renderBlock (512);
        peak = std::max (peak, h.peak (2 + voice));
    }
    // Let the hit ring out so the next audition starts from silence.
    for (int block = 0; block < 400; ++block)
        h.renderBlock (512);
    return peak;
}
} // namespace

// Loading a kit names it after the file minus its extension ("Deep" from Deep.zantkit) and clears
// the init flag. It copies each slot's volume into its host parameter and records exactly one
// history entry. One undo then brings back the serialized kit exactly, along with the "Init Kit"
// name and flag.
TEST (PresetLoading, AKitLoadIsOneUndoStepWithTheNameAndFlag)
{
    ScratchFolder scratch ("preset-loading");
    ProcessorHarness h;
    auto& p = *h.processor;
    auto document = kit::makeInitKitDocument();
    document.instruments[3].voice = soundingVoice ("Deep Tom", 300.0f);
    document.vols[3] = 1.4f;
    const auto file = scratch.file ("Deep.zantkit", kit::writeKitDocument (document));
    // Snapshot taken before the load, so the undo can be checked against the exact prior
    // serialized kit and not just a few fields.
    const auto before = p.kit().serialize();

    ASSERT_TRUE (p.loadKitFromFile (file));
    EXPECT_EQ (p.getKitName(), "Deep");
    EXPECT_FALSE (p.isInitKit());
    EXPECT_EQ (p.kit().getPresetLabel (3), "Deep Tom");
    EXPECT_FLOAT_EQ (p.kit().getVol (3), 1.4f);
    // Host parameter ids count slots from one, so slot index 3 is "vol_s4".
    EXPECT_FLOAT_EQ (p.parameterTree().getRawParameterValue ("vol_s4")->load(), 1.4f);
    EXPECT_EQ (p.history().size(), 1u);

    ASSERT_TRUE (p.undo());
    EXPECT_EQ (p.kit().serialize(), before);
    EXPECT_EQ (p.getKitName(), "Init Kit");
    EXPECT_TRUE (p.isInitKit());
}

// The loaded volume must already apply to the first hit. If the volume glided from its value
// before the load, the first audition would differ from the second, and their ratio must stay
// within 0.1 dB of unity.
TEST (PresetLoading, TheFirstHitAfterALoadPlaysAtTheLoadedVolume)
{
    ScratchFolder scratch ("preset-loading");
    // Prepared for 512-sample blocks, the same size auditionPeak renders.
    ProcessorHarness h (48000.0, 512);
    auto& p = *h.processor;
    auto document = kit::makeInitKitDocument();
    document.vols[0] = 0.1f;
    ASSERT_TRUE (p.loadKitFromFile (scratch.file ("Quiet.zantkit", kit::writeKitDocument (document))));
    const float first = auditionPeak (h, 0);
    const float second = auditionPeak (h, 0);
    ASSERT_GT (second, 0.0f);
    EXPECT_NEAR (juce::Decibels::gainToDecibels (first / second), 0.0f, 0.1f) << "no glide from the volume before the load";
}

// Two failing reads are tried: a file with a header followed by unreadable content, and a file
// that does not exist. The earlier setVol leaves the history empty, so any entry afterwards could
// only come from a failed load. Each failure must return false and leave the kit, the name and the
// history exactly as they were.
TEST (PresetLoading, AKitFileThatFailsToReadChangesNothing)
{
    ScratchFolder scratch ("preset-loading");
    ProcessorHarness h;
    auto& p = *h.processor;
    p.setVol (1, 0.5f);
    const auto before = p.kit().serialize();
    for (const auto& file : { scratch.file ("Broken.zantkit", "ZANTORIK-KIT-FILE 4\r\nnonsense\r\n"), scratch.folder.getChildFile ("Missing.zantkit") })
    {
        EXPECT_FALSE (p.loadKitFromFile (file));
        EXPECT_EQ (p.kit().serialize(), before);
        EXPECT_EQ (p.getKitName(), "Init Kit");
        EXPECT_EQ (p.history().size(), 0u);
    }
}

// Instruments marked KitFactory are reread from the factory voice folder by name. Instrument 1
// takes the factory file's cutoff of 4321 over the 100 stored in the kit. Instrument 2's name
// "../../Outside" must not be followed as a path, so it keeps its stored 100.
TEST (PresetLoading, UnchangedFactoryInstrumentsLoadTheCurrentFactorySound)
{
    ScratchFolder scratch ("preset-loading");
    auto factory = KitProcessor::factoryVoiceDirectory();
    ASSERT_TRUE (factory.createDirectory());
    // A random suffix keeps the probe from colliding with a real factory voice of the same name.
    const auto name = "Factory Probe " + juce::String (juce::Random::getSystemRandom().nextInt (1 << 30));
    const auto current = soundingVoice (name.toRawUTF8(), 4321.0f);
    const auto factoryFile = factory.getChildFile (name + ".zantvoice");
    factoryFile.replaceWithText (juce::String::fromUTF8 (kit::writeVoiceDocument (current, false).c_str()));

    auto document = kit::makeInitKitDocument();
    document.instruments[1].voice = soundingVoice (name.toRawUTF8(), 100.0f);
    document.instruments[1].source = kit::PresetSource::KitFactory;
    document.instruments[2].voice = soundingVoice ("../../Outside", 100.0f);
    document.instruments[2].source = kit::PresetSource::KitFactory;
    // A voice named Outside with a distinct cutoff of 9999, so any lookup that followed the
    // escaping name to a file would show up in the result.
    scratch.file ("Outside.zantvoice", kit::writeVoiceDocument (soundingVoice ("Outside", 9999.0f), false));

    kit::KitDocument read;
    ASSERT_TRUE (KitProcessor::readKitFile (scratch.file ("Factory.zantkit", kit::writeKitDocument (document)), read));
    EXPECT_FLOAT_EQ (read.instruments[1].voice.patch.vcfCutoff, 4321.0f) << "the factory file's sound today";
    EXPECT_FLOAT_EQ (read.instruments[2].voice.patch.vcfCutoff, 100.0f) << "a name never leads out of the factory folder";
    factoryFile.deleteFile();
}

// Saving renames the kit after its file and clears the init flag, but adds no history entry. A
// second, fresh processor then loads the file to confirm the volume of 0.8 was written.
TEST (PresetLoading, SavingAKitNamesItAfterItsFile)
{
    ScratchFolder scratch ("preset-loading");
    ProcessorHarness h;
    auto& p = *h.processor;
    p.setVol (2, 0.8f);
    ASSERT_TRUE (p.saveKitToFile (scratch.folder.getChildFile ("Deep.zantkit")));
    EXPECT_EQ (p.getKitName(), "Deep");
    EXPECT_FALSE (p.isInitKit());
    EXPECT_EQ (p.history().size(), 0u);

    ProcessorHarness other;
    ASSERT_TRUE (other.processor->loadKitFromFile (scratch.folder.getChildFile ("Deep.zantkit")));
    EXPECT_FLOAT_EQ (other.processor->kit().getVol (2), 0.8f);
}

// Voice saves are refused for each Zt16 source, and no file is created. Slot 8 is refused even
// with KitUser. A successful KitUser save relabels the slot with the file name, records KitUser as
// its source and marks the slot clean.
TEST (PresetLoading, VoicesSaveIntoTheirOwnLibrariesOnly)
{
    ScratchFolder scratch ("preset-loading");
    ProcessorHarness h;
    auto& p = *h.processor;
    for (const auto source : { kit::PresetSource::Zt16Legacy, kit::PresetSource::Zt16Factory, kit::PresetSource::Zt16User })
    {
        const auto target = scratch.folder.getChildFile ("Refused.zantvoice");
        EXPECT_FALSE (p.saveVoicePresetToFile (0, target, source));
        EXPECT_FALSE (target.exists());
    }
    EXPECT_FALSE (p.saveVoicePresetToFile (8, scratch.folder.getChildFile ("Slot.zantvoice"), kit::PresetSource::KitUser));

    ASSERT_TRUE (p.saveVoicePresetToFile (0, scratch.folder.getChildFile ("My Kick.zantvoice"), kit::PresetSource::KitUser));
    EXPECT_EQ (p.kit().getPresetLabel (0), "My Kick");
    EXPECT_EQ (p.kit().getPresetSource (0), kit::PresetSource::KitUser);
    EXPECT_FALSE (p.kit().isPresetDirty (0));
}

// Voice 4 is given a trig at step 2 in the starting pattern. In pattern 3 it gets a trig at step
// 9, plus a cutoff and a performance edit while cell (4, 9) is selected. Loading a voice into slot
// 4 must drop those step edits in every pattern but keep the trigs. It must also set the host
// cutoff to the preset's 2500 and undo in one step to the exact prior kit.
TEST (PresetLoading, AVoiceLoadClearsItsLocksAndIsOneUndoStep)
{
    ScratchFolder scratch ("preset-loading");
    ProcessorHarness h;
    auto& p = *h.processor;
    p.toggleTrig (4, 2);
    p.setPattern (3);
    p.toggleTrig (4, 9);
    p.selectCell (4, 9);
    p.setEngineControl (4, kit::controls::indexForToken ("vcf_cutoff"), 700.0);
    p.setPerformance (4, 0, 0.9f);
    p.clearSelection();
    const auto before = p.kit().serialize();

    const auto file = scratch.file ("Snare.zantvoice", kit::writeVoiceDocument (soundingVoice ("Snare", 2500.0f), false));
    ASSERT_TRUE (p.loadVoicePresetFromFile (4, file, kit::PresetSource::KitUser));
    EXPECT_EQ (p.kit().getPresetLabel (4), "Snare");
    EXPECT_FALSE (p.kit().isStepEdited (3, 4, 9)) << "the old sound's locks go in every pattern";
    EXPECT_TRUE (p.kit().getTrig (3, 4, 9)) << "the trigs stay";
    // Engine parameter ids combine the one-based slot with the control token.
    EXPECT_NEAR (p.parameterTree().getRawParameterValue ("e_s5_vcf_cutoff")->load(), 2500.0f, 0.5f);
    EXPECT_EQ (p.history().size(), 1u);
    ASSERT_TRUE (p.undo());
    EXPECT_EQ (p.kit().serialize(), before);
}

// The three names differ only in the case of the .zt16 extension, and each must be read as a
// legacy preset. The voice is named after the file without its extension. With slot 3 passed to
// the reader, macroDefaults[2] must equal kVelDefaults[3].
TEST (PresetLoading, ALegacyPresetReadsWhateverTheCaseOfItsExtension)
{
    ScratchFolder scratch ("preset-loading");
    const std::string legacy = "<ZEZIRA><PARAM id=\"cutoff\" value=\"1200\"/></ZEZIRA>";
    for (const char* name : { "Old.zt16", "OLD.ZT16", "Mixed.Zt16" })
    {
        kit::VoiceDocument voice;
        ASSERT_TRUE (KitProcessor::readVoicePresetFile (3, scratch.file (name, legacy), voice)) << name;
        EXPECT_FLOAT_EQ (voice.patch.vcfCutoff, 1200.0f);
        EXPECT_EQ (voice.name, juce::File (name).getFileNameWithoutExtension().toStdString());
        EXPECT_FLOAT_EQ (voice.macroDefaults[2], kit::kVelDefaults[3]);
    }
}

// Starting a new preview replaces the previous one, so once B previews on slot 5, slot 2 is silent
// again. The previewed slot ignores its volume while other slots obey theirs. Cancelling ends the
// preview. Once the volumes are set back, the serialized kit equals the snapshot, showing previews
// never wrote into the kit.
TEST (PresetLoading, OnlyTheNewestPreviewSoundsAndTheKitStaysUntouched)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    // Slots 2 and 5 hold the silent "Empty" voice in the initial kit.
    for (int v : { 0, 2, 5 })
        p.setRouting (v, kit::Output::Direct);
    const auto kitBefore = p.kit().serialize();
    p.previewVoicePreset (2, soundingVoice ("A", 3000.0f), kit::PresetSource::KitUser);
    EXPECT_GT (auditionPeak (h, 2), 0.01f);
    p.previewVoicePreset (5, soundingVoice ("B", 3000.0f), kit::PresetSource::KitUser);
    EXPECT_EQ (auditionPeak (h, 2), 0.0f) << "slot 2 plays its kit sound again";
    EXPECT_GT (auditionPeak (h, 5), 0.01f);

    p.setVol (5, 0.0f);
    EXPECT_GT (auditionPeak (h, 5), 0.01f) << "the previewed slot ignores its knobs";
    p.setVol (0, 0.0f);
    EXPECT_EQ (auditionPeak (h, 0), 0.0f) << "other slots follow theirs";

    p.cancelPreview();
    EXPECT_EQ (auditionPeak (h, 5), 0.0f);
    p.setVol (5, 1.0f);
    p.setVol (0, 1.0f);
    EXPECT_EQ (p.kit().serialize(), kitBefore);
}

// A kit preview bypasses the volume of every slot, even slot 0, which holds an instrument
// unchanged from the init kit. Committing adopts the previewed name and instruments and clears the
// preview. A second commit then finds nothing and returns false.
TEST (PresetLoading, AKitPreviewIgnoresEveryKnobUntilItIsCommitted)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    auto document = kit::makeInitKitDocument();
    document.instruments[6].voice = soundingVoice ("Clap", 2000.0f);
    p.previewKit (document, "Preview Kit", false);
    p.setVol (6, 0.0f);
    p.setVol (0, 0.0f);
    EXPECT_GT (auditionPeak (h, 6), 0.01f);
    EXPECT_GT (auditionPeak (h, 0), 0.01f);

    ASSERT_TRUE (p.commitPreview());
    EXPECT_EQ (p.currentPreview().kind, KitProcessor::Preview::none);
    EXPECT_EQ (p.getKitName(), "Preview Kit");
    EXPECT_EQ (p.kit().getPresetLabel (6), "Clap");
    EXPECT_FALSE (p.commitPreview()) << "nothing left to commit";
}

// Committing a voice preview works like a voice load. The slot takes the preview's label and
// KitFactory source and is marked clean. The performance lock set earlier on voice 1, step 0 is
// cleared, and one history entry is recorded.
TEST (PresetLoading, CommittingAVoicePreviewMarksItCleanWithItsSource)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    p.toggleTrig (1, 0);
    p.selectCell (1, 0);
    p.setPerformance (1, 1, 0.1f);
    p.clearSelection();
    p.previewVoicePreset (1, soundingVoice ("Hat", 8000.0f), kit::PresetSource::KitFactory);
    ASSERT_TRUE (p.commitPreview());
    EXPECT_EQ (p.kit().getPresetLabel (1), "Hat");
    EXPECT_EQ (p.kit().getPresetSource (1), kit::PresetSource::KitFactory);
    EXPECT_FALSE (p.kit().isPresetDirty (1));
    EXPECT_FALSE (p.kit().isStepLocked (0, 1, 0, 1));
    EXPECT_EQ (p.history().size(), 1u);
}

// An undo during a preview ends the preview and also undoes the last recorded edit. That edit is
// the volume change made inside the gesture, so slot 3 returns to 1.0.
TEST (PresetLoading, UndoDuringAPreviewCancelsItAndUndoesTheLastEdit)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    // The gesture makes the following volume change a history entry that undo can reverse.
    p.beginEditGesture (kit::edit::Reach::CurrentPattern);
    p.setVol (3, 0.2f);
    p.endEditGesture();
    p.previewVoicePreset (3, soundingVoice ("X", 1000.0f), kit::PresetSource::None);
    ASSERT_TRUE (p.undo());
    EXPECT_EQ (p.currentPreview().kind, KitProcessor::Preview::none);
    EXPECT_FLOAT_EQ (p.kit().getVol (3), 1.0f);
}
