#pragma once

#include "PluginEditor.h"
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <memory>

// A processor with its editor open at a given width, painted off screen.
struct EditorHarness
{
    explicit EditorHarness (int width = 1320)
    {
        editor = std::make_unique<KitEditor> (*audio.processor);
        editor->setSize (width, kit::layout::editorHeightForWidth (width));
    }

    KitProcessor& processor() { return *audio.processor; }

    juce::Image frame() { return editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f); }

    // The frame's pixel under a panel point.
    static juce::Colour pixelAt (const juce::Image& frame, juce::Point<float> point)
    {
        return frame.getPixelAt (juce::roundToInt (point.x), juce::roundToInt (point.y));
    }

    // Runs the sequencer on its own clock until the step position reaches
    // the given step, in blocks as a host would render them.
    void playUntilStep (int step)
    {
        auto& p = processor();
        if (! p.isRunning())
            p.setRunning (true);
        for (int block = 0; block < 20000; ++block)
        {
            const bool running = p.sequencer().sequencerRunning.load();
            if (running && p.sequencer().stepPosition.load() >= step)
                return;
            audio.renderBlock (audio.blockSize);
        }
        FAIL() << "the sequencer never reached step " << step;
    }

    ProcessorHarness audio;
    std::unique_ptr<KitEditor> editor;
};
