#pragma once

#include <string>

namespace exam {

/// The warning that follows a registration and a finished test.
inline constexpr const char* ChooseTestText = "Выберите тест для решения";

/// The question before test `starting` starts over an attempt at test `running` that has
/// answers: «Начать тест 2 заново? Ответы, которые вы уже дали, будут потеряны.» when they are
/// one test, «Начать тест 3? Ответы теста 2, которые вы уже дали, будут потеряны.» when not.
std::string restartText(int running, int starting);

/// The caption of question k's enlarged picture, which says how to close it.
std::string enlargedQuestionTitle(int question);

/// The instructions of the menu "Инструкция", as one text.
std::string instructionsText();

/// The note of the menu "Об авторе", from the build settings of the course author.
std::string aboutText();

}  // namespace exam
