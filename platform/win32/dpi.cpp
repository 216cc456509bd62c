/*
 * Reads the screen's vertical dpi once and converts design pixels by it.
 */
#include "platform/win32/dpi.h"

#include <windows.h>

namespace platform::win32 {

int screenDpi() {
    static const int dpi = [] {
        const HDC screen = GetDC(nullptr);
        const int perInch = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        // A failed query gives 0, which falls back to 96.
        return perInch > 0 ? perInch : 96;
    }();
    return dpi;
}

int scaled(int designPixels) {
    // MulDiv rounds: 15 at 144 dpi is 22.5 and gives 23.
    return MulDiv(designPixels, screenDpi(), 96);
}

double screenScale() {
    return screenDpi() / 96.0;
}

}  // namespace platform::win32
