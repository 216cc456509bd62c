#pragma once

#include <string>

namespace platform {

/// A new folder that only this user may enter, in the system's temporary folder ($TMPDIR, or
/// /tmp): "ege-physics-PROCESS-XXXXXX". Removed with all it holds when the object goes; throws
/// IoError when it cannot be made.
class PrivateFolder {
  public:
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

/// Removes the folders that PrivateFolder made for processes of this user that no longer run: a
/// program killed (SIGKILL) while it had one left it behind. Folders of running processes and of
/// other users stay.
void removeLeftPrivateFolders();

}  // namespace platform
