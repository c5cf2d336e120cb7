#pragma once

#include <juce_events/juce_events.h>

// Hands the test host's X events that Xlib already holds to the framework's
// handlers, as a desktop host's toolkit does before it sleeps.
//
// The framework's Linux message loop waits for the X connection's socket to
// become readable. But any Xlib call that waits for a reply from the server
// (a window's attributes, a sync) reads every event that has arrived so far
// off the socket into Xlib's own queue, and the loop no longer sees them: they
// wait there until something else reaches the socket. An LV2 UI embedded
// through the framework's own LV2 hosting runs into this now and then, as
// the plug-in puts its window up on a connection of its own while the host
// makes such calls: the events that would size the host's embedding windows
// sit in the queue (dozens of them, for as long as the display stays quiet), the
// window holding the UI stays one pixel wide, and the UI inside it shows
// nothing until the pointer happens to move. While this object lives, a
// timer passes such held events on every few milliseconds.
class QueuedXEvents final : private juce::Timer
{
public:
    QueuedXEvents();
    ~QueuedXEvents() override;

private:
    void timerCallback() override;
};
