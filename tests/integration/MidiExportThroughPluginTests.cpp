/*
 * Checks that the tool's MIDI export of a groove gives the same hits as the plug-in's own
 * sequencer. One groove document is written to a scratch folder and exported to a MIDI file. It is
 * then rendered twice through the VST3, once with the sequencer playing and once driven by the
 * file, and the hits found on each direct output are compared by onset and peak. A second test
 * drives a hosted instance directly with host sync off. A third runs the tool with argument sets
 * it must refuse, and hitsOn is the one measure the comparisons rely on.
 */
#include "HostedPluginFixture.h"
#include "ScratchFolder.h"
#include "TickPatch.h"
#include "ToolRun.h"
#include "WavFile.h"

#include "GrooveDocument.h"
#include "MidiExport.h"

#include <cmath>
#include <vector>

namespace
{
// Reads the whole step first and writes it back, so the trig and every other field of the step
// stay as they were; only macro slot 2 is locked and given the value.
void lockVelocity (kit::KitState& kit, int voice, int step, float velocity)
{
    auto content = kit.getStepContent (0, voice, step);
    content.macroLocked[2] = true;
    content.macroValues[2] = velocity;
    kit.setStepContent (0, voice, step, content);
}

// Eight voices on their own outputs with trigs, accents, velocity locks and
// lanes of their own lengths, swung: what the round trip has to carry.
kit::GrooveDocument roundTripGroove()
{
    kit::GrooveDocument groove;
    auto& kit = groove.session;
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        // Each voice gets its own tickPatch argument, 0.003 for voice 0 up to 0.010 for voice 7,
        // and its own direct output, so each output channel carries one voice only.
        kit.setEnginePatch (v, tickPatch (0.003f + 0.001f * static_cast<float> (v)));
        kit.setRouting (v, kit::Output::Direct);
    }
    // Over 48 steps voice 0 gives 4 × 3 = 12 hits, voice 1 gives 2 × 3 = 6 and voice 2, trigged on
    // every odd step, gives 8 × 3 = 24.
    for (const int s : { 0, 4, 8, 12 })
        kit.setTrig (0, 0, s, true);
    for (const int s : { 4, 12 })
        kit.setTrig (0, 1, s, true);
    kit.setAccent (0, 1, 12, true);
    for (int s = 1; s < 16; s += 2)
        kit.setTrig (0, 2, s, true);
    lockVelocity (kit, 2, 3, 0.3f);
    lockVelocity (kit, 2, 7, 0.55f);
    kit.setAccent (0, 2, 9, true);
    // A 12-step lane with three trigs repeats four times in 48 steps, giving 12 hits; the 6-step
    // lane below with one trig repeats eight times, giving 8.
    kit.setLength (0, 3, 12);
    for (const int s : { 0, 6, 9 })
        kit.setTrig (0, 3, s, true);
    kit.setLength (0, 4, 6);
    kit.setTrig (0, 4, 2, true);
    kit.setAccent (0, 4, 2, true);
    // Voices 5, 6 and 7 each hit once per 16 steps, so 3 times each in 48.
    kit.setTrig (0, 5, 14, true);
    kit.setTrig (0, 6, 10, true);
    lockVelocity (kit, 6, 10, 0.05f);
    kit.setTrig (0, 7, 15, true);
    groove.tempo = 120.0;
    groove.swing = 0.5f;
    return groove;
}

// One run of nonzero samples on a channel: onset is the index of its first sample and peak its
// largest absolute value.
struct Hit
{
    int onset;
    float peak;
};

// A hit starts at any nonzero sample that follows a zero one, or at sample 0 if the buffer starts
// sounding, and lasts until the next exact zero, so a single zero sample inside a sound splits it
// in two. For 0, 0, 0.2, -0.5, 0, 0.1 the hits are {2, 0.5} and {5, 0.1}.
std::vector<Hit> hitsOn (const juce::AudioBuffer<float>& audio, int channel)
{
    std::vector<Hit> hits;
    bool silent = true;
    const float* samples = audio.getReadPointer (channel);
    for (int i = 0; i < audio.getNumSamples(); ++i)
    {
        const bool sounding = samples[i] != 0.0f;
        if (sounding && silent)
            hits.push_back ({ i, 0.0f });
        // hits cannot be empty here: a sounding sample either opened a hit just above or continues
        // the one an earlier sounding sample opened.
        if (sounding)
            hits.back().peak = std::max (hits.back().peak, std::abs (samples[i]));
        silent = ! sounding;
    }
    return hits;
}

// A failed read is recorded without stopping the test, and whatever audio holds then is returned.
juce::AudioBuffer<float> readAudio (const juce::File& wav)
{
    juce::AudioBuffer<float> audio;
    double rate = 0.0;
    juce::String error;
    EXPECT_TRUE (kithost::readWav (wav, audio, rate, error)) << error;
    return audio;
}
} // namespace

// The exported file played into the instrument with its sequencer stopped
// gives the hits the sequencer plays: every onset to the sample, every level
// within 1 dB, on all eight outputs.
TEST (MidiExportThroughPlugin, TheFilePlayedBackGivesTheSequencersHits)
{
    ScratchFolder scratch ("midi-export");
    const auto files = [&] (const juce::String& name) { return scratch.folder.getChildFile (name); };
    const auto grooveFile = files ("Round Trip.zantgroove");
    // The groove is stored as the text the kit's own writer produces, which the tool reads back
    // through --groove.
    ASSERT_TRUE (grooveFile.replaceWithText (juce::String::fromUTF8 (kit::writeGrooveDocument (roundTripGroove()).c_str())));
    const auto midiFile = files ("Round Trip A.mid");
    const auto written = runTool ({ "midi", "--groove", grooveFile.getFullPathName(), "--out", midiFile.getFullPathName() });
    ASSERT_EQ (written.exitCode, 0) << written.output;
    // 48 steps at 16 per bar give the 3 bars the lanes of 12 and 6 steps need to line up with the
    // rest again.
    EXPECT_TRUE (written.output.contains ("Round Trip A: 3 bars")) << written.output;

    // Three bars at 120 BPM are six seconds; the last hit is silent well before
    // the sequencer starts the pattern again. Blocks of 1500 samples are a
    // sixteenth of a beat, exact in binary: the host's beat positions carry
    // no rounding of their own, so an onset a sample apart is the export's.
    const auto sequenced = files ("sequenced.wav");
    const auto played = files ("played.wav");
    // Both renders share the groove, length and block size; only the extra arguments differ,
    // --play for the sequencer and --midi for the exported file.
    const auto render = [&] (const juce::File& out, juce::StringArray extra)
    {
        juce::StringArray args { "render", KIT_VST3_BUNDLE, "--out", out.getFullPathName(), "--groove", grooveFile.getFullPathName(),
                                 "--seconds", "6", "--block", "1500" };
        args.addArray (extra);
        const auto run = runTool (args);
        EXPECT_EQ (run.exitCode, 0) << run.output;
        return readAudio (out);
    };
    const auto bySequencer = render (sequenced, { "--play" });
    const auto byFile = render (played, { "--midi", midiFile.getFullPathName() });
    // Ten channels: the stereo main pair, then one channel per direct output, so voice v is on
    // channel 2 + v.
    ASSERT_EQ (bySequencer.getNumChannels(), 10);
    ASSERT_EQ (byFile.getNumChannels(), 10);

    int total = 0;
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        SCOPED_TRACE (testing::Message() << "voice " << v + 1);
        const auto expected = hitsOn (bySequencer, 2 + v);
        const auto actual = hitsOn (byFile, 2 + v);
        // A voice with no hits would pass the size and per-hit checks trivially, so the
        // sequencer's render must hold at least one.
        ASSERT_FALSE (expected.empty());
        ASSERT_EQ (actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
        {
            EXPECT_EQ (actual[i].onset, expected[i].onset) << "hit " << i;
            // Levels are compared in decibels, so the 1 dB allowance means the same for a soft
            // velocity-locked hit as for an accented one.
            EXPECT_NEAR (juce::Decibels::gainToDecibels (actual[i].peak), juce::Decibels::gainToDecibels (expected[i].peak), 1.0)
                << "hit " << i << " at sample " << expected[i].onset;
        }
        total += static_cast<int> (expected.size());
    }
    // The lanes of 12 and 6 steps meet the others again after 48 steps:
    // 12 + 6 + 24 + 12 + 8 + 3 + 3 + 3 hits.
    EXPECT_EQ (total, 71);
}

// The host sync switch: with it off a playing host transport leaves the
// patterns silent while notes still play; it is saved with the state.
TEST (MidiExportThroughPlugin, HostSyncOffLeavesTheTrackToPlayTheInstrument)
{
    auto groove = roundTripGroove();
    // With host sync off, the transport below reports playing at 120 BPM yet no pattern step may
    // sound.
    groove.session.hostSync = false;
    auto kit = loadKit (48000.0, 480);
    ASSERT_NE (kit, nullptr);
    ASSERT_TRUE (kit->loadGrooveSession (groove.session.serialize(), "Unsynced", 120.0, 0.5f));

    kithost::RenderSettings settings;
    settings.seconds = 1.0;
    settings.blockSize = 480;
    settings.transport.reportsPosition = true;
    settings.transport.playing = true;
    settings.transport.bpm = 120.0;
    // One note 37 at 0.25 s, expected at sample 12000 (0.25 × 48000), exactly 25 blocks of 480;
    // only voice index 1 may sound, and only from that sample.
    const auto audio = kithost::render (kit->instance(), notes ({ { 0.25, 37, 127 } }), settings);
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        const auto hits = hitsOn (audio, 2 + v);
        EXPECT_EQ (hits.size(), v == 1 ? 1u : 0u) << "voice " << v + 1;
        if (v == 1 && ! hits.empty())
            EXPECT_EQ (hits[0].onset, 12000);
    }

    // The switch must survive a save and a restore into a separately loaded instance, where it
    // shows in the session text.
    auto restored = loadKit();
    ASSERT_NE (restored, nullptr);
    restored->loadState (kit->saveState());
    EXPECT_NE (restored->sessionText().find ("HOSTSYNC 0"), std::string::npos);
}

TEST (MidiExportThroughPlugin, TheToolRefusesWhatItCannotWrite)
{
    ScratchFolder scratch ("midi-export");
    const auto files = [&] (const juce::String& name) { return scratch.folder.getChildFile (name); };
    const auto session = files ("Plain.session");
    // A default KitState serialised as a session file is enough for every refusal below.
    ASSERT_TRUE (session.replaceWithText (juce::String::fromUTF8 (kit::KitState().serialize().c_str())));
    const auto out = files ("out.mid").getFullPathName();
    // Each set lacks --out or --session, gives a pattern, tempo or swing the tool rejects, names a
    // file that does not exist, or passes the session to --load-state; each must fail with a
    // message containing kit-render:.
    for (const auto& args : { juce::StringArray { "midi", "--session", session.getFullPathName() },
                              juce::StringArray { "midi", "--out", out },
                              juce::StringArray { "midi", "--session", session.getFullPathName(), "--out", out, "--pattern", "I" },
                              juce::StringArray { "midi", "--session", session.getFullPathName(), "--out", out, "--pattern", "chain" },
                              juce::StringArray { "midi", "--session", session.getFullPathName(), "--out", out, "--tempo", "0" },
                              juce::StringArray { "midi", "--session", session.getFullPathName(), "--out", out, "--swing", "2" },
                              juce::StringArray { "midi", "--session", files ("missing.session").getFullPathName(), "--out", out },
                              juce::StringArray { "midi", "--load-state", session.getFullPathName(), "--out", out } })
    {
        const auto run = runTool (args);
        EXPECT_NE (run.exitCode, 0) << args.joinIntoString (" ");
        EXPECT_TRUE (run.output.contains ("kit-render:")) << run.output;
    }
    // No refused run may leave the output file behind.
    EXPECT_FALSE (juce::File (out).exists());

    // The same session with pattern C is accepted: an empty kit still exports one bar at 120 BPM.
    const auto run = runTool ({ "midi", "--session", session.getFullPathName(), "--out", out, "--pattern", "C" });
    EXPECT_EQ (run.exitCode, 0) << run.output;
    EXPECT_TRUE (run.output.contains ("Plain C: 1 bar, 0 hits at 120.00 BPM")) << run.output;
}
