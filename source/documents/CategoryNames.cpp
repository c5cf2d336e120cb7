/*
 * Splits names into lower-cased ASCII words and maps them, through a table of one- and two-word
 * terms, to a drum category. `categoryFromName` answers only when the terms found in a name all
 * point to one category. The same word splitting also serves the term table itself, and the file
 * helpers `equalsIgnoreCase` and `fileNameStem` sit beside it.
 */
#include "PresetLibrary.h"

#include <algorithm>
#include <bitset>

namespace kit::library
{
namespace
{

bool isAsciiLetter (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit (char c)
{
    return c >= '0' && c <= '9';
}

char lowered (char c)
{
    // Only ASCII capitals change; every other byte, including non-ASCII ones, is kept as it is.
    return c >= 'A' && c <= 'Z' ? static_cast<char> (c - 'A' + 'a') : c;
}

} // namespace

// The two-word terms come first, so "bass drum" claims its "bass" before the
// single word "bass" can.
const std::array<NameTerm, kNameTermCount> kNameTerms { {
    { "bass drum", Category::Kick }, { "kick drum", Category::Kick }, { "snare drum", Category::Snare },
    { "hand clap", Category::Clap }, { "rim shot", Category::Perc },

    { "kick", Category::Kick }, { "kicks", Category::Kick }, { "kickdrum", Category::Kick },
    { "bassdrum", Category::Kick }, { "bd", Category::Kick },

    { "snare", Category::Snare }, { "snares", Category::Snare }, { "sd", Category::Snare },

    { "clap", Category::Clap }, { "claps", Category::Clap }, { "handclap", Category::Clap },

    { "hat", Category::HatCymbal }, { "hats", Category::HatCymbal }, { "hihat", Category::HatCymbal },
    { "hihats", Category::HatCymbal }, { "hh", Category::HatCymbal }, { "cymbal", Category::HatCymbal },
    { "cymbals", Category::HatCymbal }, { "crash", Category::HatCymbal }, { "ride", Category::HatCymbal },

    { "tom", Category::Tom }, { "toms", Category::Tom },

    { "conga", Category::Perc }, { "congas", Category::Perc }, { "bongo", Category::Perc },
    { "bongos", Category::Perc }, { "perc", Category::Perc }, { "percussion", Category::Perc },
    { "cowbell", Category::Perc }, { "bell", Category::Perc }, { "clave", Category::Perc },
    { "claves", Category::Perc }, { "rim", Category::Perc }, { "rimshot", Category::Perc },
    { "shaker", Category::Perc }, { "tambourine", Category::Perc }, { "woodblock", Category::Perc },
    { "timbale", Category::Perc }, { "timbales", Category::Perc },

    { "bass", Category::BassTonal }, { "bassline", Category::BassTonal }, { "sub", Category::BassTonal },
    { "lead", Category::BassTonal }, { "pluck", Category::BassTonal }, { "stab", Category::BassTonal },
    { "chord", Category::BassTonal }, { "chords", Category::BassTonal }, { "synth", Category::BassTonal },
    { "melody", Category::BassTonal },

    { "fx", Category::FxNoise }, { "sfx", Category::FxNoise }, { "noise", Category::FxNoise },
    { "zap", Category::FxNoise }, { "laser", Category::FxNoise }, { "sweep", Category::FxNoise },
    { "riser", Category::FxNoise }, { "glitch", Category::FxNoise }, { "blip", Category::FxNoise },
    { "hiss", Category::FxNoise }, { "static", Category::FxNoise },
} };

// A word is a run of letters or a run of digits, never both, so "BD808-hard" gives "bd", "808",
// "hard". Any other byte only separates words.
std::vector<std::string> nameWords (std::string_view text)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size())
    {
        // The first byte decides whether this run collects letters or digits.
        const bool letters = isAsciiLetter (text[i]);
        if (! letters && ! isAsciiDigit (text[i]))
        {
            ++i;
            continue;
        }
        std::string word;
        while (i < text.size() && (letters ? isAsciiLetter (text[i]) : isAsciiDigit (text[i])))
            word += lowered (text[i++]);
        words.push_back (std::move (word));
    }
    return words;
}

bool equalsIgnoreCase (std::string_view a, std::string_view b)
{
    // Case is folded for ASCII letters only.
    return a.size() == b.size()
        && std::equal (a.begin(), a.end(), b.begin(), [] (char x, char y) { return lowered (x) == lowered (y); });
}

std::string_view fileNameStem (std::string_view fileName)
{
    // Only the last extension goes: "Kick.1.zv" gives "Kick.1". A name with no dot keeps its whole
    // text, and so does a name whose only dot leads it, as in ".kick".
    const auto dot = fileName.rfind ('.');
    return dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr (0, dot);
}

std::optional<Category> categoryFromName (std::string_view name)
{
    // A copy, because matched words are blanked in it.
    auto words = nameWords (name);
    std::bitset<kCategoryCount> found;
    for (const auto& term : kNameTerms)
    {
        // Terms are split the same way as names, so "bass drum" is sought as the two words "bass"
        // and "drum".
        const auto termWords = nameWords (term.term);
        if (termWords.size() > words.size())
            continue;
        // Every position is tried, so each place a term occurs is counted and blanked.
        for (std::size_t start = 0; start + termWords.size() <= words.size(); ++start)
        {
            if (! std::equal (termWords.begin(), termWords.end(), words.begin() + static_cast<std::ptrdiff_t> (start)))
                continue;
            found.set (static_cast<std::size_t> (term.category));
            // A blanked word never equals a term word, so it is not matched again.
            for (std::size_t w = 0; w < termWords.size(); ++w)
                words[start + w].clear();
        }
    }
    // No term, or terms of two categories, gives no answer. "Kick Snare" sets Kick and Snare, so
    // it gives none. "Bass Drum 2" matches "bass drum" first and blanks both words, so "bass"
    // finds nothing left and the answer is Kick.
    if (found.count() != 1)
        return std::nullopt;
    // Exactly one bit is set here; it is turned back into its category.
    for (int category = 0; category < kCategoryCount; ++category)
        if (found.test (static_cast<std::size_t> (category)))
            return static_cast<Category> (category);
    return std::nullopt;
}

} // namespace kit::library
