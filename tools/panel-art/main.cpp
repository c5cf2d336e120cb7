// kit-panel-art <output folder> <panel font .ttf> <display font .ttf>
//
// Draws the seven panel pictures, writes them as PNG files into the output
// folder and writes KitAssets.cpp there, which compiles them into the
// plug-in with lookup by resource name.
#include "AssetSource.h"
#include "PanelArt.h"

#include <iostream>

namespace
{

juce::Typeface::Ptr loadTypeface (const juce::File& file)
{
    juce::MemoryBlock data;
    if (! file.loadFileAsData (data) || data.getSize() == 0)
        return nullptr;
    return juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
}

} // namespace

int main (int argc, char** argv)
{
    if (argc != 4)
    {
        std::cerr << "usage: kit-panel-art <output folder> <panel font .ttf> <display font .ttf>\n";
        return 2;
    }

    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    art::Fonts fonts { loadTypeface (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2])),
                       loadTypeface (juce::File::getCurrentWorkingDirectory().getChildFile (argv[3])) };
    if (fonts.panel == nullptr || fonts.display == nullptr)
    {
        std::cerr << "kit-panel-art: cannot read the fonts\n";
        return 1;
    }

    const std::vector<art::Asset> assets {
        { "zantorik_kit_imagegen_panel_material_v2.png", art::drawPanelMaterial() },
        { "zantorik_kit_one_page_v44_grouped_h_off.png", art::drawPanelPicture (fonts) },
        { "zantorik_kit_red_panel_on_48.png", art::drawPanelLamp (juce::Colour (0xffff2a1c)) },
        { "zantorik_kit_blue_panel_on_48.png", art::drawPanelLamp (juce::Colour (0xff168ce7)) },
        { "zantorik_kit_red_step_lit_14.png", art::drawStepLamp (14, false) },
        { "zantorik_kit_red_step_playhead_17.png", art::drawStepLamp (17, true) },
        { "zantorik_kit_blue_plock_clear_27x4.png", art::drawLockSegment() },
    };

    if (! folder.createDirectory() || ! art::writeAssets (folder, assets))
    {
        std::cerr << "kit-panel-art: cannot write into " << folder.getFullPathName() << "\n";
        return 1;
    }
    return 0;
}
