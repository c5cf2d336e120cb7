#pragma once

#include "PluginEditor.h"

// What a step key's lamp draws for a cell: which picture at what level, the
// playhead's faint dot on a key without a trig, and the lock bar. The frame
// draws from it, and a key is repainted only when it changes: a cell can
// change without changing the key (the accent blink of a key with no
// accent), and then nothing is repainted.
struct StepKeyArt
{
    enum class Lamp
    {
        dark,
        lit,
        playhead,
        playheadDot
    };

    // An accented key's lamp is drawn a second time at this share of its level.
    static constexpr float kAccentGlow = 0.22f;

    Lamp lamp = Lamp::dark;
    float level = 1.0f;
    bool accentGlow = false;
    float dotAlpha = 0.0f;
    bool marked = false;

    bool operator== (const StepKeyArt&) const = default;
};

inline StepKeyArt stepKeyArt (const KitEditor::StepCell& cell)
{
    StepKeyArt art;
    const float level = cell.dimmed ? 0.55f : 1.0f;
    if (cell.trig && ! (cell.blinkOn && cell.accent) && ! cell.arrival)
    {
        art.lamp = cell.playhead ? StepKeyArt::Lamp::playhead : StepKeyArt::Lamp::lit;
        art.accentGlow = cell.accent && level * StepKeyArt::kAccentGlow > 0.01f;
    }
    else if (cell.playhead && ! cell.arrival)
    {
        art.lamp = StepKeyArt::Lamp::playheadDot;
        art.dotAlpha = cell.previousTrig ? 0.34f : 0.3f;
    }
    art.marked = cell.marked;
    // The level shows only through a lit lamp or the bar.
    if (art.lamp == StepKeyArt::Lamp::lit || art.lamp == StepKeyArt::Lamp::playhead || art.marked)
        art.level = level;
    return art;
}

// The radius the playhead's dot is drawn from, at the window's scale.
inline float stepDotRadius (float scale)
{
    return juce::jmax (4.76f * scale, 1.6f);
}
