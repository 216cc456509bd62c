#pragma once

namespace platform::win32 {

/// The screen's pixels per inch as the program sees them, 96 at 100 %: the program's manifest
/// says that it lays its windows out at the system's scale itself.
int screenDpi();

/// A length of the design, laid out at 96 pixels per inch, in the screen's pixels.
int scaled(int designPixels);

/// The screen's pixels to a design pixel.
double screenScale();

}  // namespace platform::win32
