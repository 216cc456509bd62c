#include "data/bank.h"
#include "data/picture_views.h"
#include "data/question_table.h"
#include "testing/answer_key.h"
#include "ui/design_rows.h"
#include "ui/unit1.h"

namespace ui {
namespace {

using enum platform::ControlKind;

// Places of the option buttons: every set of four stands at the same places.
constexpr int OptionX[exam::OptionCount] = {104, 160, 216, 272};

platform::Picture bitmap(std::span<const unsigned char> bytes, bool stretch = false) {
    return {platform::PictureFormat::Bitmap, bytes, stretch, true, true};
}

// A question's picture carries its text as the view's accessible name and description.
platform::ControlDesign questionView(int question) {
    return {"Image" + std::to_string(question),
            Image,
            bank::questionViewPlace(question),
            "",
            Regular11,
            Hidden,
            "Panel1",
            bitmap(bank::questionBitmap(question), bank::stretchesPicture(question)),
            std::string(bank::questionText(question)),
            std::string(bank::optionsText(question))};
}

platform::ControlDesign figureView(int question) {
    return {bank::figureViewName(question),
            Image,
            bank::figureViewPlace(question),
            "",
            Regular11,
            Hidden,
            "Panel1",
            bitmap(bank::figureBitmap(question))};
}

// The 27 views in their stacking order: each figure lies just above its own question's picture.
void addQuestionViews(std::vector<platform::ControlDesign>& controls) {
    for (int question = 1; question <= exam::QuestionCount; ++question) {
        controls.push_back(questionView(question));
        if (!bank::figureViewName(question).empty()) {
            controls.push_back(figureView(question));
        }
    }
}

void addOptionButtons(std::vector<platform::ControlDesign>& controls) {
    for (int question = 1; question <= exam::QuestionCount; ++question) {
        for (int option = 1; option <= exam::OptionCount; ++option) {
            const int number = bank::optionButtonNumber(question, option);
            platform::ControlDesign button{"RadioButton" + std::to_string(number),
                                           RadioButton,
                                           {OptionX[option - 1], 392, 49, 17},
                                           std::to_string(option),
                                           Bold13,
                                           Hidden};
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

platform::FormDesign form1Design() {
    platform::FormDesign design{"Form1", AppCaption, 857, 486, false, Regular11};
    design.menu = {
        {"N1", "Регистрация"},
        {"N2", "Выбор теста", Hidden},
        {"N3", "Тест 1", Shown, "N2"},
        {"N4", "Тест 2", Shown, "N2"},
        {"N5", "Тест 3", Shown, "N2"},
        {"N6", "Тест 4", Shown, "N2"},
        {"N51", "Тест 5", Shown, "N2"},
        {"N8", "Информация"},
        {"N9", "Инструкция", Shown, "N8"},
        {"N10", "Об авторе", Shown, "N8"},
    };
    auto& c = design.controls;
    c = {
        {"Label1", Label, {32, 48, 36, 16}, "Тест", Bold13, Hidden},
        {"Label3", Label, {88, 48, 159, 16}, "Процент выполнения", Bold13, Hidden},
        {"Label5", Label, {48, 80, 12, 24}, "1", Bold19, Hidden},
    };
    // The rows of tests 2 to 5 of the result table exist and are never shown.
    for (int test = 2; test <= 5; ++test) {
        c.push_back({"Label" + std::to_string(test + 4),
                     Label,
                     {48, 40 + 40 * test, 12, 24},
                     std::to_string(test),
                     Bold19,
                     Hidden});
    }
    c.push_back({"Button1", Button, {208, 80, 73, 25}, "Подробнее", Regular11, Hidden});
    c.push_back({"Button2", Button, {712, 16, 121, 33}, "Тест окончен", Regular11, Shown});
    c.push_back({"Edit2", Edit, {128, 80, 57, 21}, "", Regular11, Hidden});
    for (int test = 2; test <= 5; ++test) {
        c.push_back({"Edit" + std::to_string(2 * test),
                     Edit,
                     {128, 40 + 40 * test, 57, 21},
                     "",
                     Regular11,
                     Hidden});
    }
    c.push_back({"Panel1", Panel, {16, 8, 681, 329}, "", Regular11, Hidden});
    addQuestionViews(c);
    c.push_back({"RadioGroup1", Frame, {88, 360, 241, 73}, "Выберите ответ", Bold13, Hidden});
    addOptionButtons(c);
    c.push_back({"Button3", Button, {712, 64, 121, 33}, "Выход", Regular11, Shown});

    design.tabOrder = {"Button2", "Edit2",  "Edit4",  "Edit6",
                       "Edit8",   "Edit10", "Panel1", "RadioGroup1"};
    for (int number = 1; number <= exam::QuestionCount * exam::OptionCount; ++number) {
        design.tabOrder.push_back("RadioButton" + std::to_string(number));
    }
    design.tabOrder.insert(design.tabOrder.end(), {"Button1", "Button3"});
    return design;
}

platform::SaveDialog saveDialog1Design() {
    return {"Сохранить как...", {{"Текстовый документ", "*.doc"}, {"*.doc", ""}}, "Результат.doc"};
}

}  // namespace ui
