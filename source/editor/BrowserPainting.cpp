// How an open preset browser looks: its texts are gathered into the panel's
// look first, so a frame is painted only when something in it changed, and
// then drawn over the menu background like a small terminal screen.

#include "PresetBrowser.h"

#include "MenuLayout.h"
#include "PanelFonts.h"
#include "PanelPalette.h"
#include "PixelOutline.h"
#include "TempoText.h"
#include "Utf8Text.h"

#include <cmath>

namespace
{
namespace layout = kit::layout;

// Indexed by tab number, which is also the KitSection value used for that tab.
constexpr const char* kSectionLabels[] = { "KITS", "GROOVES" };

// The translucent fill and outline of a row or entry under the mouse.
void drawHover (juce::Graphics& g, juce::Rectangle<int> box)
{
    // The same faint fill and outline mark hover on tabs, nav entries and list rows.
    g.setColour (palette::kMenuText.withAlpha (0.08f));
    g.fillRect (box);
    g.setColour (palette::kMenuText.withAlpha (0.34f));
    g.drawRect (outlineOf (box), 1.0f);
}

// One line of text left-aligned in its area, squeezed sideways (down to 70 %)
// when it is too wide, then cut with an ellipsis. Unlike fitted text it keeps
// leading spaces, which line the names up behind their prefixes.
void drawSqueezedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, juce::Font font)
{
    // The width check avoids dividing by zero for an empty string. For example, text 200 wide in a
    // 160 area gets scale 0.8, while 400 wide gets the floor of 0.7 and is then cut with an
    // ellipsis.
    const float width = font.getStringWidthFloat (text);
    if (width > area.getWidth() && width > 0.0f)
        font.setHorizontalScale (juce::jmax (0.7f, area.getWidth() / width));
    g.setFont (font);
    g.drawText (text, area, juce::Justification::centredLeft, true);
}

// The dot that marks the loaded row and, while assigning, the current category.
void drawDot (juce::Graphics& g, juce::Point<float> centre, float s, juce::Colour colour)
{
    // At scale 1 the radius is about 3.2 pixels. The translucent halo is 1.8 times the diameter of
    // the solid dot.
    const float radius = 5.5f * 0.58f * s;
    g.setColour (colour.withAlpha (0.25f));
    g.fillEllipse (juce::Rectangle<float> (radius * 3.6f, radius * 3.6f).withCentre (centre));
    g.setColour (colour);
    g.fillEllipse (juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre));
}
} // namespace

// The two built-in sounds in capitals, and a star after an edit.
juce::String PresetBrowser::shownInstrumentName (const kit::KitInstrumentDocument& instrument)
{
    auto name = fromUtf8 (instrument.voice.name);
    // Only the built-in sounds with no preset source are capitalised, so a library preset that
    // happens to be called "Init" keeps its spelling.
    if (instrument.source == kit::PresetSource::None && (name == "Init" || name == "Empty"))
        name = name.toUpperCase();
    // A dirty slot gets " *", so an edited built-in reads "INIT *".
    return name + (instrument.dirty ? " *" : "");
}

PresetBrowser::BrowserLook PresetBrowser::lookNow() const
{
    // paint reads everything from this look, so two equal looks mean nothing in the texts changed.
    // A closed browser gives the default look.
    BrowserLook look;
    if (! isOpen())
        return look;
    const bool voice = isVoiceBrowser();
    const int shown = static_cast<int> (shownRows.size());
    // This is -1 when nothing is marked or the marked row is filtered out.
    const int markedPosition = shownPositionOf (markedRow);

    look.titleLeft = voice ? "SOUND ARCHIVE" : "KIT ARCHIVE";
    const bool grooves = ! voice && kitSection == KitSection::grooves;
    // The kit title counts from the marked row. With nothing marked it reads "KIT 0 OF n".
    look.titleRight = voice ? "VOICE " + juce::String (layout::nearestVoice (menuSlot) + 1) + " OF " + juce::String (kit::kVoiceCount)
                            : (grooves ? "GROOVE " : "KIT ") + juce::String (markedPosition + 1) + " OF " + juce::String (shown);
    // The voice browser uses -1, which paint takes as "no tabs".
    look.section = voice ? -1 : static_cast<int> (kitSection);
    if (voice)
    {
        look.infoLeft = assigningCategory ? juce::String ("ASSIGN CATEGORY") : "CATEGORY  " + browserNavLabel (browserNav);
        if (! assigningCategory)
            look.infoRight = "PRESET " + juce::String (markedPosition >= 0 ? markedPosition + 1 : browserScroll + 1) + " OF " + juce::String (shown);
    }

    // While assigning, the status line says what is being assigned.
    const auto* marked = markedBrowserRow();
    // "PREVIEW" shows only when a row is marked and no delete question, message or category
    // assignment is pending. Otherwise browserStatusText supplies the line.
    look.status = marked != nullptr && ! deleteArmed && browserMessage.isEmpty() && ! assigningCategory ? "PREVIEW  " + markedName + tempoSuffix (markedTempo)
                                                                                                       : browserStatusText();
    look.statusIsMessage = browserMessage.isNotEmpty();

    const int navCount = browserNavCount();
    for (int i = 0; i < navCount; ++i)
    {
        BrowserLook::NavEntry entry;
        entry.label = browserNavLabel (i);
        // The reset entry gets total -1, which paint takes as "draw no count".
        const bool reset = assigningCategory && i == kit::library::kCategoryCount;
        entry.total = reset ? -1 : browserNavTotal (i);
        if (assigningCategory)
        {
            // The dot marks the marked row's current category. Reset is dimmed when no row is
            // marked or the catalog holds no manual category for that row's library and file.
            entry.dotted = marked != nullptr && static_cast<int> (marked->resolved.category) == i;
            entry.dimmed = reset && (marked == nullptr
                                     || browserCatalog.find (kit::library::CategoryCatalog::Kind::Manual, { marked->library, marked->fileName })
                                            == nullptr);
        }
        else
        {
            entry.selected = i == browserNav;
            // Outside assignment, filters with no rows are dimmed but can still be clicked.
            entry.dimmed = entry.total == 0;
        }
        look.nav.push_back (entry);
    }

    // Only the visible window of rows is gathered, from browserScroll onward.
    for (int j = 0; j < browserVisibleRows() && browserScroll + j < shown; ++j)
    {
        const int position = browserScroll + j;
        const int row = shownRows[static_cast<size_t> (position)];
        BrowserLook::ListRow line;
        // Numbers are 1-based and padded to three digits, so position 6 shows "007".
        line.number = juce::String (position + 1).paddedLeft ('0', 3);
        line.marked = row == markedRow;
        line.loaded = row == loadedRow;
        // The marked prefix and the unmarked three spaces are the same width, so names stay in
        // line.
        line.name = (line.marked ? ">> " : "   ") + fromUtf8 (browserRows[static_cast<size_t> (row)].name);
        look.rows.push_back (line);
    }
    look.shown = shown;
    look.scroll = browserScroll;
    look.thumbDragging = browserScrollDragging;

    for (const auto command : browserCommands())
        look.commands.push_back ({ browserCommandLabel (command), browserCommandEnabled (command),
                                   (command == BrowserCommand::Delete && deleteArmed)
                                       || (command == BrowserCommand::Category && assigningCategory) });

    if (! voice)
        for (int v = 0; v < kit::kVoiceCount; ++v)
            look.kitColumn.push_back (juce::String (v + 1).paddedLeft ('0', 2) + "  " + shownInstrumentName (kitColumn[static_cast<size_t> (v)]));
    return look;
}

// The texts come from the look, but the scroll track, thumb and visible row count are read from
// the browser itself when painting.
void PresetBrowser::paint (juce::Graphics& g, const BrowserLook& look, juce::Point<int> mouse) const
{
    const bool voice = isVoiceBrowser();
    const float s = refScale();
    const auto panel = bounds();
    const auto textColour = palette::kMenuText;
    // A hairline is at least one pixel even at small scales.
    const float hair = juce::jmax (s, 1.0f);

    // The connector from the browser to the display it opened from.
    {
        // The voice browser connects the right-middle of its anchor horizontally to the panel's
        // left edge, with y clamped to the panel's height. The kit browser runs a vertical line
        // from the anchor's top to the panel's bottom.
        const auto anchor = voice ? refFloat (layout::voicePresetAnchor (menuSlot)) : refFloat (layout::kKitPresetAnchor);
        const auto frame = refFloat (panel);
        const juce::Point<float> from (voice ? anchor.getRight() : anchor.getCentreX(), voice ? anchor.getCentreY() : anchor.getY());
        const juce::Point<float> to (voice ? frame.getX() : from.x, voice ? juce::jlimit (frame.getY(), frame.getBottom(), from.y) : frame.getBottom());
        g.setColour (palette::kMenuBezel);
        // The connector is at least 1.5 pixels wide.
        g.drawLine ({ from, to }, juce::jmax (2.5f * s, 1.5f));
    }

    // Title and information rows.
    const auto title = refFloat (layout::browserTitleRow (panel));
    g.setFont (terminalFont (22.0f * s, true));
    g.setColour (palette::kMenuHot);
    g.drawText (look.titleLeft, title, juce::Justification::centredLeft, false);
    g.drawText (look.titleRight, title, juce::Justification::centredRight, false);
    g.setColour (textColour.withAlpha (0.3f));
    // A faint hairline underlines the title row.
    g.fillRect (title.getX(), title.getBottom() - hair, title.getWidth(), hair);

    // The kit browser's KITS / GROOVES tabs, drawn like the category column.
    if (look.section >= 0)
        for (int i = 0; i < layout::kKitBrowserSections; ++i)
        {
            const auto box = ref (layout::browserSectionTab (panel, i));
            const bool selected = i == look.section;
            // A tab is drawn filled when selected, with a hover fill when under the mouse, and
            // otherwise as a plain outline.
            if (selected)
            {
                g.setColour (palette::kMenuHighlight);
                g.fillRect (box);
            }
            else if (box.contains (mouse))
            {
                drawHover (g, box);
            }
            else
            {
                g.setColour (textColour.withAlpha (0.34f));
                g.drawRect (outlineOf (box), 1.0f);
            }
            g.setColour (selected ? palette::kMenuBack : textColour);
            g.setFont (terminalFont (18.0f * s, false));
            g.drawText ((selected ? "> " : "  ") + juce::String (kSectionLabels[static_cast<size_t> (i)]), box.toFloat().withTrimmedLeft (6.0f * s),
                        juce::Justification::centredLeft, false);
        }

    const auto info = refFloat (layout::browserInfoRow (panel));
    // Messages show in the danger colour, and all other status text in the hot colour.
    const auto statusColour = look.statusIsMessage ? palette::kMenuDanger : palette::kMenuHot;
    g.setFont (terminalFont (18.0f * s, false));
    if (voice)
    {
        // The voice browser splits the info row: category and preset number in the upper half, the
        // status on one line in the lower half. The kit browser lets the status wrap over two
        // lines of the whole row.
        const auto upper = info.withHeight (info.getHeight() * 0.5f);
        g.setColour (textColour);
        g.drawText (look.infoLeft, upper, juce::Justification::centredLeft, false);
        g.drawText (look.infoRight, upper, juce::Justification::centredRight, false);
        g.setColour (statusColour);
        g.drawFittedText (look.status, info.withTrimmedTop (info.getHeight() * 0.5f).toNearestInt(), juce::Justification::centredLeft, 1, 0.7f);
    }
    else
    {
        g.setColour (statusColour);
        g.drawFittedText (look.status, info.toNearestInt(), juce::Justification::centredLeft, 2, 0.7f);
    }

    // The category column.
    if (voice)
    {
        g.setColour (textColour.withAlpha (0.3f));
        // refPoint converts only the separator's x. The y span comes from the voice list's scroll
        // track.
        const float separator = refPoint ({ layout::browserNavSeparatorX (panel), 0.0f }).x;
        const auto list = refFloat (layout::browserScrollTrack (panel, true));
        g.fillRect (separator, list.getY(), hair, list.getHeight());
        for (int i = 0; i < static_cast<int> (look.nav.size()); ++i)
        {
            const auto& entry = look.nav[static_cast<size_t> (i)];
            const auto box = ref (layout::browserNavEntry (panel, i));
            const auto area = box.toFloat();
            if (entry.selected)
            {
                g.setColour (palette::kMenuHighlight);
                g.fillRect (box);
            }
            else if (box.contains (mouse))
            {
                drawHover (g, box);
            }
            // A selected entry is inked in the background colour over its highlight. A dimmed one
            // uses 38 % opacity.
            const auto ink = entry.selected ? palette::kMenuBack : textColour.withAlpha (entry.dimmed ? 0.38f : 1.0f);
            if (entry.dotted)
                drawDot (g, { area.getX() + 15.0f * s, area.getCentreY() }, s, palette::kMenuHot);
            g.setColour (ink);
            // The label stops 50 scaled pixels short of the right edge, leaving room for the
            // right-aligned count.
            const auto labelArea = area.withTrimmedLeft (6.0f * s).withTrimmedRight (12.0f * s + 38.0f * s);
            drawSqueezedText (g, (entry.selected ? "> " : "  ") + entry.label, labelArea, terminalFont (20.0f * s, false));
            g.setFont (terminalFont (20.0f * s, false));
            // A total of -1, the reset entry, shows no number.
            if (entry.total >= 0)
                g.drawText (juce::String (entry.total), area.withTrimmedRight (12.0f * s).removeFromRight (38.0f * s),
                            juce::Justification::centredRight, false);
        }
    }

    // The list.
    g.setColour (textColour);
    if (look.rows.empty())
    {
        g.setFont (terminalFont (20.0f * s, false));
        // The voice browser's section is -1, so its empty list reads "0 PRESETS".
        g.drawText (look.section == static_cast<int> (KitSection::grooves) ? "0 GROOVES" : "0 PRESETS", refFloat (layout::browserListRow (panel, voice, 0)), juce::Justification::centred, false);
    }
    for (int j = 0; j < static_cast<int> (look.rows.size()); ++j)
    {
        const auto& row = look.rows[static_cast<size_t> (j)];
        const auto box = ref (layout::browserListRow (panel, voice, j));
        const auto area = box.toFloat();
        // A marked row never shows hover, since it is already highlighted.
        const bool hovered = ! row.marked && box.contains (mouse);
        auto ink = textColour;
        if (row.marked)
        {
            g.setColour (palette::kMenuHighlight);
            g.fillRect (box);
            ink = palette::kMenuBack;
        }
        else if (hovered)
        {
            drawHover (g, box);
        }
        else
        {
            // Rows that are neither marked nor hovered get a faint bottom line, which separates
            // the list visually.
            g.setColour (textColour.withAlpha (0.12f));
            g.fillRect (area.getX(), area.getBottom() - hair, area.getWidth(), hair);
        }
        if (row.loaded)
            drawDot (g, { area.getX() + 15.0f * s, area.getCentreY() }, s, ink);
        g.setColour (ink.withAlpha (row.marked ? 1.0f : 0.7f));
        g.setFont (terminalFont (17.0f * s, false));
        // The number column starts 32 scaled pixels in, past the dot, and is 48 wide. The name
        // starts where the number column ends.
        g.drawText (row.number, juce::Rectangle<float> (area.getX() + 32.0f * s, area.getY(), 48.0f * s, area.getHeight()), juce::Justification::centredLeft,
                    false);
        g.setColour (hovered ? palette::kMenuHot : ink);
        const auto nameArea = area.withTrimmedLeft (32.0f * s + 48.0f * s).withTrimmedRight (10.0f * s);
        drawSqueezedText (g, row.name, nameArea, terminalFont (20.0f * s, false));
    }

    // The scroll track, its thumb and arrows.
    {
        const auto track = browserTrack();
        g.setColour (textColour.withAlpha (0.12f));
        g.fillRect (track);
        // The thumb is drawn under the same condition that lets beginBrowserScrollDrag start a
        // drag.
        if (look.shown > browserVisibleRows())
        {
            const auto thumb = browserThumb();
            g.setColour (textColour.withAlpha (look.thumbDragging ? 0.82f : 0.55f));
            g.fillRect (juce::Rectangle<float> (track.getX(), thumb.top, track.getWidth(), thumb.height));
        }
        g.setColour (textColour.withAlpha (0.7f));
        g.setFont (terminalFont (12.0f * s, true));
        const float arrowHeight = 14.0f * s;
        // The arrows sit just outside the track's top and bottom and are only drawn. No input code
        // tests them.
        g.drawText ("^", juce::Rectangle<float> (track.getX() - 6.0f * s, track.getY() - arrowHeight, track.getWidth() + 12.0f * s, arrowHeight),
                    juce::Justification::centred, false);
        g.drawText ("v", juce::Rectangle<float> (track.getX() - 6.0f * s, track.getBottom(), track.getWidth() + 12.0f * s, arrowHeight),
                    juce::Justification::centred, false);
    }

    // The kit's eight sounds beside the kit list.
    if (! voice)
    {
        g.setFont (terminalFont (20.0f * s, false));
        for (int i = 0; i < static_cast<int> (look.kitColumn.size()); ++i)
        {
            const auto box = ref (layout::browserKitColumnRow (panel, i));
            // The kit column shows only an outline on hover, since a click there plays the voice
            // and selects nothing.
            if (box.contains (mouse))
            {
                g.setColour (textColour.withAlpha (0.34f));
                g.drawRect (outlineOf (box), 1.0f);
            }
            g.setColour (textColour);
            g.drawFittedText (look.kitColumn[static_cast<size_t> (i)], box.withTrimmedLeft (juce::roundToInt (8.0f * s)), juce::Justification::centredLeft, 1,
                              0.7f);
        }
    }

    // The command bar.
    g.setFont (terminalFont (20.0f * s, false));
    for (int i = 0; i < static_cast<int> (look.commands.size()); ++i)
    {
        const auto& command = look.commands[static_cast<size_t> (i)];
        const auto box = ref (browserCommandBounds (i));
        // Disabled commands never look hovered.
        const bool hovered = command.enabled && box.contains (mouse);
        auto fill = textColour.withAlpha (0.1f);
        auto ink = textColour;
        // Active wins over disabled, which wins over hovered. An active command whose label starts
        // with "DELETE" is filled in the danger colour.
        if (command.active)
        {
            fill = command.label.startsWith ("DELETE") ? palette::kMenuDanger : palette::kMenuHighlight;
            ink = palette::kMenuBack;
        }
        else if (! command.enabled)
        {
            fill = textColour.withAlpha (0.04f);
            ink = textColour.withAlpha (0.3f);
        }
        else if (hovered)
        {
            fill = palette::kMenuHighlight.withAlpha (0.85f);
            ink = palette::kMenuBack;
        }
        g.setColour (fill);
        g.fillRect (box);
        g.setColour (ink);
        g.drawFittedText (command.label, box.reduced (juce::roundToInt (4.0f * s), 0), juce::Justification::centred, 1, 0.6f);
        // A "|" is centred in the gap between each command and the one before it.
        if (i > 0)
        {
            g.setColour (textColour.withAlpha (0.5f));
            const auto previous = ref (browserCommandBounds (i - 1));
            g.drawText ("|", juce::Rectangle<int> (previous.getRight(), box.getY(), box.getX() - previous.getRight(), box.getHeight()).toFloat(),
                        juce::Justification::centred, false);
        }
    }
}
