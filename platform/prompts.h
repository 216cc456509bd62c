#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// One entry of a save dialog's file-type list; an entry without a pattern is its description
/// alone.
struct FileFilter {
    std::string description;
    std::string pattern;
};

/// A save-file dialog's design and what it remembers between runs of the dialog.
struct SaveDialog {
    std::string title;
    std::vector<FileFilter> filters;
    std::string
        fileName;  ///< Offered when the dialog opens; the last confirmed full name afterwards.
    int filterIndex = 1;  ///< 1-based; the last chosen entry afterwards.
    int maxFileNameLength = 259;
};

/// Pictures to read larger than a window shows them: bitmap files at full resolution, shown one
/// under another.
struct EnlargedPictures {
    std::string title;
    std::string description;  ///< Their text, for a screen reader.
    std::vector<std::vector<unsigned char>> bitmaps;
};

/// Every modal dialog of the program. Implemented over the widget library and, for tests, scripted.
class Prompts {
  public:
    virtual ~Prompts() = default;

    /// Information box with "OK".
    virtual void inform(const std::string& text) = 0;
    /// Warning box with "OK".
    virtual void warn(const std::string& text) = 0;
    /// Information box with "&Yes" (default, Enter) and "&No" (Esc); true on "&Yes".
    virtual bool askYesNo(const std::string& text) = 0;
    /// Input box: one single-line field of at most 255 characters starting with the default
    /// selected. Returns the edited text on "OK" and the default on "Cancel", Esc or closing.
    virtual std::string inputText(const std::string& caption, const std::string& prompt,
                                  const std::string& defaultText) = 0;
    /// Runs the save dialog; on confirmation remembers the name and file type in the dialog and
    /// returns the name exactly as given. Cancelled, or not shown: nothing.
    virtual std::optional<std::string> chooseSaveFile(SaveDialog& dialog) = 0;
    /// A window of its own showing the pictures as large as the screen's work area allows, by
    /// whole pixels; Esc, a click or Ctrl + minus closes it. A click within the double-click
    /// interval of its opening is the rest of the gesture that opened it and closes nothing.
    virtual void showEnlarged(const EnlargedPictures& pictures) = 0;
    /// The application's default error box for an error that ended an event handler.
    virtual void showError(const std::string& errorText) = 0;
};

}  // namespace platform
