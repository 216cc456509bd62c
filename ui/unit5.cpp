#include "ui/unit5.h"

#include "data/bank.h"
#include "data/picture_views.h"
#include "data/question_table.h"
#include "testing/answer_key.h"
#include "ui/design_rows.h"
#include "ui/question_views.h"
#include "ui/unit1.h"

namespace ui {
namespace {

using enum platform::ControlKind;
using namespace form5;

// A picture of the review: one of many in the same place, held only while shown.
platform::ControlDesign noteView(std::string name, const platform::Rect& place,
                                 std::span<const unsigned char> picture, std::string_view text,
                                 int question) {
    platform::Picture shown = bankPicture(picture);
    shown.whileShown = true;
    return {std::move(name),
            Image,
            place,
            "",
            Regular11,
            Hidden,
            "",
            shown,
            std::string(text),
            "Разбор вопроса " + std::to_string(question)};
}

}  // namespace

std::string solutionView(int question) {
    return "Image" + std::to_string(exam::QuestionCount + question);
}

std::string mistakeView(int question, int option) {
    return "Image" +
           std::to_string(2 * exam::QuestionCount + bank::optionButtonNumber(question, option));
}

platform::FormDesign form5Design() {
    // Shown beside the test window: no task-bar entry of its own.
    platform::FormDesign design{.name = "Form5",
                                .caption = "Разбор ошибок",
                                .clientWidth = 713,
                                .clientHeight = 648,
                                .onTaskBar = false,
                                .font = Regular11};
    auto& c = design.controls;
    c = {
        {BackButton, Button, {16, 8, 105, 33}, "◀ Назад", Regular11},
        {Counter, Label, {137, 16, 120, 20}, "", Bold13},
        {NextButton, Button, {265, 8, 105, 33}, "Вперёд ▶", Regular11},
        {MistakesOnlyBox, CheckBox, {392, 14, 130, 22}, "Только ошибки", Regular13},
        {AllRightLabel, Label, {536, 16, 161, 20}, exam::AllRightText, Bold13, Hidden},
        {QuestionArea, Panel, {16, 49, 681, bank::QuestionAreaHeight}, "", Regular11},
    };
    addQuestionViews(c, QuestionArea, true);
    c.push_back({StatusLine, Label, {16, 386, 681, 20}, "", Bold13});
    for (int question = 1; question <= exam::QuestionCount; ++question) {
        c.push_back(noteView(solutionView(question), bank::SolutionViewPlace,
                             bank::solutionPicture(question), bank::solutionText(question),
                             question));
        for (int option = 1; option <= exam::OptionCount; ++option) {
            if (option != exam::correctOption(question)) {
                c.push_back(noteView(mistakeView(question, option), bank::MistakeViewPlace,
                                     bank::mistakePicture(question, option),
                                     bank::mistakeText(question, option), question));
            }
        }
    }
    design.tabOrder = {NextButton, BackButton, MistakesOnlyBox};
    return design;
}

std::string stepReading(const exam::AnswerSheet& sheet, int question) {
    std::string text = exam::allRight(sheet) ? std::string(exam::AllRightText) + "\n" : "";
    text += exam::reviewStatus(sheet, question) + "\n" + questionReading(question) + "\n";
    text += bank::solutionText(question);
    if (const std::optional<int> mistake = exam::reviewedMistake(sheet, question)) {
        text += "\n";
        text += bank::mistakeText(question, *mistake);
    }
    return text;
}

TForm5::TForm5(platform::Toolkit& toolkit, const exam::AnswerSheet& sheet)
    : sheet_(sheet), review_(sheet), form_(toolkit.createForm(form5Design())) {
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

void TForm5::open(platform::Control& opener) {
    review_.start();
    showStep();
    form_->showFrom(opener);
    announceStep();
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
    const int shown = review_.current();
    review_.setMistakesOnly(form_->control(MistakesOnlyBox).isChecked());
    showStep();
    // The box keeps the focus while the question stays.
    if (review_.current() != shown) {
        announceStep();
    }
}

void TForm5::showStep() {
    if (shownQuestion_) {
        showViews(*shownQuestion_, shownMistake_, false);
    }
    const int question = review_.current();
    shownQuestion_ = question;
    shownMistake_ = exam::reviewedMistake(sheet_, question);
    form_->control(Counter).setText(exam::reviewCounter(question));
    form_->control(StatusLine).setText(exam::reviewStatus(sheet_, question));
    // With every answer right there is no mistake to keep to: the box filters nothing.
    const bool allRight = exam::allRight(sheet_);
    form_->control(AllRightLabel).setVisible(allRight);
    platform::Control& mistakesOnly = form_->control(MistakesOnlyBox);
    mistakesOnly.setChecked(!allRight && review_.mistakesOnly());
    mistakesOnly.setEnabled(!allRight);
    showViews(question, shownMistake_, true);
}

void TForm5::announceStep() {
    // Read again even where the window itself holds the focus already.
    form_->setAccessibleText(exam::reviewCounter(review_.current()),
                             stepReading(sheet_, review_.current()));
    form_->takeFocus();
}

void TForm5::showViews(int question, std::optional<int> mistake, bool visible) {
    showQuestionViews(*form_, question, visible);
    form_->control(solutionView(question)).setVisible(visible);
    if (mistake) {
        form_->control(mistakeView(question, *mistake)).setVisible(visible);
    }
}

}  // namespace ui
