// Kills saves at random moments and checks what each kill leaves: a child process saves over and
// over, in turn two versions of a report (replaceFile) or of the class results' pair
// (replaceFolderFiles), and is sent SIGKILL, SIGTERM or SIGHUP at a random moment of its saves.
// After every kill each file must be one of the two versions whole (never missing, never a mix);
// after SIGTERM and SIGHUP the pair must also be of one version, and nothing may be beside it.
// Temporary files that a SIGKILL leaves go with the next save; after the last one none is left.
//
//   kill_loop FOLDER ROUNDS [--named | --in-place]
//
// --named saves as on a file system without unnamed files (O_TMPFILE), through the seam; on such
// a file system for real (a FUSE mount) it is not needed. --in-place saves the report as in a
// folder that takes no new file, over the old bytes (the pair is never written so): a kill there
// may leave it part old, part new, but never empty or short. Prints the counts; the exit status
// is 0 only when nothing was lost, torn (but in place) or left behind.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_output.h"
#include "platform/posix/file_system.h"
#include "platform/posix/termination.h"
#include "platform/temporary_name.h"

namespace {

namespace fs = std::filesystem;

// A file system without unnamed files: every new file has a hidden name from the start.
class WithoutUnnamedFiles : public platform::FileSystem {
  public:
    int createUnnamed(const std::string&, mode_t) override {
        errno = EOPNOTSUPP;
        return -1;
    }
};

// A folder that takes no new file: the report is written over in place.
class NoNewFiles : public platform::FileSystem {
  public:
    int createUnnamed(const std::string&, mode_t) override {
        errno = EACCES;
        return -1;
    }
};

// The two versions, of sizes like a report's and the page's.
std::string version(char letter, std::size_t size) {
    return std::string(size, letter) + "\r\n";
}

const std::string Reports[] = {version('a', 1500), version('b', 1700)};
const std::string Tables[] = {version('c', 600), version('d', 900)};
const std::string Pages[] = {version('e', 30000), version('f', 20000)};

enum class Mode { Unnamed, Named, InPlace };

struct Saves {
    std::string folder;
    Mode mode;

    std::string report() const { return folder + "/report.doc"; }
    std::string table() const { return folder + "/table.csv"; }
    std::string page() const { return folder + "/page.html"; }

    void save(int which) const {
        WithoutUnnamedFiles withoutUnnamed;
        NoNewFiles noNewFiles;
        platform::FileSystem posix;
        platform::FileSystem& reportFiles = mode == Mode::Named     ? withoutUnnamed
                                            : mode == Mode::InPlace ? noNewFiles
                                                                    : posix;
        platform::replaceFile(report(), Reports[which], reportFiles);
        // The pair is never written in place: it goes through new files in every mode.
        platform::replaceFolderFiles(folder,
                                     {{"table.csv", Tables[which]}, {"page.html", Pages[which]}},
                                     mode == Mode::Named ? reportFiles : posix);
    }
};

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return "(missing)";
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Which version the file holds: 0, 1, or -1 for neither.
int versionOf(const std::string& path, const std::string (&versions)[2]) {
    const std::string bytes = read(path);
    return bytes == versions[0] ? 0 : bytes == versions[1] ? 1 : -1;
}

// A report written over in place and cut short by a kill: the new version's bytes up to a point,
// then the old one's, never shorter than the shorter of the two.
bool isMixed(const std::string& bytes) {
    for (int first = 0; first < 2; ++first) {
        const std::string& now = Reports[first];
        const std::string& before = Reports[1 - first];
        std::size_t same = 0;
        while (same < bytes.size() && same < now.size() && bytes[same] == now[same]) {
            ++same;
        }
        if (bytes.size() >= std::min(now.size(), before.size()) &&
            bytes.size() <= std::max(now.size(), before.size()) &&
            bytes.compare(same, std::string::npos, before, same, bytes.size() - same) == 0) {
            return true;
        }
    }
    return false;
}

std::size_t temporaries(const std::string& folder) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        count += platform::temporaryFileOwner(entry.path().filename().string()) ? 1 : 0;
    }
    return count;
}

// The saving child: ege-physics's way (termination taken by one thread while another runs) on
// even rounds, ege-results's on odd ones (the signals' default action, a save holding them).
[[noreturn]] void saveForEver(const Saves& saves, int round, int ready) {
    int requests = -1;
    std::atomic<bool> spinning = true;
    std::thread other;
    if (round % 2 == 0) {
        requests = platform::takeTerminationRequestsInOneThread();
        other = std::thread([&] {
            while (spinning) {
            }
        });
    }
    for (int which = round % 2;; which = 1 - which) {
        saves.save(which);
        if (ready >= 0) {
            [[maybe_unused]] const ssize_t told = ::write(ready, "r", 1);
            ::close(ready);
            ready = -1;
        }
        if (requests >= 0 && platform::takeTerminationRequests(requests)) {
            spinning = false;
            other.join();
            ::_exit(0);
        }
    }
}

struct Counts {
    int kills = 0;
    int lost = 0;
    int torn = 0;
    int tornInPlace = 0;  ///< The report part old, part new, at its full length: written in place.
    int mixedPairs = 0;   ///< Table and page of different versions after SIGTERM or SIGHUP.
    int leftAfterSignal = 0;  ///< Temporary files beside after SIGTERM or SIGHUP.
    int leftByKill = 0;       ///< Temporary files beside after SIGKILL, before the next save.
};

void killOnce(const Saves& saves, int round, std::mt19937& random, Counts& counts) {
    constexpr int Signals[] = {SIGKILL, SIGTERM, SIGHUP};
    const int signal = Signals[round % 3];
    int ready[2];
    if (::pipe(ready) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        saveForEver(saves, round, ready[1]);
    }
    ::close(ready[1]);
    char byte = 0;
    // After its first save, so that the kill lands among saves, not in the start of a process.
    [[maybe_unused]] const ssize_t got = ::read(ready[0], &byte, 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
    ::kill(child, signal);
    ::waitpid(child, nullptr, 0);
    ++counts.kills;

    const int report = versionOf(saves.report(), Reports);
    const int table = versionOf(saves.table(), Tables);
    const int page = versionOf(saves.page(), Pages);
    for (const auto& [path, found] :
         {std::pair{saves.report(), report}, {saves.table(), table}, {saves.page(), page}}) {
        if (found >= 0) {
            continue;
        }
        const std::string bytes = read(path);
        if (saves.mode == Mode::InPlace && path == saves.report() && isMixed(bytes)) {
            ++counts.tornInPlace;
            continue;
        }
        ++(bytes == "(missing)" || bytes.empty() ? counts.lost : counts.torn);
        std::fprintf(stderr, "round %d, signal %d: %s is %zu bytes of neither version\n", round,
                     signal, path.c_str(), bytes.size());
    }
    const std::size_t left = temporaries(saves.folder);
    if (signal == SIGKILL) {
        counts.leftByKill += static_cast<int>(left);
    } else {
        counts.mixedPairs += table != page ? 1 : 0;
        counts.leftAfterSignal += static_cast<int>(left);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: kill_loop FOLDER ROUNDS [--named | --in-place]\n");
        return 2;
    }
    const std::string option = argc > 3 ? argv[3] : "";
    const Saves saves{argv[1], option == "--named"      ? Mode::Named
                               : option == "--in-place" ? Mode::InPlace
                                                        : Mode::Unnamed};
    fs::create_directories(saves.folder);
    const int rounds = std::atoi(argv[2]);
    std::mt19937 random(20);  // the same moments on every run
    // A report to write over in place must be there first.
    platform::replaceFile(saves.report(), Reports[0]);
    saves.save(0);
    Counts counts;
    for (int round = 0; round < rounds; ++round) {
        killOnce(saves, round, random, counts);
    }
    saves.save(1);
    const std::size_t leftAtTheEnd = temporaries(saves.folder);
    constexpr const char* Modes[] = {"", ", named temporary files", ", the report in place"};
    std::printf(
        "%d kills (SIGKILL, SIGTERM, SIGHUP in turn)%s: %d lost, %d torn (and %d reports "
        "part old, part new in place), %d pairs of two versions and %d temporary files "
        "after SIGTERM or SIGHUP; %d temporary files after SIGKILL, %zu left after the "
        "last save\n",
        counts.kills, Modes[static_cast<int>(saves.mode)], counts.lost, counts.torn,
        counts.tornInPlace, counts.mixedPairs, counts.leftAfterSignal, counts.leftByKill,
        leftAtTheEnd);
    const bool sound = counts.lost == 0 && counts.torn == 0 && counts.mixedPairs == 0 &&
                       counts.leftAfterSignal == 0 && leftAtTheEnd == 0;
    return sound ? 0 : 1;
}
