// The LV2 host's time position, sent only when the transport changes, carried
// forward between its messages.

#include "SentPositionFollower.h"

#include <gtest/gtest.h>

namespace
{
using Position = juce::AudioPlayHead::PositionInfo;

// Builds a position the way a host message carries one, with play state, beat, tempo and sample
// frame all set.
Position sent (bool playing, double beat, double bpm, juce::int64 frame)
{
    Position p;
    p.setIsPlaying (playing);
    p.setPpqPosition (beat);
    p.setBpm (bpm);
    p.setTimeInSamples (frame);
    return p;
}
} // namespace

TEST (SentPositionFollower, CarriesThePositionForwardUntilTheHostSendsAnother)
{
    constexpr double rate = 48000.0;
    constexpr int block = 512;
    SentPositionFollower follower;

    // With nothing ever sent, follow gives no position at all, not a default one.
    EXPECT_FALSE (follower.follow ({}, block, rate).hasValue()) << "a host that never sent a position has no transport";

    // Playing from beat 2 at 120 BPM: each block starts 512 samples (0.0213 beats) later.
    auto first = follower.follow (sent (true, 2.0, 120.0, 1000), block, rate);
    ASSERT_TRUE (first.hasValue());
    EXPECT_DOUBLE_EQ (*first->getPpqPosition(), 2.0);
    for (int k = 1; k < 200; ++k)
    {
        const auto p = follower.follow ({}, block, rate);
        ASSERT_TRUE (p.hasValue());
        EXPECT_TRUE (p->getIsPlaying());
        // At 120 BPM and 48 kHz a 512-sample block is 512 × 120 / (60 × 48000) ≈ 0.02133 beats, so
        // block 10 should start near beat 2.2133.
        EXPECT_NEAR (*p->getPpqPosition(), 2.0 + k * block * 120.0 / (60.0 * rate), 1.0e-9) << "block " << k;
        // The frame moves by whole blocks from the frame that was sent; block 3 is at 1000 + 3 ×
        // 512 = 2536.
        EXPECT_EQ (*p->getTimeInSamples(), 1000 + k * block);
        EXPECT_DOUBLE_EQ (*p->getBpm(), 120.0);
    }

    // A relocation (a host loop) replaces the carried position at once.
    const auto relocated = follower.follow (sent (true, 0.0, 90.0, 0), block, rate);
    EXPECT_DOUBLE_EQ (*relocated->getPpqPosition(), 0.0);
    // The carried position moves by the 512 samples of the previous block, not the 100 passed now:
    // 512 × 90 / 2,880,000 = 0.016 beats.
    EXPECT_NEAR (*follower.follow ({}, 100, rate)->getPpqPosition(), block * 90.0 / (60.0 * rate), 1.0e-12);

    // Stopped, the position stands still.
    follower.follow (sent (false, 7.5, 90.0, 0), block, rate);
    // Once the host sends a stopped position, later blocks keep the beat it gave.
    for (int k = 0; k < 3; ++k)
    {
        const auto p = follower.follow ({}, block, rate);
        EXPECT_FALSE (p->getIsPlaying());
        EXPECT_DOUBLE_EQ (*p->getPpqPosition(), 7.5);
    }
}

TEST (SentPositionFollower, APositionWithoutTempoOrBeatIsKeptAsItCame)
{
    SentPositionFollower follower;
    Position onlyPlaying;
    onlyPlaying.setIsPlaying (true);
    // Only the play state is set, and the carried copy must not fill in a beat or tempo.
    follower.follow (onlyPlaying, 64, 44100.0);
    const auto p = follower.follow ({}, 64, 44100.0);
    ASSERT_TRUE (p.hasValue());
    EXPECT_TRUE (p->getIsPlaying());
    EXPECT_FALSE (p->getPpqPosition().hasValue());
    EXPECT_FALSE (p->getBpm().hasValue());
}
