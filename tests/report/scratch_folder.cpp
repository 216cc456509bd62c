/*
 * Gives each test a fresh temporary folder and the file helpers the tests use on it: paths inside
 * it, a sorted listing, a recursive snapshot of types, permission bits and contents, raw byte
 * reads and writes, and on POSIX tmpfs mounts that can be remounted read-only. Mounts are recorded
 * as they are made, so the destructor can detach them before it restores owner permissions and
 * removes the folder. Paths are handled as UTF-8 on every system.
 */
#include "scratch_folder.h"

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/stat.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

// The program's paths are UTF-8 on every system.
fs::path pathOf(std::string_view utf8) {
    // Built from a u8string, the bytes are read as UTF-8; a plain narrow string would be read in
    // the native narrow encoding, which on Windows is the code page.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

}  // namespace

ScratchFolder::ScratchFolder() {
#ifdef _WIN32
    // The name only has to be new: create_directory fails on one that exists.
    for (unsigned attempt = 0;; ++attempt) {
        // create_directory returns false for an existing name, so the attempt number grows until a
        // free name is found.
        const fs::path candidate = fs::temp_directory_path() /
                                   ("ege-report-test-" + std::to_string(::GetCurrentProcessId()) +
                                    "-" + std::to_string(attempt));
        if (fs::create_directory(candidate)) {
            path_ = candidate.generic_string();
            return;
        }
    }
#else
    // mkdtemp replaces the XXXXXX in place, creating the folder with a unique name.
    std::string pattern = (fs::temp_directory_path() / "ege-report-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp: " + std::string(std::strerror(errno)));
    }
    path_ = pattern;
#endif
}

ScratchFolder::~ScratchFolder() {
#ifndef _WIN32
    // Reverse order detaches later, possibly nested mounts first; MNT_DETACH detaches even a busy
    // mount.
    for (auto mount = mounts_.rbegin(); mount != mounts_.rend(); ++mount) {
        ::umount2(mount->c_str(), MNT_DETACH);
    }
#endif
    // Tests make folders read-only; give them back so that they can be emptied.
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
        // Links are skipped, so no permission change follows a link out of the folder; errors are
        // ignored so the destructor never throws.
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::string ScratchFolder::operator/(std::string_view name) const {
    // Joined with "/" on every system; Windows accepts it as a separator.
    return path_ + "/" + std::string(name);
}

std::vector<std::string> ScratchFolder::entries() const {
    std::vector<std::string> names;
    // Throws if the folder cannot be read; sorting makes the listing comparable regardless of
    // directory order.
    for (const auto& entry : fs::directory_iterator(path_)) {
        names.push_back(utf8Of(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // symlink_status describes a link itself, not its target, so a snapshot taken before and
        // after an operation also shows a link that was replaced by its target.
        const auto status = entry.symlink_status();
        std::string description = std::to_string(static_cast<int>(status.type())) + " " +
                                  std::to_string(static_cast<unsigned>(status.permissions())) + " ";
        if (fs::is_symlink(status)) {
            description += fs::read_symlink(entry.path()).string();
        } else if (fs::is_regular_file(status)) {
            description += readBytes(entry.path().string());
        }
        // Keys are paths relative to `folder`, so snapshots of two folders with the same layout
        // compare equal.
        entries[entry.path().lexically_relative(folder).string()] = description;
    }
    return entries;
}

std::string readBytes(const std::string& path) {
    // Binary mode keeps CR LF as written on every system.
    std::ifstream in(pathOf(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(pathOf(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream failed, so the flush reports it as an exception.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

#ifndef _WIN32

std::string ScratchFolder::mountTmpfs(std::string_view name, const std::string& options) {
    const std::string point = *this / name;
    // An existing subfolder is used as it stands; the mount is recorded so that the destructor
    // detaches it.
    fs::create_directory(point);
    if (::mount("tmpfs", point.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        throw std::runtime_error("mount tmpfs: " + std::string(std::strerror(errno)));
    }
    mounts_.push_back(point);
    return point;
}

void ScratchFolder::remountReadOnly(const std::string& point) {
    if (::mount(nullptr, point.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        throw std::runtime_error("remount read-only: " + std::string(std::strerror(errno)));
    }
}

unsigned permissions(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        throw std::runtime_error("lstat " + path + ": " + std::strerror(errno));
    }
    // Keeps the permission bits with the set-user-ID, set-group-ID and sticky bits, and drops the
    // file type.
    return info.st_mode & 07777;
}

#endif
