#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/project1.h"
#include "data/question_table.h"
#include "testing/answer_key.h"
#include "tests/support/fake_toolkit.h"
#include "tests/support/scripted_prompts.h"

namespace testsupport {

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

    void registerAndConfirm() {
        for (int step = 0; step < 4; ++step) {
            prompts.answerInput(std::nullopt);
        }
        prompts.answerYesNo(true).expectWarn();
        form1.choose("N1");
    }

    void startTest() {
        form2.click("Button1");
        registerAndConfirm();
        form1.choose("N3");
    }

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
        for (int question = 1; question <= exam::QuestionCount; ++question) {
            column.push_back(program.Form4.chosen(question));
        }
        return column;
    }

    bool resultShowing() { return form1.isShowing("Edit2") && form1.isShowing("Button1"); }
};

}  // namespace testsupport
