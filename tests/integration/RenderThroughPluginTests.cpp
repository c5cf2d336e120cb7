/*
 * Renders MIDI through a hosted instance and measures each output channel. The cases are one note
 * at several rates and block sizes, notes and messages that must leave every channel silent, and
 * random garbage messages that must leave every channel finite and bounded.
 */
#include "HostedPluginFixture.h"

#include <cmath>

namespace
{
// Channels 0 and 1 are the main stereo pair; the direct outputs follow from channel 2.
constexpr int kMainLeft = 0;
constexpr int kMainRight = 1;
} // namespace

TEST (RenderThroughPlugin, NoteOnVoiceOneSoundsOnMainAtItsSample)
{
    struct Case
    {
        double sampleRate;
        int blockSize;
    };
    // With block size 1 every sample is a block edge; at 96000 Hz with block 333 the note at
    // sample 9600 falls 276 samples into block 28.
    for (const auto c : { Case { 44100.0, 64 }, Case { 48000.0, 512 }, Case { 96000.0, 333 }, Case { 48000.0, 1 } })
    {
        SCOPED_TRACE (testing::Message() << c.sampleRate << " Hz, block " << c.blockSize);
        auto kit = loadKit (c.sampleRate, c.blockSize);
        ASSERT_NE (kit, nullptr);
        kithost::RenderSettings settings;
        settings.sampleRate = c.sampleRate;
        settings.blockSize = c.blockSize;
        settings.seconds = 0.5;
        const double noteTime = 0.1;
        const auto audio = kithost::render (kit->instance(), notes ({ { noteTime, 36, 110 } }), settings);

        const auto left = kithost::measure (audio, kMainLeft);
        const auto right = kithost::measure (audio, kMainRight);
        EXPECT_TRUE (left.finite && right.finite);
        EXPECT_GT (left.peak, 0.05f);
        EXPECT_NEAR (left.peak, right.peak, 1.0e-4f) << "a centred voice is equally loud on both sides";
        // At 44100 Hz the note is due at sample 4410, and sound must begin by 4410 + 132, the 3 ms
        // allowance truncated to whole samples.
        const int noteSample = static_cast<int> (std::lround (noteTime * c.sampleRate));
        EXPECT_GE (left.firstSoundingSample, noteSample);
        EXPECT_LE (left.firstSoundingSample, noteSample + static_cast<int> (0.003 * c.sampleRate));

        // The note may sound on the main pair only; each direct output channel must read exactly
        // zero.
        for (int channel = 2; channel < audio.getNumChannels(); ++channel)
            EXPECT_EQ (kithost::measure (audio, channel).peak, 0.0f) << "direct output " << channel - 1 << " must stay silent";
    }
}

TEST (RenderThroughPlugin, NotesOutsideTheDrumRangeAndZeroVelocityStaySilent)
{
    auto kit = loadKit();
    ASSERT_NE (kit, nullptr);
    kithost::RenderSettings settings;
    settings.seconds = 0.3;
    std::vector<kithost::TimedMidi> events;
    // Notes 0, 35, 44, 60 and 127 must trigger nothing, nor may note 36 at velocity 0, a note-off,
    // a volume controller or a program change that follow.
    for (int note : { 0, 35, 44, 60, 127 })
        events.push_back ({ 0.01, juce::MidiMessage::noteOn (1, note, static_cast<juce::uint8> (100)) });
    events.push_back ({ 0.02, juce::MidiMessage::noteOn (1, 36, static_cast<juce::uint8> (0)) });
    events.push_back ({ 0.03, juce::MidiMessage::noteOff (1, 36) });
    events.push_back ({ 0.04, juce::MidiMessage::controllerEvent (1, 7, 127) });
    events.push_back ({ 0.05, juce::MidiMessage::programChange (1, 3) });

    const auto audio = kithost::render (kit->instance(), events, settings);
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        EXPECT_EQ (kithost::measure (audio, channel).peak, 0.0f) << "channel " << channel;
}

TEST (RenderThroughPlugin, GarbageMidiIsIgnoredSafely)
{
    for (const int blockSize : { 1, 64, 517 })
    {
        SCOPED_TRACE (blockSize);
        auto kit = loadKit (48000.0, blockSize);
        ASSERT_NE (kit, nullptr);
        kithost::RenderSettings settings;
        settings.blockSize = blockSize;
        settings.seconds = 1.0;
        // Messages per block are capped at 300: 4 for block 1, 256 for block 64, 300 for block
        // 517, and each size gets its own seed.
        settings.garbageMessagesPerBlock = std::min (300, 4 * blockSize);
        settings.garbageSeed = 4242 + blockSize;
        const auto audio = kithost::render (kit->instance(), {}, settings);
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        {
            const auto levels = kithost::measure (audio, channel);
            EXPECT_TRUE (levels.finite) << "channel " << channel;
            // The garbage may produce sound; the check only requires finite samples with a peak
            // below 8.
            EXPECT_LT (levels.peak, 8.0f) << "channel " << channel;
        }
    }
}
