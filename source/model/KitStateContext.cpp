/*
 * Handles pattern selection, step selection, clicks on the step grid and the pattern chain for
 * KitState. Clicks act on the block returned by currentBlock() for currentPattern, and what they
 * do depends on editMode. selectedVoice and selectedStep name a step in the current pattern, so
 * changing pattern or removing that step's trig clears them. The chain holds only valid pattern
 * indexes, at most kMaxChainLength of them, and patternAtChainPosition maps any position onto it.
 */
#include "KitState.h"

#include <algorithm>

namespace kit
{

void KitState::setPattern (int pattern)
{
    // Choosing the pattern that is already current keeps the selection. Any other valid pattern
    // clears it, because the selected step index refers to the old pattern's block.
    if (! isPatternIndex (pattern) || pattern == currentPattern)
        return;
    currentPattern = pattern;
    clearSelection();
}

void KitState::selectStep (int voice, int step)
{
    if (! isVoiceIndex (voice) || ! isStepIndex (step))
        return;
    selectedVoice = voice;
    selectedStep = step;
}

void KitState::clearSelection()
{
    selectedVoice = -1;
    selectedStep = -1;
}

// Returns true when the click changed a trig, an accent or the selection. Accent and Lock modes
// ignore steps that have no trig.
bool KitState::applyCellClick (int voice, int step)
{
    Pattern* block = currentBlock();
    if (block == nullptr || ! isVoiceIndex (voice) || ! isStepIndex (step))
        return false;
    const bool trigged = block->trigs[voice][step];
    switch (editMode)
    {
        case EditMode::Trig:
            if (! trigged)
            {
                block->trigs[voice][step] = true;
                return true;
            }
            removeTrig (*block, voice, step);
            // If the removed trig was the selected step, the selection is cleared so the knobs
            // stop editing locks on a step that no longer plays.
            if (selectedVoice == voice && selectedStep == step)
                clearSelection();
            return true;
        case EditMode::Accent:
            if (! trigged)
                return false;
            block->accents[voice][step] = ! block->accents[voice][step];
            return true;
        case EditMode::Lock:
            if (! trigged)
                return false;
            selectStep (voice, step);
            return true;
    }
    // Reached only for an editMode value outside the three enumerators.
    return false;
}

bool KitState::applyCellDoubleClick (int voice, int step)
{
    Pattern* block = currentBlock();
    if (block == nullptr || ! isVoiceIndex (voice) || ! isStepIndex (step) || editMode != EditMode::Lock
        || ! block->trigs[voice][step])
        return false;
    // Double-clicking the selected step clears its locks and deselects it. Any other trigged step
    // is changed only when isStepEdited reports it, and the selection is left as it was.
    if (selectedVoice == voice && selectedStep == step)
    {
        clearLocksOf (*block, voice, step);
        clearSelection();
        return true;
    }
    if (! isStepEdited (currentPattern, voice, step))
        return false;
    clearLocksOf (*block, voice, step);
    return true;
}

void KitState::setChain (const std::vector<int>& list)
{
    chain.clear();
    for (const int pattern : list)
    {
        // The length check runs before the index check, so invalid entries are skipped without
        // using up a slot. For example, {0, 9, 1} becomes {0, 1}.
        if (chain.size() == kMaxChainLength)
            break;
        if (isPatternIndex (pattern))
            chain.push_back (pattern);
    }
}

bool KitState::appendChainPattern (int pattern)
{
    if (! isPatternIndex (pattern) || chain.size() >= kMaxChainLength)
        return false;
    chain.push_back (pattern);
    return true;
}

bool KitState::removeLastChainPattern (int pattern)
{
    if (! isPatternIndex (pattern))
        return false;
    // Searching backwards finds the last occurrence. std::next(last).base() is the forward
    // iterator to that same element. For example, removing 0 from {0, 1, 0} leaves {0, 1}.
    const auto last = std::find (chain.rbegin(), chain.rend(), pattern);
    if (last == chain.rend())
        return false;
    chain.erase (std::next (last).base());
    return true;
}

bool KitState::removeChainPattern (int pattern)
{
    const auto before = chain.size();
    // Removes every occurrence and returns true if at least one was removed.
    std::erase (chain, pattern);
    return chain.size() < before;
}

std::string KitState::chainLabel() const
{
    if (! chainEnabled || chain.empty())
        return "CHAIN OFF";
    std::string label = "CHAIN ";
    for (std::size_t i = 0; i < chain.size(); ++i)
    {
        if (i > 0)
            label += '-';
        // Entries index kPatternNames directly, which relies on the chain holding only valid
        // indexes. A chain of {0, 2, 2} gives "CHAIN A-C-C".
        label += kPatternNames[chain[i]];
    }
    return label;
}

int KitState::patternAtChainPosition (int position) const
{
    if (! chainEnabled || chain.empty())
        return currentPattern;
    const int count = static_cast<int> (chain.size());
    // The double modulo wraps negative positions as well. With 3 entries, position -1 gives ((-1 %
    // 3) + 3) % 3 = 2, the last entry, and position 7 gives 1.
    return chain[((position % count) + count) % count];
}

} // namespace kit
