/*
 * Writes and reads the voice text format: a versioned header, then NAME, PATCH and PERF lines,
 * plus VOL only for a voice outside a kit. Reading fills a local VoiceDocument and copies it to
 * the caller only after every check passes, so on false the caller's voice is unchanged. Each
 * known keyword may appear at most once. Blank lines and unknown keywords are skipped.
 */
#include "PresetDocumentText.h"

#include "DocumentFields.h"
#include "PatchLine.h"
#include "PrintableText.h"
#include "TextLines.h"

namespace kit
{
namespace
{

// The name is the rest of the line after the keyword, less the one space
// that separates them.
std::string nameAfterKeyword (std::string_view rest)
{
    if (! rest.empty() && rest.front() == ' ')
        rest.remove_prefix (1);
    return withoutControlBytes (rest);
}

// Exactly kMacroCount reals, each read with the range 0 to 1, and nothing after them. The values
// go into a temporary first, so a short or overlong PERF line leaves the defaults as they were.
bool readMacroDefaults (LineFields& fields, std::array<float, kMacroCount>& defaults)
{
    std::array<float, kMacroCount> read {};
    for (auto& value : read)
        if (! documents::readReal (fields, 0.0, 1.0, value))
            return false;
    if (! fields.finished())
        return false;
    defaults = read;
    return true;
}

} // namespace

std::string writeVoiceDocument (const VoiceDocument& voice, bool insideKit)
{
    std::string text;
    text.reserve (400);
    text += kVoiceFileHeader;
    text += ' ';
    text += std::to_string (kVoiceFileVersion);
    text += "\nNAME ";
    text += withoutControlBytes (voice.name);
    text += "\nPATCH ";
    text += writeEnginePatchFields (voice.patch);
    text += "\nPERF";
    for (const float value : voice.macroDefaults)
    {
        text += ' ';
        text += numeric::formatG6 (value);
    }
    text += '\n';
    // The reader requires VOL exactly when insideKit is false, so this condition must mirror the
    // check after its loop.
    if (! insideKit)
    {
        text += "VOL ";
        text += numeric::formatG6 (voice.vol);
        text += '\n';
    }
    return text;
}

bool readVoiceDocument (std::string_view text, VoiceDocument& voice, bool insideKit)
{
    // The size limit is checked before any line is scanned.
    if (text.size() > kMaxDocumentBytes)
        return false;
    TextLines lines (text);
    std::string_view line;
    if (! lines.next (line) || ! documents::isHeader (line, kVoiceFileHeader, kVoiceFileVersion))
        return false;

    VoiceDocument read;
    bool seenName = false, seenPatch = false, seenMacros = false, seenVol = false;
    while (lines.next (line))
    {
        LineFields fields (line);
        std::string_view keyword;
        // A line with no first field is skipped.
        if (! fields.next (keyword))
            continue;
        if (keyword == "NAME")
        {
            if (seenName)
                return false;
            // NAME takes the raw rest of the line, so a name may contain spaces.
            read.name = nameAfterKeyword (fields.rest());
            seenName = true;
        }
        else if (keyword == "PATCH")
        {
            if (seenPatch || ! readEnginePatchFields (fields.rest(), read.patch))
                return false;
            seenPatch = true;
        }
        else if (keyword == "PERF")
        {
            if (seenMacros || ! readMacroDefaults (fields, read.macroDefaults))
                return false;
            seenMacros = true;
        }
        else if (keyword == "VOL")
        {
            if (insideKit || seenVol || ! documents::readReal (fields, 0.0, 2.0, read.vol) || ! fields.finished())
                return false;
            seenVol = true;
        }
    }
    // seenVol == insideKit refuses a standalone voice with no VOL line. A kit voice with one was
    // already refused in the loop.
    if (! seenName || ! seenPatch || ! seenMacros || seenVol == insideKit)
        return false;
    // A kit voice always carries volume 1.
    if (insideKit)
        read.vol = 1.0f;
    voice = read;
    return true;
}

} // namespace kit
