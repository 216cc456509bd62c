/*
 * Shows a picture in a child window of its own class. Each paint is composed off-screen: the
 * parent's surface first, then the image views beneath, then this view's own picture, so that
 * transparent pixels show what lies under them. The object is tied to its window through the
 * window's extra bytes, and the window procedure looks it up there on every message to forward
 * painting to it. Pixels are read lazily through pixels(), which decodes the picture once after
 * each setPicture and caches the result in pixels_ and decoded_; hidden() drops that cache only
 * for pictures held while shown. A press captures the mouse, so that a release inside the view
 * reaches the parent as a click.
 */
#include "platform/win32/image_view.h"

#include <windowsx.h>

#include <cstdint>

#include "platform/bitmap_file.h"
#include "platform/compressed_bitmap.h"
#include "platform/jpeg_decoder.h"
#include "platform/picture_fit.h"
#include "platform/win32/dpi.h"
#include "platform/win32/window_class.h"

namespace platform::win32 {
namespace {

// Byte offset of the ImageView pointer in the window's extra bytes; registerClass reserves one
// LONG_PTR for it.
constexpr int ViewSlot = 0;

// Bytes in one 24-bit DIB row, padded to a multiple of four as DIB rows must be. For example,
// width 5 gives 15 bytes, which rounds up to 16.
std::int64_t rowBytes(std::int64_t width) {
    return (width * 3 + 3) / 4 * 4;
}

// A header for uncompressed pixels. readBitmap passes a negative height to mark rows stored
// top-down.
BITMAPINFOHEADER pixelsHeader(int width, int height, int bitsPerPixel) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitsPerPixel);
    header.biCompression = BI_RGB;
    return header;
}

// Converts 0xRRGGBB into a COLORREF, which keeps red in its lowest byte.
COLORREF colourRef(std::uint32_t rgb) {
    return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

// The same colour as a palette entry, whose fields run blue, green, red.
RGBQUAD quad(std::uint32_t rgb) {
    return {static_cast<BYTE>(rgb & 0xFF), static_cast<BYTE>(rgb >> 8 & 0xFF),
            static_cast<BYTE>(rgb >> 16 & 0xFF), 0};
}

// The image views below `view` among its siblings that are shown (while their window may be
// hidden), bottom-most first.
std::vector<HWND> viewsBeneath(HWND view) {
    std::vector<HWND> beneath;
    wchar_t className[32];
    for (HWND sibling = GetWindow(view, GW_HWNDNEXT); sibling != nullptr;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        const bool shown = (GetWindowLongPtrW(sibling, GWL_STYLE) & WS_VISIBLE) != 0;
        if (shown && GetClassNameW(sibling, className, 32) > 0 &&
            lstrcmpW(className, ImageViewClass) == 0) {
            // GW_HWNDNEXT walks down the Z order, so inserting each match at the front yields
            // bottom-most first, the order in which the layers must be drawn.
            beneath.insert(beneath.begin(), sibling);
        }
    }
    return beneath;
}

// Used to offset views beneath relative to this one, since all of them share the parent's
// coordinates.
POINT originInParent(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    POINT origin{place.left, place.top};
    ScreenToClient(GetParent(window), &origin);
    return origin;
}

// A click released over the view tells its parent, as a static control with SS_NOTIFY does.
void notifyClick(HWND view, LPARAM releasedAt) {
    RECT area;
    GetClientRect(view, &area);
    const POINT point{GET_X_LPARAM(releasedAt), GET_Y_LPARAM(releasedAt)};
    // The release point is in the view's client coordinates, so a press dragged off the view
    // before release gives no click.
    if (PtInRect(&area, point)) {
        SendMessageW(GetParent(view), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(view), STN_CLICKED),
                     reinterpret_cast<LPARAM>(view));
    }
}

}  // namespace

ImageView::ImageView(const Picture& picture, HWND window) : window_(window) {
    // Stored before setPicture, so the procedure can find the object for any paint from now on.
    SetWindowLongPtrW(window_, ViewSlot, reinterpret_cast<LONG_PTR>(this));
    setPicture(picture);
}

void ImageView::setPicture(const Picture& picture) {
    picture_ = picture;
    read_ = false;
    pixels_ = {};
    decoded_ = {};
    // A compressed picture kept for good is decoded here at once; one held only while shown waits
    // for its first draw.
    if (picture_.format == PictureFormat::CompressedBitmap && !picture_.whileShown) {
        pixels();  // nothing is decompressed once the views are drawn
    }
}

void ImageView::hidden() {
    // Clearing read_ makes the next draw read the picture again.
    if (picture_.whileShown) {
        read_ = false;
        pixels_ = {};
        decoded_ = {};
    }
}

void ImageView::registerClass(HINSTANCE instance) {
    // No background: painting covers the whole view.
    registerWindowClass(instance, ImageViewClass, procedure, sizeof(LONG_PTR), nullptr);
}

ImageView* ImageView::of(HWND window) {
    // Null until the constructor has stored the pointer, because the extra bytes start at zero;
    // the procedure checks for this before painting.
    return reinterpret_cast<ImageView*>(GetWindowLongPtrW(window, ViewSlot));
}

LRESULT CALLBACK ImageView::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ImageView* view = of(window);
    switch (message) {
        case WM_ERASEBKGND:
            // Skipping the erase avoids a flash of background before the composed copy is blitted
            // over it.
            return 1;  // painting covers the whole view
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            if (view != nullptr) {
                view->paint(dc);
            }
            EndPaint(window, &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            if (view != nullptr) {
                view->paint(reinterpret_cast<HDC>(wParam));
            }
            return 0;
        case WM_KEYDOWN:
            // A view takes no keys: one pressed while it holds the focus is for its parent.
            return SendMessageW(GetParent(window), message, wParam, lParam);
        case WM_LBUTTONDOWN:
            // With the capture held, the release reaches this view even when the pointer has moved
            // off it.
            SetCapture(window);
            return 0;
        case WM_LBUTTONUP:
            // Only a release that follows a press on this view still holds the capture, so only
            // that release counts as a click.
            if (GetCapture() == window) {
                ReleaseCapture();
                notifyClick(window, lParam);
            }
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

void ImageView::redrawOverlapping() const {
    RECT place;
    GetWindowRect(window_, &place);
    // The view's screen rectangle in the parent's client coordinates. RDW_ALLCHILDREN repaints
    // every child in that area, including views that show this one through their transparent
    // pixels.
    MapWindowPoints(nullptr, GetParent(window_), reinterpret_cast<POINT*>(&place), 2);
    RedrawWindow(GetParent(window_), &place, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void ImageView::paint(HDC target) {
    // Drawn off-screen: the parent's surface, the views beneath that show through, the picture.
    RECT area;
    GetClientRect(window_, &area);
    HDC dc = CreateCompatibleDC(target);
    // The surface is compatible with the target, so the final BitBlt needs no conversion.
    HBITMAP surface = CreateCompatibleBitmap(target, area.right, area.bottom);
    HGDIOBJ previous = SelectObject(dc, surface);
    const POINT origin = originInParent(window_);
    drawParentSurface(dc, origin);
    for (HWND beneath : viewsBeneath(window_)) {
        const POINT at = originInParent(beneath);
        if (ImageView* view = of(beneath)) {
            // Offsets are relative to this view. For example, a view beneath at (10, 20) in the
            // parent, under this view at (15, 20), draws at (-5, 0).
            view->drawPicture(dc, at.x - origin.x, at.y - origin.y);
        }
    }
    drawPicture(dc, 0, 0);
    // The target gets only the finished composite, so no half-drawn layer ever appears on screen.
    BitBlt(target, 0, 0, area.right, area.bottom, dc, 0, 0, SRCCOPY);
    SelectObject(dc, previous);
    DeleteObject(surface);
    DeleteDC(dc);
}

void ImageView::drawParentSurface(HDC dc, POINT origin) const {
    HWND parent = GetParent(window_);
    POINT previous;
    // Moving the origin by minus the view's position makes the part of the parent under the view
    // land at (0, 0). The previous origin is restored afterwards.
    SetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
    SendMessageW(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    // A panel answers this message with its bevel and caption, so they show through transparent
    // pixels.
    SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

const ImageView::Pixels* ImageView::pixels() {
    if (!read_) {
        // read_ is set before decoding, so data that fail to decode are not tried again on every
        // paint; the view then stays empty.
        read_ = true;
        if (picture_.format == PictureFormat::Bitmap) {
            readBitmap(picture_.bytes);
        } else if (picture_.format == PictureFormat::CompressedBitmap) {
            // decoded_ keeps the decompressed file alive while pixels_ is read from it.
            decoded_ = decompressBitmap(picture_.bytes);
            readBitmap(decoded_);
        } else if (picture_.format == PictureFormat::Jpeg) {
            decodeJpeg();
        }
    }
    return pixels_.bits != nullptr ? &pixels_ : nullptr;
}

void ImageView::readBitmap(std::span<const unsigned char> file) {
    const auto bitmap = readBitmapFile(file);
    // An unreadable file leaves pixels_.bits null, so pixels() returns null and nothing is drawn.
    if (!bitmap) {
        return;
    }
    // A negative height tells the system the rows are stored top-down.
    pixels_.info.header = pixelsHeader(
        bitmap->width, bitmap->bottomUp ? bitmap->height : -bitmap->height, bitmap->bitsPerPixel);
    // Both entries are always filled in; only 1-bit pictures use them.
    pixels_.info.colours[0] = quad(bitmap->colours[0]);
    pixels_.info.colours[1] = quad(bitmap->colours[1]);
    pixels_.bits = bitmap->rows;
    // The key colour that drawPicture removes from transparent pictures.
    pixels_.bottomLeft = colourRef(bitmap->colour(bitmap->row(bitmap->height - 1), 0));
}

// Turns the decoder's top-down RGB rows into a bottom-up 24-bit DIB in decoded_, reversing the row
// order, swapping each pixel to blue-green-red and padding the rows.
void ImageView::decodeJpeg() {
    const DecodedJpeg jpeg = platform::decodeJpeg(picture_.bytes);
    if (!jpeg.ok()) {
        return;
    }
    const std::int64_t stride = rowBytes(jpeg.width);
    // Zero-filled, so the padding bytes at the end of each row are defined.
    decoded_.assign(static_cast<std::size_t>(stride * jpeg.height), 0);
    for (int y = 0; y < jpeg.height; ++y) {
        const unsigned char* from = jpeg.rgb.data() + 3L * jpeg.width * y;
        // Source row y lands in DIB row height - 1 - y. For example, with height 4, row 0 becomes
        // the last row in memory, which a DIB treats as the top.
        unsigned char* to = decoded_.data() + stride * (jpeg.height - 1 - y);
        for (int x = 0; x < jpeg.width; ++x, from += 3, to += 3) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    pixels_.info.header = pixelsHeader(jpeg.width, jpeg.height, 24);
    pixels_.bits = decoded_.data();
}

void ImageView::drawPicture(HDC dc, int x, int y) {
    const Pixels* source = pixels();
    if (source == nullptr) {
        return;
    }
    RECT area;
    GetClientRect(window_, &area);
    const BITMAPINFOHEADER& header = source->info.header;
    const int width = header.biWidth;
    // A top-down bitmap has a negative height; only its magnitude is the picture's height.
    const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    const PictureSize shown = fitPictureOnScreen({width, height}, {area.right, area.bottom},
                                                 screenScale(), picture_.stretch);
    auto stretchInto = [&](HDC into, int left, int top) {
        // Whole source pixels, no blending, so the see-through colour stays exact.
        SetStretchBltMode(into, COLORONCOLOR);
        StretchDIBits(into, left, top, shown.w, shown.h, 0, 0, width, height, source->bits,
                      reinterpret_cast<const BITMAPINFO*>(&source->info), DIB_RGB_COLORS, SRCCOPY);
    };
    if (!picture_.transparent) {
        // An opaque picture is stretched straight onto the target.
        stretchInto(dc, x, y);
        return;
    }
    // A transparent picture is first stretched into a scratch bitmap of the shown size.
    // TransparentBlt then drops every pixel equal to bottomLeft while copying it 1:1.
    HDC scaled = CreateCompatibleDC(dc);
    HBITMAP scaledPixels = CreateCompatibleBitmap(dc, shown.w, shown.h);
    HGDIOBJ previous = SelectObject(scaled, scaledPixels);
    stretchInto(scaled, 0, 0);
    TransparentBlt(dc, x, y, shown.w, shown.h, scaled, 0, 0, shown.w, shown.h, source->bottomLeft);
    SelectObject(scaled, previous);
    DeleteObject(scaledPixels);
    DeleteDC(scaled);
}

}  // namespace platform::win32
