#pragma once

#include <optional>
#include <string>

namespace platform::win32 {

/// The system's dialog for choosing a folder (the common item dialog picking folders), modal,
/// with this title and this caption on its confirming button. The folder's full path, or nothing
/// when it is cancelled or cannot be shown. COM must be initialised on the calling thread.
std::optional<std::string> chooseFolder(const std::string& title, const std::string& confirm);

/// Asks the shell to open the file as a double-click in Explorer would (a page in the default
/// browser); false when it could not.
bool openWithShell(const std::string& path);

}  // namespace platform::win32
