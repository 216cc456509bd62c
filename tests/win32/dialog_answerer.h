#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace testsupport::win32 {

/// What a test does with one modal dialog: looks at it, then answers it (closes it).
using DialogAnswer = std::function<void(HWND dialog)>;

inline std::wstring windowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

inline std::wstring className(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

/// A dialog of the user-interface thread that is shown and takes input (a dialog that shows a
/// box of its own takes none meanwhile).
inline HWND shownDialog(DWORD thread) {
    HWND found = nullptr;
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM result) -> BOOL {
            if (IsWindowVisible(window) && IsWindowEnabled(window) &&
                className(window) == L"#32770") {
                *reinterpret_cast<HWND*>(result) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

inline bool isActive(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) &&
           info.hwndActive == window;
}

/// The window of the dialog's thread that has the keyboard focus.
inline HWND focusOf(HWND dialog) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
    return info.hwndFocus != nullptr ? info.hwndFocus : dialog;
}

/// Answers, from a thread of its own, the modal dialogs that the thread creating it shows while
/// it lives: one answer each, in order, once the dialog is shown. A dialog its answer
/// leaves open, a dialog beyond the answers, or no dialog within the timeout fails the test and is
/// closed, so a test never hangs on a modal dialog.
class DialogAnswerer {
  public:
    explicit DialogAnswerer(std::vector<DialogAnswer> answers,
                            std::chrono::milliseconds timeout = std::chrono::seconds(10))
        : answers_(std::move(answers)), timeout_(timeout), uiThread_(GetCurrentThreadId()) {
        thread_ = CreateThread(nullptr, 0, &DialogAnswerer::run, this, 0, nullptr);
    }
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    /// Waits for the answering thread, serving what it sends to this thread's windows meanwhile;
    /// fails the test for answers whose dialog never appeared.
    ~DialogAnswerer() {
        finished_ = true;
        while (MsgWaitForMultipleObjects(1, &thread_, FALSE, INFINITE, QS_ALLINPUT) ==
               WAIT_OBJECT_0 + 1) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                DispatchMessageW(&message);
            }
        }
        CloseHandle(thread_);
        EXPECT_EQ(answered_, answers_.size()) << "dialogs expected but never shown";
    }

  private:
    using Clock = std::chrono::steady_clock;

    static DWORD WINAPI run(void* self) {
        static_cast<DialogAnswerer*>(self)->watch();
        return 0;
    }

    void watch() {
        auto deadline = Clock::now() + timeout_;
        for (;;) {
            const HWND dialog = shownDialog(uiThread_);
            if (dialog != nullptr) {
                answer(dialog);
                deadline = Clock::now() + timeout_;
            } else if (finished_) {
                return;
            } else if (answered_ < answers_.size() && Clock::now() > deadline) {
                ADD_FAILURE() << "no dialog became active in time";
                return;
            }
            Sleep(10);
        }
    }

    void answer(HWND dialog) {
        // Answered once it is active, as the student would answer it, if it becomes so: another
        // program's window may hold the screen's focus meanwhile.
        const auto activeBy = Clock::now() + std::chrono::seconds(1);
        while (!isActive(dialog) && Clock::now() < activeBy) {
            Sleep(5);
        }
        if (answered_ == answers_.size()) {
            ADD_FAILURE() << "unexpected dialog: " << testing::PrintToString(windowText(dialog));
        } else {
            answers_[answered_++](dialog);
        }
        const auto closeBy = Clock::now() + std::chrono::seconds(5);
        while (IsWindow(dialog) && IsWindowVisible(dialog)) {
            if (Clock::now() > closeBy) {
                ADD_FAILURE() << "answer left the dialog open: "
                              << testing::PrintToString(windowText(dialog));
                PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                break;
            }
            Sleep(5);
        }
    }

    std::vector<DialogAnswer> answers_;
    std::chrono::milliseconds timeout_;
    DWORD uiThread_;
    HANDLE thread_ = nullptr;
    std::atomic<std::size_t> answered_ = 0;
    std::atomic<bool> finished_ = false;
};

/// The dialog's push button with this caption ("&" included); nullptr without one.
inline HWND findButton(HWND dialog, const std::wstring& caption) {
    struct Search {
        const std::wstring& caption;
        HWND found = nullptr;
    } search{caption};
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            if (className(child) == L"Button" && IsWindowVisible(child) &&
                windowText(child) == s.caption) {
                s.found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

/// Clicks the dialog's button with this caption; fails the test without one.
inline void clickButton(HWND dialog, const std::wstring& caption) {
    const HWND button = findButton(dialog, caption);
    ASSERT_NE(button, nullptr) << "no button " << testing::PrintToString(caption);
    SendMessageW(button, BM_CLICK, 0, 0);
}

/// A key pressed and released on the window of the dialog that has the focus (the dialog itself
/// if none has), taken through the dialog's own message loop as a real key press is (Enter, Esc);
/// it is handled after the answer returns.
inline void pressKey(HWND dialog, WPARAM key) {
    const HWND focus = focusOf(dialog);
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
}

/// A key handled by the control itself (cursor keys, Delete), done when this returns.
inline void editKey(HWND control, WPARAM key) {
    SendMessageW(control, WM_KEYDOWN, key, 1);
    SendMessageW(control, WM_KEYUP, key, 0xC0000001);
}

/// Types text, Cyrillic included, into the control, done when this returns; control characters
/// such as 0x16 (Ctrl+V) too.
inline void typeText(HWND control, const std::wstring& text) {
    for (const wchar_t c : text) {
        SendMessageW(control, WM_CHAR, c, 1);
    }
}

/// Closes the dialog through the close box of its frame.
inline void closeFrame(HWND dialog) {
    PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace testsupport::win32
