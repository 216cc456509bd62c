#pragma once

#include <optional>
#include <string>

#include "results/desktop.h"

namespace results {

/// The Windows desktop of ege-results.exe: the system's folder dialog, the shell opening the page
/// in the default browser, the program's error box. COM is initialised on the thread while it
/// lives.
class Win32Desktop : public Desktop {
  public:
    Win32Desktop();
    ~Win32Desktop() override;
    Win32Desktop(const Win32Desktop&) = delete;
    Win32Desktop& operator=(const Win32Desktop&) = delete;

    std::optional<std::string> chooseFolder() override;
    bool openPage(const std::string& path) override;
    void showError(const std::string& text) override;

  private:
    bool comInitialised_;
};

}  // namespace results
