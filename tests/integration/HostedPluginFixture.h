#pragma once

#include "HostedKit.h"
#include "RenderJob.h"

#include <gtest/gtest.h>

// Loads a fresh instance of the built bundle for each test. KIT_VST3_BUNDLE
// or KIT_LV2_BUNDLE in the environment names another build of it, such as
// one built with the sanitizers, for the same tests to load.
inline std::unique_ptr<kithost::HostedKit> loadBundle (const char* variable, const char* builtBundle, double sampleRate, int blockSize)
{
    juce::String error;
    const auto bundle = juce::SystemStats::getEnvironmentVariable (variable, builtBundle);
    auto kit = kithost::HostedKit::load (juce::File (bundle), sampleRate, blockSize, error);
    EXPECT_NE (kit, nullptr) << error;
    return kit;
}

inline std::unique_ptr<kithost::HostedKit> loadKit (double sampleRate = 48000.0, int blockSize = 512)
{
    return loadBundle ("KIT_VST3_BUNDLE", KIT_VST3_BUNDLE, sampleRate, blockSize);
}

inline std::unique_ptr<kithost::HostedKit> loadLv2Kit (double sampleRate = 48000.0, int blockSize = 512)
{
    return loadBundle ("KIT_LV2_BUNDLE", KIT_LV2_BUNDLE, sampleRate, blockSize);
}

inline std::vector<kithost::TimedMidi> notes (std::initializer_list<std::tuple<double, int, int>> list)
{
    std::vector<kithost::TimedMidi> out;
    for (const auto& [t, note, velocity] : list)
        out.push_back ({ t, juce::MidiMessage::noteOn (1, note, static_cast<juce::uint8> (velocity)) });
    return out;
}
