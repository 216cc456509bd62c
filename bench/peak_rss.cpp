// Stands in for a program where a script starts it by one path: runs the program named by
// BENCH_PROGRAM as its child (with its own name as argv[0], since the program's title comes from
// it), ends with the child's exit status and then appends "peak_rss_kb=R", the child's peak
// resident memory over its whole life, to the file named by BENCH_PEAK_RSS_FILE.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

pid_t child = 0;

// A script that gives up stops the stand-in; the program goes with it.
void passOn(int signal) {
    kill(child, signal);
}

}  // namespace

int main(int, char** argv) {
    const char* program = std::getenv("BENCH_PROGRAM");
    const char* result = std::getenv("BENCH_PEAK_RSS_FILE");
    if (program == nullptr || result == nullptr) {
        std::fputs("BENCH_PROGRAM and BENCH_PEAK_RSS_FILE must name the program and a file\n",
                   stderr);
        return 2;
    }
    child = fork();
    if (child == 0) {
        argv[0] = const_cast<char*>(program);
        execv(program, argv);
        _exit(127);
    }
    std::signal(SIGTERM, passOn);
    std::signal(SIGINT, passOn);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (std::FILE* file = std::fopen(result, "a")) {
        std::fprintf(file, "peak_rss_kb=%ld\n", usage.ru_maxrss);
        std::fclose(file);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
