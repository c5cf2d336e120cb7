#pragma once

#include <juce_core/juce_core.h>

#include <string>

// The kit keeps its names as UTF-8 bytes; the panel draws framework strings.
inline juce::String fromUtf8 (const std::string& text)
{
    return juce::String::fromUTF8 (text.c_str(), static_cast<int> (text.size()));
}
