// The class summary of a small class: reports from real runs of ege-physics (tests/results/class,
// recorded by record_class.sh, one of them edited in the details window before saving) and the
// files a teacher's folder also holds, against the expected table and page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/cp1251.h"
#include "results/class_folder.h"
#include "results/summary.h"
#include "tests/report/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

fs::path utf8Path(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string classReport(const std::string& name) {
    return read(utf8Path(std::string(CLASS_DIR) + "/" + name));
}

std::string replacedLineEnds(std::string text) {
    std::erase(text, '\r');
    return text;
}

// The class's reports, and beside them what else a teacher's folder holds.
void fillClassFolder(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(CLASS_DIR)) {
        fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    const auto in = [&](const std::string& name) { return folder / utf8Path(name); };
    write(in("пустой.doc"), "");
    write(in("заметки.txt"), "Собрать отчёты 10Б.\nВопрос 16 — разобрать на уроке.\n");
    write(in("фото.jpg"), std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01", 16));
    write(in("Обрезанный.doc"), classReport("Иванов Пётр 10Б.doc").substr(0, 700));
    write(in("Из блокнота.doc"), replacedLineEnds(classReport("Кузнецова Мария 10Б.doc")));
    write(in("В UTF-8.doc"), platform::fromCp1251(classReport("Ёлкина Анна 10Б.doc")));
    write(in("видео.mp4"), std::string(10'000'000, 'v'));
    // Summaries of an earlier run are replaced, not read as reports.
    write(in("Итоги класса.csv"), "old table");
    write(in("Итоги класса.html"), "old page");
    // A folder inside is not read.
    fs::create_directory(in("старые"));
    fs::copy_file(in("Иванов Пётр 10Б.doc"), in("старые/Иванов Пётр 10Б.doc"));
}

// The page with its pictures' data left out: they are the bank's renderings, tested with the bank
// and, in the page, by their own tests.
std::string withoutPictureData(std::string page) {
    constexpr std::string_view Data = "data:image/png;base64,";
    for (std::size_t at = page.find(Data); at != std::string::npos; at = page.find(Data, at + 1)) {
        const std::size_t start = at + Data.size();
        page.replace(start, page.find('"', start) - start, "…");
    }
    return page;
}

void expectGolden(const std::string& actual, const std::string& name) {
    const std::string expected = read(utf8Path(std::string(EXPECTED_DIR) + "/" + name));
    if (actual != expected) {
        // Kept for a look, and to take over once the difference is meant.
        const fs::path kept = utf8Path(std::string(ACTUAL_DIR) + "/" + name);
        fs::create_directories(kept.parent_path());
        write(kept, actual);
        ADD_FAILURE() << name << " differs from the expected file; the actual one is in "
                      << ACTUAL_DIR;
    }
}

TEST(ClassSummary, IsTheExpectedTableAndPage) {
    ScratchFolder scratch;
    const fs::path folder = utf8Path(scratch.path());
    fillClassFolder(folder);

    const results::SummaryFiles files = results::summariseFolder(scratch.path());

    EXPECT_EQ(utf8Path(files.table), folder / utf8Path(std::string(results::TableFileName)));
    EXPECT_EQ(utf8Path(files.page), folder / utf8Path(std::string(results::PageFileName)));
    expectGolden(read(utf8Path(files.table)), std::string(results::TableFileName));
    expectGolden(withoutPictureData(read(utf8Path(files.page))),
                 std::string(results::PageFileName));
}

TEST(ClassSummary, WrittenAgainIsTheSameAndLeavesNoOtherFile) {
    ScratchFolder scratch;
    fillClassFolder(utf8Path(scratch.path()));
    const std::vector<std::string> before = scratch.entries();

    const results::SummaryFiles first = results::summariseFolder(scratch.path());
    const std::string table = read(utf8Path(first.table));
    const std::string page = read(utf8Path(first.page));
    const results::SummaryFiles second = results::summariseFolder(scratch.path());

    EXPECT_EQ(read(utf8Path(second.table)), table);
    EXPECT_EQ(read(utf8Path(second.page)), page);
    EXPECT_EQ(scratch.entries(), before);
}

}  // namespace
