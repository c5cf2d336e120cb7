// The overlay menus: the lane length menu, an engine control's choice menu
// and the frames of the two preset browsers. They are painted over the panel
// like a small terminal screen; only one is open at a time, and while one is
// open the knobs let the mouse through to it.

#include "PluginEditor.h"

#include "MenuLayout.h"
#include "PanelFonts.h"
#include "PanelPalette.h"
#include "PixelOutline.h"

#include <cmath>

namespace
{
namespace layout = kit::layout;

juce::String twoDigits (int number)
{
    // Pads to two digits with leading zeros: 7 becomes "07", while 12 and 123 are unchanged.
    return juce::String (number).paddedLeft ('0', 2);
}
} // namespace

void KitEditor::openMenu (Menu menu, int argument)
{
    // A preset under preview belongs to the browser that showed it.
    processor.cancelPreview();
    // menuControl is only set for the choice menu and menuSlot only for the length and voice
    // preset menus; every other case stores -1.
    activeMenu = menu;
    menuControl = menu == Menu::engineChoice ? argument : -1;
    menuSlot = menu == Menu::length || menu == Menu::voicePreset ? argument : -1;
    // The browser lists the sounds as they are now; the timer closes it
    // when they are replaced underneath it.
    if (menu == Menu::voicePreset)
        presetBrowser.openVoiceBrowser (argument);
    else if (menu == Menu::kitPreset)
        presetBrowser.openKitBrowser();
    else
        presetBrowser.close();
    // Only the browsers take keyboard focus, and only while the editor is on screen.
    if (isBrowserOpen() && isShowing())
        grabKeyboardFocus();
    // The knobs are disabled so clicks on the panel reach the menu instead.
    setPanelKnobsEnabled (false);
    repaintPanel();
}

void KitEditor::openLengthMenu (int voice)
{
    openMenu (Menu::length, voice);
}

void KitEditor::openChoiceMenu (int control)
{
    openMenu (Menu::engineChoice, control);
}

void KitEditor::openVoicePresetMenu (int voice)
{
    openMenu (Menu::voicePreset, voice);
}

void KitEditor::openKitPresetMenu()
{
    openMenu (Menu::kitPreset, -1);
}

kit::layout::PanelRect KitEditor::menuBounds() const
{
    switch (activeMenu)
    {
        case Menu::length: return layout::lengthMenuBounds (menuSlot);
        case Menu::engineChoice: return layout::choiceMenuBounds (menuControl);
        case Menu::voicePreset:
        case Menu::kitPreset: return presetBrowser.bounds();
        case Menu::none: break;
    }
    // With no menu open the bounds are an empty rectangle.
    return {};
}

void KitEditor::handleMenuClick (juce::Point<int> position)
{
    if (isBrowserOpen())
    {
        // The browser has taken every press inside its panel: this one is
        // beside it. Voices can be heard while browsing.
        for (int v = 0; v < kit::kVoiceCount; ++v)
            if (hits (layout::kSlotHitButton[static_cast<size_t> (v)], position))
            {
                // Sets this voice's hit flash, plays the voice and leaves the browser open.
                voiceHitFlash[static_cast<size_t> (v)] = 4;
                processor.auditionVoice (v);
                repaintPanel();
                return;
            }
        if (activeMenu == Menu::voicePreset)
            for (int v = 0; v < kit::kVoiceCount; ++v)
                if (v != menuSlot && hits (layout::kPresetDisplayHit[static_cast<size_t> (v)], position))
                {
                    // Another voice's display: browse for that voice instead.
                    closeMenu();
                    // The menu is closed before the selection moves, then the knobs are reloaded
                    // for the new voice, and only then is the browser reopened for it.
                    processor.setSelectedSlot (v);
                    updateEngineControls();
                    updateInstrumentControls();
                    repaintPanel();
                    openVoicePresetMenu (v);
                    return;
                }
        closeMenu();
        return;
    }

    const auto bounds = menuBounds();
    // A click anywhere outside the menu closes it without a change.
    if (! hits (bounds, position))
    {
        closeMenu();
        return;
    }

    if (activeMenu == Menu::length)
    {
        for (int j = 0; j < kit::kStepCount; ++j)
            if (hits (layout::lengthMenuOption (bounds, j), position))
            {
                // Options are zero-based, lengths one-based: the third row sets length 3.
                processor.setLength (menuSlot, j + 1);
                closeMenu();
                return;
            }
        // A click inside the length menu but off every option keeps it open.
        repaintPanel();
        return;
    }

    if (activeMenu == Menu::engineChoice && menuControl >= 0 && menuControl < kit::controls::kEngineControlCount)
    {
        const int choices = kit::controls::kEngineControls[menuControl].choiceCount;
        for (int i = 0; i < choices; ++i)
            if (hits (layout::choiceMenuOption (bounds, i), position))
            {
                // The processor quantises the option index to the control's value.
                if (! updatingEngineKnobs)
                {
                    processor.setEngineControl (processor.getSelectedSlot(), menuControl, static_cast<double> (i));
                    repaintPanel();
                }
                closeMenu();
                return;
            }
    }
    repaintPanel();
}

// Paints the frame for every menu; the browsers then paint themselves, and the engine choice and
// length menus draw their rows here.
void KitEditor::drawMenu (juce::Graphics& g) const
{
    if (activeMenu == Menu::none)
        return;

    const float s = refScale();
    const auto bounds = menuBounds();
    const auto frame = ref (bounds);
    const float corner = 15.5f * s;
    g.setColour (palette::kMenuBack);
    g.fillRoundedRectangle (frame.toFloat(), corner);
    g.setColour (palette::kMenuBezel.withAlpha (0.82f));
    g.drawRoundedRectangle (outlineOf (frame), corner, 1.0f);

    if (isBrowserOpen())
    {
        presetBrowser.paint (g, shownLook.browser, shownLook.menuMouse);
        return;
    }

    const auto& kit = processor.kit();
    if (activeMenu == Menu::engineChoice)
    {
        if (menuControl < 0 || menuControl >= kit::controls::kEngineControlCount)
            return;
        const auto& row = kit::controls::kEngineControls[menuControl];
        if (row.choiceCount <= 0)
            return;
        // The stored value is rounded to a row and clamped: 2.6 marks row 3, and a value past the
        // end marks the last row.
        const int current = juce::jlimit (0, row.choiceCount - 1,
                                          static_cast<int> (std::round (kit.getEngineControlValue (processor.getSelectedSlot(), menuControl))));
        for (int i = 0; i < row.choiceCount; ++i)
            drawMenuOption (g, layout::choiceMenuOption (bounds, i), juce::String (row.choices[i]), i == current);
        return;
    }

    // Only the length menu reaches this point, since every other open menu has already returned.
    const int voice = layout::nearestVoice (menuSlot);
    const int length = kit.getLength (kit.currentPattern, voice);
    // For voice 2 with length 16 the title reads "LENGTH 16 / SOUND 03".
    drawMenuTitle (g, layout::lengthMenuTitle (bounds), "LENGTH " + juce::String (length) + " / SOUND " + twoDigits (voice + 1));
    for (int j = 0; j < kit::kStepCount; ++j)
        drawMenuOption (g, layout::lengthMenuOption (bounds, j), twoDigits (j + 1), j + 1 == length);

    const auto footer = refFloat (layout::lengthMenuFooter (bounds));
    g.setColour (palette::kMenuText.withAlpha (0.3f));
    // A divider 3 * s above the footer, at least one pixel thick.
    g.fillRect (footer.getX(), footer.getY() - 3.0f * s, footer.getWidth(), juce::jmax (s, 1.0f));
    g.setColour (palette::kMenuText.withAlpha (0.82f));
    g.setFont (terminalFont (11.5f * s, true));
    g.drawText ("CLICK: SELECT  |  ESC: CANCEL", footer.withHeight (juce::jmax (24.0f * s, 1.0f)), juce::Justification::centredLeft, false);
}

void KitEditor::drawMenuOption (juce::Graphics& g, kit::layout::PanelRect rect, const juce::String& label, bool selected) const
{
    const float s = refScale();
    const auto option = ref (rect);
    // The hover band reaches a little above and below the option, so the
    // gap between two rows lights the nearer one rather than nothing.
    const auto mouse = shownLook.menuMouse.toFloat();
    // The band extends 2.5 * s above and below the row.
    const bool hovered = option.toFloat().expanded (0.0f, 2.5f * s).contains (mouse);

    juce::String prefix ("  ");
    // A selected row wins over a hovered one: it is filled with the highlight and its text drawn
    // in the back colour.
    if (selected)
    {
        g.setColour (palette::kMenuHighlight);
        g.fillRect (option);
        g.setColour (palette::kMenuBack);
        prefix = "> ";
    }
    else if (hovered)
    {
        g.setColour (palette::kMenuText.withAlpha (0.34f));
        g.drawRect (outlineOf (option), juce::jmax (s, 1.0f));
        g.setColour (palette::kMenuText);
    }
    else
    {
        g.setColour (palette::kMenuText.withAlpha (0.95f));
    }

    g.setFont (terminalFont (20.0f * s, false));
    const auto area = option.toFloat().withTrimmedLeft (6.0f * s).withTrimmedRight (4.0f * s);
    g.drawText (prefix + label, area, juce::Justification::centredLeft, false);
}

void KitEditor::drawMenuTitle (juce::Graphics& g, kit::layout::PanelRect rect, const juce::String& title) const
{
    drawMenuHeader (g, rect);
    const float s = refScale();
    g.setColour (palette::kMenuHot);
    g.setFont (terminalFont (16.0f * s, true));
    // The title is placed 28 * s down, below the header band and its rule.
    g.drawText ("A>" + title.toUpperCase(), refFloat (rect).withTrimmedTop (28.0f * s), juce::Justification::centredLeft, false);
}

void KitEditor::drawMenuHeader (juce::Graphics& g, kit::layout::PanelRect rect) const
{
    const float s = refScale();
    const auto area = refFloat (rect);
    const auto band = area.withHeight (20.0f * s);
    g.setFont (terminalFont (12.5f * s, true));
    g.setColour (palette::kMenuText.withAlpha (0.9f));
    g.drawText ("ZANTORIK CTRL", band, juce::Justification::centredLeft, false);
    g.setColour (palette::kMenuText.withAlpha (0.7f));
    g.drawText ("REV 86.4", band, juce::Justification::centredRight, false);
    g.setColour (palette::kMenuText.withAlpha (0.3f));
    // The rule sits 24 * s from the top, 4 * s under the 20 * s band.
    g.fillRect (area.getX(), area.getY() + 24.0f * s, area.getWidth(), juce::jmax (s, 1.0f));
}
