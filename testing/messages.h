#pragma once

#include <string>

namespace exam {

/// The warning that follows a registration and a finished test.
inline constexpr const char* ChooseTestText = "Выберите тест для решения";

/// The question before "Тест 1" starts again over an attempt that has answers.
inline constexpr const char* RestartTest1Text =
    "Начать тест 1 заново? Ответы, которые вы уже дали, будут потеряны.";

/// The caption of question k's enlarged picture, which says how to close it.
std::string enlargedQuestionTitle(int question);

/// The instructions of the menu "Инструкция", as one text.
std::string instructionsText();

/// The note of the menu "Об авторе", from the build settings of the course author.
std::string aboutText();

}  // namespace exam
