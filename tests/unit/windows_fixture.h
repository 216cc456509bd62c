#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/project1.h"
#include "data/question_table.h"
#include "tests/support/fake_toolkit.h"
#include "tests/support/scripted_prompts.h"
#include "tests/unit/shipped_tests.h"

namespace testsupport {

/// The correct option of question k of test number `test`.
inline int key(int question, int test = 1) {
    return shippedTest(test).correctOption(question);
}

/// The program over the widget-free toolkit, and the student's usual gestures.
class WindowsTest : public testing::Test {
  protected:
    ScriptedPrompts prompts;
    FakeToolkit toolkit{prompts};
    app::Program program{toolkit};
    FakeForm& form2 = toolkit.form("Form2");
    FakeForm& form1 = toolkit.form("Form1");
    FakeForm& form4 = toolkit.form("Form4");
    FakeForm& form5 = toolkit.form("Form5");
    const exam::Test& test1 = shippedTest(1);

    void registerAndConfirm() {
        for (int step = 0; step < 4; ++step) {
            prompts.answerInput(std::nullopt);
        }
        prompts.answerYesNo(true).expectWarn();
        form1.choose("N1");
    }

    /// Registers and starts test number `test` from its menu item.
    void startTest(int test = 1) {
        form2.click("Button1");
        registerAndConfirm();
        form1.choose(TestItems[test - 1]);
    }

    /// The menu items "Тест 1" to "Тест 5".
    static constexpr const char* TestItems[] = {"N3", "N4", "N5", "N6", "N51"};

    void answer(int question, int option) {
        form1.click(bank::questionRow(question).optionButtons[option - 1]);
    }

    /// The picture views of the window that the student sees.
    static std::vector<std::string> showingViews(FakeForm& form) {
        std::vector<std::string> views;
        for (const auto& row : form.design().controls) {
            if (row.kind == platform::ControlKind::Image && form.isShowing(row.name)) {
                views.push_back(row.name);
            }
        }
        return views;
    }

    std::vector<std::string> chosenColumn() {
        std::vector<std::string> column;
        for (int question = 1; question <= test1.questionCount(); ++question) {
            column.push_back(program.Form4.chosen(question));
        }
        return column;
    }

    bool resultShowing() { return form1.isShowing("Edit2") && form1.isShowing("Button1"); }
};

}  // namespace testsupport
