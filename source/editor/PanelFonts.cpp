/*
 * Builds the panel's fonts from TrueType data compiled into the plug-in. Each typeface is created
 * from its embedded bytes on first use, held in a function-local static and shared by every later
 * call. The public functions only pick a typeface and set the height.
 */
#include "PanelFonts.h"

#include "KitFonts.h"

namespace
{

juce::Typeface::Ptr embedded (const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor (data, static_cast<size_t> (size));
}

// Typefaces are made once and kept for the life of the program.
const juce::Typeface::Ptr& monoTypeface()
{
    static const juce::Typeface::Ptr typeface = embedded (KitFonts::DejaVuSansMono_ttf, KitFonts::DejaVuSansMono_ttfSize);
    return typeface;
}

const juce::Typeface::Ptr& monoBoldTypeface()
{
    static const juce::Typeface::Ptr typeface = embedded (KitFonts::DejaVuSansMonoBold_ttf, KitFonts::DejaVuSansMonoBold_ttfSize);
    return typeface;
}

const juce::Typeface::Ptr& condensedTypeface()
{
    static const juce::Typeface::Ptr typeface = embedded (KitFonts::RobotoCondensedBold_ttf, KitFonts::RobotoCondensedBold_ttfSize);
    return typeface;
}

juce::Font fontOf (const juce::Typeface::Ptr& typeface, float height)
{
    return juce::Font (typeface).withHeight (height);
}

} // namespace

juce::Font displayFont (float height)
{
    // The horizontal scale narrows each glyph to 94% of its width, so a character 10 pixels wide
    // draws 9.4 pixels wide.
    return fontOf (monoTypeface(), height).withHorizontalScale (0.94f);
}

juce::Font panelFont (float height)
{
    return fontOf (condensedTypeface(), height);
}

juce::Font terminalFont (float height, bool bold)
{
    return fontOf (bold ? monoBoldTypeface() : monoTypeface(), height);
}
