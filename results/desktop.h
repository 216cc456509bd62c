#pragma once

#include <optional>
#include <string>
#include <vector>

namespace results {

/// What ege-results needs of a desktop when a teacher double-clicks it.
class Desktop {
  public:
    virtual ~Desktop() = default;

    /// The system's folder dialog; nothing when it is cancelled.
    virtual std::optional<std::string> chooseFolder() = 0;
    /// Opens the page in the default browser; false when the system could not.
    virtual bool openPage(const std::string& path) = 0;
    /// An error box with one sentence.
    virtual void showError(const std::string& text) = 0;
};

/// ege-results started from the desktop: the folder dropped on it, or else the one chosen in the
/// folder dialog, summarised and the page opened. Cancelling writes nothing. Returns the exit
/// status: 0, or 2 after an error box.
int runOnDesktop(Desktop& desktop, const std::vector<std::string>& arguments);

}  // namespace results
