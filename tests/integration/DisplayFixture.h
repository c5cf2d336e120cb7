#pragma once

#include "HostedPluginFixture.h"
#include "QueuedXEvents.h"
#include "TolerantXErrors.h"

// What the tests that put the editor on the X display share: taking turns
// with the display, loading a plug-in that may open a window, the display's
// real pointer, and an editor window at the top left of the screen.

// The tests that put a window on the display take turns with each other,
// even when ctest runs them side by side: a window opened on top of another
// test's would take that test's pointer and hide its pixels. During its turn
// a test's X events reach their windows however they were read.
class DisplayTurn
{
public:
    DisplayTurn() { lock.enter(); }
    ~DisplayTurn() { lock.exit(); }

private:
    juce::InterProcessLock lock { "zantorik-kit-display-tests" };
    QueuedXEvents events;
};

// A fresh plug-in for a test that opens its window on the display, through
// either format's loader.
template <typename Loader>
std::unique_ptr<kithost::HostedKit> loadKitWithDisplay (Loader&& load)
{
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
    {
        ADD_FAILURE() << "this test needs an X display; scripts/test.sh starts a virtual one";
        return nullptr;
    }
    tolerateXErrors();
    return load (48000.0, 256);
}

inline std::unique_ptr<kithost::HostedKit> loadKitWithDisplay()
{
    return loadKitWithDisplay ([] (double rate, int block) { return loadKit (rate, block); });
}

// Moves the real pointer of the display and presses its button, as a user would.
inline bool pointer (const juce::StringArray& actions)
{
    juce::ChildProcess xdotool;
    juce::StringArray command { "xdotool" };
    command.addArray (actions);
    return xdotool.start (command) && xdotool.waitForProcessToFinish (10000) && xdotool.getExitCode() == 0;
}

// The plug-in's editor in a window at the top left of the display for as
// long as the object lives, with the screen position of a panel point.
class EditorOnScreen
{
public:
    explicit EditorOnScreen (juce::AudioPluginInstance& plugin) : editor (plugin.createEditorIfNeeded())
    {
        if (editor == nullptr)
            return;
        editor->setTopLeftPosition (0, 0);
        editor->addToDesktop (0);
        editor->setVisible (true);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (600);
    }

    ~EditorOnScreen()
    {
        if (editor == nullptr)
            return;
        editor->setVisible (false);
        editor->removeFromDesktop();
    }

    bool isOpen() const { return editor != nullptr; }

    juce::Point<int> screenPoint (float panelX, float panelY) const
    {
        const float scale = static_cast<float> (editor->getWidth()) / 2276.0f;
        return editor->getScreenPosition() + juce::Point<int> (juce::roundToInt (panelX * scale), juce::roundToInt (panelY * scale));
    }

private:
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
