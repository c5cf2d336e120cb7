// kit-library-picture <factory folder> <out.png>
//
// Plays every factory voice once through the processor at velocity 127 and
// draws the library picture (docs/library.png). It also prints what it
// measured, voice by voice: the peak against the library's median, the
// settled pitch against the nearest equal-tempered note, and the closest
// other voice of the same category by the hit-profile distance.

#include "LibraryPicture.h"
#include "SoundMeasures.h"

#include <cmath>
#include <cstdio>
#include <iostream>

namespace
{
using library_picture::SurveyedVoice;

// With an even count the median is the mean of the middle two, and an empty list gives 0. For
// example, {0.2, 0.4, 0.5, 0.9} gives 0.45.
double medianPeak (const std::vector<SurveyedVoice>& voices)
{
    std::vector<float> peaks;
    for (const auto& voice : voices)
        peaks.push_back (voice.peak);
    std::sort (peaks.begin(), peaks.end());
    const size_t n = peaks.size();
    return n == 0 ? 0.0 : (n % 2 == 1 ? peaks[n / 2] : 0.5 * (peaks[n / 2 - 1] + peaks[n / 2]));
}

std::string noteText (double hz)
{
    if (hz <= 0.0)
        return "-";
    static const char* const names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    // This converts to a fractional MIDI note, where 440 Hz is 69.
    const double midi = 69.0 + 12.0 * std::log2 (hz / 440.0);
    const int note = static_cast<int> (std::lround (midi));
    char text[64];
    // The pitch class is wrapped into 0 to 11 even for negative notes, and note 60 prints as C4.
    // Cents are measured from the rounded note. For example, 445 Hz gives 69.196, printed as A4
    // (69) +19.6 c.
    std::snprintf (text, sizeof text, "%7.2f Hz %s%d (%d) %+5.1f c", hz, names[((note % 12) + 12) % 12], note / 12 - 1, note, 100.0 * (midi - note));
    return text;
}

void printTable (const std::vector<SurveyedVoice>& voices)
{
    const double median = medianPeak (voices);
    std::printf ("median peak %.3f (%.1f dBFS)\n", median, 20.0 * std::log10 (median));
    for (const auto& voice : voices)
    {
        const SurveyedVoice* closest = nullptr;
        // Only voices of the same category are compared. A voice alone in its category keeps
        // closest null and prints "-".
        double distance = 1.0e9;
        for (const auto& other : voices)
            if (&other != &voice && other.category == voice.category)
            {
                const double d = hit_profile::distanceDb (voice.profile, other.profile);
                if (d < distance)
                {
                    distance = d;
                    closest = &other;
                }
            }
        std::printf ("%-13s %-22s %+5.1f dB  %5.2f s  %-32s  nearest %-22s %5.1f dB\n",
                     std::string (kit::library::kCategoryTokens[static_cast<size_t> (voice.category)]).c_str(), voice.name.c_str(),
                     20.0 * std::log10 (voice.peak / median), voice.hit.size() / library_picture::kSurveyRate, noteText (voice.pitchHz).c_str(),
                     closest != nullptr ? closest->name.c_str() : "-", closest != nullptr ? distance : 0.0);
    }
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: kit-library-picture <factory folder> <out.png>\n";
        return 2;
    }
    // This stays alive for the whole run so the drawing can use fonts.
    juce::ScopedJuceInitialiser_GUI gui;
    const auto voices = library_picture::surveyFactoryVoices (argv[1]);
    if (voices.empty())
    {
        std::cerr << "kit-library-picture: no voices in " << argv[1] << "\n";
        return 1;
    }
    printTable (voices);

    // A relative output path is resolved against the working directory. Its folder is created if
    // missing.
    const auto out = juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]);
    out.getParentDirectory().createDirectory();
    // The old file is deleted because a FileOutputStream on an existing file starts writing at its
    // end.
    out.deleteFile();
    juce::FileOutputStream stream (out);
    juce::PNGImageFormat png;
    // The picture is drawn only if the stream opened.
    if (! stream.openedOk() || ! png.writeImageToStream (library_picture::drawLibrary (voices), stream))
    {
        std::cerr << "kit-library-picture: cannot write " << out.getFullPathName() << "\n";
        return 1;
    }
    return 0;
}
