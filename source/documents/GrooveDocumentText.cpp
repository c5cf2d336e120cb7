/*
 * Writes a groove as a header, NAME, TEMPO and SWING lines, a SESSION mark, then the session's own
 * serialized text. The reader takes the three keyword lines in any order, each exactly once,
 * before the mark, and refuses any other keyword. Everything after the mark's line is handed to
 * the session reader. The groove is replaced only when all of it reads.
 */
#include "GrooveDocument.h"

#include "DocumentFields.h"
#include "PresetDocumentText.h"
#include "PrintableText.h"
#include "TextLines.h"

namespace kit
{
namespace
{
// The line after which the rest of the text is the session, verbatim.
constexpr std::string_view kSessionMark = "SESSION";
} // namespace

std::string writeGrooveDocument (const GrooveDocument& groove)
{
    std::string text;
    text += kGrooveFileHeader;
    text += ' ';
    text += std::to_string (kGrooveFileVersion);
    text += "\nNAME ";
    // Control bytes are removed so the name cannot end its line early.
    text += withoutControlBytes (groove.kitName);
    text += "\nTEMPO ";
    text += numeric::formatG6 (groove.tempo);
    text += "\nSWING ";
    text += numeric::formatG6 (groove.swing);
    text += '\n';
    text += kSessionMark;
    text += '\n';
    text += groove.session.serialize();
    return text;
}

bool readGrooveDocument (std::string_view text, GrooveDocument& groove)
{
    if (text.size() > kMaxDocumentBytes)
        return false;
    TextLines lines (text);
    std::string_view line;
    if (! lines.next (line) || ! documents::isHeader (line, kGrooveFileHeader, kGrooveFileVersion))
        return false;

    // Parsed into a local so that any failure leaves `groove` as it was.
    GrooveDocument read;
    bool seenName = false, seenTempo = false, seenSwing = false;
    const char* sessionStart = nullptr;
    // The loop stops at the mark, so no session line is ever read as a keyword.
    while (sessionStart == nullptr && lines.next (line))
    {
        LineFields fields (line);
        std::string_view keyword;
        // Blank lines are skipped.
        if (! fields.next (keyword))
            continue;
        if (keyword == "NAME")
        {
            auto rest = fields.rest();
            if (seenName)
                return false;
            // One separating space is dropped if present; the rest of the name is kept as written.
            if (! rest.empty() && rest.front() == ' ')
                rest.remove_prefix (1);
            read.kitName = withoutControlBytes (rest);
            seenName = true;
        }
        else if (keyword == "TEMPO")
        {
            std::string_view token;
            // The tempo must be one number from 20 to 999 inclusive, with nothing after it and no
            // earlier TEMPO line.
            if (seenTempo || ! fields.next (token) || ! numeric::tokenToDouble (token, read.tempo) || read.tempo < kGrooveSlowestTempo
                || read.tempo > kGrooveFastestTempo || ! fields.finished())
                return false;
            seenTempo = true;
        }
        else if (keyword == "SWING")
        {
            // Swing must lie in 0..1 and stand alone on its line.
            if (seenSwing || ! documents::readReal (fields, 0.0, 1.0, read.swing) || ! fields.finished())
                return false;
            seenSwing = true;
        }
        else if (keyword == kSessionMark && fields.finished())
            sessionStart = line.data() + line.size();
        else
            return false;
    }
    // All three keyword lines are required, and so is the mark.
    if (sessionStart == nullptr || ! seenName || ! seenTempo || ! seenSwing)
        return false;

    // The session starts on the line after the mark, whatever its line end.
    std::string_view rest (sessionStart, static_cast<size_t> (text.data() + text.size() - sessionStart));
    // Skipping up to and past the next line feed also steps over a carriage return left after the
    // mark. With no line feed, the session text is empty.
    const auto lineEnd = rest.find ('\n');
    rest.remove_prefix (lineEnd == std::string_view::npos ? rest.size() : lineEnd + 1);
    // A session the reader refuses fails the whole groove.
    if (! read.session.deserialize (std::string (rest)))
        return false;
    groove = std::move (read);
    return true;
}

} // namespace kit
