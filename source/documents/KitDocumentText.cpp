/*
 * Writes and reads the kit file text: a header line with its version, one KIT_VOL line with a
 * volume per slot, then an INSTRUMENT_BEGIN/INSTRUMENT_END block for each slot that is not the
 * unchanged empty voice. Each block holds a voice document and a KIT_IDENTITY line. The reader is
 * a small state machine: outside a block it takes the volume line and block openings, and inside a
 * block it gathers lines until the block end, then parses them as one voice plus identity. Volumes
 * must come before any block, a slot may appear only once, and slots never seen read as the empty
 * voice.
 */
#include "PresetDocumentText.h"

#include "DocumentFields.h"
#include "TextLines.h"

#include <array>

namespace kit
{
namespace
{

// The end keyword must fill the whole line to close a block, while the begin keyword is matched as
// a line prefix.
constexpr std::string_view kBlockBegin = "INSTRUMENT_BEGIN";
constexpr std::string_view kBlockEnd = "INSTRUMENT_END";
constexpr std::string_view kIdentity = "KIT_IDENTITY";

// The preset identity of an instrument block: exactly one "KIT_IDENTITY"
// line with a source 0..5 and a modified flag 0 or 1.
bool readIdentity (std::string_view block, KitInstrumentDocument& instrument)
{
    TextLines lines (block);
    std::string_view line;
    bool found = false;
    while (lines.next (line))
    {
        LineFields fields (line);
        std::string_view keyword;
        // Other lines of the block are left to the voice reader.
        if (! fields.next (keyword) || keyword != kIdentity)
            continue;
        std::int32_t source = 0, dirty = 0;
        // A second identity line rejects the block, as does a missing or out-of-range value.
        if (found || ! readInteger (fields, 0, kPresetSourceCount - 1, source)
            || ! readInteger (fields, 0, 1, dirty))
            return false;
        instrument.source = static_cast<PresetSource> (source);
        instrument.dirty = dirty == 1;
        found = true;
    }
    // A block with no identity line is rejected.
    return found;
}

// Holds the state of one read, so each call to readKitDocument builds a fresh reader.
class KitTextReader
{
public:
    bool read (std::string_view text, KitDocument& kit)
    {
        TextLines lines (text);
        std::string_view line;
        if (! lines.next (line) || ! documents::isHeader (line, kKitFileHeader, kKitFileVersion))
            return false;
        while (lines.next (line))
            if (! (openSlot < 0 ? readOutsideBlock (line) : readInsideBlock (line)))
                return false;
        // Text that ends inside an open block, or that has no volume line, is rejected.
        if (openSlot >= 0 || ! seenVolumes)
            return false;
        // These are the slots the writer skipped as empty, so a written kit reads back with the
        // same instruments.
        for (int slot = 0; slot < kVoiceCount; ++slot)
            if (! present[slot])
                document.instruments[slot] = { makeEmptyVoiceDocument (slot), PresetSource::None, false };
        // The caller's kit is only written here, after every line was accepted.
        kit = document;
        return true;
    }

private:
    bool readOutsideBlock (std::string_view line)
    {
        LineFields fields (line);
        std::string_view keyword;
        // A blank line carries no keyword and is allowed.
        if (! fields.next (keyword))
            return true;
        if (keyword == "KIT_VOL")
        {
            if (seenVolumes)
                return false;
            for (auto& vol : document.vols)
                if (! documents::readReal (fields, 0.0, 2.0, vol))
                    return false;
            seenVolumes = true;
            // Extra fields after the volumes reject the line.
            return fields.finished();
        }
        if (keyword == kBlockBegin)
        {
            std::int32_t slot = 0;
            // The slot is range-checked before present[] is indexed; a block before the volumes,
            // or a repeated slot, is rejected.
            if (! seenVolumes || ! readInteger (fields, 0, kVoiceCount - 1, slot) || present[slot])
                return false;
            openSlot = slot;
            return true;
        }
        // Unknown keywords outside a block are ignored, but an end with no open block is an error.
        return keyword != kBlockEnd;
    }

    bool readInsideBlock (std::string_view line)
    {
        if (line == kBlockEnd)
            return closeBlock();
        // A nested block opening is an error.
        if (line.substr (0, kBlockBegin.size()) == kBlockBegin)
            return false;
        // Lines are joined again with line feeds, so the voice reader sees ordinary text.
        block.append (line);
        block += '\n';
        return true;
    }

    bool closeBlock()
    {
        auto& instrument = document.instruments[openSlot];
        // Any failure here ends the whole read, so a half-filled slot never reaches the caller.
        if (! readVoiceDocument (block, instrument.voice, true) || ! readIdentity (block, instrument))
            return false;
        present[openSlot] = true;
        openSlot = -1;
        block.clear();
        return true;
    }

    KitDocument document;
    std::array<bool, kVoiceCount> present {};
    bool seenVolumes = false;
    // -1 means no block is open; otherwise the slot of the open block.
    int openSlot = -1;
    std::string block;
};

} // namespace

std::string writeKitDocument (const KitDocument& kit)
{
    std::string text;
    text += kKitFileHeader;
    text += ' ';
    text += std::to_string (kKitFileVersion);
    text += "\nKIT_VOL";
    for (const float vol : kit.vols)
    {
        text += ' ';
        text += numeric::formatG6 (vol);
    }
    text += '\n';
    for (int slot = 0; slot < kVoiceCount; ++slot)
    {
        const auto& instrument = kit.instruments[slot];
        // Skipped slots are filled back in as empty by the reader.
        if (isEmptyInstrument (instrument, slot))
            continue;
        text += kBlockBegin;
        text += ' ';
        text += std::to_string (slot);
        text += '\n';
        text += writeVoiceDocument (instrument.voice, true);
        text += kIdentity;
        text += ' ';
        text += std::to_string (static_cast<int> (instrument.source));
        // The flag is written as 1 or 0, the only values readIdentity accepts.
        text += instrument.dirty ? " 1\n" : " 0\n";
        text += kBlockEnd;
        text += '\n';
    }
    return text;
}

std::string writeKitDocument (const KitState& state)
{
    return writeKitDocument (kitDocumentFromState (state));
}

bool readKitDocument (std::string_view text, KitDocument& kit)
{
    // Oversized text is refused before any parsing.
    if (text.size() > kMaxDocumentBytes)
        return false;
    return KitTextReader().read (text, kit);
}

} // namespace kit
