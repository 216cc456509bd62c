/*
 * Makes a per-process folder in $TMPDIR (or /tmp when that is unset or empty) and removes it with
 * its contents when the object goes. It also sweeps away such folders left by dead processes of
 * this user. The name carries the process id, so removeLeftPrivateFolders parses it back and asks
 * FileSystem::processRuns whether that process still runs.
 */
#include "platform/posix/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/posix/file_system.h"

namespace platform {
namespace {

constexpr std::string_view Prefix = "ege-physics-";
constexpr std::string_view Random = "XXXXXX";

std::string temporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

// The process a folder's name "ege-physics-PROCESS-XXXXXX" was made for.
std::optional<pid_t> processOf(std::string_view name) {
    // A process id has one digit at least.
    if (!name.starts_with(Prefix) || name.size() < Prefix.size() + 2 + Random.size() ||
        name[name.size() - Random.size() - 1] != '-') {
        return std::nullopt;
    }
    // For "ege-physics-123-abcdef" (22 characters), the digits are the 22 − 12 − 6 − 1 = 3
    // characters from offset 12: "123".
    const std::string_view digits =
        name.substr(Prefix.size(), name.size() - Prefix.size() - Random.size() - 1);
    pid_t process = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), process);
    // Trailing non-digits such as "12a", and ids of 0 or below, are not a process.
    if (error != std::errc() || end != digits.data() + digits.size() || process <= 0) {
        return std::nullopt;
    }
    return process;
}

}  // namespace

PrivateFolder::PrivateFolder() {
    std::string pattern = temporaryFolder() + "/" + std::string(Prefix) +
                          std::to_string(::getpid()) + "-" + std::string(Random);
    // mkdtemp replaces the X characters in place and creates the folder with mode 0700. On failure
    // path_ stays empty and the destructor removes nothing.
    if (::mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
    }
}

PrivateFolder::~PrivateFolder() {
    if (path_.empty()) {
        return;
    }
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing.
    std::filesystem::remove_all(path_, ignored);
}

void removeLeftPrivateFolders() {
    std::error_code error;
    // If the temporary folder cannot be opened, error is set and the loop runs no times.
    for (const auto& entry : std::filesystem::directory_iterator(temporaryFolder(), error)) {
        const std::string name = entry.path().filename().string();
        const std::optional<pid_t> process = processOf(name);
        if (!process || *process == ::getpid() ||
            FileSystem().processRuns(static_cast<unsigned long>(*process))) {
            continue;
        }
        // The folder itself, never a link put in its place; made by this user.
        struct stat info {};
        // lstat so that a link is never followed into another folder's contents.
        if (::lstat(entry.path().c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
            info.st_uid == ::geteuid()) {
            std::error_code ignored;
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
}

}  // namespace platform
