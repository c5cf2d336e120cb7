// The preset browser's frame: opening, closing, where it sits and how its
// reference units map onto the panel's pixels.

#include "PresetBrowser.h"

#include "MenuLayout.h"
#include "PanelPixels.h"

PresetBrowser::PresetBrowser (KitProcessor& p, juce::Component& c)
    : processor (p),
      canvas (c)
{
    // The message box is asynchronous, so reporting a problem does not block the caller. The
    // file's full path follows the message on its own line.
    reportKitProblem = [] (const juce::String& message, const juce::File& file) {
        juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, "ZANTORIK-KIT", message + ":\n" + file.getFullPathName());
    };
}

PresetBrowser::~PresetBrowser() = default;

void PresetBrowser::openVoiceBrowser (int slot)
{
    // Kind and slot are set before the list is built, so the build and bounds() already see the
    // voice browser of this slot.
    kind = Kind::voice;
    menuSlot = slot;
    buildVoiceBrowser (slot);
}

void PresetBrowser::openKitBrowser()
{
    kind = Kind::kit;
    menuSlot = -1;
    buildKitBrowser();
}

void PresetBrowser::close()
{
    // Once kind is closed, bounds() returns an empty rectangle and soundsReplacedUnderIt() stays
    // false.
    kind = Kind::closed;
    menuSlot = -1;
    clearBrowser();
}

kit::layout::PanelRect PresetBrowser::bounds() const
{
    switch (kind)
    {
        case Kind::voice: return kit::layout::voiceBrowserBounds (menuSlot);
        case Kind::kit: return kit::layout::kKitBrowserBounds;
        case Kind::closed: break;
    }
    return {};
}

bool PresetBrowser::soundsReplacedUnderIt() const
{
    // A closed browser never reports a replacement; an open one does as soon as the processor's
    // sound serial differs from menuSoundSerial.
    return isOpen() && processor.getSoundSerial() != menuSoundSerial;
}

kit::layout::PanelView PresetBrowser::view() const
{
    // The mapping uses the canvas size, the same way the editor maps its own view, so browser hit
    // tests land on the editor's pixels.
    return { canvas.getWidth(), canvas.getHeight() };
}

float PresetBrowser::refScale() const
{
    return view().scale();
}

juce::Rectangle<int> PresetBrowser::ref (kit::layout::PanelRect r) const
{
    return pixelsOf (view(), r);
}

juce::Rectangle<float> PresetBrowser::refFloat (kit::layout::PanelRect r) const
{
    return pixelsOfF (view(), r);
}

juce::Point<float> PresetBrowser::refPoint (kit::layout::PanelPoint p) const
{
    return pixelsOf (view(), p);
}

bool PresetBrowser::hits (kit::layout::PanelRect area, juce::Point<int> position) const
{
    return ref (area).contains (position);
}

void PresetBrowser::repaint()
{
    // With no onRepaint set, nothing is repainted.
    if (onRepaint)
        onRepaint();
}
