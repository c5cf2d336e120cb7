// A window that takes files dropped on it from another program, as a DAW
// track or a file manager does: it copies each file into a folder and says
// what it got, then closes.
//   kit-drop-target <folder> <x> <y>
// It writes "<folder>/ready" once its window is on screen, and gives up
// after half a minute without a drop.

#include "TolerantXErrors.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
class DropArea final : public juce::Component, public juce::FileDragAndDropTarget, private juce::Timer
{
public:
    explicit DropArea (juce::File destination) : folder (std::move (destination))
    {
        setSize (400, 300);
        startTimer (30000);
    }

    bool isInterestedInFileDrag (const juce::StringArray&) override { return true; }

    void filesDropped (const juce::StringArray& files, int, int) override
    {
        for (const auto& path : files)
        {
            const juce::File file (path);
            const bool copied = file.copyFileTo (folder.getChildFile (file.getFileName()));
            std::cout << (copied ? "dropped " : "could not copy ") << path << std::endl;
        }
        juce::MessageManager::getInstance()->stopDispatchLoop();
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkslategrey); }

private:
    void timerCallback() override { juce::MessageManager::getInstance()->stopDispatchLoop(); }

    juce::File folder;
};
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 4)
    {
        std::cerr << "usage: kit-drop-target <folder> <x> <y>\n";
        return 1;
    }
    const juce::ScopedJuceInitialiser_GUI gui;
    // A bare virtual display runs no window manager.
    tolerateXErrors();
    const juce::File folder { juce::String (juce::CharPointer_UTF8 (argv[1])) };
    DropArea area (folder);
    area.setName ("kit-drop-target");
    area.setTopLeftPosition (std::atoi (argv[2]), std::atoi (argv[3]));
    area.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    area.setVisible (true);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (500);
    folder.getChildFile ("ready").create();
    juce::MessageManager::getInstance()->runDispatchLoop();
    return 0;
}
