// Runs the message-thread side and the audio-thread side of the snapshot
// hand-over at the same time. Built and run under ThreadSanitizer in CI.

#include "KitSnapshotPublisher.h"
#include "PluginProcessor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// The writer publishes serials 1 to 400 while this thread keeps taking the newest snapshot. Each
// publication derives the pattern and every voice's volume from its serial, so a snapshot that
// mixes two publications, or goes back to an older one, fails a check.
TEST (SnapshotHandOver, ReaderNeverSeesATornOrOlderSnapshot)
{
    auto publisher = std::make_unique<kit::KitSnapshotPublisher>();
    kit::KitState kit;
    kit::LiveState live;
    std::atomic<bool> done { false };
    std::atomic<int> published { 0 };

    std::thread writer ([&]
    {
        for (int serial = 1; serial <= 400; ++serial)
        {
            // Every field that the check reads carries the same serial, so a
            // snapshot mixing two publications is detectable.
            kit.currentPattern = serial % kit::kPatternCount;
            for (int v = 0; v < kit::kVoiceCount; ++v)
                kit.setVol (v, static_cast<float> (serial % 100) / 50.0f);
            publisher->publish (kit, live, serial, nullptr);
            published.store (serial, std::memory_order_release);
        }
        done.store (true, std::memory_order_release);
    });

    int lastSerial = 0;
    long takes = 0;
    // The second condition makes at least one take, even if the writer has finished before the
    // loop starts.
    while (! done.load (std::memory_order_acquire) || takes == 0)
    {
        // This is read before the take, so any serial published by then must be visible. If this
        // reads 17 and 18 lands meanwhile, the take may return 17 or 18 but never 16.
        const int atLeast = published.load (std::memory_order_acquire);
        const auto& s = publisher->takeNewest();
        ++takes;
        if (s.patternRequestSerial == 0)
            continue; // nothing published yet
        ASSERT_GE (s.patternRequestSerial, lastSerial) << "a newer snapshot was replaced by an older one";
        ASSERT_GE (s.patternRequestSerial, atLeast) << "the newest publication was not taken";
        lastSerial = s.patternRequestSerial;
        // Every voice got the same volume in each publication, so a voice whose gain differs from
        // voice 0's means two publications were mixed.
        ASSERT_EQ (s.currentPattern, s.patternRequestSerial % kit::kPatternCount);
        for (int v = 1; v < kit::kVoiceCount; ++v)
            ASSERT_EQ (s.volumeGains[v], s.volumeGains[0]);
    }
    writer.join();
    // After the join the last publication, serial 400, must be what a final take returns.
    EXPECT_EQ (publisher->takeNewest().patternRequestSerial, 400);
}

TEST (SnapshotHandOver, ProcessorRendersWhileTheKitChanges)
{
    auto processor = std::make_unique<KitProcessor>();
    processor->setRateAndBufferSizeDetails (48000.0, 64);
    processor->prepareToPlay (48000.0, 64);
    std::atomic<bool> done { false };

    // Renders 64-sample blocks with a note every 25 blocks, checking every sample is finite while
    // the message thread below rewrites patches.
    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (processor->getTotalNumOutputChannels(), 64);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, 36, static_cast<juce::uint8> (100)), 3);
        juce::MidiBuffer none;
        int block = 0;
        while (! done.load (std::memory_order_acquire))
        {
            processor->processBlock (buffer, (block++ % 25) == 0 ? midi : none);
            for (int c = 0; c < buffer.getNumChannels(); ++c)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    ASSERT_TRUE (std::isfinite (buffer.getSample (c, i)));
        }
    });

    kit::EnginePatch patch = kit::makeZantorik16InitPatch();
    for (int i = 0; i < 300; ++i)
    {
        // The cutoff rises 40 Hz per round from 200 Hz, so round 299 sets 12160 Hz, and the rounds
        // cycle through the voices.
        patch.vcfCutoff = 200.0f + 40.0f * static_cast<float> (i);
        processor->setEnginePatch (i % kit::kVoiceCount, patch);
        processor->auditionVoice (i % kit::kVoiceCount);
    }
    done.store (true, std::memory_order_release);
    audio.join();
}
