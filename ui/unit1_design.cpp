#include "data/bank.h"
#include "data/question_table.h"
#include "testing/test_results.h"
#include "ui/design_rows.h"
#include "ui/question_views.h"
#include "ui/unit1.h"

namespace ui {
namespace {

using enum platform::ControlKind;
using namespace form1;

// Places of the option buttons: every set of four stands at the same places.
constexpr int OptionX[exam::OptionCount] = {104, 160, 216, 272};

void addOptionButtons(std::vector<platform::ControlDesign>& controls, const exam::Test& test) {
    for (int question = 1; question <= bank::mostQuestions(); ++question) {
        for (int option = 1; option <= exam::OptionCount; ++option) {
            const int number = bank::optionButtonNumber(question, option);
            // A screen reader reads the option's text with its number, as one of the frame's.
            platform::ControlDesign button{
                .name = "RadioButton" + std::to_string(number),
                .kind = RadioButton,
                .place = {OptionX[option - 1], 392, 49, 17},
                .caption = std::to_string(option),
                .font = Bold13,
                .visible = Hidden,
                .accessibleName = std::string(bank::optionText(test, question, option)),
                .group = AnswerFrame};
            // As designed, though they look like slips: the first button is 33 x 33 and 8 px
            // higher than the others, and the third alone has the smaller font.
            if (number == 1) {
                button.place = {104, 384, 33, 33};
            } else if (number == 3) {
                button.font = Bold11;
            }
            controls.push_back(button);
        }
    }
}

}  // namespace

std::string figureName(int question) {
    return "Рисунок к вопросу " + std::to_string(question);
}

platform::FormDesign form1Design() {
    const exam::Test& first = bank::firstTest();
    platform::FormDesign design{.name = "Form1",
                                .caption = AppCaption,
                                .clientWidth = 857,
                                .clientHeight = 486,
                                .font = Regular11};
    design.menu = {
        {RegistrationItem, "Регистрация"},
        {TestMenu, "Выбор теста", Hidden},
        {TestItems[0], "Тест 1", Shown, TestMenu},
        {TestItems[1], "Тест 2", Shown, TestMenu},
        {TestItems[2], "Тест 3", Shown, TestMenu},
        {TestItems[3], "Тест 4", Shown, TestMenu},
        {TestItems[4], "Тест 5", Shown, TestMenu},
        {"N8", "Информация"},
        {InstructionsItem, "Инструкция", Shown, "N8"},
        {AboutItem, "Об авторе", Shown, "N8"},
    };
    auto& c = design.controls;
    c = {
        {TestHead, Label, {32, 48, 36, 16}, "Тест", Bold13, Hidden},
        {PercentHead, Label, {88, 48, 159, 16}, "Процент выполнения", Bold13, Hidden},
    };
    // A row for each test: its number and its percentage, shown once the test is taken.
    for (int test = 1; test <= TestCount; ++test) {
        c.push_back({TestLabels[test - 1],
                     Label,
                     {48, 40 + 40 * test, 12, 24},
                     std::to_string(test),
                     Bold19,
                     Hidden});
    }
    c.push_back({DetailsButton, Button, {208, 80, 73, 25}, "Подробнее", Regular11, Hidden});
    // Beside "Подробнее", as high and in its font.
    c.push_back({ReviewButton, Button, {289, 80, 97, 25}, "Разбор ошибок", Regular11, Hidden});
    c.push_back({FinishButton, Button, {712, 16, 121, 33}, "Тест окончен", Regular11, Shown});
    // Each shows a score: a Tab stop for a screen reader to read, but no key changes it. It is
    // read with its heads, its row and the column "Процент выполнения".
    for (int test = 1; test <= TestCount; ++test) {
        c.push_back({.name = ResultFields[test - 1],
                     .kind = Edit,
                     .place = {128, 40 + 40 * test, 57, 21},
                     .font = Regular11,
                     .visible = Hidden,
                     .accessibleName = exam::resultFieldName(test),
                     .readOnly = true});
    }
    // Made after the result area, so that it lies above it and hides it while shown.
    c.push_back({QuestionArea, Panel, {16, 8, 681, 329}, "", Regular11, Hidden});
    addQuestionViews(c, QuestionArea, first, false);
    // Only a caption and a frame: the option buttons are the window's own, one group of 100.
    c.push_back({AnswerFrame, Frame, {88, 360, 241, 73}, "Выберите ответ", Bold13, Hidden});
    addOptionButtons(c, first);
    c.push_back({ExitButton, Button, {712, 64, 121, 33}, "Выход", Regular11, Shown});

    design.tabOrder = {FinishButton};
    design.tabOrder.insert(design.tabOrder.end(), std::begin(ResultFields), std::end(ResultFields));
    design.tabOrder.insert(design.tabOrder.end(), {QuestionArea, AnswerFrame});
    for (int number = 1; number <= bank::mostQuestions() * exam::OptionCount; ++number) {
        design.tabOrder.push_back("RadioButton" + std::to_string(number));
    }
    design.tabOrder.insert(design.tabOrder.end(), {DetailsButton, ReviewButton, ExitButton});
    return design;
}

platform::SaveDialog saveDialog1Design() {
    return {"Сохранить как...", {{"Текстовый документ", "*.doc"}, {"*.doc", ""}}, "Результат.doc"};
}

}  // namespace ui
