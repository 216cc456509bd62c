#pragma once

#include <array>
#include <string>
#include <string_view>

#include "testing/run_state.h"

namespace exam {

/// One input box of the registration: its caption, prompt and the run state's field it fills.
struct RegistrationStep {
    std::string_view caption;
    std::string_view prompt;
    std::string RunState::*field;
};

/// The four steps, asked in this order whatever the student answers.
inline const std::array<RegistrationStep, 4> RegistrationSteps = {{
    {"Регистрация: 1 шаг из 4", "Введите Фамилию", &RunState::Surname},
    {"Регистрация: 2 шаг из 4", "Введите Имя", &RunState::FirstName},
    {"Регистрация: 3 шаг из 4", "Введите Отчество", &RunState::Patronymic},
    {"Регистрация: 4 шаг из 4", "Введите Класс", &RunState::SchoolClass},
}};

/// The question that confirms a registration, the entries joined exactly as typed.
std::string confirmationText(const RunState& state);

}  // namespace exam
