/*
 * Stores chosen answers and edited correct answers as text, in two maps keyed by question number,
 * over a copy of the test it was built from. A question never set reads as empty for chosen. For
 * correct, it reads as the key's option number from that test in decimal, such as "3". Setting a
 * question again replaces its text.
 */
#pragma once

#include <map>
#include <string>

#include "testing/answer_sheet.h"
#include "testing/test.h"

namespace testsupport {

/// An answer sheet in memory: nothing chosen until set, the key's digit in every Correct field
/// unless edited.
class MemorySheet : public exam::AnswerSheet {
  public:
    explicit MemorySheet(const exam::Test& test) : test_(test) {}

    std::string chosen(int question) const override { return textOf(chosen_, question, ""); }
    void setChosen(int question, const std::string& text) override { chosen_[question] = text; }
    std::string correct(int question) const override {
        return textOf(correct_, question, std::to_string(test_.correctOption(question)));
    }
    void setCorrect(int question, const std::string& text) { correct_[question] = text; }

  private:
    static std::string textOf(const std::map<int, std::string>& column, int question,
                              const std::string& otherwise) {
        const auto found = column.find(question);
        return found == column.end() ? otherwise : found->second;
    }

    exam::Test test_;
    std::map<int, std::string> chosen_;
    std::map<int, std::string> correct_;
};

}  // namespace testsupport
