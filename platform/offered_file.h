#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The file a save dialog offers for `fileName` (UTF-8): the name itself when it is a full path
/// whose folder exists; otherwise its last part in the student's documents folder, or in the home
/// folder when there is no documents folder. A dialog would silently pick a folder of its own for
/// a folder that is gone.
std::filesystem::path offeredFile(const std::string& fileName,
                                  const std::filesystem::path& documents,
                                  const std::filesystem::path& home);

/// A path as UTF-8, and UTF-8 as a path, on every system.
std::string utf8Path(const std::filesystem::path& path);
std::filesystem::path pathFromUtf8(const std::string& utf8);

}  // namespace platform
