#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

/// What an entry of a folder is, found without following it.
enum class EntryKind {
    RegularFile,
    Folder,
    Pipe,
    Socket,
    Device,
    LinkToFile,    ///< A symbolic link (on Windows, a reparse point) to a regular file.
    LinkToFolder,  ///< ... to a folder.
    LinkToOther,   ///< ... to a pipe, a socket or a device.
    DanglingLink,  ///< ... to nothing that exists.
    LinkLoop,      ///< ... that leads back to itself.
    Unknown,       ///< Anything the system cannot say more of, a link it may not follow too.
};

struct FolderEntry {
    std::string name;  ///< UTF-8 on Windows, the system's bytes elsewhere.
    EntryKind kind;
};

/// Every entry directly inside `folder` ("." and ".." left out), in no particular order, none
/// of them opened or followed. Throws IoError: 3 (Invalid filename) when there is no such folder,
/// 267 when the name is not a folder, 5 when it may not be read.
std::vector<FolderEntry> folderEntries(const std::string& folder);

/// The path of the entry `name` inside `folder`, joined with the system's separator.
std::string pathInFolder(const std::string& folder, const std::string& name);

/// The bytes of the regular file `path`, at most `limit` of them: a larger file gives its first
/// `limit` bytes. A symbolic link (a reparse point) at the name is not followed; never waits on
/// a pipe or a device put in the file's place; throws IoError (5 for anything but a regular
/// file).
std::string readFileStart(const std::string& path, std::size_t limit);

}  // namespace platform
