// Keeps the kit and the host parameters in step. Host automation reaches the
// kit on the 50 Hz tick; every edit pushes the kit's base values back out,
// except where a host change is still waiting to be pulled.

#include "PluginProcessor.h"

#include <cmath>

namespace
{
const juce::String kSessionId { "session" };
const juce::String kRunId { "run" };

// A raw value that is not a number is no change: the kit's setters would
// ignore it anyway, and counting it would republish the kit on every tick.
bool movedBy (float raw, float seen, float threshold)
{
    return ! std::isnan (raw) && (std::isnan (seen) || std::abs (raw - seen) >= threshold);
}

bool moved (float raw, float seen)
{
    return ! std::isnan (raw) && (std::isnan (seen) || raw != seen);
}
} // namespace

void KitProcessor::locateParameters()
{
    const auto raw = [this] (const juce::String& id) { return parameters.getRawParameterValue (id); };
    handles.glue = raw ("glue");
    handles.drive = raw ("drive");
    handles.output = raw ("output");
    handles.swing = raw ("swing");
    handles.run = raw (kRunId);
    handles.session = parameters.getParameter (kSessionId);

    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        for (int m = 0; m < kit::kMacroCount; ++m)
        {
            handles.macros[v][m] = raw (macroParameterId (v, m));
            handles.macroParameters[v][m] = parameters.getParameter (macroParameterId (v, m));
            lastSeen.macros[v][m] = m == 2 ? kit::kVelDefaults[static_cast<size_t> (v)] : 0.5f;
        }
        handles.volumes[v] = raw (volParameterId (v));
        handles.volumeParameters[v] = parameters.getParameter (volParameterId (v));
        lastSeen.volumes[v] = 1.0f;
        for (int c = 0; c < kit::controls::kEngineControlCount; ++c)
        {
            handles.engine[v][c] = raw (engineParameterId (v, c));
            handles.engineParameters[v][c] = parameters.getParameter (engineParameterId (v, c));
            lastSeen.engine[v][c] = handles.engine[v][c]->load (std::memory_order_relaxed);
        }
    }
}

juce::StringArray KitProcessor::listenedParameterIds() const
{
    juce::StringArray ids;
    for (auto* parameter : getParameters())
        if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            if (withId->paramID != kSessionId)
                ids.add (withId->paramID);
    return ids;
}

void KitProcessor::parameterChanged (const juce::String& parameterID, float)
{
    // May run on the audio thread: flags only, the timer does the work.
    if (parameterID == kRunId)
        transport.runChanged.store (true, std::memory_order_relaxed);
    knobsDirty.store (true, std::memory_order_release);
}

bool KitProcessor::pullKnobsIntoState()
{
    bool applied = false;
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        const auto voice = static_cast<size_t> (v);
        for (int m = 0; m < kit::kMacroCount; ++m)
        {
            const float raw = handles.macros[v][m]->load (std::memory_order_relaxed);
            if (! movedBy (raw, lastSeen.macros[v][m], kMacroChangeThreshold))
                continue;
            kitState.setVoiceDefault (v, m, raw);
            lastSeen.macros[v][m] = raw;
            applied = true;
            // Automation during a gesture is the host's change, not the user's:
            // it becomes part of the gesture's starting point.
            if (openScope)
                openScope->sounds[voice].macroDefaults[static_cast<size_t> (m)] = kitState.getVoiceDefault (v, m);
        }

        const float rawVol = handles.volumes[v]->load (std::memory_order_relaxed);
        if (movedBy (rawVol, lastSeen.volumes[v], kMacroChangeThreshold))
        {
            kitState.setVol (v, rawVol);
            lastSeen.volumes[v] = rawVol;
            applied = true;
            if (openScope)
                openScope->mix[voice].vol = kitState.getVol (v);
        }

        for (int c = 0; c < kit::controls::kEngineControlCount; ++c)
        {
            const float raw = handles.engine[v][c]->load (std::memory_order_relaxed);
            if (! moved (raw, lastSeen.engine[v][c]))
                continue;
            kitState.setEngineControlBase (v, c, raw);
            lastSeen.engine[v][c] = raw;
            applied = true;
            // Only the automated control joins the starting point, so a control
            // the user is turning in the same gesture stays recorded.
            if (openScope)
            {
                const auto& control = kit::controls::kEngineControls[c];
                control.set (openScope->sounds[voice].patch, control.get (kitState.getEnginePatch (v)));
            }
        }
    }
    return applied;
}

void KitProcessor::pushValue (juce::RangedAudioParameter* parameter, float value, float threshold)
{
    if (parameter == nullptr)
        return;
    const float normalised = parameter->convertTo0to1 (value);
    if (std::abs (normalised - parameter->getValue()) > threshold)
        parameter->setValueNotifyingHost (normalised);
}

void KitProcessor::pushStateIntoKnobs (bool force)
{
    for (int v = 0; v < kit::kVoiceCount; ++v)
        for (int m = 0; m < kit::kMacroCount; ++m)
        {
            lastSeen.macros[v][m] = kitState.getVoiceDefault (v, m);
            pushValue (handles.macroParameters[v][m], lastSeen.macros[v][m], kMacroChangeThreshold);
        }
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        lastSeen.volumes[v] = kitState.getVol (v);
        pushValue (handles.volumeParameters[v], lastSeen.volumes[v], kMacroChangeThreshold);
    }
    for (int v = 0; v < kit::kVoiceCount; ++v)
        pushEngineControls (v, force);
}

void KitProcessor::pushEngineControls (int voice, bool force)
{
    if (! kit::isVoiceIndex (voice))
        return;
    const auto& patch = kitState.getEnginePatch (voice);
    for (int c = 0; c < kit::controls::kEngineControlCount; ++c)
    {
        auto* raw = handles.engine[voice][c];
        // A host change not pulled yet is never overwritten.
        if (! force && raw->load (std::memory_order_relaxed) != lastSeen.engine[voice][c])
            continue;
        pushValue (handles.engineParameters[voice][c], static_cast<float> (kit::controls::kEngineControls[c].get (patch)), kEngineChangeThreshold);
        lastSeen.engine[voice][c] = raw->load (std::memory_order_relaxed);
    }
}

void KitProcessor::setGlobalParameter (const juce::String& id, float value)
{
    if (auto* parameter = parameters.getParameter (id))
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

bool KitProcessor::isRunning() const
{
    return handles.run != nullptr && handles.run->load (std::memory_order_relaxed) > 0.5f;
}

void KitProcessor::setRunning (bool run)
{
    transport.runChanged.store (true, std::memory_order_relaxed);
    if (auto* parameter = parameters.getParameter (kRunId))
        parameter->setValueNotifyingHost (run ? 1.0f : 0.0f);
}

void KitProcessor::adoptPlayingPattern()
{
    const auto report = transport.playingPatternReport.load (std::memory_order_acquire);
    const int pattern = static_cast<int> (static_cast<std::uint32_t> (report & 0xffffffff));
    const int serial = static_cast<int> (report >> 32);
    // A pattern the sequencer plays on behalf of an older request (or of the
    // chain before a newer choice) must not overrule what the user chose since.
    if (serial != patternRequestSerial || ! kit::isPatternIndex (pattern) || pattern == kitState.currentPattern)
        return;
    pullKnobsIntoState();
    kitState.setPattern (pattern);
    pushStateIntoKnobs (false);
    publishSnapshot();
}

void KitProcessor::timerCallback()
{
    bool changed = false;
    {
        // A tick that would wait for a state call skips its turn instead:
        // the next one comes 20 ms later, and the dirty flag is still set.
        const juce::ScopedTryLock turn (stateTurn);
        if (! turn.isLocked())
            return;
        const bool suppressedBefore = suppressSessionReport;
        suppressSessionReport = true;
        if (knobsDirty.exchange (false, std::memory_order_acq_rel) && pullKnobsIntoState())
            publishSnapshot();
        adoptPlayingPattern();
        suppressSessionReport = suppressedBefore;
        changed = takeSessionChange();
    }
    // The host hears of the change after the turn is given back, so a host
    // that answers by asking for the state on its own thread never waits.
    if (changed)
        markSessionChanged();
}
