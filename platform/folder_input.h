#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

/// The names of the regular files directly inside `folder` (symbolic links followed), in no
/// particular order: folders, devices and pipes are left out. Names are UTF-8 on Windows and the
/// system's bytes elsewhere. Throws IoError: 3 (Invalid filename) when there is no such folder,
/// 267 when the name is not a folder, 5 when it may not be read.
std::vector<std::string> regularFileNames(const std::string& folder);

/// The path of the entry `name` inside `folder`, joined with the system's separator.
std::string pathInFolder(const std::string& folder, const std::string& name);

/// The bytes of the regular file `path`, at most `limit` of them: a larger file gives its first
/// `limit` bytes. Never waits on a pipe or a device put in the file's place; throws IoError.
std::string readFileStart(const std::string& path, std::size_t limit);

}  // namespace platform
