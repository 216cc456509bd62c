/*
 * Builds and runs the details window, which also serves as the answer sheet. The design lays out
 * one row per question up to bank::mostQuestions(): a Chosen field, a red row number and a Correct
 * field. TForm4 reads and writes answers straight through those fields' texts. chosenField and
 * correctField compute the field names, so the design, showTest and the AnswerSheet overrides all
 * find the same controls. The window is built showing bank::firstTest(); showTest later swaps the
 * caption and the Correct column without rebuilding the layout.
 */
#include "ui/unit4.h"

#include "data/tests.h"
#include "ui/design_rows.h"

namespace ui {
namespace {

// The y of row k's fields.
int rowY(int question) {
    // Rows start 40 px down and sit 32 px apart: question 3 lies at 40 + 2 × 32 = 104.
    return 40 + 32 * (question - 1);
}

// The text of row k's Correct field: the key's digit, none past the test's last question.
std::string keyText(const exam::Test& test, int question) {
    // Rows past the test's last question get an empty text, so a shorter test leaves the bottom of
    // the Correct column blank.
    return test.hasQuestion(question) ? std::to_string(test.correctOption(question)) : "";
}

}  // namespace

std::string chosenField(int question) {
    return "Edit" + std::to_string(question);
}

std::string correctField(int question) {
    // Correct fields are numbered after every Chosen field: with mostQuestions() at 25, question
    // 1's Correct field is Edit26.
    return "Edit" + std::to_string(question + bank::mostQuestions());
}

std::string detailsCaption(int test) {
    return "Подробный результат решения теста №" + std::to_string(test);
}

platform::FormDesign form4Design(const exam::Test& test) {
    using enum platform::ControlKind;
    // The row count follows bank::mostQuestions(), not the test, so every test gets the same
    // controls and showTest only has to rewrite texts.
    const int rows = bank::mostQuestions();
    // "Скрыть" stands beside the last row, 37 px above the window's bottom.
    const int hideY = rowY(rows);
    // Shown beside the test window: no task-bar entry of its own.
    platform::FormDesign design{.name = "Form4",
                                .caption = detailsCaption(test.number),
                                .clientWidth = 800,
                                .clientHeight = hideY + 37,
                                .resizable = true,
                                .onTaskBar = false,
                                .font = Bold13};
    design.controls = {
        {"Label2", Label, {128, 16, 220, 16}, "Выбранный вариант ответа", BoldUnderlined13},
        {"Label1", Label, {360, 16, 80, 16}, "№ теста", BoldUnderlined13},
        {"Label3", Label, {448, 16, 230, 16}, "Правильный вариант ответа", BoldUnderlined13},
    };
    for (int question = 1; question <= rows; ++question) {
        const int y = rowY(question);
        // A screen reader reads each field with its row and column.
        const std::string row = "Вопрос " + std::to_string(question) + ", ";
        design.controls.push_back({.name = chosenField(question),
                                   .kind = Edit,
                                   .place = {288, y, 49, 24},
                                   .font = Regular13,
                                   .accessibleName = row + "выбранный ответ"});
        // Label1 to Label3 are the column headers above, so the row numbers start at Label4.
        design.controls.push_back({"Label" + std::to_string(question + 3),
                                   Label,
                                   {384, y, 24, 20},
                                   std::to_string(question),
                                   RedBold16});
        design.controls.push_back({.name = correctField(question),
                                   .kind = Edit,
                                   .place = {448, y, 49, 24},
                                   .caption = keyText(test, question),
                                   .font = Regular13,
                                   .accessibleName = row + "правильный ответ"});
    }
    design.controls.push_back(
        {form4::HideButton, Button, {672, hideY, 105, 33}, "Скрыть", Regular11});
    // Tab goes down the whole Chosen column, then down the Correct column, then to "Скрыть".
    for (int question = 1; question <= rows; ++question) {
        design.tabOrder.push_back(chosenField(question));
    }
    for (int question = 1; question <= rows; ++question) {
        design.tabOrder.push_back(correctField(question));
    }
    design.tabOrder.push_back(form4::HideButton);
    return design;
}

TForm4::TForm4(platform::Toolkit& toolkit)
    : form_(toolkit.createForm(form4Design(bank::firstTest()))) {
    form_->control(form4::HideButton).onClick([this] { Button1Click(); });
    // Esc hides it as "Скрыть" does, in a field too.
    form_->onCommandKey([this](platform::CommandKey key) {
        if (key == platform::CommandKey::Close) {
            Button1Click();
        }
    });
}

void TForm4::showTest(const exam::Test& test) {
    form_->setCaption(detailsCaption(test.number));
    // Every row is rewritten, past the new test's end too, so no key digit of an earlier, longer
    // test is left over; the Chosen column stays as it is.
    for (int question = 1; question <= bank::mostQuestions(); ++question) {
        form_->control(correctField(question)).setText(keyText(test, question));
    }
}

// The answers live in the fields' texts: reading or writing an answer goes straight through that
// row's Chosen or Correct field.
std::string TForm4::chosen(int question) const {
    return form_->control(chosenField(question)).text();
}

void TForm4::setChosen(int question, const std::string& text) {
    form_->control(chosenField(question)).setText(text);
}

std::string TForm4::correct(int question) const {
    return form_->control(correctField(question)).text();
}

}  // namespace ui
