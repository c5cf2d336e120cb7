/*
 * Builds the list of hits the sequencer plays in one pass, for a single pattern or for the chain.
 * playedPass first decides which pattern plays in each bar. For the chain, that is each chain
 * entry in order. For a pattern, it is that pattern repeated until every audible lane that holds a
 * trig is back at its start, capped at kMaxPassBars. Each bar's sixteen steps then go through
 * addStepHits, which wraps the running step on each lane's own length.
 */
#include "PlayedPass.h"

#include <algorithm>
#include <numeric>

namespace kit
{

namespace
{

bool audible (const LiveState& live, int voice)
{
    // One solo anywhere leaves only soloed voices audible, and a mute still silences a soloed
    // voice.
    const bool anySolo = std::find (live.solos.begin(), live.solos.end(), true) != live.solos.end();
    return ! live.mutes[static_cast<size_t> (voice)] && (! anySolo || live.solos[static_cast<size_t> (voice)]);
}

int laneLength (const KitState& kit, int pattern, int voice)
{
    // Clamped to 1..kStepCount, so the modulo in addStepHits never divides by zero.
    return std::clamp (kit.getLength (pattern, voice), 1, kStepCount);
}

bool laneSounds (const KitState& kit, int pattern, int voice)
{
    const int length = laneLength (kit, pattern, voice);
    for (int s = 0; s < length; ++s)
        if (kit.getTrig (pattern, voice, s))
            return true;
    return false;
}

// Bars until the sounding lanes of a pattern line up again, before the cap.
long long barsUntilLanesRealign (const KitState& kit, const LiveState& live, int pattern)
{
    // Starting at 1 means a pattern with nothing sounding gives one bar. Lanes of 3, 4 and 16
    // steps give an lcm of 48 steps, which rounds up to 3 bars; lanes of 5 and 7 give 35 steps,
    // also 3 bars.
    long long steps = 1;
    for (int v = 0; v < kVoiceCount; ++v)
        if (audible (live, v) && laneSounds (kit, pattern, v))
            steps = std::lcm (steps, static_cast<long long> (laneLength (kit, pattern, v)));
    return (steps + kStepsPerBar - 1) / kStepsPerBar;
}

void addStepHits (const KitState& kit, const LiveState& live, int pattern, int step, std::vector<PlayedHit>& hits)
{
    for (int v = 0; v < kVoiceCount; ++v)
    {
        if (! audible (live, v))
            continue;
        // The step counts from the start of the pass, not the bar: at pass step 17, a 3-step lane
        // plays its step 2.
        const int laneStep = step % laneLength (kit, pattern, v);
        if (kit.getTrig (pattern, v, laneStep))
            hits.push_back ({ step, v, kit.getAccent (pattern, v, laneStep), kit.effectiveMacro (pattern, v, laneStep, 2) });
    }
}

} // namespace

PlayedPass playedPass (const KitState& kit, const LiveState& live, int selection)
{
    PlayedPass pass;
    std::vector<int> barPatterns;
    if (selection == kChainSelection)
    {
        barPatterns = kit.getChain();
        // The chain is trimmed to kMaxChainLength entries.
        barPatterns.resize (std::min<size_t> (barPatterns.size(), kMaxChainLength));
    }
    else if (isPatternIndex (selection))
    {
        const long long bars = barsUntilLanesRealign (kit, live, selection);
        pass.cut = bars > kMaxPassBars;
        barPatterns.assign (static_cast<size_t> (std::min<long long> (bars, kMaxPassBars)), selection);
    }

    // An empty chain, or a selection that is neither the chain nor a pattern, leaves no bars; the
    // pass still reports one empty bar.
    pass.bars = std::max (1, static_cast<int> (barPatterns.size()));
    for (size_t bar = 0; bar < barPatterns.size(); ++bar)
        for (int s = 0; s < kStepsPerBar; ++s)
            addStepHits (kit, live, barPatterns[bar], static_cast<int> (bar) * kStepsPerBar + s, pass.hits);
    return pass;
}

int playingSelection (const KitState& kit)
{
    // An enabled but empty chain falls back to the current pattern, clamped into range.
    return kit.chainEnabled && ! kit.getChain().empty() ? kChainSelection : std::clamp (kit.currentPattern, 0, kPatternCount - 1);
}

} // namespace kit
