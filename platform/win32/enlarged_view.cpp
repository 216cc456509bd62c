/*
 * Shows pictures enlarged in a modal prompt dialog. showEnlarged() gives runPromptDialog() three
 * callbacks bound to one EnlargedView. Its build() lays the bitmaps out with stackPictures()
 * within the room on the dialog's screen, adds an ImageView for each with ids counting from
 * FirstViewId, and sizes the dialog. finish() and keyDown() decide which clicks and keys close it.
 */
#include "platform/win32/enlarged_view.h"

#include <windows.h>

#include <memory>
#include <vector>

#include "platform/picture_fit.h"
#include "platform/win32/image_view.h"
#include "platform/win32/prompt_dialog.h"
#include "platform/win32/screen_place.h"
#include "platform/win32/win32_form.h"
#include "platform/windows/wide.h"

namespace platform::win32 {
namespace {

constexpr int FirstViewId = 100;

// The room the pictures have on the dialog's screen: its work area less the dialog's frame.
PictureSize pictureRoom(HWND dialog) {
    const RECT area = workAreaOf(dialog);
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    // A margin on each side comes off each dimension, matching the margins build() adds around the
    // stacked pictures.
    return {area.right - area.left - (frame.right - frame.left) - 2 * EnlargedMargin,
            area.bottom - area.top - (frame.bottom - frame.top) - 2 * EnlargedMargin};
}

class EnlargedView {
  public:
    explicit EnlargedView(const EnlargedPictures& pictures) : pictures_(pictures) {}

    void build(DialogBuilder& builder) {
        const StackedPictures stacked = stackPictures(
            bitmapSizes(pictures_.bitmaps), pictureRoom(builder.dialog()), EnlargedMargin);
        for (std::size_t i = 0; i < stacked.places.size(); ++i) {
            const Rect& place = stacked.places[i];
            const int left = EnlargedMargin + place.x;
            const int top = EnlargedMargin + place.y;
            const HWND window = builder.add(ImageViewClass, widen(pictures_.description), 0,
                                            {left, top, left + place.w, top + place.h},
                                            FirstViewId + static_cast<int>(i));
            // Each view gets a Picture of its own bitmap's bytes, and views_ keeps the views alive
            // as long as the EnlargedView.
            views_.push_back(std::make_unique<ImageView>(
                Picture{.format = PictureFormat::Bitmap, .bytes = pictures_.bitmaps[i]}, window));
        }
        // The dialog's client size is the stacked pictures plus one margin on each side.
        builder.finish(stacked.whole.w + 2 * EnlargedMargin, stacked.whole.h + 2 * EnlargedMargin);
        // The dialog manager gives the focus to the first view, which hands keys to the dialog.
        SetFocus(views_.empty() ? builder.dialog() : GetDlgItem(builder.dialog(), FirstViewId));
        // The time is taken once building is done, so that the second click of the opening
        // double-click can be recognised.
        openedAt_ = GetTickCount();
    }

    // Esc and the close box close; so does a click, but not the second of the double-click that
    // opened the window.
    INT_PTR finish(int control) const {
        if (control == IDCANCEL) {
            return IDCANCEL;
        }
        // The DWORD subtraction stays right across GetTickCount's wraparound. A click within the
        // double-click time of opening returns 0 instead of IDCANCEL.
        return GetTickCount() - openedAt_ >= GetDoubleClickTime() ? IDCANCEL : 0;
    }

    static INT_PTR keyDown(WPARAM key) {
        return commandKeyOf(key) == CommandKey::Shrink ? IDCANCEL : 0;
    }

  private:
    // This is only a reference: the pictures must outlive the view, as they do in showEnlarged().
    const EnlargedPictures& pictures_;
    std::vector<std::unique_ptr<ImageView>> views_;
    DWORD openedAt_ = 0;
};

}  // namespace

void showEnlarged(const EnlargedPictures& pictures) {
    // view stays on the stack for the whole of runPromptDialog(), whose lambdas capture it by
    // reference.
    EnlargedView view(pictures);
    runPromptDialog(widen(pictures.title),
                    {.build = [&](DialogBuilder& builder) { view.build(builder); },
                     .finish = [&](HWND, int control) { return view.finish(control); },
                     .keyDown = [](HWND, WPARAM key) { return EnlargedView::keyDown(key); }});
}

}  // namespace platform::win32
