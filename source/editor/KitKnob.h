#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// A panel knob: an invisible rotary slider lying over a knob the panel picture
// already shows; the editor paints its pointer. Shift-drag turns it finely,
// and the arrow keys nudge it as if it had been dragged a little.
class KitKnob : public juce::Slider
{
public:
    KitKnob();

    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    bool keyPressed (const juce::KeyPress& key) override;

    // Called with true before and false after a keyboard nudge, so the editor
    // can treat the nudge like a short drag.
    std::function<void (bool)> onKeyDragState;

    // The mouse rests on the knob.
    bool isHovered() const { return hovered; }

private:
    bool hovered = false;
    bool fineDrag = false;
    juce::Point<float> fineDragStart;
    double fineDragStartProportion = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KitKnob)
};
