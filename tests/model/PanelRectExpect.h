#pragma once

#include "PanelLayout.h"

#include <gtest/gtest.h>

#include <string>

// Two panel rectangles equal to a thousandth of a unit, named in the failure.
inline void expectRect (const kit::layout::PanelRect& actual, const kit::layout::PanelRect& expected, const std::string& what)
{
    EXPECT_NEAR (actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR (actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR (actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR (actual.height, expected.height, 1e-3f) << what;
}
