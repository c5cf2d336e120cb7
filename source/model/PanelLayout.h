#pragma once

#include "EngineControls.h"
#include "KitTypes.h"

#include <array>

// Where everything sits on the panel, in reference units of a panel 2276 wide
// and 1280 high. The panel art is drawn from these tables, the editor paints
// its lamps at them and hit-tests its clicks against them, so the picture and
// the clicks can never disagree.
namespace kit::layout
{

struct PanelRect
{
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr bool isEmpty() const { return width <= 0.0f || height <= 0.0f; }
    constexpr float centreX() const { return x + width * 0.5f; }
    constexpr float centreY() const { return y + height * 0.5f; }
    constexpr PanelRect movedBy (float dx, float dy) const { return { x + dx, y + dy, width, height }; }
};

struct PanelPoint
{
    float x = 0.0f, y = 0.0f;
};

inline constexpr float kPanelWidth = 2276.0f;
inline constexpr float kPanelHeight = 1280.0f;
inline constexpr PanelRect kWholePanel { 0.0f, 0.0f, kPanelWidth, kPanelHeight };
inline constexpr int kMaxEngineButtons = 4;
inline constexpr int kEngineCount = controls::kEngineControlCount;
// Rows of one per-voice table lie this far apart.
inline constexpr float kVoiceRowPitch = 44.0f;

constexpr PanelRect voiceRow (PanelRect voice0, int voice) { return voice0.movedBy (0.0f, kVoiceRowPitch * static_cast<float> (voice)); }
constexpr PanelPoint voiceRow (PanelPoint voice0, int voice) { return { voice0.x, voice0.y + kVoiceRowPitch * static_cast<float> (voice) }; }

template <typename T>
constexpr std::array<T, kVoiceCount> perVoice (T voice0)
{
    std::array<T, kVoiceCount> rows {};
    for (int v = 0; v < kVoiceCount; ++v)
        rows[static_cast<std::size_t> (v)] = voiceRow (voice0, v);
    return rows;
}

// The step grid: four groups of four keys, one row per voice.
inline constexpr std::array<float, kStepCount> kStepColumnX {
    647.26f, 730.3f, 813.33f, 896.37f,
    1001.18f, 1084.22f, 1167.26f, 1250.29f,
    1355.11f, 1438.14f, 1521.18f, 1604.22f,
    1709.03f, 1792.07f, 1875.1f, 1958.14f,
};
inline constexpr float kStepKeyWidth = 64.0f;
inline constexpr float kStepKeyHeight = 44.0f;

inline constexpr auto kStepCellHit = [] {
    std::array<PanelRect, kVoiceCount * kStepCount> cells {};
    for (int v = 0; v < kVoiceCount; ++v)
        for (int s = 0; s < kStepCount; ++s)
            cells[static_cast<std::size_t> (v * kStepCount + s)] = {
                kStepColumnX[static_cast<std::size_t> (s)], 672.0f + kVoiceRowPitch * static_cast<float> (v), kStepKeyWidth, kStepKeyHeight
            };
    return cells;
}();

inline constexpr auto kStepCellLens = [] {
    std::array<PanelPoint, kVoiceCount * kStepCount> lenses {};
    for (int v = 0; v < kVoiceCount; ++v)
        for (int s = 0; s < kStepCount; ++s)
        {
            // The fifth row's lamps sit a hundredth of a unit higher than the
            // row pitch gives; the value is kept so they land on the same pixels.
            const float y = v == 4 ? 864.41f : 688.42f + kVoiceRowPitch * static_cast<float> (v);
            lenses[static_cast<std::size_t> (v * kStepCount + s)] = { kStepColumnX[static_cast<std::size_t> (s)] + 32.0f, y };
        }
    return lenses;
}();

constexpr std::size_t stepIndex (int voice, int step) { return static_cast<std::size_t> (voice * kStepCount + step); }

// Each voice's row: HIT, MUTE and SOLO buttons with their lamps, the select
// lamp, the preset name display, the lane length display and the routing switch.
inline constexpr auto kSlotHitButton = perVoice (PanelRect { 388.59f, 676.0f, 44.0f, 36.0f });
inline constexpr auto kSlotMuteButton = perVoice (PanelRect { 475.59f, 676.0f, 44.0f, 36.0f });
inline constexpr auto kSlotSoloButton = perVoice (PanelRect { 566.59f, 676.0f, 44.0f, 36.0f });
inline constexpr auto kSlotHitLens = perVoice (PanelPoint { 445.0f, 694.0f });
inline constexpr auto kSlotMuteLens = perVoice (PanelPoint { 532.0f, 694.0f });
inline constexpr auto kSlotSoloLens = perVoice (PanelPoint { 623.0f, 694.0f });
inline constexpr auto kSlotOpenLens = perVoice (PanelPoint { 56.8f, 694.0f });
inline constexpr auto kPresetDisplay = perVoice (PanelRect { 121.0f, 678.0f, 233.22f, 32.0f });
inline constexpr auto kLaneLengthDisplay = perVoice (PanelRect { 2062.8f, 676.3f, 35.4f, 35.4f });
inline constexpr auto kRoutingSwitchBody = perVoice (PanelRect { 2121.78f, 679.34f, 56.22f, 29.33f });
inline constexpr auto kRoutingLens = perVoice (PanelPoint { 2194.0f, 694.0f });

inline constexpr std::array<PanelPoint, kPatternCount> kPatternLens {
    PanelPoint { 1013.75f, 1187.0f }, PanelPoint { 1073.75f, 1187.0f }, PanelPoint { 1132.75f, 1187.0f }, PanelPoint { 1191.25f, 1187.0f },
    PanelPoint { 1249.75f, 1187.0f }, PanelPoint { 1307.75f, 1187.0f }, PanelPoint { 1366.75f, 1187.0f }, PanelPoint { 1425.75f, 1187.0f },
};

// The engine section, by engine control row. A continuous control has a knob
// (its component bounds, the face its pointer turns on, and the body); the
// choice control without buttons has a clickable display instead.
inline constexpr auto kEnginePosition = [] {
    std::array<PanelRect, kEngineCount> r {};
    r[0] = { 406, 181, 115, 125 };
    r[2] = { 56, 207, 66, 73 };
    r[3] = { 553, 159.51f, 62, 70 };
    r[4] = { 553, 242.57f, 62, 70 };
    r[6] = { 407, 368, 113, 119 };
    r[8] = { 57, 399, 65, 71 };
    r[9] = { 553, 346.06f, 62, 70 };
    r[10] = { 553, 429.13f, 62, 70 };
    r[11] = { 426, 538, 68, 74 };
    r[12] = { 304, 538, 67, 75 };
    r[14] = { 1156, 282, 126, 134 };
    r[15] = { 1369, 283, 121, 133 };
    r[16] = { 1289, 485, 69, 76 };
    r[17] = { 1165, 485, 70, 76 };
    r[18] = { 1413, 485, 69, 76 };
    r[20] = { 1587, 181, 69, 78 };
    r[21] = { 1751, 181, 68, 76 };
    r[22] = { 1644, 282, 127, 134 };
    r[23] = { 1587, 485, 70, 76 };
    r[24] = { 1741, 485, 68, 76 };
    r[25] = { 700, 199, 67, 75 };
    r[26] = { 843, 200, 67, 73 };
    r[27] = { 982, 200, 69, 75 };
    r[29] = { 700, 424, 67, 74 };
    r[30] = { 843, 424, 67, 74 };
    r[31] = { 982, 424, 69, 74 };
    r[33] = { 698, 528, 68, 74 };
    r[34] = { 1950, 181, 67, 76 };
    r[38] = { 1940, 399, 261, 76 };
    r[39] = { 2126, 181, 68, 77 };
    return r;
}();

inline constexpr auto kEnginePositionFace = [] {
    std::array<PanelRect, kEngineCount> r {};
    r[0] = { 419.5f, 193, 88, 88 };
    r[2] = { 69, 219, 40, 40 };
    r[3] = { 566, 171.51f, 40, 40 };
    r[4] = { 566, 254.57f, 40, 40 };
    r[6] = { 420.5f, 380, 86, 86 };
    r[8] = { 69.5f, 411, 40, 40 };
    r[9] = { 566, 358.06f, 40, 40 };
    r[10] = { 566, 441.13f, 40, 40 };
    r[11] = { 440, 550, 40, 40 };
    r[12] = { 317.5f, 550, 40, 40 };
    r[14] = { 1171, 294, 96, 96 };
    r[15] = { 1383.5f, 295, 92, 92 };
    r[16] = { 1303.5f, 497, 40, 40 };
    r[17] = { 1180, 497, 40, 40 };
    r[18] = { 1427.5f, 497, 40, 40 };
    r[20] = { 1601.5f, 193, 40, 40 };
    r[21] = { 1765, 193, 40, 40 };
    r[22] = { 1659.5f, 294, 96, 96 };
    r[23] = { 1602, 497, 40, 40 };
    r[24] = { 1755, 497, 40, 40 };
    r[25] = { 713.5f, 211, 40, 40 };
    r[26] = { 856.5f, 212, 40, 40 };
    r[27] = { 996.5f, 212, 40, 40 };
    r[29] = { 713.5f, 436, 40, 40 };
    r[30] = { 856.5f, 436, 40, 40 };
    r[31] = { 996.5f, 436, 40, 40 };
    r[33] = { 712, 540, 40, 40 };
    r[34] = { 1963.5f, 193, 40, 40 };
    r[39] = { 2140, 193, 40, 40 };
    return r;
}();

inline constexpr auto kEnginePositionBody = [] {
    std::array<PanelRect, kEngineCount> r {};
    r[0] = { 411, 188.29f, 105, 110.43f };
    r[2] = { 64, 216.68f, 50, 53.65f };
    r[3] = { 559, 167.69f, 50, 53.65f };
    r[4] = { 559, 250.75f, 50, 53.65f };
    r[6] = { 411, 372.29f, 105, 110.43f };
    r[8] = { 64.5f, 407.68f, 50, 53.65f };
    r[9] = { 559, 354.24f, 50, 53.65f };
    r[10] = { 559, 437.31f, 50, 53.65f };
    r[11] = { 435, 548.18f, 50, 53.65f };
    r[12] = { 312.5f, 548.68f, 50, 53.65f };
    r[14] = { 1166.5f, 293.79f, 105, 110.43f };
    r[15] = { 1377, 294.29f, 105, 110.43f };
    r[16] = { 1298.5f, 496.18f, 50, 53.65f };
    r[17] = { 1175, 496.18f, 50, 53.65f };
    r[18] = { 1422.5f, 496.18f, 50, 53.65f };
    r[20] = { 1596.5f, 193.18f, 50, 53.65f };
    r[21] = { 1760, 192.18f, 50, 53.65f };
    r[22] = { 1655, 293.79f, 105, 110.43f };
    r[23] = { 1597, 496.18f, 50, 53.65f };
    r[24] = { 1750, 496.18f, 50, 53.65f };
    r[25] = { 708.5f, 209.68f, 50, 53.65f };
    r[26] = { 851.5f, 209.68f, 50, 53.65f };
    r[27] = { 991.5f, 210.68f, 50, 53.65f };
    r[29] = { 708.5f, 434.18f, 50, 53.65f };
    r[30] = { 851.5f, 434.18f, 50, 53.65f };
    r[31] = { 991.5f, 434.18f, 50, 53.65f };
    r[33] = { 707, 538.18f, 50, 53.65f };
    r[34] = { 1958.5f, 192.18f, 50, 53.65f };
    r[38] = { 1945, 404, 251, 66 };
    r[39] = { 2135, 192.68f, 50, 53.65f };
    return r;
}();

// Buttons and slide switches of the engine's toggle and choice controls:
// how many, where they are hit, their caps and their lamps.
inline constexpr auto kEngineButtonCount = [] {
    std::array<int, kEngineCount> n {};
    n[1] = 4;
    n[5] = 3;
    n[7] = 3;
    n[13] = 1;
    n[19] = 2;
    n[28] = 1;
    n[32] = 1;
    n[35] = 4;
    n[36] = 1;
    n[37] = 1;
    return n;
}();

using ButtonRects = std::array<std::array<PanelRect, kMaxEngineButtons>, kEngineCount>;
using ButtonPoints = std::array<std::array<PanelPoint, kMaxEngineButtons>, kEngineCount>;

inline constexpr auto kEngineButton = [] {
    ButtonRects r {};
    r[1] = { { { 155, 220, 51, 44 }, { 218, 220, 52, 44 }, { 281, 220, 51, 44 }, { 343, 220, 51, 44 } } };
    r[5] = { { { 55, 558, 51, 44 }, { 121, 559, 50, 43 }, { 191, 559, 51, 43 } } };
    r[7] = { { { 154, 404, 52, 43 }, { 218, 404, 53, 43 }, { 281, 404, 52, 43 } } };
    r[13] = { { { 534.21f, 560.84f, 64.22f, 39.33f } } };
    r[19] = { { { 1242, 180, 50, 42 }, { 1354, 179, 51, 43 } } };
    r[28] = { { { 835.38f, 309.33f, 64.22f, 39.33f } } };
    r[32] = { { { 836.21f, 540.84f, 64.22f, 39.33f } } };
    r[35] = { { { 1938, 302, 52, 43 }, { 2007, 302, 52, 43 }, { 2078, 302, 52, 43 }, { 2148, 302, 53, 43 } } };
    r[36] = { { { 1956.68f, 555.34f, 64.22f, 39.33f } } };
    r[37] = { { { 2119.86f, 554.84f, 64.22f, 39.33f } } };
    return r;
}();

inline constexpr auto kEngineButtonBody = [] {
    ButtonRects r {};
    r[1] = { { { 163, 227, 35, 30 }, { 226, 227, 36, 30 }, { 289, 227, 35, 30 }, { 351, 227, 35, 30 } } };
    r[5] = { { { 63, 565, 35, 30 }, { 129, 566, 34, 29 }, { 199, 566, 35, 29 } } };
    r[7] = { { { 162, 411, 36, 29 }, { 226, 411, 37, 29 }, { 289, 411, 36, 29 } } };
    r[13] = { { { 538.21f, 565.84f, 56.22f, 29.33f } } };
    r[19] = { { { 1243.9f, 187, 46.2f, 28 }, { 1355.58f, 186, 47.85f, 29 } } };
    r[28] = { { { 839.38f, 314.33f, 56.22f, 29.33f } } };
    r[32] = { { { 840.21f, 545.84f, 56.22f, 29.33f } } };
    r[35] = { { { 1946, 309, 36, 29 }, { 2015, 309, 36, 29 }, { 2086, 309, 36, 29 }, { 2156, 309, 37, 29 } } };
    r[36] = { { { 1960.68f, 560.34f, 56.22f, 29.33f } } };
    r[37] = { { { 2123.86f, 559.84f, 56.22f, 29.33f } } };
    return r;
}();

inline constexpr auto kEngineButtonLens = [] {
    ButtonPoints p {};
    p[1] = { { { 180.5f, 268 }, { 244, 268 }, { 306.5f, 268 }, { 368.5f, 268 } } };
    p[5] = { { { 80.5f, 606 }, { 146, 606 }, { 216.5f, 606 } } };
    p[7] = { { { 180, 451 }, { 244.5f, 451 }, { 307, 451 } } };
    p[13] = { { { 608.43f, 580.5f } } };
    p[19] = { { { 1267, 226 }, { 1379.5f, 226 } } };
    p[28] = { { { 977.6f, 329 } } };
    p[32] = { { { 978.42f, 560.5f } } };
    p[35] = { { { 1964, 349 }, { 2033, 349 }, { 2104, 349 }, { 2174.5f, 349 } } };
    p[36] = { { { 2030.9f, 575 } } };
    p[37] = { { { 2194.07f, 574.5f } } };
    return p;
}();

// The master and voice-section knobs: faces (glue, drive, output, swing and
// TUNE, DECAY, VEL), component bounds, and the faces their pointers turn on,
// which sit a few units off the faces, where the caps are on the picture.
inline constexpr std::array<PanelRect, 4> kGlobalKnobFace {
    PanelRect { 1567.5f, 1149, 40, 40 }, PanelRect { 1636.5f, 1149, 40, 40 },
    PanelRect { 1775.5f, 1149, 40, 40 }, PanelRect { 1705.5f, 1149, 40, 40 },
};
inline constexpr std::array<PanelRect, kMacroCount> kInstrumentMacroFace {
    PanelRect { 56, 1185, 40, 40 }, PanelRect { 129.5f, 1185, 40, 40 }, PanelRect { 350.5f, 1185, 40, 40 },
};
inline constexpr std::array<PanelRect, 4> kGlobalKnobBounds {
    PanelRect { 1556, 1137, 63, 71 }, PanelRect { 1625, 1137, 63, 70 },
    PanelRect { 1764, 1137, 63, 70 }, PanelRect { 1694, 1137, 63, 71 },
};
inline constexpr std::array<PanelRect, kMacroCount> kPerformanceKnobBounds {
    PanelRect { 43.5f, 1173, 65, 72 }, PanelRect { 117.5f, 1173, 64, 72 }, PanelRect { 338.5f, 1173, 64, 72 },
};
inline constexpr PanelRect kVolumeKnobBounds { 190.5f, 1173, 64, 72 };
inline constexpr PanelRect kPanKnobBounds { 264.5f, 1173, 65, 72 };
inline constexpr std::array<PanelRect, 4> kGlobalPointerFace {
    PanelRect { 1567.5f, 1146, 40, 40 }, PanelRect { 1636.5f, 1146, 40, 40 },
    PanelRect { 1775.5f, 1146, 40, 40 }, PanelRect { 1705.5f, 1146, 40, 40 },
};
inline constexpr std::array<PanelRect, kMacroCount> kPerformancePointerFace {
    PanelRect { 56, 1183, 40, 40 }, PanelRect { 129.5f, 1183, 40, 40 }, PanelRect { 350.5f, 1183, 40, 40 },
};
inline constexpr PanelRect kVolumePointerFace { 202.5f, 1183, 40, 40 };
inline constexpr PanelRect kPanPointerFace { 277, 1183, 40, 40 };
inline constexpr PanelRect kVolumeReadoutFace { 202.5f, 1185, 40, 40 };
inline constexpr PanelRect kPanReadoutFace { 277, 1185, 40, 40 };

// The engine toggles shown as two-position slide switches (the others with
// buttons light one lamp per choice).
bool hasSlideSwitch (int control);

// The large engine knobs turn their pointer on a 92-unit face centred on
// their face; the others on their face nudged onto the cap of the picture.
inline constexpr float kLargePointerFace = 92.0f;
bool hasLargePointer (int control);
PanelRect enginePointerFace (int control);

// Lamps of the voice section, the sequencer and the transport.
inline constexpr PanelPoint kClampLens { 223.0f, 1153.0f };
inline constexpr PanelPoint kClearLens { 328.5f, 1152.0f };
inline constexpr PanelPoint kVoiceSaveLens { 117.0f, 1154.0f };
inline constexpr PanelPoint kKitSaveLens { 2198.0f, 1187.0f };
inline constexpr PanelPoint kChainLens { 1484.25f, 1188.0f };
inline constexpr std::array<PanelPoint, 3> kEditModeLens {
    PanelPoint { 784.89f, 1188.0f }, PanelPoint { 848.89f, 1188.0f }, PanelPoint { 912.89f, 1188.0f },
};
inline constexpr PanelPoint kPlayLens { 461.3f, 1187.0f };
inline constexpr PanelPoint kStopLens { 534.3f, 1187.0f };
inline constexpr PanelRect kStepListenBody { 622.58f, 1151.34f, 56.22f, 29.33f };
inline constexpr PanelPoint kStepListenLens { 698.69f, 1166.0f };
inline constexpr PanelRect kKitNameDisplay { 1868.5f, 1141.0f, 271.0f, 69.0f };

// Clickable areas of the panel's buttons, switches and displays.
inline constexpr PanelRect kChainButton { 1458.75f, 1139.0f, 51.0f, 45.0f };
inline constexpr PanelRect kVoiceSaveButton { 90.5f, 1105.0f, 53.0f, 45.0f };
inline constexpr PanelRect kClampButton { 196.5f, 1104.0f, 53.0f, 45.0f };
inline constexpr PanelRect kClearButton { 302.5f, 1105.0f, 52.0f, 43.0f };
inline constexpr PanelRect kPlayButton { 434.3f, 1139.0f, 54.0f, 44.0f };
inline constexpr PanelRect kStopButton { 507.3f, 1139.0f, 54.0f, 44.0f };
inline constexpr PanelRect kKitPresetDisplay { 1860.5f, 1135.0f, 287.0f, 81.0f };
inline constexpr PanelRect kKitSaveButton { 2170.5f, 1139.0f, 55.0f, 44.0f };
inline constexpr PanelRect kStepListenSwitch { 610.69f, 1139.0f, 80.0f, 54.0f };
// Under the transport's buttons: whether the host's transport runs the
// sequencer, with its lamp. Under CHAIN: the handle that drags the playing
// pattern out as a MIDI file (a click offers to save it instead).
inline constexpr PanelRect kHostSyncButton { 474.3f, 1204.0f, 50.0f, 36.0f };
inline constexpr PanelPoint kHostSyncLens { 543.3f, 1222.0f };
inline constexpr PanelRect kMidiHandle { 1444.75f, 1204.0f, 66.0f, 36.0f };
inline constexpr std::array<PanelRect, 3> kEditModeButton {
    PanelRect { 758.39f, 1139, 53, 45 }, PanelRect { 821.39f, 1139, 55, 45 }, PanelRect { 886.39f, 1139, 53, 45 },
};
inline constexpr std::array<PanelRect, kPatternCount> kPatternButton = [] {
    constexpr float xs[kPatternCount] = { 988.25f, 1048.25f, 1107.25f, 1165.75f, 1224.25f, 1282.25f, 1341.25f, 1400.25f };
    std::array<PanelRect, kPatternCount> r {};
    for (int p = 0; p < kPatternCount; ++p)
        r[static_cast<std::size_t> (p)] = { xs[p], 1139.0f, 51.0f, 44.0f };
    return r;
}();
inline constexpr auto kVoiceSelectLabel = perVoice (PanelRect { 57.66f, 676.0f, 55.14f, 36.0f });
inline constexpr auto kPresetDisplayHit = perVoice (PanelRect { 113.0f, 674.0f, 249.22f, 40.0f });
inline constexpr auto kLaneLengthHit = perVoice (PanelRect { 2056.5f, 672.0f, 48.0f, 44.0f });
inline constexpr auto kRoutingSwitchHit = perVoice (PanelRect { 2117.78f, 674.34f, 64.22f, 39.33f });

} // namespace kit::layout
