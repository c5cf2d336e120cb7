/*
 * Runs the kit-render command-line tool through runTool against the built VST3 bundle and checks
 * what it prints, the WAV files it writes (read back with readWav and measured with measure), and
 * the state it saves. That saved state is restored into a kit from the hosted-plugin fixture to
 * confirm the round trip. Every bad input must end with a non-zero exit code and output containing
 * "kit-render:". Tests that write files use temp files and delete them at the end.
 */
#include "HostedPluginFixture.h"
#include "ToolRun.h"
#include "WavFile.h"

#include "KitState.h"

TEST (KitRenderTool, InfoListsIdentityAndBusesInOrder)
{
    const auto run = runTool ({ "info", KIT_VST3_BUNDLE });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    EXPECT_TRUE (run.output.contains ("name: ZANTORIK-KIT\n"));
    EXPECT_TRUE (run.output.contains ("vendor: ORVIKSTRAND DSP\n"));
    EXPECT_TRUE (run.output.contains ("category: Instrument|Drum\n"));
    EXPECT_TRUE (run.output.contains ("output buses: 9\n"));
    EXPECT_TRUE (run.output.contains ("bus 0: \"MAIN\" channels 2\n"));
    EXPECT_TRUE (run.output.contains ("bus 8: \"TM 08\" channels 1\n"));
}

TEST (KitRenderTool, RendersAllNineBusesToOneWavFile)
{
    const auto wav = juce::File::createTempFile (".wav");
    // A block size of 100 doesn't divide the 11025-sample length evenly (110.25 blocks), so this
    // also checks that the last partial block is written.
    const auto run = runTool ({ "render", KIT_VST3_BUNDLE, "--out", wav.getFullPathName(), "--rate", "44100", "--block", "100",
                                "--seconds", "0.25", "--notes", "0.05:36:127" });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    juce::AudioBuffer<float> audio;
    double rate = 0.0;
    juce::String error;
    ASSERT_TRUE (kithost::readWav (wav, audio, rate, error)) << error;
    EXPECT_EQ (rate, 44100.0);
    // The nine buses give ten channels because MAIN is stereo and the other buses are mono.
    EXPECT_EQ (audio.getNumChannels(), 10);
    // 0.25 seconds at 44100 Hz is 0.25 × 44100 = 11025 samples.
    EXPECT_EQ (audio.getNumSamples(), 11025);
    EXPECT_GT (kithost::measure (audio, 0).peak, 0.05f);
    wav.deleteFile();
}

TEST (KitRenderTool, PlaysASessionFileWithTheHostTransport)
{
    // One trig on the first step of voice 1, with the initial kit's sounds.
    kit::KitState session;
    session.setTrig (0, 0, 0, true);
    const auto sessionFile = juce::File::createTempFile (".session");
    // The text from serialize() is the session file format that the tool's --session option reads.
    ASSERT_TRUE (sessionFile.replaceWithText (juce::String::fromUTF8 (session.serialize().c_str())));
    const auto wav = juce::File::createTempFile (".wav");
    const auto stateFile = juce::File::createTempFile (".state");

    // All calls write to the same wav file, so each call overwrites the last result. The lambda
    // uses EXPECT rather than ASSERT because gtest's ASSERT macros only compile in functions that
    // return void.
    const auto play = [&] (const juce::StringArray& extra)
    {
        juce::StringArray args { "render", KIT_VST3_BUNDLE, "--out", wav.getFullPathName(), "--seconds", "0.3", "--tempo", "120",
                                 "--session", sessionFile.getFullPathName() };
        args.addArray (extra);
        const auto run = runTool (args);
        juce::AudioBuffer<float> audio;
        double rate = 0.0;
        juce::String error;
        EXPECT_EQ (run.exitCode, 0) << run.output;
        EXPECT_TRUE (kithost::readWav (wav, audio, rate, error)) << error;
        return audio;
    };

    const auto playing = play ({ "--play", "--save-state", stateFile.getFullPathName() });
    const auto levels = kithost::measure (playing, 0);
    EXPECT_GT (levels.peak, 0.05f);
    EXPECT_GE (levels.firstSoundingSample, 0);
    EXPECT_LT (levels.firstSoundingSample, 96) << "the trig on step 1 plays as the transport starts";
    // Without --play the transport stays stopped, so the peak must be exactly zero.
    EXPECT_EQ (kithost::measure (play ({}), 0).peak, 0.0f) << "a stopped transport plays no pattern";

    // The saved state carries the session and names the kit after its file.
    juce::MemoryBlock state;
    ASSERT_TRUE (stateFile.loadFileAsData (state));
    // Loading the saved state into a fresh kit and saving the plugin document again shows what the
    // tool put into the state.
    auto restored = loadKit();
    ASSERT_NE (restored, nullptr);
    restored->loadState (state);
    const auto document = restored->savePluginDocument();
    ASSERT_NE (document, nullptr);
    EXPECT_EQ (document->getStringAttribute ("kitName"), sessionFile.getFileNameWithoutExtension());
    ASSERT_NE (document->getChildByName ("KIT"), nullptr);
    // The KIT element's text must match the session's serialize() output exactly.
    EXPECT_EQ (document->getChildByName ("KIT")->getAllSubText().toStdString(), session.serialize());

    const auto damaged = juce::File::createTempFile (".session");
    // This file has a valid header and a PATTERN line but nothing after them. Together with a path
    // that doesn't exist, it must be refused with a message.
    ASSERT_TRUE (damaged.replaceWithText ("ZANTORIK-KIT-STATE 16\nPATTERN 0\n"));
    for (const auto& file : { damaged, juce::File ("/nonexistent/None.session") })
    {
        const auto run = runTool ({ "render", KIT_VST3_BUNDLE, "--out", wav.getFullPathName(), "--session", file.getFullPathName() });
        EXPECT_NE (run.exitCode, 0) << file.getFullPathName();
        EXPECT_TRUE (run.output.contains ("kit-render:")) << run.output;
    }
    // This cleanup only runs if no earlier ASSERT has ended the test.
    for (const auto& file : { sessionFile, damaged, wav, stateFile })
        file.deleteFile();
}

TEST (KitRenderTool, RefusesBadArgumentsWithAMessage)
{
    // The cases are an out-of-range note field, a zero block size, render without --out, info on a
    // missing bundle, and an unknown command.
    for (const auto& args : { juce::StringArray { "render", KIT_VST3_BUNDLE, "--out", "x.wav", "--notes", "0.1:999" },
                              juce::StringArray { "render", KIT_VST3_BUNDLE, "--out", "x.wav", "--block", "0" },
                              juce::StringArray { "render", KIT_VST3_BUNDLE },
                              juce::StringArray { "info", "/nonexistent/None.vst3" },
                              juce::StringArray { "bogus", KIT_VST3_BUNDLE } })
    {
        const auto run = runTool (args);
        EXPECT_NE (run.exitCode, 0) << args.joinIntoString (" ");
        EXPECT_TRUE (run.output.contains ("kit-render:")) << run.output;
    }
}
