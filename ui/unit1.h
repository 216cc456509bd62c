#pragma once

#include <iterator>
#include <memory>

#include "platform/form.h"
#include "platform/prompts.h"
#include "testing/run_state.h"
#include "testing/sequencer.h"
#include "testing/test_results.h"

namespace ui {

class TForm4;
class TForm5;

/// The test window Form1: menu, question area, answer options, result area and the buttons
/// "Тест окончен" and "Выход". Its handlers call the exam logic and show what it returns.
class TForm1 {
  public:
    TForm1(platform::Toolkit& toolkit, exam::RunState& state);

    /// Connects the details window (the answer sheet), the review window and the welcome window,
    /// created around this one.
    void attach(TForm4& details, TForm5& review, platform::Form& welcome);

    void N1Click();       ///< "Регистрация"
    void N3Click();       ///< "Тест 1"
    void N4Click();       ///< "Тест 2"
    void N5Click();       ///< "Тест 3"
    void N6Click();       ///< "Тест 4"
    void N51Click();      ///< "Тест 5"
    void N9Click();       ///< "Инструкция"
    void N10Click();      ///< "Об авторе"
    void Button1Click();  ///< "Подробнее"
    void Button2Click();  ///< "Тест окончен"
    void Button3Click();  ///< "Выход"
    void Button4Click();  ///< "Разбор ошибок"
    /// RadioButton1Click .. RadioButton100Click: option j of question k was selected.
    void RadioButtonClick(int question, int option);
    /// A click on the question's picture, or Ctrl + plus: the question at full resolution in a
    /// window of its own. Nothing is recorded; the test goes on where it was once it closes.
    void enlargeQuestion();

    platform::Form& form() { return *form_; }

  private:
    /// Starts test number `number` afresh, after asking when answers to a test would be lost;
    /// nothing for a test the program lacks.
    void startTest(int number);
    /// The question area and the options show `test` from now on.
    void showTest(const exam::Test& test);
    void answerByKey(int digit);
    void showOptions(int question, bool visible);
    void announceQuestion(int question);
    void announceResult();
    void showResult();
    void setResultVisible(bool visible);

    platform::Toolkit& toolkit_;
    exam::RunState& state_;
    std::unique_ptr<platform::Form> form_;
    platform::SaveDialog SaveDialog1;
    TForm4* details_ = nullptr;
    TForm5* review_ = nullptr;
    platform::Form* welcome_ = nullptr;
    std::unique_ptr<exam::Sequencer> sequencer_;
    exam::TestResults results_;
};

/// The design names of what the test window's handlers reach.
namespace form1 {
inline constexpr const char* RegistrationItem = "N1";  ///< "Регистрация"
inline constexpr const char* TestMenu = "N2";          ///< "Выбор теста"
/// "Тест 1" to "Тест 5", test k's item at k - 1.
inline constexpr const char* TestItems[] = {"N3", "N4", "N5", "N6", "N51"};
inline constexpr const char* InstructionsItem = "N9";  ///< "Инструкция"
inline constexpr const char* AboutItem = "N10";        ///< "Об авторе"
inline constexpr const char* TestHead = "Label1";      ///< "Тест"
inline constexpr const char* PercentHead = "Label3";   ///< "Процент выполнения"
/// The result area's rows: test k's number "1" … "5" and its percentage, at k - 1.
inline constexpr const char* TestLabels[] = {"Label5", "Label6", "Label7", "Label8", "Label9"};
inline constexpr const char* ResultFields[] = {"Edit2", "Edit4", "Edit6", "Edit8", "Edit10"};
inline constexpr const char* DetailsButton = "Button1";    ///< "Подробнее"
inline constexpr const char* FinishButton = "Button2";     ///< "Тест окончен"
inline constexpr const char* QuestionArea = "Panel1";      ///< holds the question's picture views
inline constexpr const char* AnswerFrame = "RadioGroup1";  ///< "Выберите ответ"
inline constexpr const char* ExitButton = "Button3";       ///< "Выход"
inline constexpr const char* ReviewButton = "Button4";     ///< "Разбор ошибок"
/// The number of tests the menu and the result area offer.
inline constexpr int TestCount = static_cast<int>(std::size(TestItems));
}  // namespace form1

/// The name of question k's figure for a screen reader ("Рисунок к вопросу 7").
std::string figureName(int question);

/// What a screen reader reads of question k of `test`: its number, text, drawing and four options.
std::string questionReading(const exam::Test& test, int question);

/// What a screen reader reads when question k of `test` is shown in the test: questionReading()
/// and how to answer.
std::string questionAnnouncement(const exam::Test& test, int question);

/// The test window's design.
platform::FormDesign form1Design();

/// The save dialog's design.
platform::SaveDialog saveDialog1Design();

}  // namespace ui
