#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// An LV2 host sends its time position only when the transport changes (a
// start, a stop, a relocation, a new tempo); between two messages the
// position simply runs on. The framework's LV2 wrapper reports a position
// only in the block that carried one, so this keeps the last one and moves
// it forward block by block: the render loop then sees the same transport a
// VST3 host reports every block. Before the host's first message there is
// no position, as with a host that has no transport.
class SentPositionFollower
{
public:
    using Position = juce::AudioPlayHead::PositionInfo;

    // The position at the start of this block: the one the host sent with it,
    // else the last one carried forward. Call once per block.
    juce::Optional<Position> follow (const juce::Optional<Position>& sent, int numSamples, double sampleRate)
    {
        if (sent.hasValue())
            latest = sent;
        if (! latest.hasValue())
            return {};

        const auto atBlockStart = latest;
        if (latest->getIsPlaying() && sampleRate > 0.0)
        {
            if (const auto samples = latest->getTimeInSamples())
                latest->setTimeInSamples (*samples + numSamples);
            const auto bpm = latest->getBpm();
            const auto beats = latest->getPpqPosition();
            if (bpm.hasValue() && beats.hasValue())
                latest->setPpqPosition (*beats + numSamples * *bpm / (60.0 * sampleRate));
        }
        return atBlockStart;
    }

private:
    juce::Optional<Position> latest;
};
