#include "ui/unit1.h"

#include "data/bank.h"
#include "data/question_table.h"
#include "report/report.h"
#include "testing/answer_key.h"
#include "testing/messages.h"
#include "testing/registration.h"
#include "ui/question_views.h"
#include "ui/unit4.h"
#include "ui/unit5.h"

namespace ui {
namespace {

using namespace form1;

// The result area's row of test 1 with its column heads; "Подробнее" and "Разбор ошибок" join
// them once a result shows.
constexpr const char* ResultRow[] = {ResultField, TestHead,      PercentHead,
                                     Test1Label,  DetailsButton, ReviewButton};

// How a student without a mouse answers, read after every question.
constexpr const char* AnswerKeysHint = "Ответ — клавиши 1–4";

}  // namespace

std::string questionReading(int question) {
    std::string text(bank::questionText(question));
    if (!bank::figureViewName(question).empty()) {
        text += "\n" + figureName(question) + ": ";
        text += bank::figureText(question);
    }
    text += "\n";
    return text += bank::optionsText(question);
}

std::string questionAnnouncement(int question) {
    return questionReading(question) + "\n" + AnswerKeysHint;
}

TForm1::TForm1(platform::Toolkit& toolkit, exam::RunState& state)
    : toolkit_(toolkit),
      state_(state),
      form_(toolkit.createForm(form1Design())),
      SaveDialog1(saveDialog1Design()) {
    form_->onMenuItem(RegistrationItem, [this] { N1Click(); });
    form_->onMenuItem(Test1Item, [this] { N3Click(); });
    form_->onMenuItem(InstructionsItem, [this] { N9Click(); });
    form_->onMenuItem(AboutItem, [this] { N10Click(); });
    form_->control(DetailsButton).onClick([this] { Button1Click(); });
    form_->control(FinishButton).onClick([this] { Button2Click(); });
    form_->control(ExitButton).onClick([this] { Button3Click(); });
    form_->control(ReviewButton).onClick([this] { Button4Click(); });
    for (int question = 1; question <= exam::QuestionCount; ++question) {
        const bank::QuestionRow row = bank::questionRow(question);
        for (int option = 1; option <= exam::OptionCount; ++option) {
            form_->control(row.optionButtons[option - 1]).onClick([this, question, option] {
                RadioButtonClick(question, option);
            });
        }
        form_->control(row.mainView).onClick([this] { enlargeQuestion(); });
        if (!row.figureView.empty()) {
            form_->control(row.figureView).onClick([this] { enlargeQuestion(); });
        }
    }
    form_->onDigitKey([this](int digit) { answerByKey(digit); });
    form_->onCommandKey([this](platform::CommandKey key) {
        if (key == platform::CommandKey::Enlarge) {
            enlargeQuestion();
        }
    });
    // Closing the test window leaves no window to come back to, so it ends the program.
    form_->onCloseBox([this] { Button3Click(); });
}

void TForm1::attach(TForm4& details, TForm5& review, platform::Form& welcome) {
    details_ = &details;
    review_ = &review;
    welcome_ = &welcome;
    sequencer_ = std::make_unique<exam::Sequencer>(state_, details);
}

void TForm1::N1Click() {
    platform::Prompts& prompts = toolkit_.prompts();
    for (const exam::RegistrationStep& step : exam::RegistrationSteps) {
        state_.*step.field =
            prompts.inputText(std::string(step.caption), std::string(step.prompt), "");
    }
    if (prompts.askYesNo(exam::confirmationText(state_))) {
        prompts.warn(exam::ChooseTestText);
        form_->setMenuItemVisible(TestMenu, true);
    }
}

void TForm1::N3Click() {
    if (sequencer_->underway() && !toolkit_.prompts().askYesNo(exam::RestartTest1Text)) {
        return;
    }
    // A new attempt starts clean, whatever the state of an earlier one; the review of the last
    // one goes, so that no solution shows while the questions are answered.
    sequencer_->start();
    review_->form().hide();
    for (int question = 1; question <= exam::QuestionCount; ++question) {
        showQuestionViews(*form_, question, false);
        showOptions(question, false);
        for (const std::string& button : bank::questionRow(question).optionButtons) {
            form_->control(button).setChecked(false);
        }
    }
    setResultVisible(false);
    form_->control(ResultField).setText("");

    form_->control(QuestionArea).setVisible(true);
    showQuestionViews(*form_, 1, true);
    form_->control(AnswerFrame).setVisible(true);
    showOptions(1, true);
    announceQuestion(1);
    // No push button keeps the focus while the student answers: Space would end the test. A
    // screen reader reads the question as the window takes the focus.
    form_->takeFocus();
}

void TForm1::RadioButtonClick(int question, int option) {
    if (!sequencer_->answer(question, option)) {
        return;
    }
    showQuestionViews(*form_, question, false);
    if (const auto next = sequencer_->current()) {
        showQuestionViews(*form_, *next, true);
        // Read as the window itself takes the focus from the answered option, or at once.
        announceQuestion(*next);
        showOptions(question, false);
        showOptions(*next, true);
        return;
    }
    announceResult();
    showOptions(question, false);
    form_->control(AnswerFrame).setVisible(false);
    form_->control(QuestionArea).setVisible(false);
    showResult();
}

void TForm1::answerByKey(int digit) {
    const auto question = sequencer_->current();
    if (!question || digit < 1 || digit > exam::OptionCount) {
        return;
    }
    platform::Control& button =
        form_->control(bank::questionRow(*question).optionButtons[digit - 1]);
    button.setChecked(true);
    RadioButtonClick(*question, digit);
}

void TForm1::enlargeQuestion() {
    const auto question = sequencer_->current();
    if (!question) {
        return;
    }
    platform::EnlargedPictures pictures{exam::enlargedQuestionTitle(*question),
                                        questionAnnouncement(*question),
                                        {bank::questionBitmap(*question)}};
    if (std::vector<unsigned char> figure = bank::figureBitmap(*question); !figure.empty()) {
        pictures.bitmaps.push_back(std::move(figure));
    }
    toolkit_.prompts().showEnlarged(pictures);
}

void TForm1::Button1Click() {
    details_->form().showFrom(form_->control(DetailsButton));
}

void TForm1::Button2Click() {
    // A failed write throws: the window then stays exactly as it was.
    if (const auto path = toolkit_.prompts().chooseSaveFile(SaveDialog1)) {
        report::writeReport(*path, state_, *details_);
    }
    form_->control(QuestionArea).setVisible(false);
    form_->control(AnswerFrame).setVisible(false);
    announceResult();
    showResult();
    for (int question = 1; question <= exam::QuestionCount; ++question) {
        showOptions(question, false);
    }
    sequencer_->finish();
    toolkit_.prompts().warn(exam::ChooseTestText);
}

void TForm1::Button3Click() {
    details_->form().close();
    review_->form().close();
    form_->close();
    welcome_->close();
}

void TForm1::Button4Click() {
    review_->open(form_->control(ReviewButton));
}

void TForm1::N9Click() {
    toolkit_.prompts().inform(exam::instructionsText());
}

void TForm1::N10Click() {
    toolkit_.prompts().inform(exam::aboutText());
}

void TForm1::showOptions(int question, bool visible) {
    for (const std::string& button : bank::questionRow(question).optionButtons) {
        form_->control(button).setVisible(visible);
    }
}

void TForm1::announceQuestion(int question) {
    form_->setAccessibleText(
        "Вопрос " + std::to_string(question) + " из " + std::to_string(exam::QuestionCount),
        questionAnnouncement(question));
}

void TForm1::announceResult() {
    // The window is read by its caption again, with the result.
    form_->setAccessibleText(
        "", std::string(ResultFieldName) + ": " + exam::percentageText(state_.CorrectCount));
}

void TForm1::showResult() {
    form_->control(ResultField).setText(exam::percentageText(state_.CorrectCount));
    setResultVisible(true);
}

void TForm1::setResultVisible(bool visible) {
    for (const char* name : ResultRow) {
        form_->control(name).setVisible(visible);
    }
}

}  // namespace ui
