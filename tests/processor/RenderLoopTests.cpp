/*
 * Checks the processor's bus layouts and its render loop through ProcessorHarness. Covered are how
 * MIDI notes are routed to voices, notes placed past the end of a block, auditions held over an
 * empty block, silencing on prepareToPlay, and decay to silence. The tests also feed random MIDI
 * bytes and check that output does not depend on block size. Each test builds its own harness, so
 * no state carries between tests.
 */
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

// A stereo main bus is required. The direct buses, zero or eight of them here, must each be mono
// or disabled. A mono or 5.1 main bus, or stereo direct buses, are refused.
TEST (BusLayout, MainMustBeStereoAndDirectOutputsMonoOrOff)
{
    KitProcessor processor;
    auto layoutWith = [] (juce::AudioChannelSet main, juce::AudioChannelSet direct, int directCount)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.outputBuses.add (main);
        for (int i = 0; i < directCount; ++i)
            layout.outputBuses.add (direct);
        return layout;
    };
    struct Case
    {
        juce::AudioChannelSet main, direct;
        int directCount;
        bool supported;
    };
    const Case cases[] = {
        { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono(), 8, true },
        { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::disabled(), 8, true },
        { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono(), 0, true },
        { juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono(), 8, false },
        { juce::AudioChannelSet::create5point1(), juce::AudioChannelSet::mono(), 8, false },
        { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo(), 8, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (processor.isBusesLayoutSupported (layoutWith (c.main, c.direct, c.directCount)), c.supported)
            << c.main.getDescription() << " / " << c.directCount << " x " << c.direct.getDescription();
}

TEST (RenderLoop, MidiNotesReachOnlyTheirVoiceAndUpdateTheNoteReport)
{
    struct Case
    {
        int note, velocity;
        bool sounds;
        int counterIncrement;
    };
    // Notes 35 and 44 make no sound but are still counted and reported, like note 37.
    const Case cases[] = {
        { 36, 100, true, 1 },  // voice 0 holds the "Init" sound
        { 37, 100, false, 1 }, // voice 1 is "Empty": silent, but the note is reported
        { 35, 100, false, 1 },
        { 44, 100, false, 1 },
        { 36, 0, false, 0 },   // a note-on at velocity 0 is a note-off
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "note " << c.note << " velocity " << c.velocity);
        ProcessorHarness h;
        h.renderBlock (256, { { 10, c.note, c.velocity } });
        EXPECT_EQ (h.processor->noteOnCount(), c.counterIncrement);
        // lastReceivedNote stays at -1 when no note-on was counted.
        EXPECT_EQ (h.processor->lastReceivedNote(), c.counterIncrement > 0 ? c.note : -1);
        EXPECT_EQ (h.peak (0) > 0.0f, c.sounds);
        // Channels from 2 upward are the direct outputs, and these must stay silent because no
        // voice is routed direct here.
        for (int channel = 2; channel < h.buffer.getNumChannels(); ++channel)
            EXPECT_EQ (h.peak (channel), 0.0f);
    }
}

TEST (RenderLoop, EveryVoiceAnswersItsNoteWhenItHasASound)
{
    ProcessorHarness h;
    // Giving every slot the init patch lets slots that start silent answer too. The reset before
    // each hit keeps the previous tail out of the peak.
    for (int v = 0; v < kit::kVoiceCount; ++v)
        h.processor->setEnginePatch (v, kit::makeZantorik16InitPatch());
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        SCOPED_TRACE (v);
        h.processor->reset();
        h.renderBlock (512, { { 0, 36 + v, 127 } });
        EXPECT_GT (h.peak (0), 0.05f);
    }
}

TEST (RenderLoop, NoteBeyondTheBlockPlaysOnItsLastSample)
{
    ProcessorHarness h;
    // An event at sample 500 in a 32-sample block is clamped to sample 31, so samples 0 to 30 stay
    // at zero and the sound continues into the next block.
    h.renderBlock (32, { { 500, 36, 127 } });
    const float* left = h.buffer.getReadPointer (0);
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ (left[i], 0.0f) << i;
    h.renderBlock (256);
    EXPECT_GT (h.peak (0), 0.0f);
}

TEST (RenderLoop, EmptyBlockLeavesQueuedAuditionsForTheNextBlock)
{
    ProcessorHarness h;
    // A zero-length block must not consume the queued audition, so the hit count stays 0 until a
    // block with samples runs.
    h.processor->auditionVoice (0);
    h.renderBlock (0);
    EXPECT_EQ (h.processor->voiceHitCount (0), 0);
    h.renderBlock (128);
    EXPECT_EQ (h.processor->voiceHitCount (0), 1);
    EXPECT_GT (h.peak (0), 0.0f);
}

TEST (RenderLoop, PrepareToPlaySilencesRingingVoices)
{
    ProcessorHarness h;
    h.renderBlock (64, { { 0, 36, 127 } });
    ASSERT_GT (h.peak (0), 0.0f);
    // prepareToPlay must cut the ringing hit at once on both main channels.
    h.processor->prepareToPlay (h.sampleRate, h.blockSize);
    h.renderBlock (64);
    EXPECT_EQ (h.peak (0), 0.0f);
    EXPECT_EQ (h.peak (1), 0.0f);
}

TEST (RenderLoop, VoiceFallsSilentAfterItsEnvelopesEnd)
{
    ProcessorHarness h;
    h.renderBlock (64, { { 0, 36, 127 } });
    for (int i = 0; i < 700; ++i) // ~0.93 s: the init envelope falls below its floor after ~0.4 s
        h.renderBlock (64);
    // Only the main bus's crossover filters may still be ringing down.
    EXPECT_LT (h.peak (0), 1.0e-9f);
    EXPECT_LT (h.peak (1), 1.0e-9f);
}

TEST (RenderLoop, RawGarbageMidiBytesAreIgnoredSafely)
{
    // Arbitrary byte runs, straight into the processor: truncated messages,
    // stray data bytes, positions outside the block.
    ProcessorHarness h;
    // The fixed seed repeats the same byte runs on every run. Messages are 1 to 6 bytes long, at
    // positions -50 to 149 around the default 64-sample block. Every sample must be finite and the
    // main peak must stay under 8.
    juce::Random random (77);
    juce::MidiBuffer midi;
    for (int block = 0; block < 300; ++block)
    {
        midi.clear();
        for (int m = 0; m < 40; ++m)
        {
            juce::uint8 bytes[6];
            for (auto& b : bytes)
                b = static_cast<juce::uint8> (random.nextInt (256));
            midi.addEvent (bytes, 1 + random.nextInt (6), random.nextInt (200) - 50);
        }
        h.processor->processBlock (h.buffer, midi);
        for (int c = 0; c < h.buffer.getNumChannels(); ++c)
            for (int i = 0; i < h.buffer.getNumSamples(); ++i)
                ASSERT_TRUE (std::isfinite (h.buffer.getSample (c, i)));
        ASSERT_LT (h.peak (0), 8.0f);
    }
}

TEST (RenderLoop, BlockSizeDoesNotChangeTheSound)
{
    // Idle stretches between the hits let whole blocks take the quiet path
    // (LFOs and the main bus advanced in one step); the sound of the next hit
    // must not depend on how the silence was cut into blocks.
    kit::EnginePatch patch = costliestPatch();
    // A sample-and-hold LFO on tune means any timing slip across idle blocks would change the held
    // pitch. The short decays keep each hit brief.
    patch.lfoDest = kit::kLfoTune;
    patch.lfoWave = kit::kLfoSampleHold;
    patch.lfoRate = 7.3f;
    patch.vcaDecay = 0.05f;
    patch.noiseDecay = 0.05f;
    patch.vcfDecay = 0.05f;
    kit::EnginePatch synced = patch;
    // Voice 1 covers the synced triangle LFO driving cutoff.
    synced.lfoWave = kit::kLfoTri;
    synced.lfoSync = true;
    synced.lfoDest = kit::kLfoCutoff;

    // The hits die away within about half a second, leaving most of each gap idle.
    const int total = 150000;
    // Both voices hit together at 100 and again at 148000, with single hits at 61000 and 99999 in
    // between.
    const std::vector<std::pair<int, int>> hits = { { 100, 36 }, { 100, 37 }, { 61000, 36 }, { 99999, 37 }, { 148000, 36 }, { 148000, 37 } };
    auto renderWith = [&] (int blockSize)
    {
        ProcessorHarness h (48000.0, blockSize);
        h.processor->setEnginePatch (0, patch);
        h.processor->setEnginePatch (1, synced);
        std::vector<float> out;
        for (int start = 0; start < total; start += blockSize)
        {
            // The last block may be shorter: with 4096-sample blocks, 150000 = 36 × 4096 + 2544.
            const int n = std::min (blockSize, total - start);
            h.midi.clear();
            for (const auto& [at, note] : hits)
                if (at >= start && at < start + n)
                    h.midi.addEvent (juce::MidiMessage::noteOn (1, note, static_cast<juce::uint8> (120)), at - start);
            h.buffer.setSize (h.processor->getTotalNumOutputChannels(), n, false, false, true);
            h.processor->processBlock (h.buffer, h.midi);
            for (int i = 0; i < n; ++i)
                out.push_back (h.buffer.getSample (0, i));
        }
        return out;
    };

    // Single-sample blocks serve as the reference. Each larger block size, including 37, which
    // splits the hits at odd offsets, must match it within 1e-4.
    const auto reference = renderWith (1);
    for (const int blockSize : { 37, 64, 512, 4096 })
    {
        const auto out = renderWith (blockSize);
        ASSERT_EQ (out.size(), reference.size());
        float worst = 0.0f;
        for (size_t i = 0; i < out.size(); ++i)
            worst = std::max (worst, std::abs (out[i] - reference[i]));
        EXPECT_LT (worst, 1.0e-4f) << "block " << blockSize;
    }
}
