#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "testing/answer_sheet.h"
#include "testing/practice.h"

namespace ui {

/// The practice window Form6 "Работа над ошибками": the topics missed in the test that ended
/// last, each on the same-numbered question of other tests in turn, answered by the option
/// buttons 1 to 4 or the keys 1 to 4; each answer shows its verdict, the worked solution and, for
/// a wrong option, the typical mistake behind it at once; at the end, how each topic went. It
/// reads the answer sheet and changes nothing of the test.
class TForm6 {
  public:
    TForm6(platform::Toolkit& toolkit, const exam::AnswerSheet& sheet);

    /// Shows the window at the first topic missed in `ended`, as the answers stand now, its
    /// questions taken from `variants` in this order; opened from `opener`, which has the focus
    /// again once the window is hidden.
    void open(const exam::Test& ended, std::vector<exam::Test> variants, platform::Control& opener);

    /// RadioButton1Click .. RadioButton4Click: option j was selected.
    void RadioButtonClick(int option);
    void Button1Click();  ///< "Дальше"
    void Button2Click();  ///< "Закрыть"
    /// A click on the question's picture, or Ctrl + plus: the question enlarged, as in the test.
    void enlargeQuestion();

    platform::Form& form() { return *form_; }

  private:
    /// The question of the practice's variant and topic in place of what was shown.
    void showQuestion();
    /// The verdict, solution and mistake of the answer just given, under its question.
    void showAnswer(int option);
    /// The summary in place of the last question.
    void showSummary(const exam::PracticeSummary& summary);
    /// The keyboard focus where the step shown wants it: the window itself while a question
    /// waits for its answer, "Дальше" after it, "Закрыть" at the end.
    void focusStep();
    void answerByKey(int digit);
    void showOptions(bool visible);
    void showNotes(bool visible);

    platform::Toolkit& toolkit_;
    const exam::AnswerSheet& sheet_;
    std::unique_ptr<platform::Form> form_;
    std::optional<exam::Practice> practice_;
    /// The test and question whose views show, and the mistake view's option, if shown.
    std::optional<exam::Test> shownTest_;
    int shownQuestion_ = 0;
    std::optional<int> shownMistake_;
};

/// The design names of what the practice window's handlers reach.
namespace form6 {
inline constexpr const char* NextButton = "Button1";   ///< "Дальше"
inline constexpr const char* CloseButton = "Button2";  ///< "Закрыть", at the summary
inline constexpr const char* Counter = "Label1";       ///< «Тема 3 из 7, вариант 2»
inline constexpr const char* TopicLabel = "Label2";    ///< the topic's name
inline constexpr const char* ChooseLabel = "Label3";   ///< "Выберите ответ:"
inline constexpr const char* VerdictLine = "Label4";  ///< «Неверно. Верный ответ: 2.»
inline constexpr const char* Summary = "Label5";       ///< a line a topic, what to read again
inline constexpr const char* QuestionArea = "Panel1";  ///< the question's picture as in a test
/// The options 1 to 4, option j at j - 1.
inline constexpr const char* OptionButtons[] = {"RadioButton1", "RadioButton2", "RadioButton3",
                                                "RadioButton4"};
/// What the counter says at the summary.
inline constexpr const char* SummaryHead = "Итоги";
}  // namespace form6

/// The practice window's design.
platform::FormDesign form6Design();

/// The views of the worked solution and of the mistake behind the option chosen, named after the
/// question views.
std::string practiceSolutionView();
std::string practiceMistakeView();

}  // namespace ui
