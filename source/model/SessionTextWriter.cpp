/*
 * Turns a KitState into the line-based session text that KitState::SessionTextReader reads back.
 * SessionTextOut appends each field after one space, and end closes the line. serialize writes the
 * header and single lines, then per-voice lines, per-pattern step lines and finally the locks. The
 * reader demands every single, per-voice, TRIG and LEN line. So only ACC, HOSTSYNC and lock lines
 * are left out when they hold nothing.
 */
#include "KitState.h"

#include "Numeric.h"
#include "PatchLine.h"

#include <charconv>
#include <cstdint>

namespace kit
{
namespace
{

// Builds the session text line by line. Integers go through to_chars and
// reals through formatG6, so the text is the same in every locale.
class SessionTextOut
{
public:
    // Only a reservation; the text grows past it as needed.
    explicit SessionTextOut (std::size_t expectedSize) { text.reserve (expectedSize); }

    // Writes no leading space, so each line must begin with it.
    SessionTextOut& keyword (std::string_view word)
    {
        text += word;
        return *this;
    }

    template <typename Integer>
    SessionTextOut& integer (Integer value)
    {
        // 24 characters hold any 64-bit integer in decimal, sign included; the fingerprints are
        // the widest values written.
        char buffer[24];
        const auto result = std::to_chars (buffer, buffer + sizeof (buffer), value);
        text += ' ';
        text.append (buffer, result.ptr);
        return *this;
    }

    // Flags go out as 0 or 1, the only tokens readFlag accepts.
    SessionTextOut& flag (bool on) { return integer (on ? 1 : 0); }

    SessionTextOut& real (float value)
    {
        text += ' ';
        text += numeric::formatG6 (value);
        return *this;
    }

    // The field goes in as is, spaces included. The reader takes the rest of the line for PRESET
    // and PATCH, so a word must end its line.
    SessionTextOut& word (std::string_view field)
    {
        text += ' ';
        text += field;
        return *this;
    }

    template <std::size_t N>
    SessionTextOut& bits (const std::array<bool, N>& steps)
    {
        // One character per step, x for set and . for clear; readBits takes exactly kStepCount of
        // them.
        text += ' ';
        for (const bool on : steps)
            text += on ? 'x' : '.';
        return *this;
    }

    void end() { text += '\n'; }

    std::string take() { return std::move (text); }

private:
    std::string text;
};

// Used to skip ACC lines with no accent set; the reader does not require them.
bool anyOf (const std::array<bool, kStepCount>& steps)
{
    for (const bool on : steps)
        if (on)
            return true;
    return false;
}

} // namespace

std::string KitState::serialize() const
{
    SessionTextOut out (16 * 1024);

    // The editing context is public and may have been set out of range;
    // the text always carries values the reader takes (an incomplete
    // selection is no selection).
    const bool selection = isVoiceIndex (selectedVoice) && isStepIndex (selectedStep);
    const bool knownMode = editMode == EditMode::Trig || editMode == EditMode::Accent || editMode == EditMode::Lock;

    out.keyword (kSessionHeader).integer (kSessionVersion).end();
    // Out-of-range context values become ones the reader accepts: pattern 0, no selection, mode 0.
    out.keyword ("PATTERN").integer (isPatternIndex (currentPattern) ? currentPattern : 0).end();
    // Voice and step are both -1 or both valid, because the reader refuses a mixed pair.
    out.keyword ("SEL").integer (selection ? selectedVoice : -1).integer (selection ? selectedStep : -1).end();
    out.keyword ("MODE").integer (knownMode ? static_cast<int> (editMode) : 0).end();
    out.keyword ("CHAINON").flag (chainEnabled).end();
    // Written only when off, so every text from before the switch existed
    // reads the same and reads back to the same bytes.
    if (! hostSync)
        out.keyword ("HOSTSYNC").flag (false).end();
    out.keyword ("CHAIN");
    for (const int pattern : chain)
        out.integer (pattern);
    out.end();
    out.keyword ("ROUTE");
    for (const auto output : routing)
        out.integer (static_cast<int> (output));
    out.end();
    out.keyword ("CLAMP");
    for (const bool on : clamp)
        out.flag (on);
    out.end();
    out.keyword ("VOL");
    // The reader accepts volumes from 0 to 2 only.
    for (const float volume : vol)
        out.real (volume);
    out.end();
    for (int v = 0; v < kVoiceCount; ++v)
        out.keyword ("MIX").integer (v).real (pan[v]).end();
    for (int v = 0; v < kVoiceCount; ++v)
        out.keyword ("DEF").integer (v).real (macroDefaults[v][0]).real (macroDefaults[v][1]).real (macroDefaults[v][2]).end();
    for (int v = 0; v < kVoiceCount; ++v)
        out.keyword ("PRESET").integer (v).word (presetLabels[v]).end();
    for (int v = 0; v < kVoiceCount; ++v)
        out.keyword ("PATCH").integer (v).word (writeEnginePatchFields (patches[v])).end();
    for (int v = 0; v < kVoiceCount; ++v)
        out.keyword ("SRC").integer (v).integer (static_cast<int> (presetSources[v])).flag (presetDirty[v])
            .integer (presetFingerprints[v]).end();

    for (int p = 0; p < kPatternCount; ++p)
    {
        const auto& block = patterns[p];
        for (int v = 0; v < kVoiceCount; ++v)
            out.keyword ("TRIG").integer (p).integer (v).bits (block.trigs[v]).end();
        for (int v = 0; v < kVoiceCount; ++v)
            if (anyOf (block.accents[v]))
                out.keyword ("ACC").integer (p).integer (v).bits (block.accents[v]).end();
        // Each pattern's lengths go on one line; the reader needs one LEN line per pattern.
        out.keyword ("LEN").integer (p);
        for (const int length : block.lengths)
            out.integer (length);
        out.end();
    }

    // Only locked slots are written, in pattern, voice, step, macro order. A fully locked kit runs
    // to tens of thousands of lines, far past the reservation.
    for (int p = 0; p < kPatternCount; ++p)
        for (int v = 0; v < kVoiceCount; ++v)
            for (int s = 0; s < kStepCount; ++s)
                for (int m = 0; m < kMacroCount; ++m)
                    if (patterns[p].macroLocked[v][s][m])
                        out.keyword ("LOCK").integer (p).integer (v).integer (s).integer (m)
                            .real (patterns[p].macroLockValues[v][s][m]).end();
    for (int p = 0; p < kPatternCount; ++p)
        for (int v = 0; v < kVoiceCount; ++v)
            for (int s = 0; s < kStepCount; ++s)
                for (int c = 0; c < controls::kEngineControlCount; ++c)
                    if (patterns[p].engineLocked[v][s][c])
                        out.keyword ("PLOCK").integer (p).integer (v).integer (s).word (controls::kEngineControls[c].id)
                            .real (patterns[p].engineLockValues[v][s][c]).end();
    for (int p = 0; p < kPatternCount; ++p)
        for (int v = 0; v < kVoiceCount; ++v)
            for (int s = 0; s < kStepCount; ++s)
                if (patterns[p].panLocked[v][s])
                    out.keyword ("PANLOCK").integer (p).integer (v).integer (s).real (patterns[p].panLockValues[v][s]).end();

    // The builder's text is moved out once, when every line is written.
    return out.take();
}

} // namespace kit
