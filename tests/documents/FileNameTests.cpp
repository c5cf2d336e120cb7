/*
 * Tests two text helpers. isPlainFileName must accept a name that names one entry in a folder: 1
 * to 255 bytes of well-formed UTF-8, with no separator and no control byte, and not "." or "..".
 * userDirFromConfig reads a user-dirs config text, finds the last line for a key, expands $HOME
 * with the given home folder and returns the folder. It returns nothing when the key is absent,
 * when the value is unquoted or relative, or when the value is the home folder itself.
 */
#include "PlainFileNames.h"
#include "UserDirsConfig.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace kit;

TEST (PlainFileNames, OnlyNamesThatStayInTheirFolderPass)
{
    // 255 bytes is the longest accepted name. Leading dots, a colon and multi-byte characters are
    // all allowed, as long as the name is not exactly "." or "..".
    for (const std::string& name : std::vector<std::string> { "Deep Kick.zantvoice", "...zantvoice", ".hidden", "Ünï ☂ 𝄞.zantvoice", "a:b", std::string (255, 'a') })
        EXPECT_TRUE (isPlainFileName (name)) << name;
    // The embedded NUL is built with an explicit length of 3 so it survives construction. "\x80"
    // "abc" is split into two literals because one literal would read the hex escape as running on
    // into "abc". 256 bytes is one past the limit. Both separators are refused.
    const std::vector<std::string> refused = {
        "", ".", "..", "a/b", "/abs", "../up", "a\\b", std::string ("a\0b", 3), "tab\there", "line\nend", "del\x1f",
        std::string (256, 'a'),
        "\xC0\xAF",         // overlong "/"
        "\xE0\x80\xAE",     // overlong "."
        "\xED\xA0\x80",     // surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\xFF", "\xC3", "\x80" "abc",
    };
    // Streaming the name into the failure message shows which entry broke.
    for (const auto& name : refused)
        EXPECT_FALSE (isPlainFileName (name)) << name;
}

TEST (UserDirsConfig, FolderOfAKeyIsExpandedAndChecked)
{
    // The config mixes a comment, a CRLF line end, blanks around the key and the "=" sign, a
    // trailing slash, an absolute path without $HOME, a bare $HOME, an unquoted value and a quoted
    // relative value.
    const std::string config = "# comment\n"
                               "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\r\n"
                               "  XDG_DOCUMENTS_DIR = \"$HOME/Dokumente/\"  \n"
                               "XDG_MUSIC_DIR=\"/srv/music\"\n"
                               "XDG_VIDEOS_DIR=\"$HOME\"\n"
                               "XDG_PICTURES_DIR=relative\n"
                               "XDG_TEMPLATES_DIR=\"Templates\"\n";
    struct Case
    {
        const char* key;
        std::optional<std::string> folder;
    };
    // A trailing slash is dropped, as in "$HOME/Dokumente/" becoming "/home/u/Dokumente". A value
    // equal to the home folder is refused. "XDG_DOCUMENTS" must not match the longer key that
    // starts with it.
    const std::vector<Case> cases = {
        { "XDG_DOCUMENTS_DIR", "/home/u/Dokumente" },
        { "XDG_DESKTOP_DIR", "/home/u/Desktop" },
        { "XDG_MUSIC_DIR", "/srv/music" },
        { "XDG_VIDEOS_DIR", std::nullopt },
        { "XDG_PICTURES_DIR", std::nullopt },
        { "XDG_TEMPLATES_DIR", std::nullopt },
        { "XDG_DOWNLOAD_DIR", std::nullopt },
        { "XDG_DOCUMENTS", std::nullopt },
    };
    for (const auto& item : cases)
        EXPECT_EQ (item.folder, userDirFromConfig (config, item.key, "/home/u")) << item.key;
    // When a key is repeated, the later line wins. The home folder is passed with a trailing slash
    // here, yet the result has a single slash.
    EXPECT_EQ ("/home/u/Later", userDirFromConfig ("XDG_DOCUMENTS_DIR=\"$HOME/Early\"\nXDG_DOCUMENTS_DIR=\"$HOME/Later\"\n",
                                                   "XDG_DOCUMENTS_DIR", "/home/u/"));
}

} // namespace
