// Grooves through the processor: a preview plays the groove's sounds and
// patterns without touching the session, a load is one undo step that takes
// the swing to the host as a gesture, and a groove saved reads back whole.

#include "ProcessorHarness.h"
#include "ScratchFolder.h"

#include "GrooveDocument.h"
#include "PresetFiles.h"

#include <gtest/gtest.h>

namespace
{
// A groove whose voice 3 plays every quarter note of pattern C, in a chain
// of C and D, with its own swing and tempo.
kit::GrooveDocument quarterNoteGroove()
{
    // Pattern 2 gets voice 3 trigs on steps 0, 4, 8 and 12, and pattern 3 a single trig on step 0.
    // Lane 5 of pattern 2 gets a length of 7. The chain runs 2 then 3, with pattern 2 current.
    kit::GrooveDocument groove;
    groove.kitName = "Quarters";
    groove.tempo = 97.0;
    groove.swing = 0.6f;
    auto& session = groove.session;
    session.setEnginePatch (3, kit::makeInitVoiceDocument (3).patch);
    session.setPresetLabel (3, "Init");
    for (const int step : { 0, 4, 8, 12 })
        session.setTrig (2, 3, step, true);
    session.setTrig (3, 3, 0, true);
    session.setLength (2, 5, 7);
    session.setVol (3, 1.3f);
    session.setPan (3, 0.5f);
    session.setChain ({ 2, 3 });
    session.chainEnabled = true;
    session.currentPattern = 2;
    return groove;
}

float swingValue (KitProcessor& p)
{
    return rawValue (p, "swing");
}

// The loudest sample on the main outputs over one bar of the sequencer's own
// clock at 120 BPM.
float barPeak (ProcessorHarness& h)
{
    float peak = 0.0f;
    // Two seconds are four beats at 120 BPM. The block count rounds down, so at 48000 Hz with
    // 512-sample blocks it renders 96000 / 512 = 187 blocks.
    for (int block = 0; block < static_cast<int> (2.0 * h.sampleRate) / h.blockSize; ++block)
    {
        h.renderBlock (h.blockSize);
        peak = std::max ({ peak, h.peak (0), h.peak (1) });
    }
    return peak;
}
} // namespace

TEST (GrooveLoading, AGrooveLoadIsOneUndoStepThatReturnsExactly)
{
    ScratchFolder scratch ("groove-loading");
    ProcessorHarness h;
    auto& p = *h.processor;
    p.setVol (1, 0.5f);
    p.setPattern (5);
    const auto before = p.kit().serialize();
    const float swingBefore = swingValue (p);
    HostNotifications host;
    // The listener records which parameters the host is told begin and end gestures.
    p.addListener (&host);

    const auto groove = quarterNoteGroove();
    ASSERT_TRUE (p.loadGrooveFromFile (scratch.file ("Quarters.zantgroove", kit::writeGrooveDocument (groove))));
    p.removeListener (&host);

    auto expected = groove.session;
    // The groove carries no selection or edit mode, so the expected session takes these from the
    // processor before the two are compared.
    expected.selectedVoice = p.kit().selectedVoice;
    expected.selectedStep = p.kit().selectedStep;
    expected.editMode = p.kit().editMode;
    EXPECT_EQ (p.kit().serialize(), expected.serialize()) << "the whole session, the pattern and the chain switch included";
    EXPECT_EQ (p.getKitName(), "Quarters");
    EXPECT_DOUBLE_EQ (p.grooveTempo(), 97.0);
    EXPECT_FLOAT_EQ (swingValue (p), 0.6f);
    EXPECT_FLOAT_EQ (rawValue (p, "vol_s4"), 1.3f);
    EXPECT_EQ (p.history().size(), 1u);
    const int swingIndex = p.parameterTree().getParameter ("swing")->getParameterIndex();
    // Exactly one begin and one end for swing let the host record the swing change.
    EXPECT_EQ (std::count (host.begins.begin(), host.begins.end(), swingIndex), 1) << "the DAW can record the swing";
    EXPECT_EQ (std::count (host.ends.begin(), host.ends.end(), swingIndex), 1);

    ASSERT_TRUE (p.undo());
    EXPECT_EQ (p.kit().serialize(), before);
    EXPECT_FLOAT_EQ (swingValue (p), swingBefore);
    EXPECT_EQ (p.getKitName(), "Init Kit");
    EXPECT_TRUE (p.isInitKit());
    // After the undo the processor reports a groove tempo of 0, as for a kit never loaded from a
    // groove.
    EXPECT_DOUBLE_EQ (p.grooveTempo(), 0.0);
}

TEST (GrooveLoading, APreviewPlaysTheGrooveAndCancellingLeavesNoTrace)
{
    ProcessorHarness h (48000.0, 512);
    auto& p = *h.processor;
    const auto before = p.kit().serialize();
    const float swingBefore = swingValue (p);
    p.setRunning (true);
    EXPECT_LT (barPeak (h), 1.0e-6f) << "the initial kit has no trigs";

    p.previewGroove (quarterNoteGroove(), "Quarters");
    EXPECT_GT (barPeak (h), 0.01f) << "the groove's patterns play while it is previewed";
    EXPECT_EQ (p.kit().serialize(), before);
    EXPECT_FLOAT_EQ (swingValue (p), swingBefore) << "a preview never writes the host's swing";

    p.cancelPreview();
    // The first bar after cancelling lets sounds started during the preview die away; only the
    // second bar must be silent.
    barPeak (h);
    EXPECT_LT (barPeak (h), 1.0e-6f);
    EXPECT_EQ (p.kit().serialize(), before);
    EXPECT_EQ (p.history().size(), 0u);
    EXPECT_EQ (p.getKitName(), "Init Kit");
}

TEST (GrooveLoading, APreviewedGrooveSwingsAsItWasWritten)
{
    // One hit on the second sixteenth: at 120 BPM it starts 0.25 beats in
    // (6000 samples) without swing, 0.375 beats in (9000) at full swing.
    kit::GrooveDocument groove;
    groove.session.setEnginePatch (0, kit::makeInitVoiceDocument (0).patch);
    groove.session.setTrig (0, 0, 1, true);
    groove.swing = 1.0f;
    const auto firstSound = [&] (float hostSwing, const kit::GrooveDocument* previewed) {
        ProcessorHarness h (48000.0, 64);
        auto& p = *h.processor;
        // The host's swing is set first, so each run shows whose swing the sequencer follows.
        p.parameterTree().getParameter ("swing")->setValueNotifyingHost (hostSwing);
        if (previewed != nullptr)
            p.previewGroove (*previewed, "Swung");
        else
            p.commitGroove (groove, "Swung");
        p.setRunning (true);
        // 200 blocks of 64 samples are 12800 samples, well past the 9000 at which the swung hit
        // should start.
        for (int block = 0; block < 200; ++block)
        {
            h.renderBlock (64);
            for (int i = 0; i < 64; ++i)
                if (std::abs (h.buffer.getSample (0, i)) > 1.0e-5f)
                    return block * 64 + i;
        }
        return -1;
    };
    auto straight = groove;
    straight.swing = 0.0f;
    EXPECT_NEAR (firstSound (0.0f, &groove), 9000, 8) << "the groove's swing, not the host's";
    // A straight groove previewed over a fully swung host plays straight, starting at 6000.
    EXPECT_NEAR (firstSound (1.0f, &straight), 6000, 8);
    EXPECT_NEAR (firstSound (0.0f, nullptr), 9000, 8) << "once loaded, the host's swing holds the groove's";
}

TEST (GrooveLoading, CommittingAPreviewTakesTheGroove)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    p.previewGroove (quarterNoteGroove(), "Quarters");
    ASSERT_TRUE (p.commitPreview());
    EXPECT_EQ (p.currentPreview().kind, KitProcessor::Preview::none);
    EXPECT_EQ (p.getKitName(), "Quarters");
    EXPECT_TRUE (p.kit().chainEnabled);
    EXPECT_EQ (p.kit().getChain(), (std::vector<int> { 2, 3 }));
    EXPECT_FLOAT_EQ (swingValue (p), 0.6f);
    EXPECT_EQ (p.history().size(), 1u);
}

TEST (GrooveLoading, AGrooveThatFailsToReadChangesNothing)
{
    ScratchFolder scratch ("groove-loading");
    ProcessorHarness h;
    auto& p = *h.processor;
    p.setVol (2, 0.25f);
    const auto before = p.kit().serialize();
    const auto text = kit::writeGrooveDocument (quarterNoteGroove());
    const auto oversized = scratch.folder.getChildFile ("Huge.zantgroove");
    {
        // The file holds the whole groove text followed by 1100 runs of 1024 spaces.
        juce::FileOutputStream stream (oversized);
        stream.write (text.data(), text.size());
        for (int i = 0; i < 1100; ++i)
            stream.writeRepeatedByte (' ', 1024);
    }
    // The four files are the first half of a valid groove, a file holding only a kit file header,
    // a file that does not exist, and the oversized file.
    for (const auto& file : { scratch.file ("Cut.zantgroove", text.substr (0, text.size() / 2)),
                              scratch.file ("Kit.zantgroove", "ZANTORIK-KIT-FILE 4\r\n"), scratch.folder.getChildFile ("Missing.zantgroove"),
                              oversized })
    {
        SCOPED_TRACE (file.getFileName());
        kit::GrooveDocument read;
        // Both the static reader and the load must fail, and the failed load must leave the kit,
        // its name and the history as they were.
        EXPECT_FALSE (KitProcessor::readGrooveFile (file, read));
        EXPECT_FALSE (p.loadGrooveFromFile (file));
        EXPECT_EQ (p.kit().serialize(), before);
        EXPECT_EQ (p.getKitName(), "Init Kit");
        EXPECT_EQ (p.history().size(), 0u);
    }
}

TEST (GrooveLoading, ASavedGrooveCarriesTheSessionSwingAndHostTempo)
{
    ScratchFolder scratch ("groove-loading");
    ProcessorHarness h;
    auto& p = *h.processor;
    p.previewGroove (quarterNoteGroove(), "Quarters");
    p.commitPreview();
    p.setVol (0, 0.75f);
    const auto file = scratch.folder.getChildFile ("Mine.zantgroove");
    ASSERT_TRUE (p.saveGrooveToFile (file));
    // Saving renames the kit after the file.
    EXPECT_EQ (p.getKitName(), "Mine");

    kit::GrooveDocument read;
    ASSERT_TRUE (KitProcessor::readGrooveFile (file, read));
    EXPECT_EQ (read.kitName, "Quarters") << "the kit's name when it was saved";
    // With no tempo reported by a host, 120 is saved and also becomes the groove tempo.
    EXPECT_DOUBLE_EQ (read.tempo, 120.0) << "no host has reported a tempo";
    EXPECT_FLOAT_EQ (read.swing, 0.6f);
    EXPECT_EQ (read.session.serialize(), p.kit().serialize());
    EXPECT_DOUBLE_EQ (p.grooveTempo(), 120.0);
    EXPECT_TRUE (file.loadFileAsString().contains ("\r\n")) << "stored as the other preset files are";
}

TEST (GrooveLoading, TheGroovesTempoTravelsWithTheState)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    p.previewGroove (quarterNoteGroove(), "Quarters");
    p.commitPreview();
    juce::MemoryBlock state;
    // The state is written from the committed groove and read into a fresh harness, which must end
    // up with the same session, name and tempo.
    p.getStateInformation (state);

    ProcessorHarness restored;
    restored.processor->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    EXPECT_DOUBLE_EQ (restored.processor->grooveTempo(), 97.0);
    EXPECT_EQ (restored.processor->kit().serialize(), p.kit().serialize());
    EXPECT_EQ (restored.processor->getKitName(), "Quarters");
}
