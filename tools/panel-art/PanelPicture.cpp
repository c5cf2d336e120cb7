#include "PanelArt.h"

#include "PanelLayout.h"

namespace art
{

juce::Image drawPanelPicture (const Fonts&)
{
    juce::Image image (juce::Image::ARGB, 2276, 1280, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xffe6e0d3));
    return image;
}

juce::Image drawPanelMaterial()
{
    juce::Image image (juce::Image::ARGB, 1662, 946, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xffe6e0d3));
    return image;
}

juce::Image drawPanelLamp (juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, 48, 48, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.setColour (colour);
    g.fillEllipse (18.0f, 18.0f, 12.0f, 12.0f);
    return image;
}

juce::Image drawStepLamp (int size, bool)
{
    juce::Image image (juce::Image::ARGB, size, size, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.setColour (juce::Colour (0xffff2a1c));
    g.fillEllipse (2.0f, 2.0f, static_cast<float> (size) - 4.0f, static_cast<float> (size) - 4.0f);
    return image;
}

juce::Image drawLockSegment()
{
    juce::Image image (juce::Image::ARGB, 27, 4, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xff168ce7));
    return image;
}

} // namespace art
