// Copy, cut, clear and paste of steps and patterns. The writes record their
// own undo step each, so a paste is undone on its own even in the middle of
// other editing.

#include "PluginProcessor.h"

// The knobs are pulled into state first, so the copy includes host changes not yet taken. A step
// copy drops the pattern clipboard and a pattern copy marks the step clipboard invalid, so only
// the newer copy can be pasted.
bool KitProcessor::copyStep (int voice, int step)
{
    pullKnobsIntoState();
    const int pattern = kitState.currentPattern;
    if (! kit::isVoiceIndex (voice) || ! kit::isStepIndex (step) || ! kit::isPatternIndex (pattern))
        return false;
    stepClipboard = kitState.getStepContent (pattern, voice, step);
    stepClipboardValid = true;
    patternClipboard.reset();
    return true;
}

bool KitProcessor::copyPattern (int pattern)
{
    pullKnobsIntoState();
    if (! kit::isPatternIndex (pattern))
        return false;
    // The pattern copy lives on the heap in patternClipboard; null means there is nothing to
    // paste.
    patternClipboard = std::make_unique<kit::PatternContent> (kitState.getPatternContent (pattern));
    stepClipboardValid = false;
    return true;
}

// The start every clipboard write shares: nothing while an undo is being
// applied; an open gesture is recorded first so it stays a step of its own.
bool KitProcessor::beginClipboardWrite()
{
    if (undoInProgress)
        return false;
    endEditGesture();
    pullKnobsIntoState();
    return true;
}

bool KitProcessor::finishEdit (kit::EditResult result, bool hadSelection)
{
    if (result == kit::EditResult::Rejected)
        return false;
    // A write that changed nothing still refreshes the knobs and the snapshot when a selection
    // existed before and is gone now, since emptyStep and emptyPattern clear it on their own.
    if (result == kit::EditResult::Changed || (hadSelection && ! anyStepSelected()))
    {
        pushStateIntoKnobs (false);
        publishSnapshot();
    }
    return true;
}

bool KitProcessor::finishPaste (kit::EditResult result)
{
    if (result == kit::EditResult::Changed)
    {
        pushStateIntoKnobs (false);
        publishSnapshot();
    }
    // An unchanged paste still counts as success; only a rejected write returns false.
    return result != kit::EditResult::Rejected;
}

bool KitProcessor::emptyStep (int voice, int step, bool copyFirst)
{
    if (! beginClipboardWrite())
        return false;
    // This is read before the write and the selection clear below, so finishEdit can tell that the
    // clear removed the selection.
    const bool hadSelection = anyStepSelected();
    const int pattern = kitState.currentPattern;
    if (! kit::isVoiceIndex (voice) || ! kit::isStepIndex (step) || ! kit::isPatternIndex (pattern))
        return false;
    if (copyFirst)
    {
        // A cut copies the step even when it is empty.
        stepClipboard = kitState.getStepContent (pattern, voice, step);
        stepClipboardValid = true;
        patternClipboard.reset();
    }
    // The step is replaced with the content emptyStepContent gives for this voice, through
    // writeStep, so the change lands in editHistory.
    const auto result = kit::edit::writeStep (kitState, editHistory, pattern, voice, step, kitState.emptyStepContent (voice));
    if (selectionIs (voice, step))
        kitState.clearSelection();
    return finishEdit (result, hadSelection);
}

bool KitProcessor::emptyPattern (int pattern, bool copyFirst)
{
    if (! beginClipboardWrite())
        return false;
    const bool hadSelection = anyStepSelected();
    if (! kit::isPatternIndex (pattern))
        return false;
    if (copyFirst)
    {
        patternClipboard = std::make_unique<kit::PatternContent> (kitState.getPatternContent (pattern));
        stepClipboardValid = false;
    }
    const auto result = kit::edit::writePattern (kitState, editHistory, pattern, kitState.emptyPatternContent());
    // Only a clear of the pattern on screen drops the selection.
    if (pattern == kitState.currentPattern)
        kitState.clearSelection();
    return finishEdit (result, hadSelection);
}

// Cut and clear share one path and differ only in whether the content is copied first.
bool KitProcessor::cutStep (int voice, int step) { return emptyStep (voice, step, true); }
bool KitProcessor::clearStep (int voice, int step) { return emptyStep (voice, step, false); }
bool KitProcessor::cutPattern (int pattern) { return emptyPattern (pattern, true); }
bool KitProcessor::clearPattern (int pattern) { return emptyPattern (pattern, false); }

bool KitProcessor::pasteStep (int voice, int step)
{
    if (! beginClipboardWrite())
        return false;
    const int pattern = kitState.currentPattern;
    // Pastes always go into the current pattern and fail without a valid step copy.
    if (! stepClipboardValid || ! kit::isVoiceIndex (voice) || ! kit::isStepIndex (step) || ! kit::isPatternIndex (pattern))
        return false;
    return finishPaste (kit::edit::writeStep (kitState, editHistory, pattern, voice, step, stepClipboard));
}

bool KitProcessor::pastePattern (int pattern)
{
    if (! beginClipboardWrite())
        return false;
    if (! kit::isPatternIndex (pattern) || patternClipboard == nullptr)
        return false;
    return finishPaste (kit::edit::writePattern (kitState, editHistory, pattern, *patternClipboard));
}
