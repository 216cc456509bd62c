#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/form.h"
#include "testing/answer_sheet.h"
#include "testing/review.h"

namespace ui {

/// The review window Form5 "Разбор ошибок": one question of the finished test at a time, with
/// its picture as in the test, the verdict on the answer, the worked solution and, for a wrong
/// option, the typical mistake behind it. It reads the answer sheet and never changes it.
class TForm5 {
  public:
    TForm5(platform::Toolkit& toolkit, const exam::AnswerSheet& sheet);

    /// Shows the window at the first step of the review of `test`, as the answers stand now,
    /// opened from `opener`, which has the focus again once the window is hidden.
    void open(const exam::Test& test, platform::Control& opener);

    void Button1Click();    ///< "◀ Назад"
    void Button2Click();    ///< "Вперёд ▶"
    void CheckBox1Click();  ///< "Только ошибки"

    platform::Form& form() { return *form_; }

  private:
    /// The views show `test`'s pictures from now on.
    void showTest(const exam::Test& test);
    /// Shows review_'s current question in place of the one shown.
    void showStep();
    /// A screen reader reads the step shown, as the window itself takes the focus.
    void announceStep();
    void showViews(int question, std::optional<int> mistake, bool visible);

    const exam::AnswerSheet& sheet_;
    exam::Review review_;
    std::unique_ptr<platform::Form> form_;
    std::optional<int> shownQuestion_;
    std::optional<int> shownMistake_;
};

/// The design names of what the review window's handlers reach.
namespace form5 {
inline constexpr const char* BackButton = "Button1";         ///< "◀ Назад"
inline constexpr const char* NextButton = "Button2";         ///< "Вперёд ▶"
inline constexpr const char* MistakesOnlyBox = "CheckBox1";  ///< "Только ошибки"
inline constexpr const char* Counter = "Label1";             ///< «Вопрос 7 из 25»
inline constexpr const char* AllRightLabel = "Label2";       ///< "Все ответы верны."
inline constexpr const char* StatusLine = "Label3";  ///< «Ваш ответ: 3 — неверно. …»
inline constexpr const char* QuestionArea = "Panel1";  ///< the question's picture as in the test
}  // namespace form5

/// The review window's design, showing `test`.
platform::FormDesign form5Design(const exam::Test& test);

/// What a screen reader reads at the review's step of question k of `test`, in the order the window
/// shows it: «Все ответы верны.» where so, the verdict, the question as the test reads it, the
/// worked solution and, for a wrong option, the typical mistake behind it.
std::string stepReading(const exam::AnswerSheet& sheet, const exam::Test& test, int question);

/// The view of question k's worked solution ("Image26".."Image50") and of the mistake behind its
/// option j ("Image51".."Image150", numbered as the option buttons; empty for the correct
/// option), for 25 questions a test.
std::string solutionView(int question);
std::string mistakeView(int question, int option);

}  // namespace ui
