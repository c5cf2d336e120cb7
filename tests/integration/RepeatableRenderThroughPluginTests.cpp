// A bounce made twice carries the same bits: two instances restored from
// one state render identically through the real VST3, and so does the same
// render in two processes.

#include "HostedPluginFixture.h"
#include "ScratchFolder.h"
#include "ToolRun.h"

#include "GrooveDocument.h"

namespace
{
// Grooves whose voices use noise, sample-and-hold LFOs and resonant filters.
const char* const kGrooves[] = { "Tight Techno", "Glitch Circuit", "Industrial Forge" };

// Factory grooves are read from KIT_FACTORY_DIR/Grooves, as the name plus .zantgroove.
juce::File grooveFile (const char* name)
{
    return juce::File (KIT_FACTORY_DIR).getChildFile ("Grooves").getChildFile (juce::String (name) + ".zantgroove");
}

// Eight beats, two bars of four: at 120 BPM that is 8 × 60 / 120 = 4 seconds, with the host
// transport playing so the patterns run.
kithost::RenderSettings twoBarsAt (double bpm)
{
    kithost::RenderSettings settings;
    settings.seconds = 8.0 * 60.0 / bpm;
    settings.transport.reportsPosition = true;
    settings.transport.playing = true;
    settings.transport.bpm = bpm;
    return settings;
}

// Compares raw bytes, so 0.0f against -0.0f counts as a difference; a mismatch in channel count or
// length fails before any byte is read.
bool sameBits (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;
    for (int c = 0; c < a.getNumChannels(); ++c)
        if (std::memcmp (a.getReadPointer (c), b.getReadPointer (c), sizeof (float) * static_cast<size_t> (a.getNumSamples())) != 0)
            return false;
    return true;
}
} // namespace

TEST (RepeatableRenderThroughPlugin, TwoInstancesRestoredFromOneStateRenderTheSameBits)
{
    for (const auto* name : kGrooves)
    {
        SCOPED_TRACE (name);
        kit::GrooveDocument groove;
        ASSERT_TRUE (kit::readGrooveDocument (grooveFile (name).loadFileAsString().toStdString(), groove));
        auto source = loadKit();
        ASSERT_NE (source, nullptr);
        ASSERT_TRUE (source->loadGrooveSession (groove.session.serialize(), name, groove.tempo, groove.swing));
        // The state comes from an instance that loaded the groove, so both instances below start
        // from identical saved bytes.
        const auto state = source->saveState();

        auto first = loadKit();
        auto second = loadKit();
        ASSERT_NE (first, nullptr);
        ASSERT_NE (second, nullptr);
        first->loadState (state);
        second->loadState (state);
        const auto a = kithost::render (first->instance(), {}, twoBarsAt (groove.tempo));
        const auto b = kithost::render (second->instance(), {}, twoBarsAt (groove.tempo));
        // Main left must reach 0.05, so two silent renders cannot pass as identical.
        EXPECT_GT (a.getMagnitude (0, 0, a.getNumSamples()), 0.05f);
        EXPECT_TRUE (sameBits (a, b));
    }
}

TEST (RepeatableRenderThroughPlugin, TheSameRenderInTwoProcessesIsIdentical)
{
    ScratchFolder scratch ("repeatable");
    for (const auto* name : kGrooves)
    {
        SCOPED_TRACE (name);
        juce::MemoryBlock renders[2];
        for (int take = 0; take < 2; ++take)
        {
            const auto wav = scratch.folder.getChildFile ("take" + juce::String (take) + ".wav");
            // Each take runs the tool as its own process, with the sequencer playing for 4
            // seconds.
            const auto run = runTool ({ "render", KIT_VST3_BUNDLE, "--out", wav.getFullPathName(), "--groove", grooveFile (name).getFullPathName(),
                                        "--play", "--seconds", "4" });
            ASSERT_EQ (run.exitCode, 0) << run.output;
            ASSERT_TRUE (wav.loadFileAsData (renders[take]));
        }
        // Whole files are compared, header included; the size floor keeps two near-empty files
        // from counting as a match.
        EXPECT_GT (renders[0].getSize(), 1000u);
        EXPECT_TRUE (renders[0] == renders[1]);
    }
}
