/*
 * Runs the practice on missed topics in one window that is designed once and reused for every
 * step. open builds an exam::Practice from the sheet's missed questions of the ended test and the
 * given variants. Each step runs showQuestion; an answer, by option button or digit key, calls
 * showAnswer; "Дальше" then moves on to the next question or, once the practice is done, to
 * showSummary. One question area, one solution view, one mistake view and the option buttons are
 * refilled and toggled at each step. shownTest_, shownQuestion_ and shownMistake_ record what is
 * visible so the next step hides exactly that, and focusStep puts the focus where the step expects
 * input.
 */
#include "ui/unit6.h"

#include "data/bank.h"
#include "data/picture_views.h"
#include "data/question_table.h"
#include "testing/review.h"
#include "ui/design_rows.h"
#include "ui/question_views.h"
#include "ui/unit1.h"

namespace ui {
namespace {

using enum platform::ControlKind;
using namespace form6;

// The option buttons' places, in the row under the question area.
constexpr int OptionX[exam::OptionCount] = {152, 208, 264, 320};

}  // namespace

std::string practiceSolutionView() {
    // The window has one solution view and one mistake view, numbered right after the question
    // views: with mostQuestions() at 25, Image26 and Image27.
    return "Image" + std::to_string(bank::mostQuestions() + 1);
}

std::string practiceMistakeView() {
    return "Image" + std::to_string(bank::mostQuestions() + 2);
}

platform::FormDesign form6Design() {
    platform::FormDesign design = besideTestWindow("Form6", "Работа над ошибками");
    auto& c = design.controls;
    // "Дальше" and "Закрыть" share one place and start hidden; each step shows at most one of
    // them.
    c = {
        {Counter, Label, {16, 16, 200, 20}, "", Bold13},
        {TopicLabel, Label, {216, 16, 368, 20}, "", Regular13},
        {NextButton, Button, {592, 8, 105, 33}, "Дальше", Regular11, Hidden},
        {CloseButton, Button, {592, 8, 105, 33}, "Закрыть", Regular11, Hidden},
        {QuestionArea, Panel, {16, 49, 681, bank::QuestionAreaHeight}, "", Regular11},
    };
    // The question views are designed with the first test's pictures; showQuestion swaps in each
    // variant's pictures.
    addQuestionViews(c, QuestionArea, bank::firstTest(), true);
    // Its text on the line of the buttons' captions.
    c.push_back({ChooseLabel, Label, {16, 391, 130, 17}, "Выберите ответ:", Bold13});
    for (int option = 1; option <= exam::OptionCount; ++option) {
        c.push_back({OptionButtons[option - 1],
                     RadioButton,
                     {OptionX[option - 1], 388, 49, 20},
                     std::to_string(option),
                     Bold13});
    }
    // The verdict shares the option buttons' row: showAnswer shows it as it hides the buttons and
    // their label.
    c.push_back({VerdictLine, Label, {16, 386, 681, 20}, "", Bold13, Hidden});
    // Both note views start empty; showAnswer fills them with the answer's solution and mistake.
    c.push_back(noteView(practiceSolutionView(), bank::SolutionViewPlace, {}, "", 1));
    c.push_back(noteView(practiceMistakeView(), bank::MistakeViewPlace, {}, "", 1));
    // The summary label takes the question area's place, which showSummary hides.
    c.push_back({.name = Summary,
                 .kind = Label,
                 .place = {16, 49, 681, 587},
                 .font = Regular13,
                 .visible = Hidden,
                 .wrap = true});
    design.tabOrder = {NextButton, CloseButton};
    design.tabOrder.insert(design.tabOrder.end(), std::begin(OptionButtons),
                           std::end(OptionButtons));
    return design;
}

TForm6::TForm6(platform::Toolkit& toolkit, const exam::AnswerSheet& sheet)
    : toolkit_(toolkit), sheet_(sheet), form_(toolkit.createForm(form6Design())) {
    for (int option = 1; option <= exam::OptionCount; ++option) {
        // option is captured by value, so each button reports its own number.
        form_->control(OptionButtons[option - 1]).onClick([this, option] {
            RadioButtonClick(option);
        });
    }
    form_->control(NextButton).onClick([this] { Button1Click(); });
    form_->control(CloseButton).onClick([this] { Button2Click(); });
    for (int question = 1; question <= bank::mostQuestions(); ++question) {
        const bank::QuestionRow row = bank::questionRow(question);
        form_->control(row.mainView).onClick([this] { enlargeQuestion(); });
        // An empty figureView means the row has no second picture to click.
        if (!row.figureView.empty()) {
            form_->control(row.figureView).onClick([this] { enlargeQuestion(); });
        }
    }
    form_->onDigitKey([this](int digit) { answerByKey(digit); });
    // Right goes on as "Дальше" does, wherever the focus is; Ctrl + plus enlarges the question;
    // Esc hides the window.
    form_->onCommandKey([this](platform::CommandKey key) {
        if (key == platform::CommandKey::Next) {
            Button1Click();
        } else if (key == platform::CommandKey::Enlarge) {
            enlargeQuestion();
        } else if (key == platform::CommandKey::Close) {
            form_->hide();
        }
    });
}

void TForm6::open(const exam::Test& ended, std::vector<exam::Test> variants,
                  platform::Control& opener) {
    const std::vector<int> missed = exam::missedQuestions(sheet_, ended);
    // Each open starts a new practice from the questions missed in ended, dropping any earlier
    // one.
    practice_.emplace(missed, std::move(variants));
    // When there is nothing to practise, the summary comes at once: AllRightText if no question
    // was missed, an empty text otherwise.
    if (practice_->done()) {
        showSummary({{missed.empty() ? exam::AllRightText : ""}});
    } else {
        showQuestion();
    }
    form_->showFrom(opener);
    // focusStep does nothing while the window is hidden, so the focus is set here, once showFrom
    // has shown it.
    focusStep();
}

void TForm6::RadioButtonClick(int option) {
    // The answer shows only when practice_->answer returns true for it.
    if (practice_ && practice_->answer(option)) {
        showAnswer(option);
    }
}

void TForm6::answerByKey(int digit) {
    // Keys count only while a question waits for its answer, and only digits 1 to OptionCount;
    // with four options, 5 is ignored.
    if (!practice_ || practice_->done() || practice_->answered() || digit < 1 ||
        digit > exam::OptionCount) {
        return;
    }
    // The button is checked as a click would check it, and the answer then takes the same path as
    // a click.
    form_->control(OptionButtons[digit - 1]).setChecked(true);
    RadioButtonClick(digit);
}

void TForm6::Button1Click() {
    // Without a practice, or when next() returns false, the step stays as it is.
    if (!practice_ || !practice_->next()) {
        return;
    }
    if (practice_->done()) {
        showSummary(exam::practiceSummary(practice_->outcomes(), bank::topic));
    } else {
        showQuestion();
    }
}

void TForm6::Button2Click() {
    form_->hide();
}

void TForm6::enlargeQuestion() {
    // After the summary shownTest_ is empty, so a click or Ctrl + plus there does nothing.
    if (shownTest_) {
        toolkit_.prompts().showEnlarged(enlargedQuestion(*shownTest_, shownQuestion_));
    }
}

void TForm6::showQuestion() {
    // The previous question's views are hidden through the test recorded before it is overwritten,
    // and showNotes uses the mistake recorded for that answer.
    if (shownTest_) {
        showQuestionViews(*form_, *shownTest_, shownQuestion_, false);
    }
    showNotes(false);
    const exam::Test& test = practice_->variant();
    const int question = practice_->topic();
    shownTest_ = test;
    shownQuestion_ = question;
    // The question views switch to the variant's pictures before they are shown.
    showTestQuestionViews(*form_, test, question, true);
    const std::string counter = exam::practiceCounter(*practice_);
    const std::string_view topic = bank::topic(question);
    form_->control(Counter).setText(counter);
    form_->control(TopicLabel).setText(std::string(topic));
    // Read as the window itself takes the focus, or at once where it has it.
    form_->setAccessibleText(counter + ". " + std::string(topic),
                             questionAnnouncement(test, question));
    for (int option = 1; option <= exam::OptionCount; ++option) {
        platform::Control& button = form_->control(OptionButtons[option - 1]);
        // Every button starts unchecked and is read with its option's text.
        button.setChecked(false);
        button.setAccessibleText(std::string(bank::optionText(test, question, option)), "");
    }
    form_->control(QuestionArea).setVisible(true);
    showQuestionViews(*form_, test, question, true);
    showOptions(true);
    // The focus moves to the window before "Дальше", which held it after the last answer, is
    // hidden.
    focusStep();
    form_->control(NextButton).setVisible(false);
    form_->control(CloseButton).setVisible(false);
    form_->control(Summary).setVisible(false);
}

void TForm6::showAnswer(int option) {
    const exam::Test& test = *shownTest_;
    const int question = shownQuestion_;
    const std::string verdict = exam::practiceVerdict(test, question, option);
    form_->control(VerdictLine).setText(verdict);
    showDesignedView(*form_, noteView(practiceSolutionView(), bank::SolutionViewPlace,
                                      bank::solutionPicture(test, question),
                                      bank::solutionText(test, question), question));
    std::string reading = verdict + "\n" + std::string(bank::solutionText(test, question));
    // Cleared first: a right answer shows no mistake view, and showNotes then toggles none.
    shownMistake_.reset();
    // For example, with option 3 chosen and 2 correct, the mistake view shows the mistake behind
    // option 3, and the reading gains its text.
    if (option != test.correctOption(question)) {
        shownMistake_ = option;
        showDesignedView(*form_, noteView(practiceMistakeView(), bank::MistakeViewPlace,
                                          bank::mistakePicture(test, question, option),
                                          bank::mistakeText(test, question, option), question));
        reading += "\n" + std::string(bank::mistakeText(test, question, option));
    }
    // Read as "Дальше" takes the focus: the labels' texts reach no screen reader.
    form_->control(NextButton).setAccessibleText("", reading);
    showNotes(true);
    form_->control(NextButton).setVisible(true);
    // The step is answered now, so the focus goes to "Дальше" and leaves the option buttons before
    // they are hidden.
    focusStep();
    showOptions(false);
}

void TForm6::showSummary(const exam::PracticeSummary& summary) {
    const std::string text = exam::practiceSummaryText(summary);
    form_->control(Counter).setText(SummaryHead);
    form_->control(TopicLabel).setText("");
    form_->control(Summary).setText(text);
    // The summary text is read both as "Закрыть" and as the window takes the focus.
    form_->control(CloseButton).setAccessibleText("", text);
    form_->setAccessibleText(SummaryHead, text);
    form_->control(Summary).setVisible(true);
    form_->control(CloseButton).setVisible(true);
    focusStep();
    // The question views are hidden only after the focus has moved to "Закрыть"; shownTest_ is
    // then cleared, so nothing enlarges.
    if (shownTest_) {
        showQuestionViews(*form_, *shownTest_, shownQuestion_, false);
        shownTest_.reset();
    }
    showNotes(false);
    showOptions(false);
    form_->control(QuestionArea).setVisible(false);
    form_->control(NextButton).setVisible(false);
}

void TForm6::focusStep() {
    // A hidden window gets no focus; open calls this again after showing the window.
    if (!form_->isVisible()) {
        return;
    }
    // practice_ must be set here; showQuestion and showSummary run only after open has made one.
    if (practice_->done()) {
        form_->control(CloseButton).takeFocus();
    } else if (practice_->answered()) {
        form_->control(NextButton).takeFocus();
    } else {
        form_->takeFocus();
    }
}

void TForm6::showOptions(bool visible) {
    form_->control(ChooseLabel).setVisible(visible);
    for (const char* button : OptionButtons) {
        form_->control(button).setVisible(visible);
    }
}

void TForm6::showNotes(bool visible) {
    form_->control(VerdictLine).setVisible(visible);
    form_->control(practiceSolutionView()).setVisible(visible);
    // The mistake view is toggled only when the last answer shown was wrong.
    if (shownMistake_) {
        form_->control(practiceMistakeView()).setVisible(visible);
    }
}

}  // namespace ui
