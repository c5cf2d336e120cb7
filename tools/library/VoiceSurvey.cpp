/*
 * Surveys the factory voices. It goes through the "Presets" folder and skips any file with another
 * extension or one that fails to parse. It renders each remaining voice once, then cuts the render
 * to start at its onset. Pitch and the hit profile are measured on the trimmed hit. The results
 * are sorted by category, then by name.
 */
#include "VoiceSurvey.h"

#include "FactoryHitRender.h"
#include "PresetDocumentText.h"
#include "SoundMeasures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace library_picture
{
namespace
{
namespace fs = std::filesystem;
std::string readText (const fs::path& path)
{
    std::ifstream stream (path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}
} // namespace

std::vector<SurveyedVoice> surveyFactoryVoices (const std::string& factoryFolder)
{
    namespace sm = sound_measures;
    std::vector<SurveyedVoice> voices;
    for (const auto& entry : fs::directory_iterator (fs::path (factoryFolder) / "Presets"))
    {
        const auto file = entry.path().filename().string();
        kit::VoiceDocument document;
        // The extension is checked first, so other files are never read.
        if (entry.path().extension() != kit::kVoiceFileExtension || ! kit::readVoiceDocument (readText (entry.path()), document, false))
            continue;
        SurveyedVoice voice;
        voice.name = document.name;
        // The category is resolved from the file name alone, in the factory library.
        voice.category = kit::library::resolveCategory ({}, { kit::library::VoiceLibrary::KitFactory, file }).category;
        voice.hit = renderFactoryHit (document, kSurveyRate);
        const int length = static_cast<int> (voice.hit.size());
        voice.peak = sm::peakOf (voice.hit.data(), length);
        // The onset is the first sample above 1% of the peak. A negative result is clamped to 0,
        // so nothing is cut.
        const int onset = std::max (0, sm::firstSampleAbove (voice.hit.data(), length, 0.01f * voice.peak));
        voice.hit.erase (voice.hit.begin(), voice.hit.begin() + onset);
        // The settling time comes from the patch and the second macro default.
        voice.pitchHz = sm::settledPitchHz (voice.hit.data(), static_cast<int> (voice.hit.size()), kSurveyRate,
                                           settleSeconds (document.patch, document.macroDefaults[1]));
        voice.profile = hit_profile::profileOf (voice.hit.data(), static_cast<int> (voice.hit.size()), kSurveyRate);
        voices.push_back (std::move (voice));
    }
    std::sort (voices.begin(), voices.end(), [] (const SurveyedVoice& a, const SurveyedVoice& b) {
        return a.category != b.category ? a.category < b.category : a.name < b.name;
    });
    return voices;
}

} // namespace library_picture
