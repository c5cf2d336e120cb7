/*
 * Pins the popup menus and their options to exact panel rectangles. The menus must stay inside the
 * allowed panel area, each option must keep a 14-unit margin inside its menu, and no two options
 * may overlap. Out-of-range voices clamp to the nearest valid one, and a control without choices
 * gets an empty frame.
 */
#include "MenuLayout.h"
#include "PanelRectExpect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kit::layout;

namespace
{

// True when inner fits inside outer shrunk by margin on every side, with 1e-3 of slack for float
// rounding.
bool within (const PanelRect& inner, const PanelRect& outer, float margin)
{
    return inner.x >= outer.x + margin - 1e-3f && inner.y >= outer.y + margin - 1e-3f
           && inner.x + inner.width <= outer.x + outer.width - margin + 1e-3f
           && inner.y + inner.height <= outer.y + outer.height - margin + 1e-3f;
}

// Strict overlap: rectangles that only share an edge do not count.
bool overlap (const PanelRect& a, const PanelRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The LFO destination control, looked up by its token.
const int kLfoDest = kit::controls::indexForToken ("lfo_dest");

} // namespace

TEST (MenuLayout, MenusSitWhereTheirAnchorsPutThem)
{
    struct Case
    {
        const char* what;
        PanelRect actual, expected;
    };
    // Out-of-range voices clamp: -3 lays out like voice 0, and 12 or 9 like voice 7.
    const Case cases[] = {
        // Centred under the first lane's length display, and pulled in from
        // the right edge: 2062.8 + 17.7 - 127.
        { "length menu, voice 0", lengthMenuBounds (0), { 1953.5f, 717.7f, 254, 270 } },
        { "length menu, voice 6 still fits below", lengthMenuBounds (6), { 1953.5f, 981.7f, 254, 270 } },
        // The last display sits at 984.3: below it the menu would reach past
        // 1272, so it opens above.
        { "length menu, voice 7 opens above", lengthMenuBounds (7), { 1953.5f, 708.3f, 254, 270 } },
        { "length menu, voice below range", lengthMenuBounds (-3), lengthMenuBounds (0) },
        { "length menu, voice above range", lengthMenuBounds (12), lengthMenuBounds (7) },
        // Thirty destinations in fifteen rows: 15 * 34 + 14 * 6 + 28 high,
        // just under the display at 404 + 66 + 6, pushed left from 1857.5.
        { "LFO destination menu", choiceMenuBounds (kLfoDest), { 1842, 476, 426, 622 } },
        // No valid control: an empty frame under the nearest row's knob.
        { "choice menu without a control", choiceMenuBounds (-1), { 250.5f, 304.72f, 426, 28 } },
        // Beside the preset display (121 + 233.22 + 20) and up from its
        // centre line (678 + 16 - 410 + 44 v), no lower than 452.
        { "voice browser, voice 0", voiceBrowserBounds (0), { 374.22f, 284, 720, 820 } },
        { "voice browser, voice 2", voiceBrowserBounds (2), { 374.22f, 372, 720, 820 } },
        { "voice browser, voice 3", voiceBrowserBounds (3), { 374.22f, 416, 720, 820 } },
        { "voice browser, voice 4 is held at 452", voiceBrowserBounds (4), { 374.22f, 452, 720, 820 } },
        { "voice browser, voice 7 is held at 452", voiceBrowserBounds (7), { 374.22f, 452, 720, 820 } },
        { "voice browser, voice above range", voiceBrowserBounds (9), voiceBrowserBounds (7) },
        { "kit browser", kKitBrowserBounds, { 1548, 301, 720, 820 } },
    };
    for (const auto& c : cases)
        expectRect (c.actual, c.expected, c.what);
}

TEST (MenuLayout, OptionsLieInsideTheirMenuWithGapsBetweenThem)
{
    struct Case
    {
        const char* what;
        PanelRect menu;
        int options;
        PanelRect (*option) (PanelRect, int);
    };
    std::vector<Case> cases;
    for (int v = 0; v < kit::kVoiceCount; ++v)
        cases.push_back ({ "length menu", lengthMenuBounds (v), kit::kStepCount, lengthMenuOption });
    cases.push_back ({ "LFO destination menu", choiceMenuBounds (kLfoDest), kit::kLfoDestCount, choiceMenuOption });

    // Width and height are measured from the margin, so menus must stay kMenuEdgeMargin in from
    // the left and top, end within kPanelWidth, and end no lower than kMenuBottomLimit.
    const PanelRect panel { kMenuEdgeMargin, kMenuEdgeMargin, kPanelWidth - kMenuEdgeMargin, kMenuBottomLimit - kMenuEdgeMargin };
    for (const auto& c : cases)
    {
        EXPECT_TRUE (within (c.menu, panel, 0.0f)) << c.what;
        for (int i = 0; i < c.options; ++i)
        {
            const PanelRect option = c.option (c.menu, i);
            // A margin of 14 all round: the menu's edge is never an option.
            EXPECT_TRUE (within (option, c.menu, 14.0f)) << c.what << " option " << i;
            // Each option is compared only with earlier ones, so every pair is checked once.
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE (overlap (option, c.option (c.menu, j))) << c.what << " options " << j << " and " << i;
        }
    }
}

TEST (MenuLayout, TheLengthMenuReadsInRowsOfFourUnderItsTitle)
{
    const PanelRect menu = lengthMenuBounds (0);
    struct Case
    {
        const char* what;
        PanelRect actual, expected;
    };
    // Options are 52 by 34 on a pitch of 58 across and 40 down, leaving gaps of 6. Option 16, the
    // last of the fourth row, therefore sits at 1967.5 + 3 * 58 and 787.7 + 3 * 40.
    const Case cases[] = {
        { "title", lengthMenuTitle (menu), { 1967.5f, 731.7f, 226, 56 } },
        { "option 01", lengthMenuOption (menu, 0), { 1967.5f, 787.7f, 52, 34 } },
        { "option 04 ends the first row", lengthMenuOption (menu, 3), { 2141.5f, 787.7f, 52, 34 } },
        { "option 05 starts the second", lengthMenuOption (menu, 4), { 1967.5f, 827.7f, 52, 34 } },
        { "option 16", lengthMenuOption (menu, 15), { 2141.5f, 907.7f, 52, 34 } },
        { "footer", lengthMenuFooter (menu), { 1967.5f, 949.7f, 226, 24 } },
    };
    for (const auto& c : cases)
        expectRect (c.actual, c.expected, c.what);

    // The options start under the title, and the footer under the options.
    EXPECT_GE (lengthMenuOption (menu, 0).y, lengthMenuTitle (menu).y + lengthMenuTitle (menu).height);
    EXPECT_GT (lengthMenuFooter (menu).y, lengthMenuOption (menu, 15).y + lengthMenuOption (menu, 15).height);
}

TEST (MenuLayout, ChoiceOptionsGoTwoToARow)
{
    const PanelRect menu = choiceMenuBounds (kLfoDest);
    // Choice options are 196 wide on a pitch of 202 across and 40 down. Option 29 is the second in
    // row 14, at 490 + 14 * 40 = 1050.
    expectRect (choiceMenuOption (menu, 0), { 1856, 490, 196, 34 }, "first");
    expectRect (choiceMenuOption (menu, 1), { 2058, 490, 196, 34 }, "second");
    expectRect (choiceMenuOption (menu, 2), { 1856, 530, 196, 34 }, "third");
    expectRect (choiceMenuOption (menu, 29), { 2058, 1050, 196, 34 }, "last");

    // Rows are half the choice count rounded up, and a zero or negative count gives no rows.
    struct Rows
    {
        int choices, rows;
    };
    // An odd count leaves the last row half full.
    for (const Rows& r : { Rows { 0, 0 }, Rows { 1, 1 }, Rows { 2, 1 }, Rows { 3, 2 }, Rows { 30, 15 }, Rows { -4, 0 } })
        EXPECT_EQ (choiceMenuRows (r.choices), r.rows) << r.choices;
}
