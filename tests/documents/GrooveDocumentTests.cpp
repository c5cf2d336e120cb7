// The groove file's text: a whole session with its tempo and swing reads back
// exactly as written, and anything else is refused whole.

#include "GrooveDocument.h"
#include "PresetDocumentText.h"
#include "TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace kit;

// Fills every part the groove text carries: a name, a tempo, a swing, and a session holding trigs,
// an accent, a length, a chain, a current pattern, a pan and a preset label. Each call returns a
// fresh copy, so cases can change it freely.
GrooveDocument sampleGroove()
{
    GrooveDocument groove;
    groove.kitName = "Night Trap";
    groove.tempo = 140.0;
    groove.swing = 0.35f;
    auto& session = groove.session;
    session.setTrig (0, 0, 0, true);
    session.setTrig (2, 7, 5, true);
    session.setAccent (2, 7, 5, true);
    session.setLength (3, 4, 12);
    session.setChain ({ 0, 0, 2, 3 });
    session.chainEnabled = true;
    session.currentPattern = 2;
    session.setPan (5, -0.25f);
    session.setPresetLabel (1, "Deep Kick");
    return groove;
}

// The text with one line replaced, added or removed (matched by its start).
std::string withLine (const std::string& text, const std::string& prefix, const std::string& line)
{
    // Searching for "\n" + prefix matches only at the start of a line, and it can never match the
    // first (header) line.
    const auto at = text.find ("\n" + prefix);
    // An unmatched prefix returns the text unchanged, so a case whose prefix is misspelled would
    // quietly test the undamaged text.
    if (at == std::string::npos)
        return text;
    const auto end = text.find ('\n', at + 1);
    // Keeps the text up to and including the newline before the match, then adds the new line. An
    // empty line adds no newline, so the old line disappears. Example: "H\nTEMPO 140\nX" with
    // prefix "TEMPO" and an empty line becomes "H\nX".
    return text.substr (0, at + 1) + line + (line.empty() ? "" : "\n") + text.substr (end + 1);
}
} // namespace

TEST (GrooveDocumentText, AGrooveReadsBackAndRewritesIdentically)
{
    const auto groove = sampleGroove();
    const auto text = writeGrooveDocument (groove);
    // rfind with position 0 checks a prefix. The header and fields must come in this order, with
    // the tempo written as "140" and no decimal part, before the session's own header line.
    EXPECT_EQ (text.rfind ("ZANTORIK-KIT-GROOVE 1\nNAME Night Trap\nTEMPO 140\nSWING 0.35\nSESSION\nZANTORIK-KIT-STATE", 0), 0u);

    // Both line-end styles must read back. Because the rewrite is compared with the LF text, CRLF
    // endings are not kept on rewrite.
    for (const auto& stored : { text, withCrLfLineEnds (text) })
    {
        GrooveDocument read;
        ASSERT_TRUE (readGrooveDocument (stored, read));
        EXPECT_EQ (read.kitName, "Night Trap");
        EXPECT_DOUBLE_EQ (read.tempo, 140.0);
        EXPECT_FLOAT_EQ (read.swing, 0.35f);
        EXPECT_EQ (read.session.serialize(), groove.session.serialize());
        EXPECT_EQ (writeGrooveDocument (read), text);
    }
}

TEST (GrooveDocumentText, ADamagedOrForeignTextIsRefusedWhole)
{
    const auto text = writeGrooveDocument (sampleGroove());
    const auto session = sampleGroove().session.serialize();
    struct Case
    {
        const char* what;
        std::string text;
    };
    // Each case makes a single defect in an otherwise valid text. Any missing, repeated,
    // out-of-range, non-numeric or trailing field, and any failure inside the session, refuses the
    // whole groove.
    const std::vector<Case> cases = {
        { "empty", "" },
        { "another file's header", "ZANTORIK-KIT-FILE 4\n" + text.substr (text.find ('\n') + 1) },
        { "a later version", "ZANTORIK-KIT-GROOVE 2" + text.substr (text.find ('\n')) },
        { "no tempo", withLine (text, "TEMPO", "") },
        { "no swing", withLine (text, "SWING", "") },
        { "no name", withLine (text, "NAME", "") },
        { "no session", text.substr (0, text.find ("SESSION")) },
        { "a tempo twice", withLine (text, "TEMPO", "TEMPO 120\nTEMPO 121") },
        { "a tempo too slow", withLine (text, "TEMPO", "TEMPO 5") },
        { "a tempo that is no number", withLine (text, "TEMPO", "TEMPO nan") },
        { "a tempo with more after it", withLine (text, "TEMPO", "TEMPO 120 4") },
        { "a swing past the end", withLine (text, "SWING", "SWING 1.5") },
        { "an unknown line before the session", withLine (text, "SWING", "SWING 0\nBPM 120") },
        { "a damaged session", text.substr (0, text.find ("ZANTORIK-KIT-STATE")) + "ZANTORIK-KIT-STATE 16\nPATTERN 9\n" },
        { "a session of a later version", text.substr (0, text.find ("ZANTORIK-KIT-STATE")) + "ZANTORIK-KIT-STATE 99\n" },
        { "over the size limit", text + std::string (kMaxDocumentBytes, ' ') },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The target starts with a name no reader would produce, so any partial write by a refused
        // read is caught.
        GrooveDocument read = sampleGroove();
        read.kitName = "Untouched";
        EXPECT_FALSE (readGrooveDocument (c.text, read));
        EXPECT_EQ (read.kitName, "Untouched") << "a refused text leaves the document alone";
    }
}

TEST (GrooveDocumentText, ANameCannotCarryALineEndIntoTheText)
{
    auto groove = sampleGroove();
    // The line-end bytes are dropped rather than splitting the NAME line, so the written text
    // stays readable and the name comes back joined.
    groove.kitName = "Two\nLines\r";
    GrooveDocument read;
    ASSERT_TRUE (readGrooveDocument (writeGrooveDocument (groove), read));
    EXPECT_EQ (read.kitName, "TwoLines");
}
