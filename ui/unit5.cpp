/*
 * Designs and drives the review window, which walks through a finished test one question at a
 * time. The design holds the views of every question of a test, plus a solution view per question
 * and a mistake view per option, and only the current step's views are made visible. review_ holds
 * the test and the current step; the buttons, the check box and the Left and Right keys change it.
 * showStep then swaps the visible views and texts, and announceStep hands the step to a screen
 * reader. shownQuestion_ and shownMistake_ record what is visible so the next step can hide
 * exactly that.
 */
#include "ui/unit5.h"

#include "data/bank.h"
#include "data/picture_views.h"
#include "data/question_table.h"
#include "ui/design_rows.h"
#include "ui/question_views.h"
#include "ui/unit1.h"

namespace ui {
namespace {

using enum platform::ControlKind;
using namespace form5;

// The views of the solutions and of the mistakes behind the options of `test`.
std::vector<platform::ControlDesign> noteViews(const exam::Test& test) {
    // Each question gets one solution view, then one mistake view per option. The same list
    // designs the window and, in showTest, re-points the views at another test's pictures.
    std::vector<platform::ControlDesign> views;
    for (int question = 1; question <= bank::mostQuestions(); ++question) {
        views.push_back(noteView(solutionView(question), bank::SolutionViewPlace,
                                 bank::solutionPicture(test, question),
                                 bank::solutionText(test, question), question));
        for (int option = 1; option <= exam::OptionCount; ++option) {
            views.push_back(noteView(mistakeView(question, option), bank::MistakeViewPlace,
                                     bank::mistakePicture(test, question, option),
                                     bank::mistakeText(test, question, option), question));
        }
    }
    return views;
}

}  // namespace

std::string solutionView(int question) {
    // Numbers start past the first mostQuestions() image numbers: with 25, question 4's solution
    // is Image29.
    return "Image" + std::to_string(bank::mostQuestions() + question);
}

std::string mistakeView(int question, int option) {
    // Mistake views come after both earlier blocks, 2 × mostQuestions(), and take the option
    // button's number within that range.
    return "Image" +
           std::to_string(2 * bank::mostQuestions() + bank::optionButtonNumber(question, option));
}

platform::FormDesign form5Design(const exam::Test& test) {
    platform::FormDesign design = besideTestWindow("Form5", "Разбор ошибок");
    auto& c = design.controls;
    c = {
        {BackButton, Button, {16, 8, 105, 33}, "◀ Назад", Regular11},
        {Counter, Label, {137, 16, 120, 20}, "", Bold13},
        {NextButton, Button, {265, 8, 105, 33}, "Вперёд ▶", Regular11},
        {MistakesOnlyBox, CheckBox, {392, 14, 130, 22}, "Только ошибки", Regular13},
        {AllRightLabel, Label, {536, 16, 161, 20}, exam::AllRightText, Bold13, Hidden},
        {QuestionArea, Panel, {16, 49, 681, bank::QuestionAreaHeight}, "", Regular11},
    };
    addQuestionViews(c, QuestionArea, test, true);
    c.push_back({StatusLine, Label, {16, 386, 681, 20}, "", Bold13});
    const std::vector<platform::ControlDesign> notes = noteViews(test);
    c.insert(c.end(), notes.begin(), notes.end());
    // Tab reaches "Вперёд ▶" before "◀ Назад".
    design.tabOrder = {NextButton, BackButton, MistakesOnlyBox};
    return design;
}

std::string stepReading(const exam::AnswerSheet& sheet, const exam::Test& test, int question) {
    std::string text = exam::allRight(sheet, test) ? std::string(exam::AllRightText) + "\n" : "";
    text += exam::reviewStatus(sheet, test, question) + "\n" + questionReading(test, question);
    text += "\n";
    text += bank::solutionText(test, question);
    // The mistake line is added only when reviewedMistake names a wrong option.
    if (const std::optional<int> mistake = exam::reviewedMistake(sheet, test, question)) {
        text += "\n";
        text += bank::mistakeText(test, question, *mistake);
    }
    return text;
}

// review_ and form_ both start on the first test, so review_.test() matches the pictures the
// design loaded before any open.
TForm5::TForm5(platform::Toolkit& toolkit, const exam::AnswerSheet& sheet)
    : sheet_(sheet),
      review_(sheet, bank::firstTest()),
      form_(toolkit.createForm(form5Design(bank::firstTest()))) {
    form_->control(BackButton).onClick([this] { Button1Click(); });
    form_->control(NextButton).onClick([this] { Button2Click(); });
    form_->control(MistakesOnlyBox).onClick([this] { CheckBox1Click(); });
    // Left and Right step as the two buttons do, wherever the focus is; Esc hides the window.
    form_->onCommandKey([this](platform::CommandKey key) {
        if (key == platform::CommandKey::Previous) {
            Button1Click();
        } else if (key == platform::CommandKey::Next) {
            Button2Click();
        } else if (key == platform::CommandKey::Close) {
            form_->hide();
        }
    });
}

void TForm5::open(const exam::Test& test, platform::Control& opener) {
    // The last step's views are hidden while review_ still holds its test, because showViews finds
    // them through review_.test(). The reset then keeps showStep from hiding them again under the
    // new test.
    if (shownQuestion_) {
        showViews(*shownQuestion_, shownMistake_, false);
        shownQuestion_.reset();
    }
    // The pictures are reloaded only when the test number changes.
    if (test.number != review_.test().number) {
        showTest(test);
    }
    review_.start(test);
    showStep();
    // The window is shown before announceStep, which moves the focus into it.
    form_->showFrom(opener);
    announceStep();
}

void TForm5::showTest(const exam::Test& test) {
    showTestViews(*form_, test, true);
    for (const platform::ControlDesign& view : noteViews(test)) {
        showDesignedView(*form_, view);
    }
}

void TForm5::Button1Click() {
    review_.previous();
    showStep();
    announceStep();
}

void TForm5::Button2Click() {
    review_.next();
    showStep();
    announceStep();
}

void TForm5::CheckBox1Click() {
    // The question is taken before the filter changes, since switching the filter may move the
    // review to another question.
    const int shown = review_.current();
    review_.setMistakesOnly(form_->control(MistakesOnlyBox).isChecked());
    showStep();
    // The box keeps the focus while the question stays.
    if (review_.current() != shown) {
        announceStep();
    }
}

void TForm5::showStep() {
    // Only one question's views are visible at a time: the ones recorded last are hidden before
    // the current ones show.
    if (shownQuestion_) {
        showViews(*shownQuestion_, shownMistake_, false);
    }
    const exam::Test& test = review_.test();
    const int question = review_.current();
    shownQuestion_ = question;
    // The mistake shown is recorded so that the same view can be hidden on the next step.
    shownMistake_ = exam::reviewedMistake(sheet_, test, question);
    form_->control(Counter).setText(exam::reviewCounter(test, question));
    form_->control(StatusLine).setText(exam::reviewStatus(sheet_, test, question));
    // With every answer right there is no mistake to keep to: the box filters nothing.
    const bool allRight = exam::allRight(sheet_, test);
    form_->control(AllRightLabel).setVisible(allRight);
    platform::Control& mistakesOnly = form_->control(MistakesOnlyBox);
    // With every answer right the box shows unchecked and disabled, while review_ keeps its own
    // mistakes-only setting.
    mistakesOnly.setChecked(!allRight && review_.mistakesOnly());
    mistakesOnly.setEnabled(!allRight);
    showViews(question, shownMistake_, true);
}

void TForm5::announceStep() {
    // Read again even where the window itself holds the focus already.
    const exam::Test& test = review_.test();
    // The counter is the name and stepReading the description the screen reader gets as the window
    // takes the focus.
    form_->setAccessibleText(exam::reviewCounter(test, review_.current()),
                             stepReading(sheet_, test, review_.current()));
    form_->takeFocus();
}

void TForm5::showViews(int question, std::optional<int> mistake, bool visible) {
    showQuestionViews(*form_, review_.test(), question, visible);
    form_->control(solutionView(question)).setVisible(visible);
    // A question without a wrong option has no mistake view to toggle.
    if (mistake) {
        form_->control(mistakeView(question, *mistake)).setVisible(visible);
    }
}

}  // namespace ui
