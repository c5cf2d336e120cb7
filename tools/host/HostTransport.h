#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

namespace kithost
{

// The play head a DAW would give the plug-in: tempo, play state and the
// position in quarter notes, advanced block by block. An optional loop jumps
// back like a host's cycle range does.
class HostTransport final : public juce::AudioPlayHead
{
public:
    struct Settings
    {
        bool reportsPosition = false; // without it the plug-in sees no position at all
        bool playing = false;
        double bpm = 120.0;
        double startBeat = 0.0;
        std::optional<std::pair<double, double>> loopBeats; // [start, end) in quarter notes
        // Like an LV2 host: the position is given only in the first block and
        // after the loop jumps back; in between the plug-in carries it on.
        bool reportsOnlyChanges = false;
    };

    explicit HostTransport (Settings s) : settings (s), beat (s.startBeat) {}

    juce::Optional<PositionInfo> getPosition() const override;

    // Moves the position past one block of the given length.
    void advance (int numSamples, double sampleRate);

private:
    Settings settings;
    double beat = 0.0;
    juce::int64 samples = 0;
    bool changed = true;
};

} // namespace kithost
