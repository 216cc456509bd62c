/*
 * Checks placement arithmetic with no window: where a window's corner goes on a screen, and how a
 * window too large for the work area is fitted.
 */
#include <gtest/gtest.h>

#include "platform/placement.h"

namespace {

TEST(Placement, CentresOnTheScreenButNeverAboveOrLeftOfIt) {
    struct Row {
        const char* behaviour;
        int screenW, screenH, w, h, divisor;
        platform::Point origin;
    } rows[] = {
        {"centred", 1280, 1024, 645, 606, 2, {317, 209}},
        {"exactly the screen's size starts at the corner", 800, 600, 800, 600, 2, {0, 0}},
        {"taller than the screen starts at the top", 1280, 720, 808, 879, 2, {236, 0}},
        {"wider than the screen starts at the left", 640, 480, 857, 405, 2, {0, 37}},
        {"a third of the spare height above", 1280, 1024, 640, 424, 3, {320, 200}},
        {"taller than the screen with a third above", 1280, 720, 640, 800, 3, {320, 0}},
    };
    for (const auto& row : rows) {
        // The spare room is divided by the divisor and clamped at 0. (1280 − 645) / 2 = 317 and
        // (1024 − 606) / 2 = 209; with divisor 3, (1024 − 424) / 3 = 200. An 857-wide window on a
        // 640-wide screen gives 0.
        EXPECT_EQ(
            platform::centredOrigin({0, 0, row.screenW, row.screenH}, row.w, row.h, row.divisor),
            row.origin)
            << row.behaviour;
    }
    // With the divisor left out, a screen starting at (1280, 100) offsets the result by its own
    // origin.
    EXPECT_EQ(platform::centredOrigin({1280, 100, 1920, 1080}, 1920, 1080),
              (platform::Point{1280, 100}))
        << "a second screen's origin is kept";
}

TEST(Placement, AWindowTooLargeForTheWorkAreaFitsItWithRoomForOneScrollBar) {
    struct Row {
        const char* behaviour;
        platform::Size outer, room, fitted;
    } rows[] = {
        {"fits: the design's size", {808, 879}, {1280, 1024}, {808, 879}},
        {"exactly the room", {1280, 1024}, {1280, 1024}, {1280, 1024}},
        {"too tall: as tall as the room, a bar wider", {808, 879}, {1366, 728}, {825, 728}},
        {"too tall on a narrow room: no wider than it", {808, 879}, {815, 728}, {815, 728}},
        {"too wide: as wide as the room, a bar taller", {857, 505}, {800, 1000}, {800, 522}},
        {"too wide and too tall: the room", {857, 905}, {800, 600}, {800, 600}},
    };
    for (const auto& row : rows) {
        // The too-large side is cut to the room, and the other side gains one 17-pixel bar, capped
        // by the room. A height of 879 > 728 gives a width of 808 + 17 = 825, or 815 when the room
        // is only 815 wide.
        EXPECT_EQ(platform::fitIntoArea(row.outer, row.room, 17), row.fitted) << row.behaviour;
    }
}

}  // namespace
