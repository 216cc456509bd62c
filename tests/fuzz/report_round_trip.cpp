// The report's writer and reader together: any entry the program can write is read back as a
// report, with the fields as written wherever the reader's rules leave one reading (see
// report::readReport): the student's texts and the 25 rows come from the input, split at each
// 0x01 byte, the number of right answers from its first byte and the test's number from its
// second.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp1251.h"
#include "report/reader.h"
#include "report/report.h"
#include "report/report_format.h"
#include "testing/answer_key.h"
#include "testing/run_state.h"

namespace {

constexpr int QuestionCount = static_cast<int>(exam::AnswerKey.size());

// A test of the design's key under the number `number`.
exam::Test testNumbered(int number) {
    static const auto questions = [] {
        std::array<exam::TestQuestion, exam::AnswerKey.size()> rows{};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].correct = exam::AnswerKey[i];
        }
        return rows;
    }();
    return {number, questions};
}

class Sheet : public exam::AnswerSheet {
  public:
    std::string chosen(int question) const override { return chosen_[question - 1]; }
    void setChosen(int question, const std::string& text) override { chosen_[question - 1] = text; }
    std::string correct(int question) const override { return correct_[question - 1]; }
    void setCorrect(int question, const std::string& text) { correct_[question - 1] = text; }

  private:
    std::string chosen_[QuestionCount];
    std::string correct_[QuestionCount];
};

// A text as the report holds it: control characters as spaces, and only Windows-1251's letters.
std::string asWritten(std::string text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            c = ' ';
        }
    }
    return platform::fromCp1251(platform::toCp1251(text));
}

void expect(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> fields;
    for (std::size_t end; (end = input.find('\x01')) != std::string_view::npos;) {
        fields.emplace_back(input.substr(0, end));
        input.remove_prefix(end + 1);
    }
    fields.emplace_back(input);
    fields.resize(4 + 2 * QuestionCount);

    exam::RunState state{fields[0], fields[1], fields[2], fields[3],
                         size == 0 ? 0 : data[0] % (QuestionCount + 1)};
    const std::array<exam::Test, 2> tests = {testNumbered(1),
                                             testNumbered(size < 2 ? 2 : 2 + data[1] % 4)};
    const exam::Test& test = tests[size % 2];
    Sheet sheet;
    for (int k = 1; k <= QuestionCount; ++k) {
        sheet.setChosen(k, fields[2 + 2 * k]);
        // An empty field stands for the key, as the program fills it.
        const std::string& correct = fields[3 + 2 * k];
        sheet.setCorrect(k, correct.empty() ? std::to_string(test.correctOption(k)) : correct);
    }

    const report::ReadResult read =
        report::readReport(report::buildReport(state, sheet, test), tests);
    expect(read.report.has_value());
    const report::ReadReport& report = *read.report;
    expect(report.test.number == test.number);
    expect(report.percentage ==
           std::atoi(exam::percentageText(state.CorrectCount, QuestionCount).c_str()));
    const std::string schoolClass = asWritten(state.SchoolClass);
    const std::string nameEnd(report::format::NameEnd);
    // The class is read back to the last " учащийся ": one holding those words is not.
    if ((nameEnd + schoolClass).find(nameEnd, 1) == std::string::npos) {
        expect(report.name == asWritten(state.Surname) + " " + asWritten(state.FirstName) + " " +
                                  asWritten(state.Patronymic));
        expect(report.schoolClass == schoolClass);
    }
    const std::string middle(report::format::RowMiddle);
    for (int k = 1; k <= QuestionCount; ++k) {
        const std::string chosen = asWritten(sheet.chosen(k));
        const std::string correct = asWritten(sheet.correct(k));
        const std::string key = std::to_string(test.correctOption(k));
        const std::string row = chosen + middle + correct;
        // A row ending in the key is read by it, any other at its first separator.
        if (correct == key || (!row.ends_with(middle + key) && row.find(middle) == chosen.size())) {
            expect(report.chosen[k - 1] == chosen);
            expect(report.correct[k - 1] == correct);
        }
    }
    return 0;
}
