// Runs a fuzz target (LLVMFuzzerTestOneInput, as libFuzzer calls it) in the test suite, where
// libFuzzer is not at hand: first every input kept in the given folders or files (the starting
// examples and the inputs that once crashed the target), then a bounded number of inputs mutated
// from them at random, the generator started from a fixed number so that a run can be repeated.
//
//   fuzz_driver [--runs N] [--start S] INPUT...
//
// A fault shows as the target's crash (with the sanitizers, their report); the driver first
// writes the input it is about to try to fuzz-input.bin in the working folder.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void keep(const std::string& input) {
    std::ofstream("fuzz-input.bin", std::ios::binary | std::ios::trunc) << input;
}

void run(const std::string& input) {
    keep(input);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Pieces that the targets' formats give meaning to, so that mutations reach past the first check.
constexpr std::string_view Tokens[] = {
    "^",
    "_",
    "{",
    "}",
    "\n",
    "\r\n",
    "\xD0",
    "\xE2\x88",
    "Вопрос 1",
    "Ответ: ",
    "Картинка: ",
    " × ",
    "Рисунок: ",
    "Текст: ",
    "1) ",
    "Решение: ",
    "Ошибки: ",
    "Описание: ",
    "  ось x: ",
    "  кривая: ",
    "sin(",
    " учащийся ",
    " класса выполнил ",
    "% работы.",
    "         |          ",
    "|",
    "\x01",
};

std::string mutated(std::string input, std::mt19937& random) {
    const auto below = [&](std::size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    for (std::size_t step = 0, steps = 1 + below(4); step < steps; ++step) {
        const std::size_t at = below(input.size() + 1);
        switch (below(6)) {
            case 0:
                if (at < input.size()) {
                    input[at] = static_cast<char>(below(256));
                }
                break;
            case 1:
                input.insert(at, 1, static_cast<char>(below(256)));
                break;
            case 2:
                input.erase(at, 1 + below(16));
                break;
            case 3:
                input.insert(at, Tokens[below(std::size(Tokens))]);
                break;
            case 4:
                input.insert(at, input.substr(below(input.size() + 1), below(64)));
                break;
            default:
                input.resize(at);
                break;
        }
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 1000;
    unsigned randomStart = 1;
    std::vector<std::string> kept;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--runs" && i + 1 < argc) {
            runs = std::atol(argv[++i]);
        } else if (argument == "--start" && i + 1 < argc) {
            randomStart = static_cast<unsigned>(std::atol(argv[++i]));
        } else if (fs::is_directory(argv[i])) {
            for (const auto& entry : fs::directory_iterator(argv[i])) {
                kept.push_back(read(entry.path()));
            }
        } else {
            kept.push_back(read(argv[i]));
        }
    }
    if (kept.empty()) {
        kept.emplace_back();
    }
    for (const std::string& input : kept) {
        run(input);
    }
    std::mt19937 random(randomStart);
    for (long i = 0; i < runs; ++i) {
        run(mutated(kept[random() % kept.size()], random));
    }
    std::printf("%zu kept inputs and %ld mutated ones: no fault\n", kept.size(), runs);
    std::remove("fuzz-input.bin");
    return 0;
}
