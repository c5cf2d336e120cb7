#pragma once

#include <juce_graphics/juce_graphics.h>

// The panel's three lettering styles, each built for a height in pixels.
// They come from fonts compiled into the plug-in, so the panel looks the same
// on every machine: a monospace for the glowing displays, the menus and the
// browser, and a condensed bold sans for the value readout.
juce::Font displayFont (float height);
juce::Font panelFont (float height);
juce::Font terminalFont (float height, bool bold);
