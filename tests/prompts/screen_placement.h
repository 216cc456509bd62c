#pragma once

#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

namespace testsupport {

/// Expects a window centred horizontally on its screen with 1/divisor of the remaining height
/// above it (divisor 2: centred).
inline void expectPlacedOnScreen(const QWidget& window, int divisor) {
    const QRect screen = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_NEAR(frame.left() - screen.left(), screen.right() - frame.right(), 1)
        << "left and right";
    EXPECT_NEAR(frame.top() - screen.top(), (screen.height() - frame.height()) / divisor, 1)
        << "space above";
}

}  // namespace testsupport
