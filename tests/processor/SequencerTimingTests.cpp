/*
 * Checks the step sequencer's timing against a scripted host play head. A rig gives every voice
 * the patch from tickPatch with direct routing, writes trigs into patterns, and renders block by
 * block while advancing the play head. After each block it records the sample where each voice's
 * output leaves exact silence. Expected onsets come from stepSample, which turns a step on the
 * sixteenth-note grid into a sample index at the head's tempo. Tempo, rate and block size, swing,
 * lane lengths, host stops, jumps and loops, chains, pattern requests and mute or solo are all
 * covered.
 */
#include "ProcessorHarness.h"
#include "ScriptedPlayHead.h"
#include "TickPatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace
{
struct SequencerRig
{
    SequencerRig (double rate, int block) : h (rate, block)
    {
        h.processor->setPlayHead (&head);
        for (int v = 0; v < kit::kVoiceCount; ++v)
        {
            h.processor->setEnginePatch (v, tickPatch());
            h.processor->setRouting (v, kit::Output::Direct);
        }
    }

    // head is declared after h and so is destroyed first; the destructor clears the processor's
    // pointer to it before that happens.
    ~SequencerRig() { h.processor->setPlayHead (nullptr); }

    // Selects the target pattern, toggles each step and selects the former pattern again; a step
    // listed twice ends with no trig.
    void trig (int pattern, int voice, std::initializer_list<int> steps)
    {
        const int current = h.processor->kit().currentPattern;
        h.processor->setPattern (pattern);
        for (int s : steps)
            h.processor->toggleTrig (voice, s);
        h.processor->setPattern (current);
    }

    // Renders the given number of samples and returns, per voice, the samples
    // at which a hit began (output leaving exact silence). beforeBlock runs
    // ahead of every block with the block's first sample and its length.
    std::map<int, std::vector<long>> run (long samples, const std::function<void (long, int)>& beforeBlock = {})
    {
        std::map<int, std::vector<long>> onsets;
        std::vector<bool> wasSilent (kit::kVoiceCount, true);
        for (long start = 0; start < samples; start += h.blockSize)
        {
            // The last block may be short: 1000 samples in 64-sample blocks gives 15 full blocks
            // and one of 40.
            const int n = static_cast<int> (std::min<long> (h.blockSize, samples - start));
            if (beforeBlock)
                beforeBlock (start, n);
            h.renderBlock (n);
            for (int v = 0; v < kit::kVoiceCount; ++v)
            {
                // Voice v is read from channel 2 + v, where the tests expect its direct output.
                const float* out = h.buffer.getReadPointer (2 + v);
                for (int i = 0; i < n; ++i)
                {
                    // Only a change from exact zero counts, so a hit must die to true silence
                    // before its lane's next one or that next hit goes unseen.
                    const bool silent = out[i] == 0.0f;
                    if (! silent && wasSilent[static_cast<size_t> (v)])
                        onsets[v].push_back (start + i);
                    wasSilent[static_cast<size_t> (v)] = silent;
                }
            }
            // The head moves only after rendering, so each block sees the position of its own
            // first sample.
            head.advance (n, h.sampleRate);
        }
        return onsets;
    }

    // A step is a quarter beat, so step s starts at s × 15 × rate / bpm samples, rounded up; at
    // 120 BPM and 48 kHz step 5 is 30000. The 1e-9 keeps a product just above a whole number from
    // rounding up to the next sample.
    long stepSample (double step) const { return static_cast<long> (std::ceil (step * 0.25 * 60.0 * h.sampleRate / head.bpm - 1.0e-9)); }

    ProcessorHarness h;
    ScriptedPlayHead head;
};
} // namespace

TEST (SequencerTiming, StepsStartOnTheirSampleAcrossTempoRateAndBlockSize)
{
    struct Case
    {
        double bpm, rate;
        int block;
    };
    // A tempo of 0 stands for the exact binary tempo of the rate; the others
    // land on a sample only up to the rounding of the host's position.
    const Case cases[] = { { 0.0, 48000.0, 64 }, { 0.0, 44100.0, 1 }, { 0.0, 96000.0, 333 }, { 120.0, 48000.0, 64 },
                           { 120.0, 48000.0, 1 }, { 97.5, 44100.0, 333 }, { 174.0, 96000.0, 512 }, { 140.0, 48000.0, 17 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.bpm << " BPM, " << c.rate << " Hz, block " << c.block);
        SequencerRig rig (c.rate, c.block);
        // An exact tempo must hit the sample; other tempos may be one sample off.
        const bool exact = c.bpm == 0.0;
        rig.head.bpm = exact ? ScriptedPlayHead::exactTempo (c.rate) : c.bpm;
        rig.trig (0, 0, { 0, 2, 5, 9, 14 });
        // Renders up to just before step 32, so exactly two bars of hits are counted.
        const auto onsets = rig.run (rig.stepSample (32) - 1);

        std::vector<long> expected;
        for (int bar = 0; bar < 2; ++bar)
            for (int step : { 0, 2, 5, 9, 14 })
                expected.push_back (rig.stepSample (bar * 16 + step));
        ASSERT_EQ (onsets.at (0).size(), expected.size());
        for (size_t k = 0; k < expected.size(); ++k)
            EXPECT_NEAR (onsets.at (0)[k], expected[k], exact ? 0 : 1) << "hit " << k;
        // Voice 1 has no trigs, so any onset there is a stray hit.
        EXPECT_EQ (onsets.count (1), 0u);
    }
}

TEST (SequencerTiming, SwingDelaysEveryOddStepByTheSwingParameter)
{
    struct Case
    {
        float swing;
        double rate;
        int block;
    };
    const Case cases[] = { { 0.0f, 48000.0, 64 }, { 0.5f, 48000.0, 64 }, { 1.0f, 48000.0, 1 }, { 1.0f, 44100.0, 333 }, { 0.25f, 96000.0, 512 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "swing " << c.swing << ", " << c.rate << " Hz, block " << c.block);
        SequencerRig rig (c.rate, c.block);
        rig.head.bpm = ScriptedPlayHead::exactTempo (c.rate);
        rig.h.processor->setGlobalParameter ("swing", c.swing);
        // Even and odd steps on lanes of their own, so each hit has rung out
        // before its lane's next one.
        rig.trig (0, 0, { 0, 2, 6 });
        rig.trig (0, 1, { 1, 3, 7, 15 });
        const auto onsets = rig.run (rig.stepSample (16) - 1);

        // An odd step starts the swing threshold into its eighth note; even
        // steps stay on the grid.
        const double threshold = 0.25 * (1.0 + 0.5 * c.swing);
        EXPECT_EQ (onsets.at (0), (std::vector<long> { rig.stepSample (0), rig.stepSample (2), rig.stepSample (6) }));
        std::vector<long> odd;
        for (int step : { 1, 3, 7, 15 })
            odd.push_back (rig.stepSample ((step - 1) + threshold / 0.25));
        EXPECT_EQ (onsets.at (1), odd);
    }
}

TEST (SequencerTiming, LaneLengthsWrapEachLaneOnItsOwn)
{
    SequencerRig rig (48000.0, 64);
    rig.head.bpm = ScriptedPlayHead::exactTempo (48000.0);
    rig.trig (0, 0, { 0 });
    rig.trig (0, 1, { 0 });
    // Lane 1 wraps every 3 steps while lane 0 keeps 16, so over 20 steps lane 1 hits at 0, 3, 6,
    // 9, 12, 15 and 18.
    rig.h.processor->setLength (1, 3);
    const auto onsets = rig.run (rig.stepSample (20) - 1);
    EXPECT_EQ (onsets.at (0), (std::vector<long> { rig.stepSample (0), rig.stepSample (16) }));
    std::vector<long> lane3;
    for (int step = 0; step < 20; step += 3)
        lane3.push_back (rig.stepSample (step));
    EXPECT_EQ (onsets.at (1), lane3);
}

TEST (SequencerTiming, HostStartsMidStepStopsAndJumps)
{
    SequencerRig rig (48000.0, 64);
    rig.head.bpm = ScriptedPlayHead::exactTempo (48000.0);
    rig.trig (0, 0, { 0, 8 });
    // Beat 0.1 is 0.4 of the way into step 0.
    rig.head.beat = 0.1; // inside step 0: it plays at once
    const long stopAt = rig.stepSample (6), jumpAt = rig.stepSample (10) / 64 * 64;
    const auto onsets = rig.run (rig.stepSample (14), [&] (long start, int)
    {
        if (start == stopAt / 64 * 64)
            rig.head.playing = false;
        if (start == jumpAt)
        {
            // The host relocates to beat 2 (step 8) and plays again.
            rig.head.playing = true;
            rig.head.beat = 2.0;
        }
    });
    // The step 8 trig is passed while stopped and is heard only once, at the first sample of the
    // jump block, where the host reports beat 2.
    EXPECT_EQ (onsets.at (0), (std::vector<long> { 0, jumpAt }));
}

TEST (SequencerTiming, ChainPlaysItsPatternsBarByBarAndAHostLoopCountsAsANewBar)
{
    SequencerRig rig (48000.0, 64);
    rig.head.bpm = ScriptedPlayHead::exactTempo (48000.0);
    // Each voice is trigged in only one pattern, so its onsets show which pattern played each bar.
    rig.trig (2, 0, { 0 });
    rig.trig (5, 1, { 0 });
    ASSERT_TRUE (rig.h.processor->appendChainPattern (2));
    ASSERT_TRUE (rig.h.processor->appendChainPattern (5));
    rig.h.processor->setChainEnabled (true);
    rig.head.loopStart = 0.0;
    // Three four-beat bars; five bars of rendering loop back once, after bar 2.
    rig.head.loopEnd = 12.0; // three bars, then back to bar 0
    const auto onsets = rig.run (rig.stepSample (16 * 5) - 1);
    // Bars 0, 1, 2 play patterns 2, 5, 2; the loop back to bar 0 moves the chain on to 5, then 2.
    EXPECT_EQ (onsets.at (0), (std::vector<long> { rig.stepSample (0), rig.stepSample (32), rig.stepSample (64) }));
    EXPECT_EQ (onsets.at (1), (std::vector<long> { rig.stepSample (16), rig.stepSample (48) }));
}

TEST (SequencerTiming, PatternRequestWaitsForTheBarEvenInALoopShorterThanABar)
{
    struct Case
    {
        const char* what;
        double loopEnd; // 0: no loop
    };
    for (const auto& c : { Case { "no loop", 0.0 }, Case { "two-beat loop", 2.0 } })
    {
        SCOPED_TRACE (c.what);
        SequencerRig rig (48000.0, 64);
        rig.head.bpm = ScriptedPlayHead::exactTempo (48000.0);
        rig.trig (0, 0, { 0, 4 });
        rig.trig (3, 1, { 0, 4 });
        rig.head.loopEnd = c.loopEnd;
        // A block start a little after step 1, inside the first bar and inside the first pass of
        // the loop.
        const long requestAt = (rig.stepSample (1) + 64 * 3) / 64 * 64;
        const auto onsets = rig.run (rig.stepSample (16 * 2) - 1, [&] (long start, int)
        {
            if (start == requestAt)
                rig.h.processor->setPattern (3);
        });
        // The request is heard from the next pass: the next bar, or the loop's jump back.
        const long switchStep = c.loopEnd > 0.0 ? 8 : 16;
        EXPECT_EQ (onsets.at (0).front(), 0);
        EXPECT_LT (onsets.at (0).back(), rig.stepSample (switchStep));
        ASSERT_TRUE (onsets.count (1) > 0) << "the pattern request was never played";
        EXPECT_EQ (onsets.at (1).front(), rig.stepSample (switchStep));
    }
}

TEST (SequencerTiming, HostThatPlaysWithoutAPositionStillMovesThroughTheSteps)
{
    SequencerRig rig (48000.0, 256);
    rig.head.bpm = ScriptedPlayHead::exactTempo (48000.0);
    rig.trig (0, 0, { 0, 4, 8 });
    // The head plays with a tempo but gives no beats, so the sequencer runs on its own clock.
    rig.head.givesBeats = false;
    const auto onsets = rig.run (rig.stepSample (12) - 1);
    // The sequencer's own clock moves before each sample is used, so its
    // steps come one sample ahead of the host's grid.
    EXPECT_EQ (onsets.at (0), (std::vector<long> { 0, rig.stepSample (4) - 1, rig.stepSample (8) - 1 }));
}

TEST (SequencerTiming, StoppedOrAbsentTransportPlaysNothing)
{
    for (const bool givesPosition : { false, true })
    {
        SequencerRig rig (48000.0, 64);
        rig.trig (0, 0, { 0, 1, 2, 3 });
        rig.head.givesPosition = givesPosition;
        rig.head.playing = false;
        // Half a second at 48 kHz with no voice sounding, whether or not a position is given.
        EXPECT_TRUE (rig.run (24000).empty()) << givesPosition;
        EXPECT_FALSE (rig.h.processor->sequencer().sequencerRunning.load());
    }
}

TEST (SequencerTiming, MutedAndUnsoloedLanesStaySilent)
{
    SequencerRig rig (48000.0, 64);
    for (int v = 0; v < 3; ++v)
        rig.trig (0, v, { 0 });
    // Voice 0 is muted and voice 1 is silenced only because voice 2 is soloed.
    rig.h.processor->setMute (0, true);
    rig.h.processor->setSolo (2, true);
    const auto onsets = rig.run (6000);
    EXPECT_EQ (onsets.count (0), 0u);
    EXPECT_EQ (onsets.count (1), 0u);
    EXPECT_EQ (onsets.at (2), (std::vector<long> { 0 }));
}
