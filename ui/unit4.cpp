#include "ui/unit4.h"

#include "testing/answer_key.h"
#include "ui/design_rows.h"

namespace ui {

std::string chosenField(int question) {
    return "Edit" + std::to_string(question);
}

std::string correctField(int question) {
    return "Edit" + std::to_string(question + exam::QuestionCount);
}

platform::FormDesign form4Design() {
    using enum platform::ControlKind;
    // Shown beside the test window: no task-bar entry of its own.
    platform::FormDesign design{.name = "Form4",
                                .caption = "Подробный результат решения теста №1",
                                .clientWidth = 800,
                                .clientHeight = 845,
                                .resizable = true,
                                .onTaskBar = false,
                                .font = Bold13};
    design.controls = {
        {"Label2", Label, {128, 16, 220, 16}, "Выбранный вариант ответа", BoldUnderlined13},
        {"Label1", Label, {360, 16, 80, 16}, "№ теста", BoldUnderlined13},
        {"Label3", Label, {448, 16, 230, 16}, "Правильный вариант ответа", BoldUnderlined13},
    };
    for (int question = 1; question <= exam::QuestionCount; ++question) {
        const int y = 40 + 32 * (question - 1);
        // A screen reader reads each field with its row and column.
        const std::string row = "Вопрос " + std::to_string(question) + ", ";
        design.controls.push_back({.name = chosenField(question),
                                   .kind = Edit,
                                   .place = {288, y, 49, 24},
                                   .font = Regular13,
                                   .accessibleName = row + "выбранный ответ"});
        design.controls.push_back({"Label" + std::to_string(question + 3),
                                   Label,
                                   {384, y, 24, 20},
                                   std::to_string(question),
                                   RedBold16});
        design.controls.push_back({.name = correctField(question),
                                   .kind = Edit,
                                   .place = {448, y, 49, 24},
                                   .caption = std::to_string(exam::correctOption(question)),
                                   .font = Regular13,
                                   .accessibleName = row + "правильный ответ"});
    }
    design.controls.push_back(
        {form4::HideButton, Button, {672, 808, 105, 33}, "Скрыть", Regular11});
    for (int question = 1; question <= exam::QuestionCount; ++question) {
        design.tabOrder.push_back(chosenField(question));
    }
    for (int question = 1; question <= exam::QuestionCount; ++question) {
        design.tabOrder.push_back(correctField(question));
    }
    design.tabOrder.push_back(form4::HideButton);
    return design;
}

TForm4::TForm4(platform::Toolkit& toolkit) : form_(toolkit.createForm(form4Design())) {
    form_->control(form4::HideButton).onClick([this] { Button1Click(); });
    // Esc hides it as "Скрыть" does, in a field too.
    form_->onCommandKey([this](platform::CommandKey key) {
        if (key == platform::CommandKey::Close) {
            Button1Click();
        }
    });
}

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
