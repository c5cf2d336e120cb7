#include "KitKnob.h"

namespace
{

// A fine drag crosses the whole travel in this many pixels, whatever the
// knob's normal sensitivity.
constexpr double kFineDragPixels = 2000.0;
// Arrow-key steps as shares of the travel, plain and with shift.
constexpr double kKeyStep = 0.02;
constexpr double kFineKeyStep = 0.0025;
// A stepped control moves to its next step in one press; this bounds the search.
constexpr int kMaxKeySearch = 128;

bool shiftHeld (const juce::ModifierKeys& mods)
{
    return mods.isShiftDown() || juce::ModifierKeys::currentModifiers.isShiftDown();
}

} // namespace

KitKnob::KitKnob()
{
    setWantsKeyboardFocus (true);
    setMouseClickGrabsKeyboardFocus (true);
}

void KitKnob::mouseEnter (const juce::MouseEvent& e)
{
    hovered = true;
    Slider::mouseEnter (e);
    // The arrow keys act on whichever knob the mouse last entered.
    if (isEnabled() && isShowing())
        grabKeyboardFocus();
}

void KitKnob::mouseExit (const juce::MouseEvent& e)
{
    hovered = false;
    Slider::mouseExit (e);
}

void KitKnob::mouseDown (const juce::MouseEvent& e)
{
    fineDrag = false;
    Slider::mouseDown (e);
    if (shiftHeld (e.mods))
    {
        fineDrag = true;
        fineDragStart = e.position;
        fineDragStartProportion = valueToProportionOfLength (getValue());
    }
}

void KitKnob::mouseDrag (const juce::MouseEvent& e)
{
    if (! fineDrag && shiftHeld (e.mods))
    {
        fineDrag = true;
        fineDragStart = e.position;
        fineDragStartProportion = valueToProportionOfLength (getValue());
    }
    // Once started, the fine rate holds until the button is released, even
    // if shift is let go in the middle of the drag.
    if (! fineDrag)
    {
        Slider::mouseDrag (e);
        return;
    }
    const double proportion = juce::jlimit (0.0, 1.0, fineDragStartProportion + (fineDragStart.y - e.position.y) / kFineDragPixels);
    const double value = juce::jlimit (getMinimum(), getMaximum(), snapValue (proportionOfLengthToValue (proportion), velocityDrag));
    setValue (value, juce::sendNotificationSync);
}

void KitKnob::mouseUp (const juce::MouseEvent& e)
{
    fineDrag = false;
    Slider::mouseUp (e);
}

bool KitKnob::keyPressed (const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    const bool up = code == juce::KeyPress::upKey || code == juce::KeyPress::rightKey;
    const bool down = code == juce::KeyPress::downKey || code == juce::KeyPress::leftKey;
    if (! up && ! down)
        return Slider::keyPressed (key);

    const double step = (shiftHeld (key.getModifiers()) ? kFineKeyStep : kKeyStep) * (up ? 1.0 : -1.0);
    const double start = getValue();
    double proportion = valueToProportionOfLength (start);
    for (int i = 0; i < kMaxKeySearch; ++i)
    {
        proportion = juce::jlimit (0.0, 1.0, proportion + step);
        setValue (proportionOfLengthToValue (proportion), juce::dontSendNotification);
        if (proportion <= 0.0 || proportion >= 1.0 || getValue() != start)
            break;
    }

    const double target = getValue();
    if (target == start)
        return true;

    // Put the old value back quietly, then make the change look like a
    // short drag: start, one change, end.
    setValue (start, juce::dontSendNotification);
    if (onDragStart)
        onDragStart();
    if (onKeyDragState)
        onKeyDragState (true);
    setValue (target, juce::sendNotificationSync);
    if (onKeyDragState)
        onKeyDragState (false);
    if (onDragEnd)
        onDragEnd();
    return true;
}
