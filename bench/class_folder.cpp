// Writes a class of reports for the class results' benchmark: bench_class_folder FOLDER COUNT.
// Each report is what ege-physics writes for a student who answered every question of one of the
// tests, the tests in turn. The answers come from a generator started at a fixed number, so every
// run writes the same class; about one in four is wrong, and so every option is chosen by someone.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "data/tests.h"
#include "platform/file_output.h"
#include "report/report.h"

namespace {

class Answers : public exam::AnswerSheet {
  public:
    explicit Answers(const exam::Test& test)
        : test_(test), chosen_(static_cast<std::size_t>(test.questionCount())) {}

    std::string chosen(int question) const override { return chosen_.at(question - 1); }
    void setChosen(int question, const std::string& text) override {
        chosen_.at(question - 1) = text;
    }
    std::string correct(int question) const override {
        return std::to_string(test_.correctOption(question));
    }

  private:
    exam::Test test_;
    std::vector<std::string> chosen_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER COUNT\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int count = std::stoi(argv[2]);
    std::mt19937 random(16);
    std::uniform_int_distribution<int> option(1, exam::OptionCount);
    std::bernoulli_distribution wrong(0.25);
    for (int student = 1; student <= count; ++student) {
        const exam::Test& test =
            bank::tests()[static_cast<std::size_t>(student) % bank::tests().size()];
        exam::RunState state{"Фамилия" + std::to_string(student), "Имя", "Отчество", "10Б", 0};
        Answers sheet(test);
        for (int k = 1; k <= test.questionCount(); ++k) {
            const int chosen = wrong(random) ? option(random) : test.correctOption(k);
            sheet.setChosen(k, std::to_string(chosen));
            state.CorrectCount += chosen == test.correctOption(k) ? 1 : 0;
        }
        report::writeReport(folder + "/Ученик " + std::to_string(student) + " 10Б.doc", state,
                            sheet, test);
    }
    return 0;
}
