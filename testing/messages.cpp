#include "testing/messages.h"

#include "testing/author.h"

namespace exam {

std::string instructionsText() {
    return std::string(
               "Для начала тестирования нажмите кнопку \"Регистрация\". Введите Фамилию Имя "
               "Отчество Класс. ") +
           "Следуйте подсказкам. Затем выберите тест для решения. В каждом тесте по 25 вопросов. " +
           "Выберите вариант ответа. После выбора ответа программа автоматически перейдёт к новому "
           "вопросу. " +
           "Для досрочного окончания нажмите \"Тест окончен\". В диалоговом окне сохранения "
           "результата введите свою Фамилию Имя Класс";
}

std::string aboutText() {
    // The note's form needs a name: where no author is set, a placeholder stands for it.
    const std::string name = *author::Name != '\0' ? author::Name : "(имя автора)";
    // Two pieces: the second starts with a space, so two spaces stand where they meet.
    const std::string author =
        std::string("Автор программы ") + name + " учащийся " + author::SchoolClass + " класса ";
    const std::string school = std::string(" ") + author::School + ". ";
    return author + school;
}

std::string enlargedQuestionTitle(int question) {
    return "Вопрос " + std::to_string(question) + " — закрыть: Esc или щелчок";
}

std::string restartText(int running, int starting) {
    const std::string lost = "которые вы уже дали, будут потеряны.";
    if (running == starting) {
        return "Начать тест " + std::to_string(starting) + " заново? Ответы, " + lost;
    }
    return "Начать тест " + std::to_string(starting) + "? Ответы теста " + std::to_string(running) +
           ", " + lost;
}

}  // namespace exam
