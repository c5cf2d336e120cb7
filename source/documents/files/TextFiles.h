#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <string_view>

// Whole-file text input and output for the preset files and the catalog.
namespace kit::files
{

// Loads a regular file of at most kMaxDocumentBytes as UTF-8 text. A UTF-16
// file with a byte-order mark is decoded, a UTF-8 byte-order mark dropped,
// any other bytes are kept as they are. False for a missing, unreadable or
// oversized file; the text is then left alone.
bool loadTextFile (const juce::File& file, std::string& text);

// Writes the text whole, as UTF-8 without byte-order mark and with every line
// end as CR LF, into a hidden temporary file beside the target, which then
// replaces the target in one rename. On false the target is as it was and
// the temporary file is gone. The target's folder must exist.
bool replaceFileWithText (const juce::File& target, std::string_view text);

} // namespace kit::files
