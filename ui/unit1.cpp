/*
 * Drives the test window: the constructor makes it from form1Design and binds each menu item,
 * button, option button, picture view, digit key and the Enlarge key to a handler. attach must run
 * before any handler, since the handlers reach details_, review_, welcome_ and sequencer_ through
 * pointers that start null. Registration fills state_ and reveals the test menu; startTest resets
 * the views, loads the chosen test and shows question 1. Each answer, by click or digit key, goes
 * to the sequencer, which either names the next question or ends the run. At the end the result
 * area shows the percentages kept in results_, and each step updates the window's accessible text
 * for a screen reader.
 */
#include "ui/unit1.h"

#include "data/bank.h"
#include "data/question_table.h"
#include "report/report.h"
#include "testing/messages.h"
#include "testing/registration.h"
#include "ui/question_views.h"
#include "ui/unit4.h"
#include "ui/unit5.h"

namespace ui {
namespace {

using namespace form1;

// The result area's column heads and buttons; the rows of the tests taken join them once a
// result shows.
constexpr const char* ResultArea[] = {TestHead, PercentHead, DetailsButton, ReviewButton};

// How a student without a mouse answers, read after every question.
constexpr const char* AnswerKeysHint = "Ответ — клавиши 1–4";

}  // namespace

// The figure line is added only when figureText is non-empty; for question 7 with a figure the
// result is the question text, then "Рисунок к вопросу 7: " followed by the figure text, then the
// options.
std::string questionReading(const exam::Test& test, int question) {
    std::string text(bank::questionText(test, question));
    if (const std::string_view figure = bank::figureText(test, question); !figure.empty()) {
        text += "\n" + figureName(question) + ": ";
        text += figure;
    }
    text += "\n";
    text += bank::optionsText(test, question);
    return text;
}

// Used both for the window's own announcement and as the text of the enlarged-question window.
std::string questionAnnouncement(const exam::Test& test, int question) {
    return questionReading(test, question) + "\n" + AnswerKeysHint;
}

TForm1::TForm1(platform::Toolkit& toolkit, exam::RunState& state)
    : toolkit_(toolkit),
      state_(state),
      form_(toolkit.createForm(form1Design())),
      SaveDialog1(saveDialog1Design()) {
    // form_ is made before these bindings because the member initializers create it first.
    form_->onMenuItem(RegistrationItem, [this] { N1Click(); });
    form_->onMenuItem(TestItems[0], [this] { N3Click(); });
    form_->onMenuItem(TestItems[1], [this] { N4Click(); });
    form_->onMenuItem(TestItems[2], [this] { N5Click(); });
    form_->onMenuItem(TestItems[3], [this] { N6Click(); });
    form_->onMenuItem(TestItems[4], [this] { N51Click(); });
    form_->onMenuItem(InstructionsItem, [this] { N9Click(); });
    form_->onMenuItem(AboutItem, [this] { N10Click(); });
    form_->control(DetailsButton).onClick([this] { Button1Click(); });
    form_->control(FinishButton).onClick([this] { Button2Click(); });
    form_->control(ExitButton).onClick([this] { Button3Click(); });
    form_->control(ReviewButton).onClick([this] { Button4Click(); });
    for (int question = 1; question <= bank::mostQuestions(); ++question) {
        const bank::QuestionRow row = bank::questionRow(question);
        for (int option = 1; option <= exam::OptionCount; ++option) {
            // Each lambda captures its question and option by value, so the one handler tells
            // every option button apart.
            form_->control(row.optionButtons[option - 1]).onClick([this, question, option] {
                RadioButtonClick(question, option);
            });
        }
        // Picture and figure clicks enlarge the sequencer's current question, which is the only
        // one whose views are shown.
        form_->control(row.mainView).onClick([this] { enlargeQuestion(); });
        if (!row.figureView.empty()) {
            form_->control(row.figureView).onClick([this] { enlargeQuestion(); });
        }
    }
    // Digits outside 1 to OptionCount, or keys pressed while no question is current, are ignored
    // in answerByKey.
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
    // The sequencer exists only from here on and starts on the bank's first test, the same test
    // form1Design loads its pictures from.
    sequencer_ = std::make_unique<exam::Sequencer>(state_, details, bank::firstTest());
}

void TForm1::N1Click() {
    platform::Prompts& prompts = toolkit_.prompts();
    for (const exam::RegistrationStep& step : exam::RegistrationSteps) {
        // Each step writes the typed answer into state_ through its field pointer; these answers
        // stay in state_ even if the student then declines the confirmation.
        state_.*step.field =
            prompts.inputText(std::string(step.caption), std::string(step.prompt), "");
    }
    if (prompts.askYesNo(exam::confirmationText(state_))) {
        prompts.warn(exam::ChooseTestText);
        // The test menu appears only after a yes; after a no it keeps whatever visibility it had.
        form_->setMenuItemVisible(TestMenu, true);
    }
}

void TForm1::N3Click() {
    startTest(1);
}

void TForm1::N4Click() {
    startTest(2);
}

void TForm1::N5Click() {
    startTest(3);
}

void TForm1::N6Click() {
    startTest(4);
}

void TForm1::N51Click() {
    startTest(5);
}

void TForm1::startTest(int number) {
    const exam::Test* test = bank::findTest(number);
    if (test == nullptr) {
        return;
    }
    // A copy of the test being replaced, taken before start changes it; the old test's figures
    // decide which figure views must be hidden.
    const exam::Test running = sequencer_->test();
    // The restart question is asked only while a run is underway; for example, with test 2
    // running, choosing test 4 asks restartText(2, 4), and a no leaves everything untouched.
    if (sequencer_->underway() &&
        !toolkit_.prompts().askYesNo(exam::restartText(running.number, number))) {
        return;
    }
    // A new attempt starts clean, whatever the state of an earlier one; the review of the last
    // one goes, so that no solution shows while the questions are answered.
    review_->form().hide();
    // Every question's views and options are hidden and each option is unchecked, so no answer
    // from the earlier attempt stays selected.
    for (int question = 1; question <= bank::mostQuestions(); ++question) {
        showQuestionViews(*form_, running, question, false);
        showOptions(question, false);
        for (const std::string& button : bank::questionRow(question).optionButtons) {
            form_->control(button).setChecked(false);
        }
    }
    // Pictures are reloaded only when the number changes; restarting the same test reuses the ones
    // already loaded.
    if (test->number != running.number) {
        showTest(*test);
    }
    sequencer_->start(*test);
    setResultVisible(false);
    // Must follow setResultVisible, which refills every field from results_, so that this test's
    // old percentage stays cleared.
    form_->control(ResultFields[number - 1]).setText("");

    form_->control(QuestionArea).setVisible(true);
    showQuestionViews(*form_, *test, 1, true);
    form_->control(AnswerFrame).setVisible(true);
    showOptions(1, true);
    announceQuestion(1);
    // No push button keeps the focus while the student answers: Space would end the test. A
    // screen reader reads the question as the window takes the focus.
    form_->takeFocus();
}

void TForm1::showTest(const exam::Test& test) {
    // The pictures of the test shown before are let go as these are made ready.
    showTestViews(*form_, test, false);
    for (int question = 1; question <= bank::mostQuestions(); ++question) {
        const bank::QuestionRow row = bank::questionRow(question);
        for (int option = 1; option <= exam::OptionCount; ++option) {
            form_->control(row.optionButtons[option - 1])
                .setAccessibleText(std::string(bank::optionText(test, question, option)), "");
        }
    }
    details_->showTest(test);
}

void TForm1::RadioButtonClick(int question, int option) {
    // When the sequencer refuses the answer, nothing on screen changes.
    if (!sequencer_->answer(question, option)) {
        return;
    }
    const exam::Test& test = sequencer_->test();
    showQuestionViews(*form_, test, question, false);
    // current yields the next question to show; an empty value means the answer ended the run.
    if (const auto next = sequencer_->current()) {
        showQuestionViews(*form_, test, *next, true);
        // Read as the window itself takes the focus from the answered option, or at once.
        announceQuestion(*next);
        showOptions(question, false);
        showOptions(*next, true);
        return;
    }
    // The result is announced before the answer area is hidden and the result area is shown.
    announceResult();
    showOptions(question, false);
    form_->control(AnswerFrame).setVisible(false);
    form_->control(QuestionArea).setVisible(false);
    showResult();
}

void TForm1::answerByKey(int digit) {
    const auto question = sequencer_->current();
    // For example, digit 3 on question 5 checks the third button of question 5's row and then
    // takes the same path as a click on it.
    if (!question || digit < 1 || digit > exam::OptionCount) {
        return;
    }
    platform::Control& button =
        form_->control(bank::questionRow(*question).optionButtons[digit - 1]);
    // Checked first, so the option looks selected just as it would after a mouse click.
    button.setChecked(true);
    RadioButtonClick(*question, digit);
}

void TForm1::enlargeQuestion() {
    const auto question = sequencer_->current();
    if (!question) {
        // Without a current question, for example before a test starts or after it ends, nothing
        // opens.
        return;
    }
    const exam::Test& test = sequencer_->test();
    platform::EnlargedPictures pictures{exam::enlargedQuestionTitle(*question),
                                        questionAnnouncement(test, *question),
                                        {bank::questionBitmap(test, *question)}};
    if (std::vector<unsigned char> figure = bank::figureBitmap(test, *question); !figure.empty()) {
        pictures.bitmaps.push_back(std::move(figure));
    }
    toolkit_.prompts().showEnlarged(pictures);
}

void TForm1::Button1Click() {
    // The details window opens from the Details button's position.
    details_->form().showFrom(form_->control(DetailsButton));
}

void TForm1::Button2Click() {
    // A failed write throws: the window then stays exactly as it was.
    if (const auto path = toolkit_.prompts().chooseSaveFile(SaveDialog1)) {
        report::writeReport(*path, state_, *details_, sequencer_->test());
    }
    form_->control(QuestionArea).setVisible(false);
    form_->control(AnswerFrame).setVisible(false);
    announceResult();
    showResult();
    // Every question's options are hidden, whichever question was current when the student
    // finished.
    for (int question = 1; question <= bank::mostQuestions(); ++question) {
        showOptions(question, false);
    }
    sequencer_->finish();
    toolkit_.prompts().warn(exam::ChooseTestText);
}

void TForm1::Button3Click() {
    // The three other windows come from attach, so this needs attach to have run.
    details_->form().close();
    review_->form().close();
    form_->close();
    welcome_->close();
}

void TForm1::Button4Click() {
    // The review opens on the sequencer's test, which is the last one started or finished.
    review_->open(sequencer_->test(), form_->control(ReviewButton));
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
    const exam::Test& test = sequencer_->test();
    // The name counts questions against the test's own total; for example, question 3 of a
    // ten-question test reads "Вопрос 3 из 10".
    form_->setAccessibleText(
        "Вопрос " + std::to_string(question) + " из " + std::to_string(test.questionCount()),
        questionAnnouncement(test, question));
}

void TForm1::announceResult() {
    // The window is read by its caption again, with the result.
    const exam::Test& test = sequencer_->test();
    // The empty name lets the caption be read again, and the description carries the test's field
    // name and its percentage.
    form_->setAccessibleText("",
                             exam::resultFieldName(test.number) + ": " +
                                 exam::percentageText(state_.CorrectCount, test.questionCount()));
}

void TForm1::showResult() {
    // The score is recorded before the area is shown, so the new percentage is among those
    // setResultVisible puts into the fields.
    results_.record(sequencer_->test(), state_.CorrectCount);
    setResultVisible(true);
}

void TForm1::setResultVisible(bool visible) {
    for (const char* name : ResultArea) {
        form_->control(name).setVisible(visible);
    }
    // Each test taken shows its row with its last percentage.
    for (int test = 1; test <= TestCount; ++test) {
        const std::optional<std::string> percentage = results_.percentage(test);
        const bool shown = visible && percentage.has_value();
        form_->control(ResultFields[test - 1]).setText(percentage.value_or(""));
        form_->control(ResultFields[test - 1]).setVisible(shown);
        form_->control(TestLabels[test - 1]).setVisible(shown);
    }
}

}  // namespace ui
