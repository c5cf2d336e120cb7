#include "PanelDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art
{

namespace
{

using namespace kit::layout;
using kit::controls::kEngineControls;

std::size_t at (int i) { return static_cast<std::size_t> (i); }

// Everything a control puts on the panel: its knob or display bounds, its
// buttons' hit areas and the bezels around their lamps.
juce::Rectangle<float> controlExtent (int i)
{
    juce::Rectangle<float> extent = toRect (kEnginePosition[at (i)]);
    for (int j = 0; j < kEngineButtonCount[at (i)]; ++j)
    {
        const auto hit = toRect (kEngineButton[at (i)][at (j)]);
        const auto lens = juce::Rectangle<float> (16.0f, 16.0f).withCentre (toPoint (kEngineButtonLens[at (i)][at (j)]));
        extent = extent.isEmpty() ? hit.getUnion (lens) : extent.getUnion (hit).getUnion (lens);
    }
    return extent;
}

struct Section
{
    juce::String title;
    juce::Rectangle<float> extent;
};

std::vector<Section> collectSections()
{
    std::vector<Section> sections;
    for (int i = 0; i < kEngineCount; ++i)
    {
        const juce::String title (kEngineControls[i].section);
        const auto extent = controlExtent (i);
        auto found = std::find_if (sections.begin(), sections.end(), [&] (const Section& s) { return s.title == title; });
        if (found == sections.end())
            sections.push_back ({ title, extent });
        else
            found->extent = found->extent.getUnion (extent);
    }
    return sections;
}

// The frames share a top rule and a bottom rule where their contents allow,
// so the engine reads as two clean rows of modules; a frame that starts or
// ends inside a column keeps just enough room for its title tab and for the
// lettering above its first buttons.
constexpr float rowTop = 150.0f;
constexpr float rowBottom = 626.0f;

juce::Rectangle<float> frameFor (const Section& section)
{
    const auto e = section.extent;
    const float top = e.getY() < 200.0f ? rowTop : e.getY() - (section.title == "Interaction" ? 24.0f : 12.0f);
    const float bottom = e.getBottom() > 540.0f ? rowBottom : e.getBottom() + 3.0f;
    const float left = e.getX() < 60.0f ? 42.0f : e.getX() - 12.0f;
    const float right = e.getRight() + 12.0f;
    return { left, top, right - left, bottom - top };
}

void drawGroupHeading (juce::Graphics& g, const Fonts& fonts, const juce::String& text, float left, float right, float y)
{
    const juce::Font font = panelFont (fonts, 12.0f, 0.1f);
    const float width = font.getStringWidthFloat (text) + 12.0f;
    const float middle = (left + right) * 0.5f;
    engrave (g, font, text, { middle - width * 0.5f, y, width, 13.0f }, juce::Justification::centred);
    const float lineY = y + 6.5f;
    engraveLine (g, { left + 2.0f, lineY }, { middle - width * 0.5f, lineY }, 1.0f);
    engraveLine (g, { middle + width * 0.5f, lineY }, { right - 2.0f, lineY }, 1.0f);
    engraveLine (g, { left + 2.0f, lineY }, { left + 2.0f, lineY + 5.0f }, 1.0f);
    engraveLine (g, { right - 2.0f, lineY }, { right - 2.0f, lineY + 5.0f }, 1.0f);
}

void drawChoiceButtons (juce::Graphics& g, const Fonts& fonts, int i)
{
    const auto& control = kEngineControls[i];
    const int count = kEngineButtonCount[at (i)];
    const juce::Font nameFont = panelFont (fonts, 12.5f, 0.06f);
    for (int j = 0; j < count; ++j)
    {
        const auto cap = toRect (kEngineButtonBody[at (i)][at (j)]);
        drawButtonCap (g, cap);
        drawLens (g, toPoint (kEngineButtonLens[at (i)][at (j)]));
        if (j < control.choiceCount)
            engrave (g, nameFont, control.choices[j], { cap.getCentreX() - 30.0f, cap.getY() - 16.0f, 60.0f, 13.0f },
                     juce::Justification::centred);
    }

    const auto first = toRect (kEngineButtonBody[at (i)][0]);
    const auto last = toRect (kEngineButtonBody[at (i)][at (count - 1)]);
    const juce::String heading = juce::String (control.label).toUpperCase();
    // A pair of buttons set well apart (the filter mode) carries its heading
    // between them; a row of buttons gets a bracket above its names.
    if (count == 2 && last.getX() - first.getRight() > 40.0f)
        engrave (g, panelFont (fonts, 12.0f, 0.1f), heading,
                 { first.getRight(), first.getCentreY() - 6.5f, last.getX() - first.getRight(), 13.0f },
                 juce::Justification::centred);
    else
        drawGroupHeading (g, fonts, heading, first.getX(), last.getRight(), first.getY() - 33.0f);
}

void drawSlideSwitch (juce::Graphics& g, const Fonts& fonts, int i)
{
    const auto body = toRect (kEngineButtonBody[at (i)][0]);
    const auto lens = toPoint (kEngineButtonLens[at (i)][0]);
    drawSwitchSlot (g, body);
    drawLens (g, lens);

    const juce::String label = juce::String (kEngineControls[i].label).toUpperCase();
    const juce::Font font = panelFont (fonts, 12.5f, 0.08f);
    // A lamp set well apart from its switch gets the label between the two,
    // so switch, name and lamp read as one line; otherwise it goes on top.
    const float gap = lens.x - 9.0f - (body.getRight() + 5.0f);
    if (gap > 40.0f)
        engrave (g, font, label, { body.getRight() + 5.0f, body.getCentreY() - 6.5f, gap, 13.0f }, juce::Justification::centred);
    else
        engrave (g, font, label, { body.getCentreX() - 50.0f, body.getY() - 20.0f, 100.0f, 13.0f }, juce::Justification::centred);
}

void drawChoiceDisplay (juce::Graphics& g, const Fonts& fonts, int i)
{
    const auto glass = toRect (kEnginePositionBody[at (i)]);
    drawDisplayGlass (g, glass);
    engrave (g, panelFont (fonts, 13.0f, 0.1f), juce::String (kEngineControls[i].label).toUpperCase(),
             { glass.getX(), glass.getY() - 22.0f, glass.getWidth(), 13.0f }, juce::Justification::centredLeft);
}

// Frames stacked in one column share their left and right edges when their
// contents nearly agree, so the column's sides run straight.
void alignColumns (std::vector<juce::Rectangle<float>>& frames)
{
    for (auto& a : frames)
        for (auto& b : frames)
        {
            if (std::abs (a.getX() - b.getX()) < 6.0f)
                a.setLeft (juce::jmin (a.getX(), b.getX()));
            if (std::abs (a.getRight() - b.getRight()) < 6.0f)
                a.setRight (juce::jmax (a.getRight(), b.getRight()));
        }
}

} // namespace

void drawEngineSections (juce::Graphics& g, const Fonts& fonts)
{
    const auto sections = collectSections();
    std::vector<juce::Rectangle<float>> frames;
    for (const auto& section : sections)
        frames.push_back (frameFor (section));
    alignColumns (frames);
    for (std::size_t s = 0; s < sections.size(); ++s)
        drawSectionFrame (g, fonts, frames[s], sections[s].title.toUpperCase());

    for (int i = 0; i < kEngineCount; ++i)
    {
        const auto& control = kEngineControls[i];
        if (! kEnginePositionFace[at (i)].isEmpty())
            drawKnob (g, fonts, { enginePointerFace (i), kEnginePosition[at (i)], control.label });
        else if (kit::layout::hasSlideSwitch (i))
            drawSlideSwitch (g, fonts, i);
        else if (kEngineButtonCount[at (i)] > 0)
            drawChoiceButtons (g, fonts, i);
        else if (! kEnginePositionBody[at (i)].isEmpty())
            drawChoiceDisplay (g, fonts, i);
    }
}

} // namespace art
