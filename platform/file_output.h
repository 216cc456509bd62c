#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io_error.h"

namespace platform {

/// Replaces the file `path` with `bytes` as one step, or creates it: the bytes go to a new file in
/// the same folder, reach the disk, and only then take the name. On any failure throws IoError
/// and leaves an existing file as it was, with no temporary file behind. A replaced file keeps its
/// permission bits; a symbolic link keeps its place and its target is replaced. A name that is a
/// folder, a device or a pipe is never written: IoError 5, "File access denied".
/// Where the folder takes no new file but the existing file may be written, it is written over in
/// place: the room for the new bytes is made first, so that a full disk fails before any byte
/// changes; where no room can be made first it fails (5) and the file stays as it was.
/// Temporary files that earlier saves of this user on this computer left in the folder when
/// their process was killed are removed once their process no longer runs.
void replaceFile(const std::string& path, std::string_view bytes);

/// A file for replaceFolderFiles(): its name in the folder and its bytes.
struct FolderFile {
    std::string name;
    std::string_view bytes;
};

/// Why replaceFolderFiles() replaced nothing: the index of the file at fault and the error.
class FolderFileError : public IoError {
  public:
    FolderFileError(std::size_t file, int number) : IoError(number), file_(file) {}
    std::size_t file() const { return file_; }

    /// Runs a step for file `file` of the set: an IoError it throws becomes this error.
    template <class Step>
    static void forFile(std::size_t file, Step step) {
        try {
            step();
        } catch (const IoError& error) {
            throw FolderFileError(file, error.number());
        }
    }

  private:
    std::size_t file_;
};

/// Writes `files` into `folder` as entries of the folder itself, never anywhere a name leads: an
/// existing regular file is replaced whole and keeps its permission bits; a symbolic link (to
/// anything, or to nothing), a pipe, a socket or a device at a name is replaced by the new file,
/// never followed or opened; a folder at a name, or a read-only file, is refused (5). Nothing is
/// ever written in place: a folder that takes no new file is refused (5). Every file is written
/// and on the disk under a temporary name before the first takes its name, and when one cannot
/// take its name the ones before it are put back as they were, where the file system can swap
/// two names (Linux's local file systems can; a network share may not). Throws FolderFileError.
void replaceFolderFiles(const std::string& folder, const std::vector<FolderFile>& files);

}  // namespace platform
