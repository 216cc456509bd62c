#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace platform::win32 {

/// While it lives, the program's other windows take no input, as with every modal dialog of the
/// program; the window that was active, if any, owns the dialog.
class ProgramModal {
  public:
    ProgramModal();
    ~ProgramModal();
    ProgramModal(const ProgramModal&) = delete;
    ProgramModal& operator=(const ProgramModal&) = delete;

    HWND owner() const { return owner_; }

  private:
    HWND owner_;
    std::vector<HWND> disabled_;
};

/// A push button of a prompt dialog: its command id and caption.
struct DialogButton {
    int id;
    std::wstring text;
};

/// A dialog being filled with controls placed in pixels, all in the system's message font.
class DialogBuilder {
  public:
    DialogBuilder(HWND dialog, HFONT font);

    HWND dialog() const { return dialog_; }
    /// Dialog units in pixels of this font, as the system's dialog layout rules give them.
    int dluX(int units) const;
    int dluY(int units) const;
    /// A static control showing a text as plain text at `topLeft`, wrapped at `maxWidth` and as
    /// large as the text it draws (createWrappedText()).
    HWND addText(const std::wstring& text, int maxWidth, POINT topLeft, int id);
    /// A child control filling `place`, in the dialog's font.
    HWND add(const wchar_t* windowClass, const std::wstring& text, DWORD style, RECT place, int id,
             DWORD extendedStyle = 0);
    /// The client width that shows the whole of this caption in the dialog's title bar, beside
    /// its icon and buttons.
    int captionRoom(const std::wstring& caption) const;
    /// The width of a row of `count` push buttons.
    int buttonRowWidth(std::size_t count) const;
    /// Push buttons in a row at `top`, centred in a client area `clientWidth` wide; the first is
    /// the default button and has the focus. Returns the row's bottom.
    int addButtons(const std::vector<DialogButton>& buttons, int top, int clientWidth);
    /// Gives the dialog this client size and its place on the screen.
    void finish(int clientWidth, int clientHeight);

  private:
    HWND dialog_;
    HFONT font_;
    SIZE base_{};
};

/// What a prompt dialog does: fills itself when created and answers its buttons.
struct PromptDialogHandlers {
    std::function<void(DialogBuilder&)> build;
    /// The dialog's result for a pressed button (IDCANCEL for Esc and the close box); 0 keeps it
    /// open.
    std::function<INT_PTR(HWND dialog, int button)> finish;
    /// The dialog's result for a key that reaches the dialog itself; 0 keeps it open. None: such
    /// keys do nothing.
    std::function<INT_PTR(HWND dialog, WPARAM key)> keyDown;
};

/// Runs a dialog modally over the program's windows; its result, or 0 if it could not be shown.
INT_PTR runPromptDialog(const std::wstring& title, const PromptDialogHandlers& handlers);

}  // namespace platform::win32
