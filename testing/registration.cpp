/*
 * Builds the confirmation question from the four registration entries, joined with single spaces
 * and otherwise unchanged.
 */
#include "testing/registration.h"

namespace exam {

std::string confirmationText(const RunState& state) {
    return state.Surname + " " + state.FirstName + " " + state.Patronymic + " учащийся " +
           state.SchoolClass + " класса. Вы зарегистрировались. Начнем тестирование?";
}

}  // namespace exam
