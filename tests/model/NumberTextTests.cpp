/*
 * Checks the number text behind sessions and patches. formatG6 must match printf's "%.6g", and the
 * token readers must accept a whole token or leave their output alone. A patch line must write 44
 * fields, read back rounded to six digits, and refuse malformed lines without touching the patch.
 * Patch comparisons and voice fingerprints must follow only what that text keeps.
 */
#include "KitFixtures.h"
#include "KitState.h"
#include "Numeric.h"
#include "PatchLine.h"
#include "VoiceFingerprint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace
{

using namespace kit;

// formatG6 against printf itself, on random values of every magnitude and
// on the awkward ones (zeros, rounding edges, float-widened values).
TEST (NumberText, G6MatchesPrintf)
{
    // A fixed seed gives the same values on every run; the scale runs from 1e-40 to 1e40.
    std::mt19937_64 random (20260101);
    std::uniform_real_distribution<double> mantissa (-10.0, 10.0);
    std::uniform_int_distribution<int> exponent (-40, 40);
    std::vector<double> values { 0.0, -0.0, 0.5, 1500.0, 261.62558, 0.013249999, 0.00001, 999999.5, 9999995.0, 0.0001,
                                 0.00009999995, 1e-5, 123456789.0, std::numeric_limits<float>::max(),
                                 std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min() };
    for (int i = 0; i < 20000; ++i)
    {
        const double value = mantissa (random) * std::pow (10.0, exponent (random));
        values.push_back (value);
        // A float-narrowed copy of each value is also added, since patch values are floats widened
        // to double.
        values.push_back (static_cast<float> (value));
    }
    for (const double value : values)
    {
        // 40 characters hold any "%.6g" output, including the largest double.
        char expected[40];
        std::snprintf (expected, sizeof (expected), "%.6g", value);
        ASSERT_EQ (expected, numeric::formatG6 (value)) << "for " << value;
    }
}

// Six significant digits always bring a float back to the same text: the
// reason fingerprints and rewritten texts are stable.
TEST (NumberText, SixDigitsOfAFloatAreStable)
{
    std::mt19937 random (7);
    std::uniform_real_distribution<float> values (-20000.0f, 20000.0f);
    for (int i = 0; i < 20000; ++i)
    {
        const float value = values (random);
        const std::string once = numeric::formatG6 (value);
        double read = 0.0;
        ASSERT_TRUE (numeric::tokenToDouble (once, read));
        // Narrowing the read value to float before formatting again mirrors reading a float field
        // from text.
        ASSERT_EQ (once, numeric::formatG6 (static_cast<float> (read)));
    }
}

struct TokenCase
{
    const char* token;
    bool accepted;
    double value;
};

class DoubleTokens : public ::testing::TestWithParam<TokenCase>
{
};

TEST_P (DoubleTokens, ReadWholeOrNotAtAll)
{
    // The -123 sentinel shows that a refused token leaves the output untouched.
    double value = -123.0;
    EXPECT_EQ (GetParam().accepted, numeric::tokenToDouble (GetParam().token, value));
    EXPECT_EQ (GetParam().accepted ? GetParam().value : -123.0, value);
}

// Accepted tokens have an optional single sign, digits with an optional point, and an optional
// exponent. Empty text, a lone or doubled sign, a comma, trailing or leading junk, inf, nan, and
// values beyond double range are refused.
INSTANTIATE_TEST_SUITE_P (Tokens, DoubleTokens,
                          ::testing::Values (TokenCase { "0.5", true, 0.5 }, TokenCase { "+0.5", true, 0.5 },
                                             TokenCase { "-.5", true, -0.5 }, TokenCase { "5.", true, 5.0 },
                                             TokenCase { "1e-05", true, 1e-5 }, TokenCase { "1E+3", true, 1000.0 },
                                             TokenCase { "", false, 0 }, TokenCase { "+", false, 0 },
                                             TokenCase { "+-1", false, 0 }, TokenCase { "++1", false, 0 },
                                             TokenCase { "0,5", false, 0 }, TokenCase { "1e", false, 0 },
                                             TokenCase { "1.5x", false, 0 }, TokenCase { " 1", false, 0 },
                                             TokenCase { "inf", false, 0 }, TokenCase { "nan", false, 0 },
                                             TokenCase { "1e999", false, 0 }));

TEST (NumberText, IntegerAndUnsignedTokens)
{
    // Leading zeros and a plus sign are accepted, and the whole int32 range reads. Points, hex,
    // overflow and trailing spaces are refused.
    std::int32_t whole = 0;
    EXPECT_TRUE (numeric::tokenToInt ("07", whole));
    EXPECT_EQ (7, whole);
    EXPECT_TRUE (numeric::tokenToInt ("+3", whole));
    EXPECT_EQ (3, whole);
    EXPECT_TRUE (numeric::tokenToInt ("-2147483648", whole));
    EXPECT_EQ (std::numeric_limits<std::int32_t>::min(), whole);
    for (const char* refused : { "", "1.0", "0x1", "2147483648", "1 ", "+-1", "-" })
        EXPECT_FALSE (numeric::tokenToInt (refused, whole)) << refused;

    // Any sign or exponent is refused, and the full 64-bit range reads.
    std::uint64_t big = 0;
    EXPECT_TRUE (numeric::tokenToUnsigned ("18446744073709551615", big));
    EXPECT_EQ (std::numeric_limits<std::uint64_t>::max(), big);
    for (const char* refused : { "", "-1", "+1", "18446744073709551616", "1e3" })
        EXPECT_FALSE (numeric::tokenToUnsigned (refused, big)) << refused;
}

// ---------------------------------------------------------------------------
// Patch line

std::string lineOf (const EnginePatch& patch)
{
    return writeEnginePatchFields (patch);
}

TEST (PatchLine, WritesFortyFourFieldsInDeclarationOrder)
{
    EnginePatch patch;
    patch.vco1Decay = 0.25f;
    patch.vco1Freq = 261.62558f;
    patch.vco2Wave = 3;
    patch.hardSync = true;
    patch.clickDecay = 0.00001f;
    patch.gain = 1.5f;
    // Fields come in declaration order with six significant digits each and flags as 0 or 1. So
    // 261.62558 is written as 261.626, 0.00001 as 1e-05, and gain ends the line as 1.5.
    const std::string line = lineOf (patch);
    EXPECT_EQ ("0.25 0.05 0.05 0.15 261.626 391.995 0.9 0 3 3 0 0 0 0 1 0 0 0.1 0 1500 1e-05 0 1 4000 0.15 0 0 0.3 0 0.5 0 0.84 1 "
               "1 1 0 0 0.5 0 0 1 0.01325 0.78 1.5",
               line);
}

TEST (PatchLine, ReadBackIsTheWrittenPatchRoundedAndSanitised)
{
    // Reading back yields the float of the six-digit text: 1234.5678 becomes 1234.57 and
    // 0.123456789 becomes 0.123457. Writing it again gives the same line.
    EnginePatch patch = makeZantorik16InitPatch();
    patch.vco2Freq = 1234.5678f;
    patch.vcfResonance = 0.123456789f;
    patch.lfoDest = 17;
    patch.lfoSync = true;

    EnginePatch read;
    ASSERT_TRUE (readEnginePatchFields (lineOf (patch), read));
    EXPECT_EQ (1234.57f, read.vco2Freq);
    EXPECT_EQ (0.123457f, read.vcfResonance);
    EXPECT_EQ (0.0433518f, read.vcaDecay);
    EXPECT_EQ (5515.45f, read.vcfCutoff);
    EXPECT_EQ (17, read.lfoDest);
    EXPECT_TRUE (read.lfoSync);
    EXPECT_TRUE (samePatchAsWritten (patch, read));
    EXPECT_EQ (lineOf (patch), lineOf (read));
}

TEST (PatchLine, RefusedLinesLeaveThePatchUntouched)
{
    const std::string valid = lineOf (EnginePatch {});
    // Replaces the field at a zero-based position, found by counting spaces.
    const auto withField = [&] (int position, const std::string& field) {
        std::string line = valid;
        std::size_t start = 0;
        for (int i = 0; i < position; ++i)
            start = line.find (' ', start) + 1;
        return line.replace (start, line.find (' ', start) - start, field);
    };
    const std::string refused[] = {
        "",
        valid.substr (0, valid.rfind (' ')), // 43 fields
        withField (14, "2"),                 // flag
        withField (8, "1.0"),                // integer with a point
        withField (8, "3000000000"),         // integer beyond 32 bits
        withField (0, "1e39"),               // beyond single precision
        withField (0, "inf"),
        withField (0, "nan"),
        withField (0, "0,5"),
    };
    // The init patch is used rather than a default one, so that any partial write into the patch
    // would show.
    const EnginePatch marked = makeZantorik16InitPatch();
    for (const auto& line : refused)
    {
        EnginePatch patch = marked;
        EXPECT_FALSE (readEnginePatchFields (line, patch)) << line;
        EXPECT_TRUE (fixtures::identicalPatch (marked, patch)) << line;
    }

    EnginePatch patch;
    // Extra trailing fields are ignored, and a plus sign on an integer field is accepted.
    EXPECT_TRUE (readEnginePatchFields (valid + " 45 46", patch));
    EXPECT_TRUE (readEnginePatchFields (withField (8, "+2"), patch));
    EXPECT_EQ (2, patch.vco1Wave);
}

TEST (PatchLine, SameAsWrittenSeesOnlyWhatTheTextKeeps)
{
    const EnginePatch init = makeZantorik16InitPatch();
    EnginePatch restored;
    ASSERT_TRUE (readEnginePatchFields (lineOf (init), restored));
    EXPECT_TRUE (samePatchAsWritten (init, restored));

    EnginePatch nudged = restored;
    // The comparison works on the six-digit text, so a change in the sixth digit differs, as do
    // changed flags and choices.
    nudged.vcaDecay = 0.0433528f; // a change in the sixth digit
    EXPECT_FALSE (samePatchAsWritten (init, nudged));
    nudged = restored;
    nudged.lfoRetrig = true;
    EXPECT_FALSE (samePatchAsWritten (init, nudged));
    nudged = restored;
    nudged.lfoWave = 2;
    EXPECT_FALSE (samePatchAsWritten (init, nudged));
}

TEST (VoiceFingerprint, FollowsTheTextOfTheVoice)
{
    const EnginePatch init = makeZantorik16InitPatch();
    const std::array<float, 3> macros { 0.5f, 0.5f, 0.85f };
    const auto fingerprint = voiceFingerprint (init, macros);

    EnginePatch beyondSixDigits = init;
    // 5515.4501 writes the same six digits as the init cutoff, so the fingerprint is unchanged.
    // 5515.5 changes it, and so does swapping macro values between positions.
    beyondSixDigits.vcfCutoff = 5515.4501f;
    EXPECT_EQ (fingerprint, voiceFingerprint (beyondSixDigits, macros));

    EnginePatch changed = init;
    changed.vcfCutoff = 5515.5f;
    EXPECT_NE (fingerprint, voiceFingerprint (changed, macros));
    EXPECT_NE (fingerprint, voiceFingerprint (init, { 0.5f, 0.5f, 0.86f }));
    EXPECT_NE (fingerprint, voiceFingerprint (init, { 0.5f, 0.85f, 0.5f }));
}

} // namespace
