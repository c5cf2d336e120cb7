/*
 * Draws one picture of all surveyed voices. The voices are grouped by category in a std::map
 * ordered by category value. The rows each category needs at 16 panels per row set the image
 * height. Each category gets a label on the left and a panel per voice. A panel has the voice's
 * name at the bottom, its level curve in the upper half and its spectrum bars in the lower half.
 * Both graphs use the same dB mapping, yForDb.
 */
#include "LibraryPicture.h"

#include <map>

namespace library_picture
{
namespace
{
// The image width comes from these values: 150 + 16 × (142 + 6) + 6 = 2524 pixels.
constexpr int kColumns = 16;
constexpr int kLabelWidth = 150;
constexpr int kPanelWidth = 142;
constexpr int kPanelHeight = 112;
constexpr int kGap = 6;
constexpr int kTitleHeight = 40;

const juce::Colour kBackground (0xff16181c);
const juce::Colour kPanel (0xff23262c);
const juce::Colour kGrid (0xff343841);
const juce::Colour kText (0xffd8dce3);
const juce::Colour kLevel (0xfff0a13c);
const juce::Colour kSpectrum (0xff56b6c2);

// 0 dB at the top of the area, the floor at its bottom.
float yForDb (float db, juce::Rectangle<float> area)
{
    // The mapping is linear in dB, with 0 dB at the top and kFloorDb at the bottom. With a floor
    // of -60 dB, -20 dB lands a third of the way down.
    return area.getY() + area.getHeight() * (db / hit_profile::kFloorDb);
}

void drawLevel (juce::Graphics& g, const SurveyedVoice& voice, juce::Rectangle<float> area)
{
    g.setColour (kGrid);
    // Guide lines are drawn at -20 and -40 dB behind the curve.
    for (const float db : { -20.0f, -40.0f })
        g.drawHorizontalLine (static_cast<int> (yForDb (db, area)), area.getX(), area.getRight());
    juce::Path curve;
    const auto& level = voice.profile.levelDb;
    for (int k = 0; k < hit_profile::kFrames; ++k)
    {
        // Frame k is placed at the centre of its slice of the width, at (k + 0.5) / kFrames.
        const float x = area.getX() + area.getWidth() * (k + 0.5f) / hit_profile::kFrames;
        const float y = yForDb (level[static_cast<size_t> (k)], area);
        if (k == 0)
            curve.startNewSubPath (x, y);
        else
            curve.lineTo (x, y);
    }
    g.setColour (kLevel);
    g.strokePath (curve, juce::PathStrokeType (1.6f));
}

void drawSpectrum (juce::Graphics& g, const SurveyedVoice& voice, juce::Rectangle<float> area)
{
    g.setColour (kSpectrum);
    const float width = area.getWidth() / hit_profile::kBands;
    for (int band = 0; band < hit_profile::kBands; ++band)
    {
        const float top = yForDb (voice.profile.spectrumDb[static_cast<size_t> (band)], area);
        // Offsetting by 0.5 and narrowing by 1 leaves a gap of about a pixel between bars. Each
        // bar runs from its level down to the bottom of the area.
        g.fillRect (juce::Rectangle<float> (area.getX() + band * width + 0.5f, top, width - 1.0f, area.getBottom() - top));
    }
}

void drawPanel (juce::Graphics& g, const SurveyedVoice& voice, juce::Rectangle<int> bounds)
{
    g.setColour (kPanel);
    g.fillRect (bounds);
    auto area = bounds.reduced (4).toFloat();
    g.setColour (kText);
    g.setFont (juce::Font (11.5f));
    // The name takes the bottom 15 pixels, with a 3-pixel gap above it. The rest is split into a
    // level half and a spectrum half, each inset by 2 pixels top and bottom.
    g.drawFittedText (juce::String (voice.name), area.removeFromBottom (15.0f).toNearestInt(), juce::Justification::centredLeft, 1, 0.8f);
    area.removeFromBottom (3.0f);
    const auto levelArea = area.removeFromTop (area.getHeight() * 0.5f).reduced (0.0f, 2.0f);
    drawLevel (g, voice, levelArea);
    drawSpectrum (g, voice, area.reduced (0.0f, 2.0f));
}
} // namespace

juce::Image drawLibrary (const std::vector<SurveyedVoice>& voices)
{
    // The map keeps categories in enum order. It holds pointers into `voices`, which are used only
    // during this call.
    std::map<kit::library::Category, std::vector<const SurveyedVoice*>> byCategory;
    for (const auto& voice : voices)
        byCategory[voice.category].push_back (&voice);
    int rows = 0;
    for (const auto& [category, members] : byCategory)
        rows += (static_cast<int> (members.size()) + kColumns - 1) / kColumns;

    const int width = kLabelWidth + kColumns * (kPanelWidth + kGap) + kGap;
    const int height = kTitleHeight + rows * (kPanelHeight + kGap) + kGap;
    juce::Image image (juce::Image::RGB, width, height, true);
    juce::Graphics g (image);
    g.fillAll (kBackground);
    g.setColour (kText);
    g.setFont (juce::Font (17.0f, juce::Font::bold));
    g.drawText ("ZANTORIK-KIT factory voices: level over time (1 ms to 2 s) above the spectrum (31.5 Hz to 16 kHz), 0 to -60 dB",
                kGap, 0, width - 2 * kGap, kTitleHeight, juce::Justification::centredLeft);

    int y = kTitleHeight;
    for (const auto& [category, members] : byCategory)
    {
        g.setColour (kText);
        g.setFont (juce::Font (15.0f, juce::Font::bold));
        g.drawFittedText (juce::String (std::string (kit::library::kCategoryLabels[static_cast<size_t> (category)])), kGap, y, kLabelWidth - 2 * kGap, kPanelHeight,
                          juce::Justification::centredLeft, 2);
        for (size_t i = 0; i < members.size(); ++i)
        {
            const int column = static_cast<int> (i) % kColumns;
            // After every 16 panels, y moves down to a new row. The step after the loop starts the
            // next category on a fresh row.
            if (i > 0 && column == 0)
                y += kPanelHeight + kGap;
            drawPanel (g, *members[i], { kLabelWidth + kGap + column * (kPanelWidth + kGap), y + kGap, kPanelWidth, kPanelHeight });
        }
        y += kPanelHeight + kGap;
    }
    return image;
}

} // namespace library_picture
