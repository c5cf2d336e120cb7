/*
 * Gives each test a folder of its own in the user's home directory, named from the prefix, a
 * high-resolution tick count and a random number so two tests rarely share one, and deletes the
 * folder and its contents on destruction.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <string>

// A folder of its own per test under the scratch home, removed afterwards.
struct ScratchFolder
{
    explicit ScratchFolder (const juce::String& prefix)
    {
        folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory)
                     .getChildFile (prefix + "-" + juce::String (juce::Time::getHighResolutionTicks()) + "-"
                                    + juce::String (juce::Random::getSystemRandom().nextInt()));
        folder.createDirectory();
    }
    ~ScratchFolder() { folder.deleteRecursively(); }

    juce::File file (const juce::String& name, const std::string& text) const
    {
        auto f = folder.getChildFile (name);
        // Writes the text as UTF-8, replacing any file of that name.
        f.replaceWithText (juce::String::fromUTF8 (text.c_str()));
        return f;
    }

    juce::File folder;
};
