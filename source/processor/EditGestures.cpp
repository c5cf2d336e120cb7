// The processor's side of undo: an edit gesture turns one press, drag or key
// of the user into one undo step, and undo applies the newest step back.

#include "PluginProcessor.h"

namespace
{
const char* const kGlobalIds[kit::kGlobalCount] = { "glue", "drive", "output", "swing" };
}

kit::HostValues KitProcessor::currentHostValues() const
{
    kit::HostValues values;
    values.glue = readHandle (handles.glue, 0.0f);
    values.drive = readHandle (handles.drive, 0.0f);
    values.output = readHandle (handles.output, 0.0f);
    values.swing = readHandle (handles.swing, 0.0f);
    values.kitName = kitName.toStdString();
    values.initKit = kitIsInit;
    values.grooveTempo = grooveTempoBpm;
    return values;
}

void KitProcessor::beginEditGesture (kit::edit::Reach reach)
{
    if (undoInProgress)
        return;
    // Gestures never nest: one still open is recorded first.
    endEditGesture();
    pullKnobsIntoState();
    const bool allPatterns = reach == kit::edit::Reach::AllPatterns;
    openScope = kit::edit::readScope (kitState, allPatterns ? 0 : kitState.currentPattern, allPatterns ? kit::kPatternCount : 1,
                                      currentHostValues());
    // A global knob's change is recorded only once the editor claims it, so
    // automation of a global during the gesture is never recorded.
    openScope->ownsGlobal.fill (false);
}

void KitProcessor::endEditGesture()
{
    if (! openScope)
        return;
    if (pullKnobsIntoState())
        publishSnapshot();
    auto entry = kit::edit::closeEdit (kitState, *openScope, currentHostValues());
    openScope.reset();
    editHistory.record (std::move (entry));
}

void KitProcessor::ownGestureGlobal (int which)
{
    if (openScope && static_cast<unsigned> (which) < static_cast<unsigned> (kit::kGlobalCount))
        openScope->ownsGlobal[static_cast<size_t> (which)] = true;
}

bool KitProcessor::undo()
{
    if (undoInProgress)
        return false;
    enterSoundChangeGuard();
    if (preview.kind != Preview::none)
    {
        discardPreview();
        publishSnapshot();
    }
    // An edit still inside an open gesture is recorded now, and is therefore
    // the step this undo takes back.
    endEditGesture();
    pullKnobsIntoState();
    undoInProgress = true;

    kit::EditTarget target { kitState, currentHostValues() };
    const bool undone = editHistory.undo (target);
    if (undone)
    {
        ++soundSerial;
        for (int g = 0; g < kit::kGlobalCount; ++g)
            if (target.restoreGlobal[static_cast<size_t> (g)].requested)
                setGlobalParameter (kGlobalIds[g], target.restoreGlobal[static_cast<size_t> (g)].value);
        if (target.restoreName)
        {
            kitName = juce::String::fromUTF8 (target.restoreName->name.c_str());
            kitIsInit = target.restoreName->initKit;
            grooveTempoBpm = target.restoreName->grooveTempo;
        }
        pushStateIntoKnobs (false);
        publishSnapshot();
        updateHostDisplay();
    }

    undoInProgress = false;
    leaveSoundChangeGuard();
    return undone;
}
