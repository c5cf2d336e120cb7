#pragma once

#include "HitProfile.h"
#include "CategoryCatalog.h"
#include "PresetDocuments.h"

#include <string>
#include <vector>

// Every factory voice played once through the processor, as the product
// plays it, and measured.
namespace library_picture
{

struct SurveyedVoice
{
    std::string name;
    kit::library::Category category = kit::library::Category::Uncategorized;
    std::vector<float> hit;  // MAIN left from the onset, at kSurveyRate
    float peak = 0.0f;
    double pitchHz = 0.0;    // the settled fundamental, 0 when there is none to read
    hit_profile::Profile profile;
};

inline constexpr double kSurveyRate = 48000.0;

// The voices of the folder's "Presets", sorted by category and name.
std::vector<SurveyedVoice> surveyFactoryVoices (const std::string& factoryFolder);

} // namespace library_picture
