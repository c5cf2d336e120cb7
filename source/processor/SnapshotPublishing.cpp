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
        // A previewed sound plays as previewed: its knobs and automation
        // belong to the kit underneath.
        view.followsHost[v] = preview.kind == Preview::none || (preview.kind == Preview::voicePreview && preview.slot != v);
    }
    // A previewed groove swings as it was written; the host's swing is back
    // as soon as the preview ends.
    view.swingOverride = preview.kind == Preview::groovePreview ? preview.groove.swing : -1.0f;
    publisher.publish (kitToPublish(), liveState, patternRequestSerial, &view);
}

const kit::KitState& KitProcessor::kitToPublish()
{
    if (preview.kind == Preview::none)
        return kitState;
    if (previewScratch == nullptr)
        previewScratch = std::make_unique<kit::KitState>();
    *previewScratch = kitState;
    if (preview.kind == Preview::voicePreview)
        kit::applyVoiceDocument (*previewScratch, preview.slot, preview.voice);
    else if (preview.kind == Preview::groovePreview)
    {
        *previewScratch = preview.groove.session;
        // Previewing a groove does not touch the host sync switch.
        previewScratch->hostSync = kitState.hostSync;
    }
    else
        kit::applyKitDocument (*previewScratch, preview.kit);
    return *previewScratch;
}

void KitProcessor::enterSoundChangeGuard()
{
    ++parameterHoldDepth;
    ++parameterHoldSerial;
}

void KitProcessor::leaveSoundChangeGuard()
{
    ++parameterHoldSerial;
    --parameterHoldDepth;
}
