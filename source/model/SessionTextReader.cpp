#include "KitState.h"

#include "LineFields.h"
#include "Numeric.h"
#include "PatchLine.h"
#include "VoiceFingerprint.h"

#include <array>
#include <bitset>
#include <cmath>
#include <memory>

namespace kit
{
namespace
{

// A real field holds only digits, signs, a point and an exponent letter, so
// the C conversions' other spellings (hex, "inf", "nan") never get in.
bool realCharacters (std::string_view token)
{
    for (const char c : token)
        if (! ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'))
            return false;
    return true;
}

bool readFlag (LineFields& fields, bool& out)
{
    std::string_view token;
    if (! fields.next (token) || (token != "0" && token != "1"))
        return false;
    out = token == "1";
    return true;
}

bool readReal (LineFields& fields, double& out)
{
    std::string_view token;
    return fields.next (token) && realCharacters (token) && numeric::tokenToDouble (token, out);
}

// The range is checked on the number as written, before it is narrowed to
// single precision: a bound such as 0.01 or 0.2 has no exact float, and the
// float nearest to it can lie just outside the bound. Checking the narrowed
// value would refuse "0.01", which is exactly what the kit writes for a lock
// at the control's minimum, and with it the whole session.
bool readRange (LineFields& fields, double low, double high, float& out)
{
    double value = 0.0;
    if (! readReal (fields, value) || value < low || value > high)
        return false;
    out = static_cast<float> (value);
    return true;
}

bool readBits (LineFields& fields, std::array<bool, kStepCount>& out)
{
    std::string_view token;
    if (! fields.next (token) || token.size() != kStepCount)
        return false;
    for (int s = 0; s < kStepCount; ++s)
    {
        if (token[s] != 'x' && token[s] != '.')
            return false;
        out[s] = token[s] == 'x';
    }
    return true;
}

// Whether a lock value is one the control can hold: continuous controls take
// any value in range (on the step grid when the control has a step); toggles
// and choices take whole numbers from 0 to their maximum.
bool validLockValue (const controls::EngineControl& row, double value)
{
    if (row.kind != controls::kContinuous)
        return value >= 0.0 && value == std::floor (value) && value <= row.maximum;
    if (value < row.minimum || value > row.maximum)
        return false;
    if (row.interval <= 0.0)
        return true;
    const double steps = std::round ((value - row.minimum) / row.interval);
    return std::abs (value - (row.minimum + steps * row.interval)) <= 1e-6;
}

// The control named by a lock's token: the lookup of
// controls::indexForToken over the same table, with the ids measured once,
// since a fully locked kit names forty thousand of them.
int controlForToken (std::string_view token)
{
    static const auto ids = [] {
        std::array<std::string_view, controls::kEngineControlCount> table {};
        for (int c = 0; c < controls::kEngineControlCount; ++c)
            table[c] = controls::kEngineControls[c].id;
        return table;
    }();
    for (int c = 0; c < controls::kEngineControlCount; ++c)
        if (ids[c] == token)
            return c;
    return -1;
}

int stepSlot (int pattern, int voice, int step)
{
    return (pattern * kVoiceCount + voice) * kStepCount + step;
}

// Marks an index as seen; false when it was seen before.
template <std::size_t N>
bool firstTime (std::bitset<N>& seen, std::size_t index)
{
    if (seen.test (index))
        return false;
    seen.set (index);
    return true;
}

} // namespace

// Reads the session text into a fresh kit. Every line is checked as it
// comes; lines may come in any order, but each may occur only once for its
// indexes, and every required line must have been seen by the end.
class KitState::SessionTextReader
{
public:
    explicit SessionTextReader (KitState& target) : state (target) {}

    bool read (std::string_view text)
    {
        const auto firstEnd = text.find ('\n');
        if (! readHeader (withoutCarriageReturn (text.substr (0, firstEnd))))
            return false;
        if (firstEnd == std::string_view::npos)
            return finish();
        text.remove_prefix (firstEnd + 1);
        while (! text.empty())
        {
            const auto end = text.find ('\n');
            if (! readLine (withoutCarriageReturn (text.substr (0, end))))
                return false;
            if (end == std::string_view::npos)
                break;
            text.remove_prefix (end + 1);
        }
        return finish();
    }

private:
    enum Once { kPattern, kSelection, kMode, kChainOn, kChain, kRoute, kClamp, kVol, kOnceCount };
    enum PerVoice { kMix, kDef, kPreset, kPatch, kSource, kPerVoiceCount };

    static std::string_view withoutCarriageReturn (std::string_view line)
    {
        if (! line.empty() && line.back() == '\r')
            line.remove_suffix (1);
        return line;
    }

    static bool readHeader (std::string_view line)
    {
        LineFields fields (line);
        std::string_view token;
        std::int32_t version = 0;
        return fields.next (token) && token == kSessionHeader && fields.next (token)
               && numeric::tokenToInt (token, version) && version == kSessionVersion && fields.finished();
    }

    bool readLine (std::string_view line)
    {
        LineFields fields (line);
        std::string_view keyword;
        if (! fields.next (keyword))
            return true;

        if (keyword == "PLOCK")
            return readEngineLock (fields);
        if (keyword == "LOCK")
            return readMacroLock (fields);
        if (keyword == "PANLOCK")
            return readPanLock (fields);
        if (keyword == "TRIG" || keyword == "ACC")
            return readSteps (fields, keyword == "TRIG");
        if (keyword == "LEN")
            return readLengths (fields);
        if (keyword == "MIX")
            return readMix (fields);
        if (keyword == "DEF")
            return readDefaults (fields);
        if (keyword == "PRESET")
            return readPreset (fields);
        if (keyword == "PATCH")
            return readPatch (fields);
        if (keyword == "SRC")
            return readSource (fields);
        if (keyword == "PATTERN")
            return once (kPattern) && readInteger (fields, 0, kPatternCount - 1, state.currentPattern) && fields.finished();
        if (keyword == "SEL")
            return once (kSelection) && readSelection (fields);
        if (keyword == "MODE")
            return once (kMode) && readMode (fields);
        if (keyword == "CHAINON")
            return once (kChainOn) && readFlag (fields, state.chainEnabled) && fields.finished();
        if (keyword == "HOSTSYNC")
            return firstTime (seenOptional, kHostSync) && readFlag (fields, state.hostSync) && fields.finished();
        if (keyword == "CHAIN")
            return once (kChain) && readChain (fields);
        if (keyword == "ROUTE")
            return once (kRoute) && readRouting (fields);
        if (keyword == "CLAMP")
            return once (kClamp) && readClamps (fields);
        if (keyword == "VOL")
            return once (kVol) && readVolumes (fields);
        // The header may come only once, and a "LEVEL" line belongs to a
        // text this reader must not take for a kit; any other keyword is a
        // later addition and is passed over.
        return keyword != "LEVEL" && keyword != kSessionHeader;
    }

    bool once (Once line) { return firstTime (seenOnce, line); }

    bool forVoice (PerVoice line, LineFields& fields, int& voice)
    {
        return readInteger (fields, 0, kVoiceCount - 1, voice) && firstTime (seenPerVoice, line * kVoiceCount + voice);
    }

    bool readSelection (LineFields& fields)
    {
        int voice = 0;
        int step = 0;
        if (! readInteger (fields, -1, kVoiceCount - 1, voice) || ! readInteger (fields, -1, kStepCount - 1, step)
            || ! fields.finished())
            return false;
        if ((voice < 0) != (step < 0))
            return false;
        state.selectedVoice = voice;
        state.selectedStep = step;
        return true;
    }

    bool readMode (LineFields& fields)
    {
        int mode = 0;
        if (! readInteger (fields, 0, 2, mode) || ! fields.finished())
            return false;
        state.editMode = static_cast<EditMode> (mode);
        return true;
    }

    bool readChain (LineFields& fields)
    {
        state.chain.clear();
        while (! fields.finished())
        {
            int pattern = 0;
            if (state.chain.size() == kMaxChainLength || ! readInteger (fields, 0, kPatternCount - 1, pattern))
                return false;
            state.chain.push_back (pattern);
        }
        return true;
    }

    bool readRouting (LineFields& fields)
    {
        for (auto& output : state.routing)
        {
            bool direct = false;
            if (! readFlag (fields, direct))
                return false;
            output = direct ? Output::Direct : Output::Main;
        }
        return fields.finished();
    }

    bool readClamps (LineFields& fields)
    {
        for (auto& on : state.clamp)
        {
            bool value = false;
            if (! readFlag (fields, value))
                return false;
            on = value;
        }
        return fields.finished();
    }

    bool readVolumes (LineFields& fields)
    {
        for (auto& volume : state.vol)
            if (! readRange (fields, 0.0, 2.0, volume))
                return false;
        return fields.finished();
    }

    bool readMix (LineFields& fields)
    {
        int voice = 0;
        return forVoice (kMix, fields, voice) && readRange (fields, -1.0, 1.0, state.pan[voice]) && fields.finished();
    }

    bool readDefaults (LineFields& fields)
    {
        int voice = 0;
        if (! forVoice (kDef, fields, voice))
            return false;
        for (auto& value : state.macroDefaults[voice])
            if (! readRange (fields, 0.0, 1.0, value))
                return false;
        return fields.finished();
    }

    // The label is the rest of the line after the index, less the one space
    // that separates them; leading spaces beyond that belong to the label.
    bool readPreset (LineFields& fields)
    {
        int voice = 0;
        if (! forVoice (kPreset, fields, voice))
            return false;
        auto label = fields.rest();
        if (! label.empty() && label.front() == ' ')
            label.remove_prefix (1);
        state.setPresetLabel (voice, label);
        return true;
    }

    bool readPatch (LineFields& fields)
    {
        int voice = 0;
        EnginePatch patch;
        if (! forVoice (kPatch, fields, voice) || ! readEnginePatchFields (fields.rest(), patch))
            return false;
        state.patches[voice] = patch;
        return true;
    }

    bool readSource (LineFields& fields)
    {
        int voice = 0;
        int source = 0;
        std::string_view token;
        if (! forVoice (kSource, fields, voice) || ! readInteger (fields, 0, kPresetSourceCount - 1, source)
            || ! readFlag (fields, sourceDirty[voice]) || ! fields.next (token)
            || ! numeric::tokenToUnsigned (token, recordedFingerprints[voice]) || ! fields.finished())
            return false;
        sources[voice] = static_cast<PresetSource> (source);
        return true;
    }

    bool readSteps (LineFields& fields, bool trigs)
    {
        int pattern = 0;
        int voice = 0;
        auto& seen = trigs ? seenTrigs : seenAccents;
        if (! readInteger (fields, 0, kPatternCount - 1, pattern) || ! readInteger (fields, 0, kVoiceCount - 1, voice)
            || ! firstTime (seen, pattern * kVoiceCount + voice))
            return false;
        auto& block = state.patterns[pattern];
        return readBits (fields, trigs ? block.trigs[voice] : block.accents[voice]) && fields.finished();
    }

    bool readLengths (LineFields& fields)
    {
        int pattern = 0;
        if (! readInteger (fields, 0, kPatternCount - 1, pattern) || ! firstTime (seenLengths, pattern))
            return false;
        for (auto& length : state.patterns[pattern].lengths)
            if (! readInteger (fields, 1, kStepCount, length))
                return false;
        return fields.finished();
    }

    bool readStepIndexes (LineFields& fields, int& pattern, int& voice, int& step)
    {
        return readInteger (fields, 0, kPatternCount - 1, pattern) && readInteger (fields, 0, kVoiceCount - 1, voice)
               && readInteger (fields, 0, kStepCount - 1, step);
    }

    bool readMacroLock (LineFields& fields)
    {
        int pattern = 0, voice = 0, step = 0, macro = 0;
        if (! readStepIndexes (fields, pattern, voice, step) || ! readInteger (fields, 0, kMacroCount - 1, macro)
            || ! firstTime (seenMacroLocks, stepSlot (pattern, voice, step) * kMacroCount + macro))
            return false;
        auto& block = state.patterns[pattern];
        if (! readRange (fields, 0.0, 1.0, block.macroLockValues[voice][step][macro]) || ! fields.finished())
            return false;
        block.macroLocked[voice][step][macro] = true;
        return true;
    }

    bool readEngineLock (LineFields& fields)
    {
        int pattern = 0, voice = 0, step = 0;
        std::string_view token;
        if (! readStepIndexes (fields, pattern, voice, step) || ! fields.next (token))
            return false;
        const int control = controlForToken (token);
        double value = 0.0;
        if (control < 0 || ! firstTime (seenEngineLocks, stepSlot (pattern, voice, step) * controls::kEngineControlCount + control)
            || ! readReal (fields, value) || ! validLockValue (controls::kEngineControls[control], value) || ! fields.finished())
            return false;
        auto& block = state.patterns[pattern];
        block.engineLockValues[voice][step][control] = static_cast<float> (value);
        block.engineLocked[voice][step][control] = true;
        return true;
    }

    bool readPanLock (LineFields& fields)
    {
        int pattern = 0, voice = 0, step = 0;
        if (! readStepIndexes (fields, pattern, voice, step) || ! firstTime (seenPanLocks, stepSlot (pattern, voice, step)))
            return false;
        auto& block = state.patterns[pattern];
        if (! readRange (fields, -1.0, 1.0, block.panLockValues[voice][step]) || ! fields.finished())
            return false;
        block.panLocked[voice][step] = true;
        return true;
    }

    // Every required line must have come, and a voice is dirty when its
    // sound no longer matches the fingerprint recorded with its preset.
    bool finish()
    {
        if (! seenOnce.all() || ! seenPerVoice.all() || ! seenTrigs.all() || ! seenLengths.all())
            return false;
        for (int v = 0; v < kVoiceCount; ++v)
        {
            state.presetSources[v] = sources[v];
            state.presetFingerprints[v] = recordedFingerprints[v];
            state.presetDirty[v] = sourceDirty[v] || state.fingerprintOf (v) != recordedFingerprints[v];
        }
        return true;
    }

    static constexpr std::size_t kStepSlots = kPatternCount * kVoiceCount * kStepCount;

    KitState& state;
    std::bitset<kOnceCount> seenOnce;
    // Lines a text may leave out, each at most once.
    enum Optional { kHostSync, kOptionalCount };
    std::bitset<kOptionalCount> seenOptional;
    std::bitset<kPerVoiceCount * kVoiceCount> seenPerVoice;
    std::bitset<kPatternCount * kVoiceCount> seenTrigs;
    std::bitset<kPatternCount * kVoiceCount> seenAccents;
    std::bitset<kPatternCount> seenLengths;
    std::bitset<kStepSlots * kMacroCount> seenMacroLocks;
    std::bitset<kStepSlots * controls::kEngineControlCount> seenEngineLocks;
    std::bitset<kStepSlots> seenPanLocks;
    std::array<PresetSource, kVoiceCount> sources {};
    std::array<bool, kVoiceCount> sourceDirty {};
    std::array<std::uint64_t, kVoiceCount> recordedFingerprints {};
};

bool KitState::parseDocument (const std::string& text, KitState& state)
{
    SessionTextReader reader (state);
    return reader.read (text);
}

bool KitState::deserialize (const std::string& text)
{
    // The scratch kit lives on the heap: hosts may restore state on threads
    // with small stacks, and a kit is a few hundred kilobytes.
    auto scratch = std::make_unique<KitState>();
    if (! parseDocument (text, *scratch))
        return false;
    *this = std::move (*scratch);
    return true;
}

} // namespace kit
