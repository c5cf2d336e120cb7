#pragma once

#include "HostTransport.h"
#include "MidiInput.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

namespace kithost
{

struct RenderSettings
{
    double sampleRate = 48000.0;
    int blockSize = 512;
    double seconds = 2.0;
    HostTransport::Settings transport;
    // Adds random bytes posing as MIDI to every block, as a broken controller
    // or a confused host might send.
    int garbageMessagesPerBlock = 0;
    juce::int64 garbageSeed = 1;
};

// Renders the events through the instance block by block, the way a host
// would, and returns every output channel (main left/right, then the direct
// outputs) for the whole length.
juce::AudioBuffer<float> render (juce::AudioPluginInstance& plugin, const std::vector<TimedMidi>& events, const RenderSettings& settings);

// Per-channel measurements printed by the tool and checked by the tests.
struct ChannelLevels
{
    float peak = 0.0f;
    double rms = 0.0;
    int firstSoundingSample = -1; // -1 when the channel is silent
    bool finite = true;
};

ChannelLevels measure (const juce::AudioBuffer<float>& audio, int channel, float threshold = 1.0e-4f);

} // namespace kithost
