/*
 * Answers per-row questions about the engine section's controls: enginePointerFace starts from the
 * row's kEnginePositionFace entry and either swaps in a kLargePointerFace square on the same
 * centre, for the rows hasLargePointer names, or shifts it by pointerNudge's offset;
 * hasSlideSwitch matches the row's id.
 */
#include "PanelLayout.h"

#include <string_view>

namespace kit::layout
{

namespace
{

// Offsets that put a small knob's pointer on the cap drawn on the picture.
constexpr PanelPoint pointerNudge (int control)
{
    switch (control)
    {
        case 2: case 26: return { 0.0f, -2.0f };
        case 3: return { -2.0f, -4.0f };
        case 4: case 9: case 10: return { -2.0f, -3.0f };
        case 8: return { 0.0f, -3.0f };
        case 11: case 12: case 25: case 27: case 29: case 30: case 31: case 33: return { 0.0f, -1.0f };
        case 20: return { 0.0f, 1.0f };
        default: return {};
    }
}

} // namespace

bool hasSlideSwitch (int control)
{
    // The unsigned cast turns a negative row into a huge one, so one test refuses both ends before
    // the table is read.
    if (static_cast<unsigned> (control) >= static_cast<unsigned> (kEngineCount))
        return false;
    const std::string_view id = controls::kEngineControls[control].id;
    return id == "hard_sync" || id == "noise_vcf_bypass" || id == "click_vcf_bypass" || id == "lfo_sync" || id == "lfo_retrig";
}

bool hasLargePointer (int control)
{
    return control == 0 || control == 6 || control == 14 || control == 15 || control == 22;
}

PanelRect enginePointerFace (int control)
{
    if (static_cast<unsigned> (control) >= static_cast<unsigned> (kEngineCount))
        return {};
    const PanelRect face = kEnginePositionFace[static_cast<std::size_t> (control)];
    // Row 0's face {419.5, 193, 88, 88} has centre (463.5, 237), which gives {417.5, 191, 92, 92}.
    if (hasLargePointer (control))
        return { face.centreX() - kLargePointerFace * 0.5f, face.centreY() - kLargePointerFace * 0.5f, kLargePointerFace, kLargePointerFace };
    // Rows missing from the switch get {0, 0} and keep their face; row 3's face moves from (566,
    // 171.51) to (564, 167.51).
    const PanelPoint nudge = pointerNudge (control);
    return face.movedBy (nudge.x, nudge.y);
}

} // namespace kit::layout
