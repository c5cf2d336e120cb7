#pragma once

#include "PluginProcessor.h"

// A busy groove with ordinary drum sounds: all eight lanes trigged on most
// steps, most steps locked (cutoff, decay and velocity) and swing; glued, the
// main bus also runs both glue stages and its drive. Shared by the benchmark
// and the scene renders that check an optimisation leaves the sound alone.
kit::EnginePatch busyKitSound (int voice);
void loadBusyKit (KitProcessor& processor, bool glued);

// A host playing at 120 BPM from `beat`, which the caller moves on after
// each block.
struct SteadyHost final : juce::AudioPlayHead
{
    static constexpr double kTempo = 120.0;
    double beat = 0.0;

    juce::Optional<PositionInfo> getPosition() const override;
    void advance (int samples, double sampleRate) noexcept { beat += samples * kTempo / (60.0 * sampleRate); }
};
