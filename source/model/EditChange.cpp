/*
 * Holds undo records for edits to the kit: each one keeps the values from before and after one
 * edit, and restoreBefore writes the before values back through an EditTarget. Most records set
 * the state directly. The voice and mix records write back only what their edit changed, so later
 * edits to other values survive. The global and kit-name records only leave a request in the
 * target for the caller to apply. bytes() adds the heap capacity of a record's strings or vectors
 * to its own size.
 */
#include "EditChange.h"


namespace kit
{
namespace
{

// Marks count as the same only when label, source, dirty flag and fingerprint all match.
bool sameMark (const KitState::PresetMark& a, const KitState::PresetMark& b)
{
    return a.label == b.label && a.source == b.source && a.dirty == b.dirty && a.fingerprint == b.fingerprint;
}

} // namespace

StepChange::StepChange (int p, int v, int s, const StepContent& contentBefore, const StepContent& contentAfter)
    : pattern (p), voice (v), step (s), before (contentBefore), after (contentAfter)
{
}

void StepChange::restoreBefore (EditTarget& target) const
{
    target.state.setStepContent (pattern, voice, step, before);
}

PatternChange::PatternChange (int p, const PatternContent& contentBefore, const PatternContent& contentAfter)
    : pattern (p), before (contentBefore), after (contentAfter)
{
}

void PatternChange::restoreBefore (EditTarget& target) const
{
    target.state.setPatternContent (pattern, before);
}

LengthChange::LengthChange (int p, int v, int lengthBefore, int lengthAfter)
    : pattern (p), voice (v), before (lengthBefore), after (lengthAfter)
{
}

void LengthChange::restoreBefore (EditTarget& target) const
{
    target.state.setLength (pattern, voice, before);
}

VoiceChange::VoiceChange (int v, const VoiceSound& soundBefore, const VoiceSound& soundAfter,
                          const KitState::PresetMark& presetBefore, const KitState::PresetMark& presetAfter)
    : voice (v), before (soundBefore), after (soundAfter), markBefore (presetBefore), markAfter (presetAfter)
{
    // Bit c is set when control row c reads differently in the two patches. restoreBefore uses
    // these bits to tell the controls this edit touched from those it left alone.
    for (int c = 0; c < controls::kEngineControlCount; ++c)
    {
        const auto& row = controls::kEngineControls[c];
        if (! (row.get (before.patch) == row.get (after.patch)))
            changedControls |= std::uint64_t { 1 } << c;
    }
    for (int m = 0; m < kMacroCount; ++m)
        if (! (before.macroDefaults[m] == after.macroDefaults[m]))
            changedMacros |= static_cast<std::uint8_t> (1u << m);
}

void VoiceChange::restoreBefore (EditTarget& target) const
{
    auto& state = target.state;
    const auto presentMark = state.getPresetMark (voice);

    // Starts from the before patch and copies in the present value of every control this edit did
    // not change. A later edit to another control therefore survives the undo.
    EnginePatch restored = before.patch;
    const EnginePatch& present = state.getEnginePatch (voice);
    for (int c = 0; c < controls::kEngineControlCount; ++c)
        if ((changedControls & (std::uint64_t { 1 } << c)) == 0)
        {
            const auto& row = controls::kEngineControls[c];
            row.set (restored, row.get (present));
        }
    state.setEnginePatch (voice, restored);

    // Only the macro defaults this edit changed are set back; the others keep their present
    // values.
    for (int m = 0; m < kMacroCount; ++m)
        if ((changedMacros & (1u << m)) != 0)
            state.setVoiceDefault (voice, m, before.macroDefaults[m]);

    // A mark that moved on since the edit (the preset was saved or renamed)
    // is kept; the sound no longer matches it, so it becomes dirty.
    if (sameMark (presentMark, markAfter))
        state.setPresetMark (voice, markBefore);
    else
    {
        auto kept = presentMark;
        kept.dirty = true;
        state.setPresetMark (voice, kept);
    }
}

// The capacity of both mark labels is added to the record's own size.
std::size_t VoiceChange::bytes() const
{
    return sizeof (*this) + markBefore.label.capacity() + markAfter.label.capacity();
}

MixChange::MixChange (int v, const MixSettings& mixBefore, const MixSettings& mixAfter)
    : voice (v), before (mixBefore), after (mixAfter)
{
}

void MixChange::restoreBefore (EditTarget& target) const
{
    auto& state = target.state;
    // Each setting is written back only if this edit changed it, so a later change to another
    // setting of the same voice stays.
    if (! (before.vol == after.vol))
        state.setVol (voice, before.vol);
    if (! (before.pan == after.pan))
        state.setPan (voice, before.pan);
    if (before.routing != after.routing)
        state.setRouting (voice, before.routing);
    if (before.clamp != after.clamp)
        state.setClamp (voice, before.clamp);
}

ChainChange::ChainChange (const std::vector<int>& chainBefore, const std::vector<int>& chainAfter)
    : before (chainBefore), after (chainAfter)
{
}

void ChainChange::restoreBefore (EditTarget& target) const
{
    target.state.setChain (before);
}

std::size_t ChainChange::bytes() const
{
    // Both chains' capacity, counted in ints, is added to the record's own size.
    return sizeof (*this) + (before.capacity() + after.capacity()) * sizeof (int);
}

GlobalChange::GlobalChange (int global, float valueBefore, float valueAfter)
    : which (global), before (valueBefore), after (valueAfter)
{
}

void GlobalChange::restoreBefore (EditTarget& target) const
{
    // A global index outside 0..kGlobalCount - 1 is ignored. Otherwise the before value is queued,
    // paired with true, for the caller to apply.
    if (which >= 0 && which < kGlobalCount)
        target.restoreGlobal[which] = { before, true };
}

KitNameChange::KitNameChange (const std::string& previousName, bool previousInit, const std::string& nextName, bool nextInit,
                              double grooveTempoBefore, double grooveTempoAfter)
    : nameBefore (previousName), initBefore (previousInit), nameAfter (nextName), initAfter (nextInit),
      tempoBefore (grooveTempoBefore), tempoAfter (grooveTempoAfter)
{
}

// The name is restored only while it still reads as this edit left it: a
// restore requested by a later record of the same undo counts as the
// present name, otherwise the processor's current name does.
void KitNameChange::restoreBefore (EditTarget& target) const
{
    const auto& presentName = target.restoreName ? target.restoreName->name : target.host.kitName;
    const bool presentInit = target.restoreName ? target.restoreName->initKit : target.host.initKit;
    const double presentTempo = target.restoreName ? target.restoreName->grooveTempo : target.host.grooveTempo;
    // The name, the init flag and the groove tempo must all read as this edit left them. If any
    // one differs, no request is made, and the present values stay.
    if (presentName == nameAfter && presentInit == initAfter && presentTempo == tempoAfter)
        target.restoreName = EditTarget::NameRestore { nameBefore, initBefore, tempoBefore };
}

PlaybackChange::PlaybackChange (int previousPattern, bool previousChain, int nextPattern, bool nextChain)
    : patternBefore (previousPattern), chainBefore (previousChain), patternAfter (nextPattern), chainAfter (nextChain)
{
}

void PlaybackChange::restoreBefore (EditTarget& target) const
{
    // A before pattern that is not a valid index leaves the current pattern unchanged. The chain
    // flag is restored in every case.
    if (isPatternIndex (patternBefore))
        target.state.currentPattern = patternBefore;
    target.state.chainEnabled = chainBefore;
}

std::size_t KitNameChange::bytes() const
{
    // The capacity of both name strings is added to the record's own size.
    return sizeof (*this) + nameBefore.capacity() + nameAfter.capacity();
}

} // namespace kit
