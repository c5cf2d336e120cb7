// The editor through the real VST3 and as the LV2's X11 UI, in a window on an
// X display, as a DAW opens it: while another thread renders audio, the
// window opens, paints the panel, resizes and closes, five times over; then
// the plug-in is deleted.
// The display's real pointer drags a knob and picks a preset and a groove in
// the browsers.

#include "BrowserLayout.h"
#include "DisplayFixture.h"
#include "MenuLayout.h"
#include "ScratchHome.h"

#include <atomic>
#include <thread>

namespace
{
// Renders blocks with a hit now and then until told to stop, as a host's
// audio thread would while the user opens and closes the editor.
class AudioThread
{
public:
    explicit AudioThread (juce::AudioPluginInstance& p) : plugin (p), thread ([this] { run(); }) {}

    ~AudioThread()
    {
        stop = true;
        thread.join();
    }

    long blocksRendered() const { return blocks.load(); }

private:
    void run()
    {
        juce::AudioBuffer<float> buffer (plugin.getTotalNumOutputChannels(), 256);
        juce::MidiBuffer midi;
        for (int block = 0; ! stop; ++block)
        {
            midi.clear();
            if (block % 20 == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 36 + (block / 20) % 8, static_cast<juce::uint8> (100)), 0);
            plugin.processBlock (buffer, midi);
            ++blocks;
            std::this_thread::sleep_for (std::chrono::milliseconds (2));
        }
    }

    juce::AudioPluginInstance& plugin;
    std::atomic<bool> stop { false };
    std::atomic<long> blocks { 0 };
    std::thread thread;
};

// The screen's pixels under a component, read back from the display.
juce::Image grabScreen (juce::Rectangle<int> area)
{
    const auto file = juce::File::createTempFile (".png");
    juce::ChildProcess grab;
    if (! grab.start (juce::StringArray { "import", "-window", "root", "-crop", juce::String (area.getWidth()) + "x" + juce::String (area.getHeight()) + "+"
                                          + juce::String (area.getX()) + "+" + juce::String (area.getY()), file.getFullPathName() }))
        return {};
    grab.waitForProcessToFinish (20000);
    auto image = juce::ImageFileFormat::loadFrom (file);
    file.deleteFile();
    return image;
}

// Share of the pixels in the light panel colours: the panel's cream, not the
// black of an unpainted window.
double panelShare (const juce::Image& image)
{
    if (! image.isValid())
        return 0.0;
    long light = 0;
    long all = 0;
    for (int y = 0; y < image.getHeight(); y += 4)
        for (int x = 0; x < image.getWidth(); x += 4)
        {
            const auto c = image.getPixelAt (x, y);
            ++all;
            if (c.getRed() > 190 && c.getGreen() > 180 && c.getBlue() > 160 && c.getRed() >= c.getBlue())
                ++light;
        }
    return all > 0 ? static_cast<double> (light) / static_cast<double> (all) : 0.0;
}

// The panel's share of the window once it has painted: on a loaded machine
// the first frame can reach the display late, so look again for up to five
// seconds before taking the answer.
double paintedPanelShare (const juce::Component& editor)
{
    double share = 0.0;
    for (int look = 0; look < 25 && share <= 0.5; ++look)
    {
        share = panelShare (grabScreen (editor.getScreenBounds()));
        if (share <= 0.5)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
    }
    return share;
}

void openPaintResizeAndCloseFiveTimesWhileAudioRuns (std::unique_ptr<kithost::HostedKit> kit)
{
    ASSERT_NE (kit, nullptr);
    auto& plugin = kit->instance();
    ASSERT_TRUE (plugin.hasEditor());

    {
        AudioThread audio (plugin);
        for (int round = 0; round < 5; ++round)
        {
            SCOPED_TRACE (testing::Message() << "round " << round + 1);
            std::unique_ptr<juce::AudioProcessorEditor> editor (plugin.createEditorIfNeeded());
            ASSERT_NE (editor, nullptr);
            editor->setTopLeftPosition (0, 0);
            editor->addToDesktop (0);
            editor->setVisible (true);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (600);

            // The first window opens at the default width; later ones at the
            // width the last one was left at, which the plug-in remembers.
            EXPECT_EQ (editor->getWidth(), round == 0 ? 1320 : 1300);
            EXPECT_NEAR (editor->getHeight(), editor->getWidth() / 1.778125, 1.0);
            EXPECT_GT (paintedPanelShare (*editor), 0.5) << "the panel is painted in the window";

            // The host asks for a size; the panel keeps its aspect within the limits.
            editor->setSize (2276, 1280);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (400);
            EXPECT_EQ (editor->getWidth(), 2276);
            EXPECT_EQ (editor->getHeight(), 1280);
            editor->setSize (1300, 731);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (400);
            EXPECT_EQ (editor->getWidth(), 1300);
            EXPECT_NEAR (editor->getHeight(), 731, 1);
            EXPECT_GT (paintedPanelShare (*editor), 0.5) << "the panel is painted after a resize";

            editor->setVisible (false);
            editor->removeFromDesktop();
        }
        EXPECT_GT (audio.blocksRendered(), 100) << "the audio ran all along";
    }

    // The plug-in goes after its last editor, as a DAW removes it.
    kit.reset();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
}
} // namespace

TEST (EditorThroughPlugin, OpensPaintsResizesAndClosesFiveTimesWhileAudioRuns)
{
    const DisplayTurn turn;
    openPaintResizeAndCloseFiveTimesWhileAudioRuns (loadKitWithDisplay());
}

TEST (EditorThroughPlugin, TheLv2UiOpensPaintsResizesAndClosesFiveTimesWhileAudioRuns)
{
    const DisplayTurn turn;
    openPaintResizeAndCloseFiveTimesWhileAudioRuns (loadKitWithDisplay ([] (double rate, int block) { return loadLv2Kit (rate, block); }));
}

namespace
{
// What a DAW records from the plug-in: the begin and end of every change
// gesture, by parameter index, and the changes between.
struct GestureRecorder final : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { changes.push_back (index); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { begins.push_back (index); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { ends.push_back (index); }

    std::vector<int> begins, ends, changes;
};
} // namespace

TEST (EditorThroughPlugin, AKnobDragIsOneHostGestureTheDawCanRecord)
{
    const DisplayTurn turn;
    auto kit = loadKitWithDisplay();
    ASSERT_NE (kit, nullptr);
    auto& plugin = kit->instance();
    int cutoff = -1;
    for (auto* parameter : plugin.getParameters())
        if (parameter->getName (64) == "TM 01 VCF CUTOFF")
            cutoff = parameter->getParameterIndex();
    ASSERT_GE (cutoff, 0);
    const float before = plugin.getParameters()[cutoff]->getValue();

    GestureRecorder daw;
    plugin.addListener (&daw);
    {
        const EditorOnScreen editor (plugin);
        ASSERT_TRUE (editor.isOpen());

        // The cutoff knob's centre, from the panel's layout, at the window's scale.
        const auto knob = editor.screenPoint (1156.0f + 63.0f, 282.0f + 67.0f);
        const int x = knob.x;
        const int y = knob.y;
        ASSERT_TRUE (pointer ({ "mousemove", juce::String (x), juce::String (y), "mousedown", "1" }));
        juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
        for (int step = 1; step <= 6; ++step)
        {
            ASSERT_TRUE (pointer ({ "mousemove", juce::String (x), juce::String (y - 10 * step) }));
            juce::MessageManager::getInstance()->runDispatchLoopUntil (60);
        }
        ASSERT_TRUE (pointer ({ "mouseup", "1" }));
        juce::MessageManager::getInstance()->runDispatchLoopUntil (300);
    }
    plugin.removeListener (&daw);

    EXPECT_EQ (std::count (daw.begins.begin(), daw.begins.end(), cutoff), 1);
    EXPECT_EQ (std::count (daw.ends.begin(), daw.ends.end(), cutoff), 1);
    EXPECT_GT (std::count (daw.changes.begin(), daw.changes.end(), cutoff), 0);
    EXPECT_GT (plugin.getParameters()[cutoff]->getValue(), before) << "an upward drag raises the cutoff";
}

TEST (EditorThroughPlugin, APresetPickedWithTheRealPointerIsHeardFirstAndTakenByADoubleClick)
{
    kit::testing::ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    const auto presets = scratch.documents().getChildFile ("ZANTORIK-KIT/Presets");
    presets.createDirectory();
    for (const auto& file : juce::File (KIT_FACTORY_DIR).getChildFile ("Presets").findChildFiles (juce::File::findFiles, false, "*Kick*"))
        file.copyFileTo (presets.getChildFile (file.getFileName()));

    const DisplayTurn turn;
    auto kit = loadKitWithDisplay();
    ASSERT_NE (kit, nullptr);
    auto& plugin = kit->instance();
    // The session as the host saves it.
    const auto savedState = [&kit] { return kit->sessionText(); };
    ASSERT_EQ (savedState().find ("Boom Kick"), std::string::npos);
    {
        const EditorOnScreen editor (plugin);
        ASSERT_TRUE (editor.isOpen());
        const auto at = [&] (kit::layout::PanelRect area) {
            const auto point = editor.screenPoint (area.centreX(), area.centreY());
            return juce::StringArray { "mousemove", juce::String (point.x), juce::String (point.y) };
        };
        const auto clickAt = [&] (kit::layout::PanelRect area, int clicks) {
            auto actions = at (area);
            actions.addArray ({ "click", "--repeat", juce::String (clicks), "--delay", "80", "1" });
            const bool done = pointer (actions);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (400);
            return done;
        };
        const auto panel = kit::layout::voiceBrowserBounds (0);
        ASSERT_TRUE (clickAt (kit::layout::kPresetDisplayHit[0], 1));
        ASSERT_TRUE (clickAt (kit::layout::browserNavEntry (panel, 1), 1));
        // A single click previews: the saved session does not change.
        ASSERT_TRUE (clickAt (kit::layout::browserListRow (panel, true, 0), 1));
        EXPECT_EQ (savedState().find ("Boom Kick"), std::string::npos);
        // A double click on it takes it.
        ASSERT_TRUE (clickAt (kit::layout::browserListRow (panel, true, 0), 2));
    }
    EXPECT_NE (savedState().find ("PRESET 0 Boom Kick"), std::string::npos) << savedState();
}

TEST (EditorThroughPlugin, AGroovePickedWithTheRealPointerIsHeardFirstAndTakenByADoubleClick)
{
    kit::testing::ScratchHome scratch;
    KIT_REQUIRE_SCRATCH_HOME (scratch);
    const auto grooves = scratch.documents().getChildFile ("ZANTORIK-KIT/Grooves");
    grooves.createDirectory();
    const auto factory = juce::File (KIT_FACTORY_DIR).getChildFile ("Grooves");
    for (const auto* name : { "Acid Line.zantgroove", "Night Trap.zantgroove" })
        factory.getChildFile (name).copyFileTo (grooves.getChildFile (name));
    // The patterns and chain of the second row, "Night Trap", as its file
    // holds them.
    juce::StringArray trigs;
    for (const auto& line : juce::StringArray::fromLines (factory.getChildFile ("Night Trap.zantgroove").loadFileAsString()))
        if (line.startsWith ("TRIG ") || line.startsWith ("CHAIN"))
            trigs.add (line.trim());
    ASSERT_GT (trigs.size(), 8);
    const auto holdsTheGroove = [&trigs] (const std::string& session) {
        const auto lines = juce::StringArray::fromLines (juce::String (session));
        for (const auto& trig : trigs)
            if (! lines.contains (trig))
                return false;
        return true;
    };

    const DisplayTurn turn;
    auto kit = loadKitWithDisplay();
    ASSERT_NE (kit, nullptr);
    auto& plugin = kit->instance();
    const auto savedState = [&kit] { return kit->sessionText(); };
    ASSERT_FALSE (holdsTheGroove (savedState()));
    {
        const EditorOnScreen editor (plugin);
        ASSERT_TRUE (editor.isOpen());
        const auto clickAt = [&] (kit::layout::PanelRect area, int clicks) {
            const auto point = editor.screenPoint (area.centreX(), area.centreY());
            const bool done = pointer ({ "mousemove", juce::String (point.x), juce::String (point.y), "click", "--repeat", juce::String (clicks), "--delay",
                                         "80", "1" });
            juce::MessageManager::getInstance()->runDispatchLoopUntil (400);
            return done;
        };
        const auto panel = kit::layout::kKitBrowserBounds;
        ASSERT_TRUE (clickAt (kit::layout::kKitPresetDisplay, 1));
        ASSERT_TRUE (clickAt (kit::layout::browserSectionTab (panel, 1), 1));
        // A single click previews: the saved session does not change.
        ASSERT_TRUE (clickAt (kit::layout::browserListRow (panel, false, 1), 1));
        EXPECT_FALSE (holdsTheGroove (savedState()));
        // A double click on it takes it.
        ASSERT_TRUE (clickAt (kit::layout::browserListRow (panel, false, 1), 2));
    }
    EXPECT_TRUE (holdsTheGroove (savedState())) << savedState();
}
