// The factory grooves as the product ships them, played through the real
// VST3: every groove loads unchanged and plays with the host's transport.
// (The voices are played one by one and checked in tests/library.)

#include "FactoryExpectations.h"
#include "HostedPluginFixture.h"
#include "SoundMeasures.h"

#include "GrooveDocument.h"
#include "KitState.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
namespace fx = factory_expectations;
namespace sm = sound_measures;

// Channel 0 is read as the left side of the main mix, which is the only channel the first test
// checks.
constexpr int kMainLeft = 0;
constexpr double kSampleRate = 48000.0;

// KIT_FACTORY_DIR comes from the build, and each groove is found as Grooves/<kit name><groove file
// extension> beneath it.
const std::filesystem::path kFactoryFolder { KIT_FACTORY_DIR };

std::string readText (const std::filesystem::path& path)
{
    // Binary mode keeps the file's bytes as they are, and a file that fails to open gives an empty
    // string.
    std::ifstream stream (path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

} // namespace

TEST (FactoryContent, EveryGrooveLoadsUnchangedAndPlaysWithTheHostTransport)
{
    for (const auto& intent : fx::kGrooves)
    {
        const std::string name (intent.kit);
        SCOPED_TRACE (name);
        kit::GrooveDocument groove;
        ASSERT_TRUE (kit::readGrooveDocument (readText (kFactoryFolder / "Grooves" / (name + std::string (kit::kGrooveFileExtension))), groove));
        // This serialized text is the reference, and the plug-in must hand back exactly these
        // characters after loading it.
        const auto text = groove.session.serialize();

        auto kit = loadKit (kSampleRate);
        ASSERT_NE (kit, nullptr);
        ASSERT_TRUE (kit->loadGrooveSession (text, name, groove.tempo, groove.swing));
        EXPECT_EQ (kit->sessionText(), text) << "the plug-in took the session as it was written";

        // Two bars: the groove starts on the host's first beat and every
        // beat has something playing.
        const double beat = 60.0 / intent.bpm;
        kithost::RenderSettings settings;
        settings.sampleRate = kSampleRate;
        // Eight beats at the expectation's tempo are rendered; at 128 BPM a beat lasts 0.46875 s,
        // so 3.75 s in all.
        settings.seconds = 8.0 * beat;
        settings.transport.reportsPosition = true;
        settings.transport.playing = true;
        settings.transport.bpm = intent.bpm;
        const auto audio = kithost::render (kit->instance(), {}, settings);
        const float* main = audio.getReadPointer (kMainLeft);
        EXPECT_LE (sm::peakOf (main, audio.getNumSamples()), 1.0f);
        const int first = sm::firstSampleAbove (main, audio.getNumSamples(), 1.0e-4f);
        EXPECT_GE (first, 0);
        // The first sample above 1e-4 must come within 5 ms, 240 samples at 48 kHz, so playback
        // starts with the host's first beat.
        EXPECT_LT (first, static_cast<int> (0.005 * kSampleRate));
        // Truncated to whole samples: 128 BPM gives 22500 samples, and window b starts b * 22500
        // samples into the main channel.
        const int beatSamples = static_cast<int> (beat * kSampleRate);
        for (int b = 0; b < 8; ++b)
            EXPECT_GT (sm::peakOf (main + b * beatSamples, beatSamples), 0.05f) << "beat " << b;
    }
}

TEST (FactoryContent, EveryGroovePlaysAtLeastSixVoicesInItsFirstBar)
{
    for (const auto& intent : fx::kGrooves)
    {
        const std::string name (intent.kit);
        SCOPED_TRACE (name);
        kit::GrooveDocument groove;
        ASSERT_TRUE (kit::readGrooveDocument (readText (kFactoryFolder / "Grooves" / (name + std::string (kit::kGrooveFileExtension))), groove));
        // Each voice on its own output, so each can be heard apart.
        for (int voice = 0; voice < kit::kVoiceCount; ++voice)
            groove.session.setRouting (voice, kit::Output::Direct);

        auto kit = loadKit (kSampleRate);
        ASSERT_NE (kit, nullptr);
        // The routing was changed before serializing, so the loaded session carries the Direct
        // outputs.
        ASSERT_TRUE (kit->loadGrooveSession (groove.session.serialize(), name, groove.tempo, groove.swing));
        kithost::RenderSettings settings;
        settings.sampleRate = kSampleRate;
        // Four beats at the groove's own tempo, rather than the expectation's bpm, cover its first
        // bar.
        settings.seconds = 4.0 * 60.0 / groove.tempo;
        settings.transport.reportsPosition = true;
        settings.transport.playing = true;
        settings.transport.bpm = groove.tempo;
        const auto audio = kithost::render (kit->instance(), {}, settings);

        int sounding = 0;
        for (int voice = 0; voice < kit::kVoiceCount; ++voice)
            sounding += sm::peakOf (audio.getReadPointer (2 + voice), audio.getNumSamples()) > 1.0e-3f;
        EXPECT_GE (sounding, 6);
    }
}
