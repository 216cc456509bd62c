#pragma once

#include <cstdint>

namespace platform {

/// The frame that marks the control with the keyboard focus, alike in every backend: a dark ring
/// 2 pixels wide that stands out more than 3 : 1 against the light face of the controls (WCAG
/// 2.2's measure of a visible focus), inside a white edge of 1 pixel that keeps it apart from a
/// dark picture around the control.
struct FocusFrame {
    static constexpr int Width = 2;
    static constexpr std::uint32_t Rgb = 0x1A3E8C;
    static constexpr int EdgeWidth = 1;
    static constexpr std::uint32_t EdgeRgb = 0xFFFFFF;
};

}  // namespace platform
