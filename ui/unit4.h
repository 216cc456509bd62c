#pragma once

#include <memory>
#include <string>

#include "platform/form.h"
#include "testing/answer_sheet.h"
#include "testing/test.h"

namespace ui {

/// The details window Form4: the chosen and the correct option of every question of a test side
/// by side. Its fields are the answer sheet itself: Edit1..Edit25 the Chosen column, Edit26..Edit50
/// the Correct column (for 25 questions a test). It shows test 1 until another is shown.
class TForm4 : public exam::AnswerSheet {
  public:
    explicit TForm4(platform::Toolkit& toolkit);

    /// Shows `test` from now on: its number in the caption, its key in the Correct column.
    void showTest(const exam::Test& test);

    /// "Скрыть": hides the window; the fields keep their texts.
    void Button1Click() { form_->hide(); }

    std::string chosen(int question) const override;
    void setChosen(int question, const std::string& text) override;
    std::string correct(int question) const override;

    platform::Form& form() { return *form_; }

  private:
    std::unique_ptr<platform::Form> form_;
};

/// The design names of what the details window's handlers reach.
namespace form4 {
inline constexpr const char* HideButton = "Button1";  ///< "Скрыть"
}  // namespace form4

/// The details window's design, showing `test`.
platform::FormDesign form4Design(const exam::Test& test);

/// The details window's caption for test k: «Подробный результат решения теста №2».
std::string detailsCaption(int test);

/// The field of row k's Chosen text ("Edit1".."Edit25") and of its Correct text ("Edit26"..).
std::string chosenField(int question);
std::string correctField(int question);

}  // namespace ui
