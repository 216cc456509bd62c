#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// A new empty folder for one test, removed with all it holds (and unmounted) at the end.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    /// The path of an entry inside the folder.
    std::string operator/(std::string_view name) const;
    /// The names of the entries directly inside the folder, sorted.
    std::vector<std::string> entries() const;
#ifndef _WIN32
    /// Mounts a tmpfs with these options on a new subfolder; needs a private mount namespace.
    std::string mountTmpfs(std::string_view name, const std::string& options);
    /// Makes a file system mounted by mountTmpfs() read-only.
    static void remountReadOnly(const std::string& point);
#endif

  private:
    std::string path_;
    std::vector<std::string> mounts_;
};

/// Every entry below `folder`: its type, permission bits, and a file's bytes or a link's target.
std::map<std::string, std::string> snapshot(const std::string& folder);

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, std::string_view bytes);
#ifndef _WIN32
/// The permission bits of a file, not following a link.
unsigned permissions(const std::string& path);
#endif
