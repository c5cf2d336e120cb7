/*
 * Checks the live switch text: a version digit, then eight mute marks and eight solo marks, with x
 * for on and a dot for off. It also checks that a refused text, such as a voice both muted and
 * soloed or two solos, leaves the switches as they were.
 */
#include "LiveState.h"

#include <gtest/gtest.h>

namespace
{

using kit::LiveState;

TEST (LiveState, WritesAndReadsTheSwitches)
{
    EXPECT_EQ ("1 ........ ........", LiveState().serialize());

    LiveState live;
    live.mutes = { true, false, false, true, false, false, false, true };
    live.solos[5] = true;
    EXPECT_EQ ("1 x..x...x .....x..", live.serialize());

    LiveState read;
    ASSERT_TRUE (read.deserialize (live.serialize()));
    EXPECT_EQ (live.mutes, read.mutes);
    EXPECT_EQ (live.solos, read.solos);
    // Doubled and trailing spaces are accepted, unlike the tab among the refused texts.
    EXPECT_TRUE (read.deserialize ("1  ........ ........ "));
}

TEST (LiveState, RefusedTextsKeepTheSwitches)
{
    const char* const refused[] = {
        "",
        "2 ........ ........",
        "1 ........",
        "1 ........ ........ x",
        "1 ....... .........",
        "1 ........ ......o.",
        "1\t........ ........",
        "1 x....... x.......", // voice 0 muted and soloed
        "1 ........ .x.x....", // two solos
    };
    // The mute on voice 2 marks the state, showing that each refused text changed nothing.
    LiveState live;
    live.mutes[2] = true;
    for (const char* text : refused)
    {
        EXPECT_FALSE (live.deserialize (text)) << text;
        EXPECT_EQ ("1 ..x..... ........", live.serialize()) << text;
    }
}

} // namespace
