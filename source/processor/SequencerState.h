#pragma once

#include <atomic>
#include <cstdint>

// The sequencer as the audio thread plays it. The atomics are the reports the
// editor reads (and runChanged, which the message thread sets); everything
// else belongs to the render loop alone.
struct SequencerState
{
    static constexpr int kNoStep = -1000000;

    std::atomic<bool> runChanged { false };
    std::atomic<bool> sequencerRunning { false };
    std::atomic<int> stepPosition { kNoStep };
    // Playing pattern in the low 32 bits, the request serial it follows in the high 32.
    std::atomic<std::int64_t> playingPatternReport { 0 };

    bool hostWasPlaying = false;
    double internalPosition = 0.0;
    double lfoClock = 0.0;

    bool patternChosen = false;
    bool chainActive = false;
    int chainPosition = 0;
    int lastBar = kNoStep;
    int followedSerial = 0;
    int playingPattern = 0;

    void rewindChain()
    {
        patternChosen = false;
        chainActive = false;
        chainPosition = 0;
        lastBar = kNoStep;
    }
};
