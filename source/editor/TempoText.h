#pragma once

#include <juce_core/juce_core.h>

#include <cmath>

// A groove's tempo as the browser and the kit display show it: whole beats
// without decimals ("128 BPM"), anything finer to at most two places
// ("87.5 BPM"). Always a point, whatever the system's locale.
inline juce::String tempoText (double bpm)
{
    const auto hundredths = static_cast<juce::int64> (std::llround (bpm * 100.0));
    auto text = juce::String (hundredths / 100);
    if (const auto fraction = hundredths % 100; fraction != 0)
        text << "." << juce::String (fraction).paddedLeft ('0', 2).trimCharactersAtEnd ("0");
    return text + " BPM";
}

// The tempo a groove carries, shown after its name; nothing when there is
// none (a kit, or a session that came from no groove).
inline juce::String tempoSuffix (double bpm)
{
    return bpm > 0.0 ? juce::String::fromUTF8 ("  \xc2\xb7  ") + tempoText (bpm) : juce::String();
}
