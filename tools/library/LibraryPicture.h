#pragma once

#include "VoiceSurvey.h"

#include <juce_graphics/juce_graphics.h>

namespace library_picture
{

// One row of small panels per category, one panel per voice: the level of
// the hit over a logarithmic time axis (1 ms to 2 s, 0 to -60 dB) above its
// third-octave spectrum (31.5 Hz to 16 kHz, 0 to -60 dB), with its name.
juce::Image drawLibrary (const std::vector<SurveyedVoice>& voices);

} // namespace library_picture
