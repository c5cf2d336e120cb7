#include "PluginProcessor.h"

void KitProcessor::publishSnapshot()
{
    if (! suppressSessionReport)
        sessionChangePending = true;

    // The host values the kit already holds or has pushed: the render loop
    // merges only live values that differ from these.
    auto& view = publishedHostView;
    view.soundSerial = soundSerial;
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        for (int c = 0; c < kit::controls::kEngineControlCount; ++c)
            view.engineValues[v][c] = lastSeen.engine[v][c];
        for (int k = 0; k < kit::kMacroCount; ++k)
            view.macroValues[v][k] = lastSeen.macros[v][k];
        view.volumes[v] = lastSeen.volumes[v];
        view.followsHost[v] = true;
    }
    publisher.publish (kitState, liveState, patternRequestSerial, &view);
}

void KitProcessor::enterSoundChangeGuard()
{
    parameterHoldDepth.fetch_add (1, std::memory_order_acq_rel);
    parameterHoldSerial.fetch_add (1, std::memory_order_acq_rel);
}

void KitProcessor::leaveSoundChangeGuard()
{
    parameterHoldSerial.fetch_add (1, std::memory_order_acq_rel);
    parameterHoldDepth.fetch_sub (1, std::memory_order_acq_rel);
}
