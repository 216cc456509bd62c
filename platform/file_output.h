#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Replaces the file `path` with `bytes` as one step, or creates it: the bytes go to a new file in
/// the same folder, reach the disk, and only then take the name. On any failure throws IoError
/// and leaves an existing file as it was, with no temporary file behind. A replaced file keeps its
/// permission bits; a symbolic link keeps its place and its target is replaced. A name that is a
/// folder, a device or a pipe is never written: IoError 5, "File access denied".
void replaceFile(const std::string& path, std::string_view bytes);

}  // namespace platform
