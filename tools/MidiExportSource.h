#pragma once

#include "KitState.h"
#include "LiveState.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace kithost
{

// What a MIDI export reads from a file on disk: the kit with its patterns,
// the mute and solo switches, the swing and the kit's name, and the tempo
// when the file has one of its own (a groove).
struct ExportSource
{
    kit::KitState kit;
    kit::LiveState live;
    double swing = 0.0;
    juce::String name;
    std::optional<double> tempo;
};

// A bare session text: no swing, nothing muted, named after the file.
bool readSessionSource (const juce::File& file, ExportSource& out, juce::String& error);
// A plug-in state as a host saves it: the session with the switches, the
// swing parameter and the kit name the state carries.
bool readStateSource (const juce::File& file, ExportSource& out, juce::String& error);
// A groove file: its session, swing and tempo, named after the file.
bool readGrooveSource (const juce::File& file, ExportSource& out, juce::String& error);

} // namespace kithost
