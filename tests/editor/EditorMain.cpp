#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

// The editor's components need the framework's GUI machinery, on this thread,
// as a host's message thread would have it. Nothing here needs a display:
// every picture is painted off screen.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI gui;
    return RUN_ALL_TESTS();
}
