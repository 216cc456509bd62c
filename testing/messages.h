#pragma once

#include <string>

namespace exam {

/// The warning that follows a registration and a finished test.
inline constexpr const char* ChooseTestText = "Выберите тест для решения";

/// The instructions of the menu "Инструкция", as one text.
std::string instructionsText();

/// The note of the menu "Об авторе", from the build settings of the course author.
std::string aboutText();

}  // namespace exam
