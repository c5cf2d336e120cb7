// The factory voices and grooves as the product ships them, played through
// the real VST3: every voice sounds like its kind at a sensible level, tuned
// voices sit on their notes, and every groove loads unchanged and plays with
// the host's transport.
//
// KIT_FACTORY_REPORT=1 prints each voice's measured peak, decay and pitch.

#include "FactoryExpectations.h"
#include "HostedPluginFixture.h"
#include "SoundMeasures.h"

#include "GrooveDocument.h"
#include "KitState.h"
#include "PresetDocumentText.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
namespace fx = factory_expectations;
namespace sm = sound_measures;

constexpr int kMainLeft = 0;
constexpr double kSampleRate = 48000.0;
constexpr double kHitTime = 0.05;

const std::filesystem::path kFactoryFolder { KIT_FACTORY_DIR };

std::string readText (const std::filesystem::path& path)
{
    std::ifstream stream (path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// A session whose first voice is the factory voice, loaded as the browser
// loads it, and whose other voices are silent.
std::string soloVoiceSession (const kit::VoiceDocument& voice)
{
    kit::KitState session;
    kit::applyVoiceDocument (session, 0, voice);
    session.markPresetClean (0, kit::PresetSource::KitFactory);
    return session.serialize();
}

double noteHz (int note)
{
    return 440.0 * std::exp2 ((note - 69) / 12.0);
}

bool reportWanted()
{
    const char* flag = std::getenv ("KIT_FACTORY_REPORT");
    return flag != nullptr && *flag != '\0' && *flag != '0';
}
} // namespace

TEST (FactoryContent, EveryVoiceSoundsLikeItsKindThroughThePlugin)
{
    for (const auto& intent : fx::kVoices)
    {
        const std::string file (intent.file);
        SCOPED_TRACE (file);
        kit::VoiceDocument voice;
        ASSERT_TRUE (kit::readVoiceDocument (readText (kFactoryFolder / "Presets" / file), voice, false));

        auto kit = loadKit (kSampleRate);
        ASSERT_NE (kit, nullptr);
        ASSERT_TRUE (kit->loadSessionText (soloVoiceSession (voice), "Factory Voice"));

        kithost::RenderSettings settings;
        settings.sampleRate = kSampleRate;
        settings.seconds = kHitTime + intent.longestDecay + 0.3;
        const auto audio = kithost::render (kit->instance(), notes ({ { kHitTime, 36, 127 } }), settings);
        const float* main = audio.getReadPointer (kMainLeft);
        const int length = audio.getNumSamples();

        const float peak = sm::peakOf (main, length);
        const double decay = sm::decaySeconds (main, length, kSampleRate);
        // A loud default hit stays below full scale, and no voice is a whisper.
        EXPECT_LE (peak, 1.0f);
        EXPECT_GE (peak, 0.1f);
        EXPECT_GE (decay, intent.shortestDecay);
        EXPECT_LE (decay, intent.longestDecay);

        double pitch = 0.0;
        if (intent.note != fx::kNoNote)
        {
            // The settled part of the sound, after the pitch envelope's fall.
            const int onset = sm::firstSampleAbove (main, length, 0.01f * peak);
            pitch = sm::fundamentalHz (main, length, kSampleRate, onset + static_cast<int> (0.12 * kSampleRate), 4096, 25.0, 2000.0);
            EXPECT_NEAR (sm::centsBetween (pitch, noteHz (intent.note)), 0.0, 30.0) << pitch << " Hz";
        }

        if (reportWanted())
            std::printf ("%-26s peak %6.3f (%5.1f dBFS)  decay %5.3f s  pitch %s\n", file.c_str(), peak,
                         juce::Decibels::gainToDecibels (peak), decay,
                         intent.note == fx::kNoNote ? "-" : (juce::String (pitch, 2) + " Hz (" + juce::String (sm::centsBetween (pitch, noteHz (intent.note)), 1) + " cents)").toRawUTF8());
    }
}

TEST (FactoryContent, EveryGrooveLoadsUnchangedAndPlaysWithTheHostTransport)
{
    for (const auto& intent : fx::kGrooves)
    {
        const std::string name (intent.kit);
        SCOPED_TRACE (name);
        kit::GrooveDocument groove;
        ASSERT_TRUE (kit::readGrooveDocument (readText (kFactoryFolder / "Grooves" / (name + std::string (kit::kGrooveFileExtension))), groove));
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
        settings.seconds = 8.0 * beat;
        settings.transport.reportsPosition = true;
        settings.transport.playing = true;
        settings.transport.bpm = intent.bpm;
        const auto audio = kithost::render (kit->instance(), {}, settings);
        const float* main = audio.getReadPointer (kMainLeft);
        EXPECT_LE (sm::peakOf (main, audio.getNumSamples()), 1.0f);
        const int first = sm::firstSampleAbove (main, audio.getNumSamples(), 1.0e-4f);
        EXPECT_GE (first, 0);
        EXPECT_LT (first, static_cast<int> (0.005 * kSampleRate));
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
        ASSERT_TRUE (kit->loadGrooveSession (groove.session.serialize(), name, groove.tempo, groove.swing));
        kithost::RenderSettings settings;
        settings.sampleRate = kSampleRate;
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
