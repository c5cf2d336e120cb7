#pragma once

// The LV2 bundle's description as the framework writes it, for the build
// steps that correct it in place: the whole text, and its statements, which
// the framework separates by blank lines.

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace lv2description
{
inline bool read (const char* path, std::string& text)
{
    std::ifstream in (path, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    text = whole.str();
    if (! in || text.empty())
    {
        std::fprintf (stderr, "cannot read %s\n", path);
        return false;
    }
    return true;
}

inline bool write (const char* path, const std::string& text)
{
    std::ofstream file (path, std::ios::binary | std::ios::trunc);
    file << text;
    if (! file)
    {
        std::fprintf (stderr, "cannot write %s\n", path);
        return false;
    }
    return true;
}

// The text with every statement (its closing blank line included) replaced
// by what the function makes of it.
inline std::string mapStatements (const std::string& text, const std::function<std::string (const std::string&)>& correct)
{
    std::string out;
    size_t start = 0;
    while (start < text.size())
    {
        const size_t blank = text.find ("\n\n", start);
        const size_t end = blank == std::string::npos ? text.size() : blank + 2;
        out += correct (text.substr (start, end - start));
        start = end;
    }
    return out;
}
} // namespace lv2description
