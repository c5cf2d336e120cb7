// The MIDI handle driven with the display's real pointer: dragged onto a
// window of another program it delivers the file the command-line host
// writes for the same session; clicked, it opens the save chooser. Neither
// changes the session.

#include "DisplayFixture.h"
#include "PanelLayout.h"
#include "ScratchFolder.h"
#include "ToolRun.h"

#include "KitState.h"

namespace
{
// The other program's window, where the test puts it, for as long as the
// object lives.
class DropTarget
{
public:
    DropTarget (const juce::File& folder, juce::Point<int> topLeft) : ready (folder.getChildFile ("ready"))
    {
        started = process.start (juce::StringArray { KIT_DROP_TARGET, folder.getFullPathName(), juce::String (topLeft.x), juce::String (topLeft.y) });
        for (int wait = 0; started && wait < 100 && ! ready.existsAsFile(); ++wait)
            juce::Thread::sleep (100);
    }

    ~DropTarget() { process.kill(); }

    bool isOnScreen() const { return started && ready.existsAsFile(); }

    // What it printed, once it has taken a drop and closed (or given up).
    juce::String report()
    {
        process.waitForProcessToFinish (40000);
        return process.readAllProcessOutput();
    }

private:
    juce::File ready;
    juce::ChildProcess process;
    bool started = false;
};

// A session with a pattern worth exporting: a kick on the beat, an accented
// snare, a velocity-locked hat on a lane of twelve.
kit::KitState dragSession()
{
    kit::KitState kit;
    for (const int s : { 0, 4, 8, 12 })
        kit.setTrig (0, 0, s, true);
    kit.setTrig (0, 1, 4, true);
    kit.setAccent (0, 1, 4, true);
    kit.setLength (0, 2, 12);
    for (int s = 2; s < 12; s += 4)
        kit.setTrig (0, 2, s, true);
    auto hat = kit.getStepContent (0, 2, 6);
    hat.macroLocked[2] = true;
    hat.macroValues[2] = 0.4f;
    kit.setStepContent (0, 2, 6, hat);
    return kit;
}

// The ids of the visible windows with that title, of any program.
juce::StringArray windowsNamed (const juce::String& name)
{
    juce::ChildProcess search;
    if (! search.start (juce::StringArray { "xdotool", "search", "--onlyvisible", "--name", name }))
        return {};
    auto ids = juce::StringArray::fromLines (search.readAllProcessOutput());
    ids.removeEmptyStrings();
    return ids;
}

bool anyNewWindow (const juce::StringArray& now, const juce::StringArray& before)
{
    for (const auto& id : now)
        if (! before.contains (id))
            return true;
    return false;
}

// A plug-in that can open its window, holding the drag session as "Drag Kit".
std::unique_ptr<kithost::HostedKit> loadDragKit()
{
    auto kit = loadKitWithDisplay();
    if (kit != nullptr && ! kit->loadSessionText (dragSession().serialize(), "Drag Kit"))
        ADD_FAILURE() << "the plug-in's state holds no session";
    return kit;
}

// The handle's centre on the screen.
juce::Point<int> handleOnScreen (const EditorOnScreen& editor)
{
    const auto& handle = kit::layout::kMidiHandle;
    return editor.screenPoint (handle.centreX(), handle.centreY());
}
} // namespace

TEST (MidiDragThroughPlugin, DraggingTheHandleOntoAnotherWindowDeliversTheExportedFile)
{
    ScratchFolder scratch ("midi-drag");
    const auto sessionFile = scratch.file ("Drag Kit.session", dragSession().serialize());
    const auto expected = scratch.folder.getChildFile ("expected.mid");
    const auto tool = runTool ({ "midi", "--session", sessionFile.getFullPathName(), "--out", expected.getFullPathName() });
    ASSERT_EQ (tool.exitCode, 0) << tool.output;
    const auto dropped = scratch.folder.getChildFile ("dropped");
    ASSERT_TRUE (dropped.createDirectory());

    const DisplayTurn turn;
    auto kit = loadDragKit();
    ASSERT_NE (kit, nullptr);
    const auto sessionBefore = kit->sessionText();
    {
        const EditorOnScreen editor (kit->instance());
        ASSERT_TRUE (editor.isOpen());
        DropTarget target (dropped, { 1600, 300 });
        ASSERT_TRUE (target.isOnScreen());

        const auto from = handleOnScreen (editor);
        const juce::Point<int> to (1800, 450);
        ASSERT_TRUE (pointer ({ "mousemove", juce::String (from.x), juce::String (from.y), "mousedown", "1" }));
        juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
        for (int step = 1; step <= 12; ++step)
        {
            const auto at = from + (to - from) * step / 12;
            ASSERT_TRUE (pointer ({ "mousemove", juce::String (at.x), juce::String (at.y) }));
            juce::MessageManager::getInstance()->runDispatchLoopUntil (80);
        }
        ASSERT_TRUE (pointer ({ "mouseup", "1" }));
        // The drop asks this side for the file's name: keep answering until
        // the other program has its copy.
        const auto copy = dropped.getChildFile ("Drag Kit A.mid");
        for (int wait = 0; wait < 100 && ! copy.existsAsFile(); ++wait)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
        const auto report = target.report();
        EXPECT_TRUE (report.contains ("dropped ")) << report;
        EXPECT_TRUE (report.contains ("Drag Kit A.mid")) << report;
    }

    juce::MemoryBlock made, delivered;
    ASSERT_TRUE (expected.loadFileAsData (made));
    ASSERT_TRUE (dropped.getChildFile ("Drag Kit A.mid").loadFileAsData (delivered));
    EXPECT_EQ (delivered, made) << "the panel and the command-line host write the same file";
    EXPECT_EQ (kit->sessionText(), sessionBefore);
}

TEST (MidiDragThroughPlugin, AClickOnTheHandleOpensTheSaveChooser)
{
    const DisplayTurn turn;
    auto kit = loadDragKit();
    ASSERT_NE (kit, nullptr);
    const auto sessionBefore = kit->sessionText();
    const auto before = windowsNamed ("Export MIDI");
    {
        const EditorOnScreen editor (kit->instance());
        ASSERT_TRUE (editor.isOpen());
        const auto at = handleOnScreen (editor);
        ASSERT_TRUE (pointer ({ "mousemove", juce::String (at.x), juce::String (at.y), "click", "1" }));
        bool opened = false;
        for (int wait = 0; wait < 50 && ! opened; ++wait)
        {
            juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
            opened = anyNewWindow (windowsNamed ("Export MIDI"), before);
        }
        EXPECT_TRUE (opened) << "a window titled \"Export MIDI\" opens";
    }
    // The chooser goes with the editor; give its window a moment to close
    // before the next test opens one.
    for (int wait = 0; wait < 30 && anyNewWindow (windowsNamed ("Export MIDI"), before); ++wait)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    EXPECT_EQ (kit->sessionText(), sessionBefore);
}
