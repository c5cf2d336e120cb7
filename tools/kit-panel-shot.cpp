// kit-panel-shot <out.png> [--width W] [--groove file] [--seconds s]
//
// Paints the editor off screen, as the current build draws it, into a PNG:
// the panel of a groove playing on its own clock for a moment, so lamps,
// step keys and displays show what a musician would see. The README's
// picture is made with it.

#include "PanelView.h"
#include "PluginEditor.h"

#include <iostream>

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI gui;
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);
    if (args.isEmpty())
    {
        std::cerr << "usage: kit-panel-shot <out.png> [--width W] [--groove file] [--seconds s]\n";
        return 2;
    }
    const auto option = [&] (const char* name, const juce::String& fallback) {
        const int at = args.indexOf (name);
        return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
    };
    const juce::File out = juce::File::getCurrentWorkingDirectory().getChildFile (args[0]);
    const int width = juce::jlimit (kit::layout::kMinEditorWidth, kit::layout::kMaxEditorWidth, option ("--width", "1320").getIntValue());
    const double seconds = option ("--seconds", "2.3").getDoubleValue();

    constexpr double rate = 48000.0;
    constexpr int block = 256;
    KitProcessor processor;
    processor.setRateAndBufferSizeDetails (rate, block);
    processor.prepareToPlay (rate, block);

    // Loaded as the kit browser loads it.
    const auto groove = option ("--groove", {});
    if (groove.isNotEmpty() && ! processor.loadGrooveFromFile (juce::File::getCurrentWorkingDirectory().getChildFile (groove)))
    {
        std::cerr << "kit-panel-shot: cannot load the groove " << groove << "\n";
        return 1;
    }

    KitEditor editor (processor);
    editor.setSize (width, kit::layout::editorHeightForWidth (width));

    // Play on the sequencer's own clock, ticking the editor as its timer would.
    processor.setRunning (true);
    juce::AudioBuffer<float> buffer (processor.getTotalNumOutputChannels(), block);
    juce::MidiBuffer midi;
    const int blocksPerTick = static_cast<int> (rate / 30.0 / block);
    for (int tick = 0; tick < static_cast<int> (seconds * 30.0); ++tick)
    {
        for (int b = 0; b < blocksPerTick; ++b)
            processor.processBlock (buffer, midi);
        editor.timerCallback();
    }

    const auto picture = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
    out.deleteFile();
    juce::FileOutputStream stream (out);
    juce::PNGImageFormat png;
    if (! stream.openedOk() || ! png.writeImageToStream (picture, stream))
    {
        std::cerr << "kit-panel-shot: cannot write " << out.getFullPathName() << "\n";
        return 1;
    }
    std::cout << "wrote " << out.getFullPathName() << " (" << picture.getWidth() << " x " << picture.getHeight() << ")\n";
    return 0;
}
