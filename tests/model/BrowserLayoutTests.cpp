/*
 * Checks the browser panel geometry in kit::layout against numbers worked by hand. Every part's
 * rectangle is a fixed offset and size from the panel's origin, and command buttons split their
 * bar by label length. The scroll arithmetic keeps the first shown row within the list, brings a
 * row into view, turns wheel deltas into rows, and maps between a scroll and its thumb. The scroll
 * cases are worked for a view of 13 rows, so 40 rows have a last scroll of 27 and 14 rows only 1.
 */
#include "BrowserLayout.h"
#include "PanelRectExpect.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace kit::layout;

namespace
{

// Where a voice browser and the kit browser actually open: the offsets must
// hold from any origin, fractional ones included.
const PanelRect kVoicePanel { 374.22f, 452, 720, 820 };
// An integral origin far from the first, so a part placed against a fixed point rather than the
// panel fails at one of the three origins tried below.
const PanelRect kKitPanel { 1548, 301, 720, 820 };

// Only the position follows the panel; width and height are absolute, so each case states the size
// a part must keep at any origin.
PanelRect at (PanelRect panel, float dx, float dy, float width, float height)
{
    return { panel.x + dx, panel.y + dy, width, height };
}

} // namespace

TEST (BrowserLayout, EveryPartSitsAtItsOffsetInThePanel)
{
    struct Case
    {
        const char* what;
        // A plain function pointer: the captureless lambdas in the table convert to it, so the
        // indexed helpers share one table with the one-argument ones.
        PanelRect (*actual) (PanelRect);
        float dx, dy, width, height;
    };
    // Rows and entries step by 46, a height of 42 and a gap of 4. The fourth entry sits at 138 + 3
    // × 46 = 276, the thirteenth row at 690 and the eighth kit sound at 460. Voice rows end at 236
    // + 451 = 687, four short of their track at 691.
    const Case cases[] = {
        { "title row", browserTitleRow, 22, 22, 676, 40 },
        { "information row", browserInfoRow, 22, 62, 676, 62 },
        { "first navigation entry", [] (PanelRect p) { return browserNavEntry (p, 0); }, 22, 138, 200, 42 },
        { "fourth navigation entry", [] (PanelRect p) { return browserNavEntry (p, 3); }, 22, 276, 200, 42 },
        { "first voice row", [] (PanelRect p) { return browserListRow (p, true, 0); }, 236, 138, 451, 42 },
        // The thirteenth row ends where the scroll track does, at 732.
        { "last voice row", [] (PanelRect p) { return browserListRow (p, true, 12); }, 236, 690, 451, 42 },
        { "first kit row", [] (PanelRect p) { return browserListRow (p, false, 0); }, 22, 138, 351, 42 },
        { "last kit row", [] (PanelRect p) { return browserListRow (p, false, 12); }, 22, 690, 351, 42 },
        { "first sound of the kit", [] (PanelRect p) { return browserKitColumnRow (p, 0); }, 398, 138, 300, 42 },
        { "eighth sound of the kit", [] (PanelRect p) { return browserKitColumnRow (p, 7); }, 398, 460, 300, 42 },
        { "voice scroll track", [] (PanelRect p) { return browserScrollTrack (p, true); }, 691, 138, 7, 594 },
        { "kit scroll track", [] (PanelRect p) { return browserScrollTrack (p, false); }, 377, 138, 7, 594 },
        { "command bar", browserCommandBar, 22, 746, 676, 52 },
        // The kit browser's sections sit inside the title row, clear of the
        // title on the left and the count on the right.
        { "KITS tab", [] (PanelRect p) { return browserSectionTab (p, 0); }, 196, 26, 112, 32 },
        { "GROOVES tab", [] (PanelRect p) { return browserSectionTab (p, 1); }, 316, 26, 150, 32 },
    };
    for (const auto panel : { kVoicePanel, kKitPanel, PanelRect { 0, 0, 720, 820 } })
    {
        for (const auto& c : cases)
            expectRect (c.actual (panel), at (panel, c.dx, c.dy, c.width, c.height), c.what);
        // Midway between the navigation column's right edge, 22 + 200 = 222, and the voice list's
        // left edge at 236.
        EXPECT_NEAR (browserNavSeparatorX (panel), panel.x + 229, 1e-3f);
    }
}

TEST (BrowserLayout, CommandButtonsShareTheBarByTheirLabelLengths)
{
    const std::vector<std::string_view> labels { "BROWSE PRESETS...", "SAVE AS...", "CATEGORY...", "DELETE...", "LOAD", "CANCEL" };
    const auto bar = browserCommandBar (kVoicePanel);
    const auto buttons = browserCommandButtons (kVoicePanel, labels);
    ASSERT_EQ (labels.size(), buttons.size());

    // 676 less five gaps of 8 leaves 636 for weights 23+16+17+15+10+12 = 93.
    expectRect (buttons[0], { bar.x, bar.y, 636.0f * 23 / 93, 52 }, "BROWSE PRESETS...");
    // LOAD is fifth, so it starts after 23 + 16 + 17 + 15 = 71 shares of 636/93 and four gaps of 8
    // = 32.
    expectRect (buttons[4], { bar.x + 636.0f * 71 / 93 + 32, bar.y, 636.0f * 10 / 93, 52 }, "LOAD");
    EXPECT_NEAR (buttons.back().x + buttons.back().width, bar.x + bar.width, 1e-3f);
    for (std::size_t i = 0; i < buttons.size(); ++i)
    {
        // Every button gets the same 636/93 per unit of label length plus its padding of 6, and
        // the last one ends on the bar's edge without drift.
        EXPECT_NEAR (buttons[i].width / static_cast<float> (labels[i].size() + 6), 636.0f / 93, 1e-4f) << labels[i];
        if (i > 0)
            EXPECT_NEAR (buttons[i].x, buttons[i - 1].x + buttons[i - 1].width + 8, 1e-3f) << labels[i];
    }

    // One button fills the bar; none leaves it empty.
    const auto single = browserCommandButtons (kKitPanel, { "CANCEL" });
    ASSERT_EQ (1u, single.size());
    // A lone button has no gap to lose and takes the whole bar.
    expectRect (single[0], browserCommandBar (kKitPanel), "a single button");
    EXPECT_TRUE (browserCommandButtons (kKitPanel, {}).empty());
    // An empty label still gets its padding: 6 against 7 of 668.
    const auto padded = browserCommandButtons (kKitPanel, { "", "X" });
    ASSERT_EQ (2u, padded.size());
    EXPECT_NEAR (padded[0].width, 668.0f * 6 / 13, 1e-3f);
    EXPECT_NEAR (padded[1].width, 668.0f * 7 / 13, 1e-3f);
}

TEST (BrowserScroll, TheFirstRowInViewStaysWithinTheList)
{
    struct Case
    {
        int scroll, shown, expected;
    };
    // The scroll is held between 0 and the row count less the 13 in view: 14 rows allow 1, 40 rows
    // allow 27, and an empty list or one that fits only 0.
    const Case cases[] = {
        { 0, 0, 0 },   { 4, 0, 0 },   { -1, 0, 0 },  { 3, 13, 0 }, { 1, 14, 1 },  { 2, 14, 1 },
        { -5, 40, 0 }, { 10, 40, 10 }, { 27, 40, 27 }, { 28, 40, 27 }, { 500, 40, 27 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.expected, clampBrowserScroll (c.scroll, c.shown)) << c.scroll << " of " << c.shown;
}

TEST (BrowserScroll, ShowingARowMovesTheViewOnlyAsFarAsAsked)
{
    struct Case
    {
        const char* what;
        int scroll, position, shown;
        bool centre;
        int expected;
    };
    // Forty rows, rows 10..22 in view at a scroll of 10.
    const Case cases[] = {
        { "in view stays", 10, 15, 40, false, 10 },
        { "top row in view stays", 10, 10, 40, false, 10 },
        { "bottom row in view stays", 10, 22, 40, false, 10 },
        { "one above comes in at the top", 10, 9, 40, false, 9 },
        { "far above comes in at the top", 10, 0, 40, false, 0 },
        { "one below comes in at the bottom", 10, 23, 40, false, 11 },
        { "the last row comes in at the bottom", 10, 39, 40, false, 27 },
        { "centred on a row in view", 10, 20, 40, true, 14 },
        { "centred on a row above", 10, 8, 40, true, 2 },
        { "centred near the top is held at 0", 10, 2, 40, true, 0 },
        { "centred near the end is held at the last scroll", 10, 38, 40, true, 27 },
        { "centred in a list that fits", 0, 9, 10, true, 0 },
        { "before the list", 10, -1, 40, true, 10 },
        { "past the end", 10, 40, 40, false, 10 },
        { "past the end, centred", 10, 40, 40, true, 10 },
        { "an empty list", 0, 0, 0, true, 0 },
    };
    // A row in view leaves the scroll alone. A row above becomes the top row; a row below becomes
    // the bottom one, so 23 gives 23 − 12 = 11. Centring puts the row six below the top, 20 − 6 =
    // 14, then clamps. A position outside the list leaves the scroll unchanged.
    for (const auto& c : cases)
        EXPECT_EQ (c.expected, browserScrollShowing (c.scroll, c.position, c.shown, c.centre)) << c.what;
}

TEST (BrowserScroll, TheWheelMovesTenRowsPerUnitAndNeverNone)
{
    struct Case
    {
        float delta;
        int rows;
    };
    // Ten rows per unit, rounded to nearest, with a positive delta scrolling up: 0.34 gives −3 and
    // 0.36 gives −4. A delta that rounds to no row still moves one in its direction, and only zero
    // moves none.
    const Case cases[] = {
        { 0.0f, 0 },   { 1.0f, -10 }, { -1.0f, 10 }, { 0.3f, -3 },  { -0.34f, 3 },
        { 0.36f, -4 }, { 0.04f, -1 }, { -0.04f, 1 }, { 1e-6f, -1 }, { -1e-6f, 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.rows, browserWheelRows (c.delta)) << c.delta;
}

TEST (BrowserScroll, TheThumbShowsTheViewsShareOfTheList)
{
    constexpr float top = 590, track = 594;
    struct Case
    {
        const char* what;
        ScrollThumb actual, expected;
    };
    // The height is the view's share, 13 of the shown rows, and the top moves by track × scroll /
    // shown: 13 of 26 gives 297 for both. A list that fits gets a zero thumb. A share under the
    // minimum, 594 × 13 / 1000 ≈ 7.7, is raised to it, while ≈ 77 for 100 rows stays.
    const Case cases[] = {
        { "no rows", browserScrollThumb (top, track, 1, 0, 0), { 0, 0 } },
        { "everything fits", browserScrollThumb (top, track, 1, 0, 13), { 0, 0 } },
        { "one row more", browserScrollThumb (top, track, 1, 0, 14), { top, track * 13 / 14 } },
        { "one row more, scrolled", browserScrollThumb (top, track, 1, 1, 14), { top + track / 14, track * 13 / 14 } },
        { "twice the view, half way", browserScrollThumb (top, track, 1, 13, 26), { top + 297, 297 } },
        { "a long list keeps the minimum", browserScrollThumb (top, track, 20, 0, 1000), { top, 20 } },
        { "a minimum below the share", browserScrollThumb (top, track, 20, 0, 100), { top, track * 13 / 100 } },
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR (c.expected.top, c.actual.top, 1e-3f) << c.what;
        EXPECT_NEAR (c.expected.height, c.actual.height, 1e-3f) << c.what;
    }
    // With one row more than fits, the thumb at its last scroll ends at the
    // track's end.
    const auto last = browserScrollThumb (top, track, 1, 1, 14);
    EXPECT_NEAR (top + track, last.top + last.height, 1e-3f);
}

TEST (BrowserScroll, ADraggedThumbStandsForTheScrollItIsDrawnAt)
{
    constexpr float top = 590, track = 594;
    // Drawn, then grabbed where it is, the thumb must not jump: every scroll
    // maps back to itself, as the editor draws it (minimum of one unit).
    for (const int shown : { 14, 15, 20, 27, 100, 613 })
        for (int scroll = 0; scroll <= shown - kBrowserVisibleRows; ++scroll)
        {
            // With a minimum of 1 the thumb sits at its proportional place, so reading its top
            // back must give the same scroll for every valid value.
            const auto thumb = browserScrollThumb (top, track, 1, scroll, shown);
            EXPECT_EQ (scroll, browserScrollForThumbTop (thumb.top, top, track, thumb.height, shown)) << scroll << " of " << shown;
        }

    struct Case
    {
        const char* what;
        float thumbTop, thumbHeight;
        int shown, expected;
    };
    // A thumb of 94 travels 500 units: a scroll of 100 rows at most.
    const Case cases[] = {
        { "at the top", top, 94, 113, 0 },
        { "half way", top + 250, 94, 113, 50 },
        { "at the end", top + 500, 94, 113, 100 },
        { "rounded down", top + 2.4f, 94, 113, 0 },
        { "rounded up", top + 2.6f, 94, 113, 1 },
        { "dragged above the track", top - 80, 94, 113, 0 },
        { "dragged below the track", top + 900, 94, 113, 100 },
        { "one row more: before half way", top + 0.49f * track / 14, track * 13 / 14, 14, 0 },
        { "one row more: past half way", top + 0.51f * track / 14, track * 13 / 14, 14, 1 },
        { "one row more: dragged far", top + 400, track * 13 / 14, 14, 1 },
        { "a list that fits", top + 100, 94, 10, 0 },
        { "a thumb as long as the track", top + 10, track, 40, 0 },
    };
    // A top is read as its fraction of the travel, the track less the thumb's height, times the
    // last scroll, then rounded and clamped. For example, 250 of 500 with 113 − 13 = 100 rows
    // gives 50, and 2.4 gives 0.48, so 0. With no travel, or a list that fits, the scroll is 0.
    for (const auto& c : cases)
        EXPECT_EQ (c.expected, browserScrollForThumbTop (c.thumbTop, top, track, c.thumbHeight, c.shown)) << c.what;
}
