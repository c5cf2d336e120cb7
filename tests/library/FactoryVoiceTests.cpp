// Every factory voice played once through the processor at velocity 127,
// checked as a table over the whole library: the category its name gives,
// its level against the library's median, the note a tuned voice settles
// on, and that no two voices of a category are near-duplicates.
//
// KIT_FACTORY_REPORT=1 prints each voice's measures.

#include "FactoryExpectations.h"
#include "FactoryHitRender.h"
#include "HitProfile.h"
#include "SoundMeasures.h"

#include "CategoryCatalog.h"
#include "PresetDocumentText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
namespace fs = std::filesystem;
namespace fx = factory_expectations;
namespace sm = sound_measures;

constexpr double kRate = 48000.0;

// Two voices of a category are near-duplicates when their hit profiles
// (third-octave band levels over the whole hit and level frames on a
// logarithmic time axis, both relative to the hit's own maximum, so
// loudness does not count) differ by less than this RMS distance over all
// 28 bands and 24 frames. Two toms of one kind a fourth apart land near
// 4 dB, two claps with different pulses and rooms near 3 dB; the same
// sound at another volume lands at 0.
constexpr double kNearDuplicateDb = 2.5;

const fs::path kFactoryFolder { KIT_FACTORY_DIR };

std::string readText (const fs::path& path)
{
    std::ifstream stream (path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

struct RenderedVoice
{
    std::string file;
    kit::library::Category category; // as the name files it
    float peak = 0.0f;
    double pitchHz = 0.0;
    hit_profile::Profile profile;
};

RenderedVoice renderVoice (const std::string& file, const kit::VoiceDocument& document)
{
    RenderedVoice voice;
    voice.file = file;
    voice.category = kit::library::resolveCategory ({}, { kit::library::VoiceLibrary::KitFactory, file }).category;
    auto hit = renderFactoryHit (document, kRate);
    voice.peak = sm::peakOf (hit.data(), static_cast<int> (hit.size()));
    const int onset = std::max (0, sm::firstSampleAbove (hit.data(), static_cast<int> (hit.size()), 0.01f * voice.peak));
    hit.erase (hit.begin(), hit.begin() + onset);
    voice.pitchHz = sm::settledPitchHz (hit.data(), static_cast<int> (hit.size()), kRate, settleSeconds (document.patch, document.macroDefaults[1]));
    voice.profile = hit_profile::profileOf (hit.data(), static_cast<int> (hit.size()), kRate);
    return voice;
}

kit::VoiceDocument readFactoryVoice (std::string_view file)
{
    kit::VoiceDocument document;
    EXPECT_TRUE (kit::readVoiceDocument (readText (kFactoryFolder / "Presets" / std::string (file)), document, false)) << file;
    return document;
}

// The whole library, rendered once per test program, in kVoices order.
const std::vector<RenderedVoice>& library()
{
    static const auto rendered = [] {
        std::vector<RenderedVoice> voices;
        for (const auto& intent : fx::kVoices)
            voices.push_back (renderVoice (std::string (intent.file), readFactoryVoice (intent.file)));
        return voices;
    }();
    return rendered;
}

double medianPeak (const std::vector<RenderedVoice>& voices)
{
    std::vector<float> peaks;
    for (const auto& voice : voices)
        peaks.push_back (voice.peak);
    std::sort (peaks.begin(), peaks.end());
    const size_t n = peaks.size();
    return n % 2 == 1 ? peaks[n / 2] : 0.5 * (peaks[n / 2 - 1] + peaks[n / 2]);
}

struct NearPair
{
    std::string first, second;
    double distance;
};

// Every pair of voices in one category closer than kNearDuplicateDb.
std::vector<NearPair> nearDuplicates (const std::vector<RenderedVoice>& voices)
{
    std::vector<NearPair> pairs;
    for (size_t i = 0; i < voices.size(); ++i)
        for (size_t j = i + 1; j < voices.size(); ++j)
            if (voices[i].category == voices[j].category)
            {
                const double distance = hit_profile::distanceDb (voices[i].profile, voices[j].profile);
                if (distance < kNearDuplicateDb)
                    pairs.push_back ({ voices[i].file, voices[j].file, distance });
            }
    return pairs;
}

bool reportWanted()
{
    const char* flag = std::getenv ("KIT_FACTORY_REPORT");
    return flag != nullptr && *flag != '\0' && *flag != '0';
}

bool leavesLevelWindow (std::string_view file)
{
    return std::any_of (fx::kOutsideLevelWindow.begin(), fx::kOutsideLevelWindow.end(),
                        [&] (const fx::LevelException& exception) { return exception.file == file; });
}

double noteHz (int note)
{
    return 440.0 * std::exp2 ((note - 69) / 12.0);
}
} // namespace

TEST (FactoryVoices, EveryVoiceIsFiledByItsNameAndSitsAtTheCommonLevel)
{
    const auto& voices = library();
    const double median = medianPeak (voices);
    for (size_t i = 0; i < voices.size(); ++i)
    {
        const auto& voice = voices[i];
        const auto& intent = fx::kVoices[i];
        SCOPED_TRACE (voice.file);
        EXPECT_EQ (voice.category, intent.category);
        const double fromMedianDb = 20.0 * std::log10 (voice.peak / median);
        EXPECT_LE (voice.peak, 1.0f) << "a full hit stays below full scale";
        if (leavesLevelWindow (intent.file))
            EXPECT_GT (std::abs (fromMedianDb), fx::kLevelWindowDb) << "listed as leaving the common level";
        else
            EXPECT_LE (std::abs (fromMedianDb), fx::kLevelWindowDb) << fromMedianDb << " dB from the median";
        if (reportWanted())
            std::printf ("%-28s %+5.1f dB  %s\n", voice.file.c_str(), fromMedianDb,
                         intent.note == fx::kNoNote ? "" : (std::to_string (voice.pitchHz) + " Hz").c_str());
    }
    for (const auto& exception : fx::kOutsideLevelWindow)
        EXPECT_TRUE (std::any_of (fx::kVoices.begin(), fx::kVoices.end(), [&] (const fx::VoiceIntent& v) { return v.file == exception.file; }))
            << exception.file;
}

TEST (FactoryVoices, EveryTunedVoiceSettlesOnItsNote)
{
    const auto& voices = library();
    for (size_t i = 0; i < voices.size(); ++i)
    {
        const auto& intent = fx::kVoices[i];
        SCOPED_TRACE (voices[i].file);
        // A bass or tonal sound is always tuned; other kinds may be.
        if (intent.category == kit::library::Category::BassTonal)
            EXPECT_NE (intent.note, fx::kNoNote);
        if (intent.note == fx::kNoNote)
            continue;
        ASSERT_GT (voices[i].pitchHz, 0.0) << "the hit is too short to read a pitch";
        EXPECT_NEAR (sm::centsBetween (voices[i].pitchHz, noteHz (intent.note)), 0.0, fx::kTuningCents) << voices[i].pitchHz << " Hz";
    }
}

TEST (FactoryVoices, NoTwoVoicesOfACategoryAreNearDuplicates)
{
    for (const auto& pair : nearDuplicates (library()))
        ADD_FAILURE() << pair.first << " and " << pair.second << " are " << pair.distance << " dB apart";
}

// The measure itself: a copy of a voice under another name, at another
// volume, is found as the near-duplicate of its original, in every category.
TEST (FactoryVoices, APlantedCopyUnderAnotherNameIsFoundAsANearDuplicate)
{
    auto voices = library();
    std::vector<NearPair> planted;
    for (const auto& intent : fx::kVoices)
    {
        const bool categoryDone = std::any_of (planted.begin(), planted.end(), [&] (const NearPair& p) {
            return kit::library::resolveCategory ({}, { kit::library::VoiceLibrary::KitFactory, p.first }).category == intent.category;
        });
        // A copy is filed by its name, which the curated table does not know.
        if (intent.category == kit::library::Category::Uncategorized || categoryDone
            || kit::library::curatedCategory (kit::library::VoiceLibrary::KitFactory, intent.file))
            continue;
        auto copy = readFactoryVoice (intent.file);
        const std::string original (intent.file);
        const std::string copyFile = "Copy " + original;
        copy.name = "Copy " + copy.name;
        copy.vol *= 0.8f;
        voices.push_back (renderVoice (copyFile, copy));
        planted.push_back ({ original, copyFile, 0.0 });
    }
    ASSERT_EQ (planted.size(), 8u);

    const auto found = nearDuplicates (voices);
    for (const auto& pair : planted)
    {
        SCOPED_TRACE (pair.second);
        const auto match = std::find_if (found.begin(), found.end(), [&] (const NearPair& p) { return p.first == pair.first && p.second == pair.second; });
        ASSERT_NE (match, found.end());
        EXPECT_LT (match->distance, 0.5) << "a louder or softer copy has the same profile";
    }
    EXPECT_EQ (found.size(), planted.size()) << "only the planted copies";
}
