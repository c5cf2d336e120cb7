#include "PluginProcessor.h"

void KitProcessor::publishSnapshot()
{
    // The view of host values the kit already holds. Until host parameters
    // exist these are the kit's own base values, so no live value ever counts
    // as moved.
    auto& view = publishedHostView;
    view.soundSerial = soundSerial;
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        const auto& patch = kitState.getEnginePatch (v);
        for (int c = 0; c < kit::controls::kEngineControlCount; ++c)
            view.engineValues[v][c] = static_cast<float> (kit::controls::kEngineControls[c].get (patch));
        for (int k = 0; k < kit::kMacroCount; ++k)
            view.macroValues[v][k] = kitState.getVoiceDefault (v, k);
        view.volumes[v] = kitState.getVol (v);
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

void KitProcessor::setEnginePatch (int voice, const kit::EnginePatch& patch)
{
    if (! kit::isVoiceIndex (voice))
        return;
    enterSoundChangeGuard();
    kitState.setEnginePatch (voice, patch);
    publishSnapshot();
    leaveSoundChangeGuard();
}

void KitProcessor::auditionVoice (int voice)
{
    if (! kit::isVoiceIndex (voice))
        return;
    publishSnapshot();
    voiceAuditions.push (voice);
}
