/*
 * Plays the host's side of the transport for a render. getPosition reports the configured tempo,
 * play state, a fixed 4/4 signature and the loop, along with the beat and sample counters that
 * advance moves on after each block. The changed flag starts true, every advance clears it, and
 * only a loop wrap sets it again.
 */
#include "HostTransport.h"

namespace kithost
{

juce::Optional<juce::AudioPlayHead::PositionInfo> HostTransport::getPosition() const
{
    if (! settings.reportsPosition || (settings.reportsOnlyChanges && ! changed))
        return {};

    PositionInfo info;
    info.setBpm (settings.bpm);
    info.setIsPlaying (settings.playing);
    info.setPpqPosition (beat);
    info.setTimeInSamples (samples);
    info.setTimeSignature (juce::AudioPlayHead::TimeSignature { 4, 4 });
    if (settings.loopBeats)
    {
        info.setIsLooping (true);
        info.setLoopPoints (juce::AudioPlayHead::LoopPoints { settings.loopBeats->first, settings.loopBeats->second });
    }
    return info;
}

void HostTransport::advance (int numSamples, double sampleRate)
{
    changed = false;
    if (! settings.playing)
        return;
    samples += numSamples;
    // Example: 512 samples at 120 BPM and 48000 Hz add 61440 / 2880000 = 0.0213 beats.
    beat += numSamples * settings.bpm / (60.0 * sampleRate);
    // Like most hosts, the jump back happens at the first block boundary at
    // or past the loop end.
    if (settings.loopBeats && beat >= settings.loopBeats->second)
    {
        beat = settings.loopBeats->first + (beat - settings.loopBeats->second);
        changed = true;
    }
}

} // namespace kithost
