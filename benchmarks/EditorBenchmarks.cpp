// One full editor frame on the software renderer with a busy kit playing:
// every kind of lamp lit and the playhead moving; a playing tick, which
// paints only the parts of the window that changed, against it; the full
// frame with the voice browser open over it, and the browser's idle tick.
// The frame blits the panel picture scaled once per resize; the last two
// benchmarks time what a literal frame would add instead (scaling the whole
// picture again at high quality) against that blit.

#include "BrowserLayout.h"
#include "BusyKit.h"
#include "DocumentFolders.h"
#include "MenuLayout.h"
#include "PanelSprites.h"
#include "PanelView.h"
#include "PluginEditor.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace
{
constexpr double kRate = 48000.0;
constexpr int kBlock = 64;
// Audio between two frames at 30 frames a second.
constexpr int kBlocksPerFrame = static_cast<int> (kRate / 30.0) / kBlock;

struct BusyEditor
{
    explicit BusyEditor (int width)
    {
        processor = std::make_unique<KitProcessor>();
        processor->setRateAndBufferSizeDetails (kRate, kBlock);
        processor->prepareToPlay (kRate, kBlock);
        loadBusyKit (*processor, true);
        buffer.setSize (processor->getTotalNumOutputChannels(), kBlock);

        // Every kind of lamp: mute, solo, a direct output, a chain, clamp,
        // lock mode with a selected step (blue lamp, dimmed keys, the bar),
        // hits, and the sequencer running.
        processor->setMute (1, true);
        processor->setSolo (4, true);
        processor->cycleRouting (6);
        processor->setClamp (0, true);
        processor->setChainEnabled (true);
        processor->appendChainPattern (0);
        processor->appendChainPattern (1);
        processor->selectEditTool (kit::EditMode::Lock);
        processor->cellClicked (2, 0);
        processor->setRunning (true);

        editor = std::make_unique<KitEditor> (*processor);
        editor->setSize (width, kit::layout::editorHeightForWidth (width));
        frame = juce::Image (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true, juce::SoftwareImageType());
    }

    // The audio of one frame's time, with a voice audition to light a hit
    // lamp, then the editor's tick.
    void advance()
    {
        processor->auditionVoice (3);
        for (int b = 0; b < kBlocksPerFrame; ++b)
            processor->processBlock (buffer, midi);
        editor->timerCallback();
    }

    std::unique_ptr<KitProcessor> processor;
    std::unique_ptr<KitEditor> editor;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
    juce::Image frame;
};

// Paints one frame per iteration, each after a frame's time of audio.
void timeFrames (benchmark::State& state, BusyEditor& busy)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        busy.advance();
        state.ResumeTiming();
        juce::Graphics g (busy.frame);
        busy.editor->paintEntireComponent (g, true);
    }
    state.counters["ms_per_frame"] = benchmark::Counter (static_cast<double> (state.iterations()) * 1.0e-3,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["share_of_core_at_30fps"] = benchmark::Counter (static_cast<double> (state.iterations()) / 30.0,
                                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EditorFullFrame (benchmark::State& state)
{
    BusyEditor busy (static_cast<int> (state.range (0)));
    timeFrames (state, busy);
}
BENCHMARK (BM_EditorFullFrame)->Arg (2276)->Arg (1320)->Unit (benchmark::kMillisecond);

// The busy kit playing as a host would run it: a frame's time of audio, the
// tick, and the paint of just what the tick marked, as the window's peer
// paints it over the last frame.
struct PlayingEditor : BusyEditor
{
    explicit PlayingEditor (int width) : BusyEditor (width) { paint (editor->getLocalBounds()); }

    // Returns whether the playhead moved to another step.
    bool renderFrameOfAudio()
    {
        const auto step = processor->sequencer().stepPosition.load();
        for (int b = 0; b < kBlocksPerFrame; ++b)
            processor->processBlock (buffer, midi);
        return processor->sequencer().stepPosition.load() != step;
    }

    // Two voices played from their HIT buttons, heard in one block: their
    // lamps light on the next tick, and the two lit a step before go dark
    // on the tick after their fourth.
    void hitTwoVoices()
    {
        processor->auditionVoice (nextHit % kit::kVoiceCount);
        processor->auditionVoice ((nextHit + 3) % kit::kVoiceCount);
        ++nextHit;
        processor->processBlock (buffer, midi);
    }

    void paint (const juce::RectangleList<int>& region)
    {
        juce::Graphics g (frame);
        g.reduceClipRegion (region);
        editor->paintEntireComponent (g, true);
    }

    void tickAndPaint()
    {
        editor->timerCallback();
        lastRegion = editor->markedRegion();
        paint (lastRegion);
    }

    juce::RectangleList<int> lastRegion;
    int nextHit = 0;
};

// This thread's processor time in milliseconds: on a machine shared with
// other work, the wall clock would count their time too.
double threadMilliseconds()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double> (now.tv_sec) * 1.0e3 + static_cast<double> (now.tv_nsec) * 1.0e-6;
}

// The tick on which the playhead moves one step and two voices' hit lamps
// light: the timer's look and diff and the paint of what it marked. The
// frames in between are ticked and painted untimed. Beside it, a full frame
// of the same panel, and the share of the window repainted, all in
// processor time.
void BM_EditorPlayingTick (benchmark::State& state)
{
    PlayingEditor playing (static_cast<int> (state.range (0)));
    double tickMs = 0.0;
    double markedPixels = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        while (! playing.renderFrameOfAudio())
            playing.tickAndPaint();
        playing.hitTwoVoices();
        const double start = threadMilliseconds();
        state.ResumeTiming();
        playing.tickAndPaint();
        state.PauseTiming();
        tickMs += threadMilliseconds() - start;
        for (const auto& r : playing.lastRegion)
            markedPixels += static_cast<double> (r.getWidth()) * r.getHeight();
        state.ResumeTiming();
    }

    constexpr int kFullFrames = 20;
    const double start = threadMilliseconds();
    for (int i = 0; i < kFullFrames; ++i)
        playing.paint (playing.editor->getLocalBounds());
    const double fullMs = (threadMilliseconds() - start) / kFullFrames;

    const auto ticks = static_cast<double> (state.iterations());
    const double windowPixels = static_cast<double> (playing.editor->getWidth()) * playing.editor->getHeight();
    state.counters["ms_per_tick"] = tickMs / ticks;
    state.counters["full_frame_ms"] = fullMs;
    state.counters["tick_share_of_full_frame"] = tickMs / ticks / fullMs;
    state.counters["window_share_repainted"] = markedPixels / ticks / windowPixels;
}
BENCHMARK (BM_EditorPlayingTick)->Arg (2276)->Arg (1320)->Unit (benchmark::kMillisecond);

// A voice library of 40 kicks in a folder of its own, never the user's: the
// documents folder points there while the object lives.
class ScratchLibrary
{
public:
    explicit ScratchLibrary (KitProcessor& processor)
    {
        if (const char* documents = std::getenv ("XDG_DOCUMENTS_DIR"))
            saved = documents;
        setenv ("XDG_DOCUMENTS_DIR", folder.getFullPathName().toRawUTF8(), 1);
        const auto presets = kit::library::factoryVoiceDirectory();
        presets.createDirectory();
        for (int i = 1; i <= 40; ++i)
            processor.saveVoicePresetToFile (0, presets.getChildFile ("Kick " + juce::String (i) + ".zantvoice"), kit::PresetSource::KitFactory);
    }

    ~ScratchLibrary()
    {
        if (saved.isNotEmpty())
            setenv ("XDG_DOCUMENTS_DIR", saved.toRawUTF8(), 1);
        else
            unsetenv ("XDG_DOCUMENTS_DIR");
        folder.deleteRecursively();
    }

private:
    juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("kit-benchmark-library", {});
    juce::String saved;
};

// The busy panel with the voice browser open on a full page of kicks, one
// of them under preview, the pointer over another.
struct BrowsingEditor : BusyEditor
{
    explicit BrowsingEditor (int width) : BusyEditor (width), library (*processor)
    {
        const auto panel = kit::layout::voiceBrowserBounds (0);
        press (kit::layout::kPresetDisplayHit[0]);
        press (kit::layout::browserNavEntry (panel, 1));
        press (kit::layout::browserListRow (panel, true, 2));
        const auto hover = editor->ref (kit::layout::browserListRow (panel, true, 5)).getCentre().toFloat();
        editor->mouseMove (event (hover, {}));
    }

    juce::MouseEvent event (juce::Point<float> at, juce::ModifierKeys mods)
    {
        const auto now = juce::Time::getCurrentTime();
        return { juce::Desktop::getInstance().getMainMouseSource(), at, mods, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, editor.get(), editor.get(), now, at, now, 1, false };
    }

    void press (kit::layout::PanelRect area)
    {
        const auto at = editor->ref (area).getCentre().toFloat();
        editor->mouseDown (event (at, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier)));
        editor->mouseUp (event (at, {}));
    }

    ScratchLibrary library;
};

void BM_EditorFrameWithBrowser (benchmark::State& state)
{
    BrowsingEditor busy (static_cast<int> (state.range (0)));
    if (busy.editor->lookNow().browser.rows.size() != static_cast<size_t> (kit::layout::kBrowserVisibleRows))
        state.SkipWithError ("the browser did not open on a full page of presets");
    timeFrames (state, busy);
}
BENCHMARK (BM_EditorFrameWithBrowser)->Arg (2276)->Arg (1320)->Unit (benchmark::kMillisecond);

// The timer's tick with the browser open and nothing changing: what an idle
// window costs between frames it doesn't paint.
void BM_EditorIdleTickWithBrowser (benchmark::State& state)
{
    BrowsingEditor idle (1320);
    if (idle.editor->lookNow().browser.rows.empty())
        state.SkipWithError ("the browser did not open");
    idle.processor->setRunning (false);
    idle.editor->timerCallback();
    for (auto _ : state)
        idle.editor->timerCallback();
}
BENCHMARK (BM_EditorIdleTickWithBrowser)->Unit (benchmark::kMicrosecond);

// What a literal frame redoes every time: the whole picture scaled into the
// window at high quality.
void BM_PanelPictureScaledDraw (benchmark::State& state)
{
    const int width = static_cast<int> (state.range (0));
    const int height = kit::layout::editorHeightForWidth (width);
    const auto picture = decodePanelResource ("zantorik_kit_one_page_v44_grouped_h_off_png");
    juce::Image frame (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    const auto area = kit::layout::PanelView (width, height).panelArea();
    for (auto _ : state)
    {
        juce::Graphics g (frame);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.drawImage (picture, { area.x, area.y, area.width, area.height });
    }
}
BENCHMARK (BM_PanelPictureScaledDraw)->Arg (2276)->Arg (1320)->Unit (benchmark::kMillisecond);

// What the frame does instead: the picture scaled once, copied.
void BM_PanelPictureBlit (benchmark::State& state)
{
    const int width = static_cast<int> (state.range (0));
    const int height = kit::layout::editorHeightForWidth (width);
    juce::Image scaled (juce::Image::RGB, width, height, true, juce::SoftwareImageType());
    juce::Image frame (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        juce::Graphics g (frame);
        g.drawImageAt (scaled, 0, 0);
    }
}
BENCHMARK (BM_PanelPictureBlit)->Arg (2276)->Arg (1320)->Unit (benchmark::kMillisecond);
} // namespace
