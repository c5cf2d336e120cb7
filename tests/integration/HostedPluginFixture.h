#pragma once

#include "HostedKit.h"
#include "RenderJob.h"

#include <gtest/gtest.h>

// Loads a fresh instance of the built bundle for each test. KIT_VST3_BUNDLE
// in the environment names another build of it, such as one built with the
// sanitizers, for the same tests to load.
inline std::unique_ptr<kithost::HostedKit> loadKit (double sampleRate = 48000.0, int blockSize = 512)
{
    juce::String error;
    const auto bundle = juce::SystemStats::getEnvironmentVariable ("KIT_VST3_BUNDLE", KIT_VST3_BUNDLE);
    auto kit = kithost::HostedKit::load (juce::File (bundle), sampleRate, blockSize, error);
    EXPECT_NE (kit, nullptr) << error;
    return kit;
}

inline std::vector<kithost::TimedMidi> notes (std::initializer_list<std::tuple<double, int, int>> list)
{
    std::vector<kithost::TimedMidi> out;
    for (const auto& [t, note, velocity] : list)
        out.push_back ({ t, juce::MidiMessage::noteOn (1, note, static_cast<juce::uint8> (velocity)) });
    return out;
}
