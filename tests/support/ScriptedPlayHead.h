#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// A host transport that the test moves block by block, with an optional loop
// and a jump to a new position at a chosen sample.
struct ScriptedPlayHead final : juce::AudioPlayHead
{
    bool givesPosition = true;
    bool givesBeats = true;
    bool playing = true;
    double bpm = 120.0;
    double beat = 0.0;
    double loopStart = 0.0, loopEnd = 0.0; // a loop when end > start

    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! givesPosition)
            return {};
        PositionInfo info;
        info.setBpm (bpm);
        info.setIsPlaying (playing);
        if (givesBeats)
            info.setPpqPosition (beat);
        return info;
    }

    void advance (int samples, double sampleRate)
    {
        if (! playing)
            return;
        beat += samples * bpm / (60.0 * sampleRate);
        if (loopEnd > loopStart && beat >= loopEnd)
            beat = loopStart + (beat - loopEnd);
    }

    // A tempo at which one sample is exactly 2^-15 beats: every position is
    // exact in binary, so step boundaries fall on exact samples.
    static double exactTempo (double sampleRate) { return 60.0 * sampleRate / 32768.0; }
};
