#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_boxes.h"
#include "platform/prompts.h"

/// What the program's dialogs show and answer on every backend, written once: each backend's
/// tests walk these tables and convert them to their own types.
namespace testsupport {

/// A UTF-8 text `times` over.
inline std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

/// The title the tests' prompts are made with: the program's, for its executable `ege-physics`.
inline const std::string ApplicationTitle = "ege-physics";

/// The text the message boxes are shown with.
inline const std::string MessageText = "Выберите тест для решения";

/// One kind of message box: how it is shown and what it shows for MessageText.
struct MessageBoxExpectation {
    const char* name;
    /// Shows the box; true when it was answered "&Yes".
    bool (*show)(platform::Prompts& prompts, const std::string& text);
    std::string title;
    platform::MessageIcon icon;
    std::string shownText;
    std::vector<std::string> buttons;  ///< Sorted.
    std::string defaultButton;         ///< Taken by Enter.
    std::string escapeButton;          ///< Taken by Esc and the close box.
};

inline void PrintTo(const MessageBoxExpectation& box, std::ostream* out) {
    *out << box.name;
}

inline const std::vector<MessageBoxExpectation> messageBoxes = {
    {"Inform",
     [](platform::Prompts& p, const std::string& text) {
         p.inform(text);
         return false;
     },
     "Information",
     platform::MessageIcon::Information,
     "Выберите тест для решения",
     {"OK"},
     "OK",
     "OK"},
    {"Warn",
     [](platform::Prompts& p, const std::string& text) {
         p.warn(text);
         return false;
     },
     "Warning",
     platform::MessageIcon::Warning,
     "Выберите тест для решения",
     {"OK"},
     "OK",
     "OK"},
    {"AskYesNo",
     [](platform::Prompts& p, const std::string& text) { return p.askYesNo(text); },
     "Information",
     platform::MessageIcon::Information,
     "Выберите тест для решения",
     {"&No", "&Yes"},
     "&Yes",
     "&No"},
    {"ShowErrorTitledByTheProgramWithAFullStop",
     [](platform::Prompts& p, const std::string& text) {
         p.showError(text);
         return false;
     },
     "ege-physics",
     platform::MessageIcon::Error,
     "Выберите тест для решения.",
     {"OK"},
     "OK",
     "OK"},
};

/// Texts with a word longer than a box's line: one name of 255 letters (the input box's limit),
/// and an entry of a name, a long mixed word and a class. The box breaks the word; every letter
/// shows.
inline const std::vector<std::string> textsWithAWordLongerThanALine = {
    repeated("ж", 255),
    "Иванов " + std::string(40, 'W') + "Щ" + std::string(60, 'm') + " 11А",
};

/// The input box as it is shown for inputText(caption, prompt, defaultText).
struct InputBoxExpectation {
    std::string caption;
    std::string prompt;
    std::string defaultText;           ///< Shown selected, in a field with the focus.
    std::vector<std::string> buttons;  ///< Sorted.
    std::string defaultButton;
    int maxLength;  ///< Of the field, in characters.
};

inline const InputBoxExpectation firstRegistrationStep = {
    "Регистрация: 1 шаг из 4", "Введите Фамилию", "Иванов", {"Cancel", "OK"}, "OK", 255};

/// How a student leaves the input box.
enum class InputClose { Ok, Enter, Cancel, Esc, CloseBox, EmptiedThenOk };

/// One way through the input box, whose default "Сидоров" is shown selected.
struct InputAnswer {
    const char* behaviour;
    std::string typed;  ///< Typed over the selected default.
    InputClose close;
    std::string result;
};

inline const std::string InputDefault = "Сидоров";

inline const std::vector<InputAnswer> inputAnswers = {
    {"OK keeps an untouched default", "", InputClose::Ok, "Сидоров"},
    {"typing replaces the selected default", "Ким", InputClose::Ok, "Ким"},
    {"Enter is OK", "Ким", InputClose::Enter, "Ким"},
    {"spaces are kept as typed", " Ли  ", InputClose::Ok, " Ли  "},
    {"an emptied field gives an empty text", "", InputClose::EmptiedThenOk, ""},
    {"Cancel returns the default", "Ким", InputClose::Cancel, "Сидоров"},
    {"Esc returns the default", "Ким", InputClose::Esc, "Сидоров"},
    {"closing returns the default", "Ким", InputClose::CloseBox, "Сидоров"},
    {"at most 255 characters are taken", repeated("я", 300), InputClose::Ok, repeated("я", 255)},
};

/// The report's save dialog as the program designs it. It opens with this title, its entries'
/// first chosen, offering this name.
inline const platform::SaveDialog reportSaveDialog{
    "Сохранить как...", {{"Текстовый документ", "*.doc"}, {"*.doc", ""}}, "Результат.doc"};

}  // namespace testsupport
