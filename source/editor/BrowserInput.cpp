// Clicks, keys, the wheel and the scroll thumb of an open preset browser.
// Everything is hit-tested in editor pixels against the rectangles the
// browser is drawn with.

#include "PresetBrowser.h"

#include "MenuLayout.h"

namespace
{
namespace layout = kit::layout;
} // namespace

juce::Rectangle<float> PresetBrowser::browserTrack() const
{
    // The track's place depends on which browser is open. refFloat converts it to editor pixels,
    // the same space as mouse positions.
    return refFloat (layout::browserScrollTrack (bounds(), isVoiceBrowser()));
}

kit::layout::ScrollThumb PresetBrowser::browserThumb() const
{
    const auto track = browserTrack();
    // The thumb's top and height are derived from the track, the current scroll and the number of
    // rows shown, which is also how dragging maps it back.
    return layout::browserScrollThumb (track.getY(), track.getHeight(), 1.0f, browserScroll, static_cast<int> (shownRows.size()));
}

// The result indexes browserRows, not the shown list. It is -1 when the browser is closed or no
// visible row is hit.
int PresetBrowser::browserRowAt (juce::Point<int> position) const
{
    if (! isOpen())
        return -1;
    const int shown = static_cast<int> (shownRows.size());
    // The loop stops at the visible row count or at the list's end. For example, with 5 rows shown
    // and scroll 3, only j = 0 and 1 are tested.
    for (int j = 0; j < browserVisibleRows() && browserScroll + j < shown; ++j)
        if (hits (layout::browserListRow (bounds(), isVoiceBrowser(), j), position))
            return shownRows[static_cast<size_t> (browserScroll + j)];
    return -1;
}

void PresetBrowser::handleBrowserClick (juce::Point<int> position)
{
    const auto panel = bounds();
    const auto commands = browserCommands();
    int commandHit = -1;
    // The loop does not break, so when command boxes overlap the last one hit wins.
    for (int i = 0; i < static_cast<int> (commands.size()); ++i)
        if (hits (browserCommandBounds (i), position))
            commandHit = i;

    // Any click but the second DELETE takes the question back.
    if (deleteArmed && (commandHit < 0 || commands[static_cast<size_t> (commandHit)] != BrowserCommand::Delete))
    {
        // The armed delete is dropped before any other handling. A click elsewhere therefore
        // cancels the question even when it also triggers something.
        deleteArmed = false;
        repaint();
    }

    // Only the kit browser has KITS and GROOVES tabs. A tab hit ends the click, since tab i is
    // KitSection i.
    if (! isVoiceBrowser())
        for (int i = 0; i < layout::kKitBrowserSections; ++i)
            if (hits (layout::browserSectionTab (panel, i), position))
            {
                showKitSection (static_cast<KitSection> (i));
                return;
            }

    for (int i = 0; i < browserNavCount(); ++i)
        if (hits (layout::browserNavEntry (panel, i), position))
        {
            // While assigning, the nav column lists categories instead of filters. The last entry,
            // index kCategoryCount, passes nullopt, which resets the voice to its automatic
            // category.
            if (assigningCategory)
            {
                setBrowserCategory (i < kit::library::kCategoryCount ? std::optional (static_cast<kit::library::Category> (i)) : std::nullopt);
                return;
            }
            browserNav = i;
            // The shown list is rebuilt for the new filter before scrolling, because
            // scrollBrowserTo looks the row up in shownRows. The marked row is centred, or the
            // loaded row when nothing is marked.
            refreshBrowserShown();
            scrollBrowserTo (markedRow >= 0 ? markedRow : loadedRow, true);
            repaint();
            return;
        }

    if (const int row = browserRowAt (position); row >= 0)
    {
        // A single click marks with the flag true and a double click with false. That flag is set
        // only while mouseDown is inside handleBrowserClick.
        markBrowserRow (row, ! browserDoubleClick);
        return;
    }

    // The kit column is hit-tested only in the kit browser, and a hit there plays that voice.
    if (! isVoiceBrowser())
        for (int v = 0; v < kit::kVoiceCount; ++v)
            if (hits (layout::browserKitColumnRow (panel, v), position))
            {
                // While the pattern plays the sounds are heard anyway.
                if (! processor.sequencer().sequencerRunning.load (std::memory_order_relaxed))
                    processor.auditionVoice (v);
                return;
            }

    // Commands are tested last, so a tab, nav entry, row or kit column hit in the same spot takes
    // precedence. A disabled command does nothing.
    if (commandHit >= 0)
    {
        const auto command = commands[static_cast<size_t> (commandHit)];
        if (browserCommandEnabled (command))
            runBrowserCommand (command);
    }
}

bool PresetBrowser::handleBrowserKey (const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    if (code == juce::KeyPress::escapeKey)
    {
        // Escape steps back one level at a time: first the delete question, then category
        // assignment, and only then the browser itself.
        if (deleteArmed)
            deleteArmed = false;
        else if (assigningCategory)
            assigningCategory = false;
        else
            onClose();
        repaint();
        return true;
    }
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey)
    {
        // Up moves the mark by -1 and down by +1.
        moveBrowserMark (code == juce::KeyPress::upKey ? -1 : 1);
        return true;
    }
    if (code == juce::KeyPress::returnKey)
    {
        commitBrowser();
        return true;
    }
    // Left and right switch the kit browser between KITS and GROOVES.
    if (! isVoiceBrowser() && (code == juce::KeyPress::leftKey || code == juce::KeyPress::rightKey))
    {
        showKitSection (code == juce::KeyPress::leftKey ? KitSection::kits : KitSection::grooves);
        return true;
    }
    // A key that is not handled returns false, so other handlers may use it.
    return false;
}

bool PresetBrowser::beginBrowserScrollDrag (juce::Point<int> position)
{
    // When every row fits, there is no thumb to grab.
    if (static_cast<int> (shownRows.size()) <= browserVisibleRows())
        return false;
    const auto thumb = browserThumb();
    const auto track = browserTrack();
    const float s = refScale();
    // The grab area is as tall as the thumb but wider than the track, reaching 5 scaled pixels to
    // its left and 12 to its right.
    const juce::Rectangle<float> grab (track.getX() - 5.0f * s, thumb.top, track.getWidth() + 17.0f * s, thumb.height);
    if (! grab.contains (position.toFloat()))
        return false;
    browserScrollDragging = true;
    // The offset inside the thumb is kept, so dragging moves the thumb with the mouse instead of
    // snapping its top to the pointer.
    browserScrollGrab = static_cast<float> (position.y) - thumb.top;
    repaint();
    return true;
}

void PresetBrowser::dragBrowserScrollTo (juce::Point<int> position)
{
    const auto thumb = browserThumb();
    const auto track = browserTrack();
    // The thumb's new top is the mouse y minus the grab offset, converted back into a first
    // visible row.
    const int scroll = layout::browserScrollForThumbTop (static_cast<float> (position.y) - browserScrollGrab, track.getY(), track.getHeight(),
                                                         thumb.height, static_cast<int> (shownRows.size()));
    // Repaint happens only when the first visible row changes, not on every drag event.
    if (scroll != browserScroll)
    {
        browserScroll = scroll;
        repaint();
    }
}

bool PresetBrowser::mouseDown (juce::Point<int> position, int clicks)
{
    if (! isOpen())
        return false;
    // A press on the scroll thumb only starts dragging it.
    if (clicks <= 1 && beginBrowserScrollDrag (position))
        return true;
    // A press outside the panel is left for other handlers.
    if (! hits (bounds(), position))
        return false;
    // The double-click flag lives only for the length of this click and is reset straight after.
    browserDoubleClick = clicks >= 2;
    handleBrowserClick (position);
    browserDoubleClick = false;
    return true;
}

void PresetBrowser::mouseDoubleClick (juce::Point<int> position)
{
    // A double-click on the row under preview takes it.
    if (markedRow >= 0 && browserRowAt (position) == markedRow)
        commitBrowser();
}

void PresetBrowser::mouseDrag (juce::Point<int> position)
{
    if (browserScrollDragging)
        dragBrowserScrollTo (position);
}

void PresetBrowser::mouseUp()
{
    if (browserScrollDragging)
    {
        browserScrollDragging = false;
        repaint();
    }
}

void PresetBrowser::mouseWheelMove (const juce::MouseWheelDetails& wheel)
{
    // Reversed wheels flip the sign, so scrolling always moves the same way on screen.
    const float delta = wheel.isReversed ? -wheel.deltaY : wheel.deltaY;
    // Wheel movement is turned into whole rows, then clamped to the valid scroll range for the
    // shown list.
    const int scroll = layout::clampBrowserScroll (browserScroll + layout::browserWheelRows (delta), static_cast<int> (shownRows.size()));
    if (scroll != browserScroll)
    {
        browserScroll = scroll;
        repaint();
    }
}

bool PresetBrowser::keyPressed (const juce::KeyPress& key)
{
    // Keys reach the browser only while it is open.
    return isOpen() && handleBrowserKey (key);
}
