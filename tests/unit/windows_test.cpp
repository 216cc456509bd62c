// The three windows' behaviour, driven through the widget-free toolkit as a student would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>

#include "app/project1.h"
#include "data/bank.h"
#include "data/picture_views.h"
#include "data/question_table.h"
#include "report/report.h"
#include "testing/messages.h"
#include "tests/support/fake_toolkit.h"
#include "tests/support/row_name.h"
#include "tests/support/scripted_prompts.h"
#include "tests/unit/windows_fixture.h"

namespace {

using testsupport::FakeForm;
using testsupport::key;
using testsupport::WindowsTest;
using Kind = testsupport::ScriptedPrompts::Kind;

// The toolkit lists the forms in the order Form2, Form1, Form4, Form5. Only the welcome window
// Form2 shows at first, and the run state starts empty.
TEST_F(WindowsTest, StartsWithTheWelcomeWindowAloneAndTheMainWindowFirst) {
    ASSERT_EQ(toolkit.forms().size(), 4u);
    EXPECT_EQ(toolkit.forms()[0], &form2);
    EXPECT_EQ(toolkit.forms()[1], &form1);
    EXPECT_EQ(toolkit.forms()[2], &form4);
    EXPECT_EQ(toolkit.forms()[3], &form5);
    EXPECT_FALSE(form5.isVisible());
    EXPECT_TRUE(form2.isVisible());
    EXPECT_FALSE(form1.isVisible());
    EXPECT_FALSE(form4.isVisible());
    EXPECT_EQ(program.state.CorrectCount, 0);
    EXPECT_EQ(program.state.Surname, "");
}

// Every control of Form1 is hidden except Button2 and Button3. Menu N2 stays hidden until a
// registration is confirmed with Yes.
TEST_F(WindowsTest, TheTestWindowStartsWithOnlyItsTwoButtonsAndTwoMenus) {
    for (const auto& row : form1.design().controls) {
        const bool expected = row.name == "Button2" || row.name == "Button3";
        EXPECT_EQ(form1.control(row.name).isVisible(), expected) << row.name;
    }
    EXPECT_TRUE(form1.isMenuItemVisible("N1"));
    EXPECT_FALSE(form1.isMenuItemVisible("N2"));
    EXPECT_TRUE(form1.isMenuItemVisible("N8"));
    EXPECT_EQ(form1.design().tabOrder.front(), "Button2");
}

// Button1 of the welcome window swaps it for the test window without ending the program.
TEST_F(WindowsTest, NextLeadsFromTheWelcomeWindowToTheTestWindow) {
    form2.click("Button1");
    EXPECT_FALSE(form2.isVisible());
    EXPECT_TRUE(form1.isVisible());
    EXPECT_FALSE(toolkit.ended());
}

// The three points at which the exit button is pressed in ExitTest.
enum class Moment { BeforeRegistration, DuringTest, ResultWindowsOpen };

class ExitTest : public WindowsTest, public testing::WithParamInterface<Moment> {};

// Button3 of Form1 must end the program from every moment. The unchanged prompt count shows that
// no confirmation box is shown first.
TEST_P(ExitTest, ClosesEveryWindowAndEndsTheProgramWithoutAQuestion) {
    form2.click("Button1");
    if (GetParam() != Moment::BeforeRegistration) {
        registerAndConfirm();
        form1.choose("N3");
        answer(1, 4);
    }
    if (GetParam() == Moment::ResultWindowsOpen) {
        // Scripts a cancelled save dialog and the warning that follows, so that Button2 can finish
        // the test. Button1 then opens Form4 and Button4 opens Form5, so all four windows exist
        // before the exit.
        prompts.answerSaveFile(std::nullopt).expectWarn();
        form1.click("Button2");
        form1.click("Button1");
        form1.click("Button4");
        ASSERT_TRUE(form4.isVisible());
        ASSERT_TRUE(form5.isVisible());
    }
    const auto promptsBefore = prompts.shown().size();
    form1.click("Button3");
    EXPECT_FALSE(form4.isVisible());
    EXPECT_FALSE(form5.isVisible());
    EXPECT_FALSE(form1.isVisible());
    EXPECT_FALSE(form2.isVisible());
    EXPECT_TRUE(toolkit.ended());
    EXPECT_EQ(prompts.shown().size(), promptsBefore);
}

INSTANTIATE_TEST_SUITE_P(AtAnyMoment, ExitTest,
                         testing::Values(Moment::BeforeRegistration, Moment::DuringTest,
                                         Moment::ResultWindowsOpen));

// The close box of the details window only hides it, unlike the close boxes of Form1 and Form2.
TEST_F(WindowsTest, ClosingTheDetailsWindowThroughItsFrameOnlyHidesIt) {
    startTest();
    prompts.answerSaveFile(std::nullopt).expectWarn();
    form1.click("Button2");
    form1.click("Button1");
    form4.pressCloseBox();
    EXPECT_FALSE(form4.isVisible());
    EXPECT_TRUE(form1.isVisible());
    EXPECT_FALSE(toolkit.ended());
}

// Opened from the keyboard, it takes the keyboard, and gives it back to «Подробнее» however it is
// hidden: Esc (in a field too), «Скрыть» or its frame.
TEST_F(WindowsTest, TheDetailsWindowTakesTheKeyboardAndGivesItBackToItsButton) {
    // Finishing first with a cancelled save dialog makes Button1 of Form1 available for opening
    // the details window.
    startTest();
    prompts.answerSaveFile(std::nullopt).expectWarn();
    form1.click("Button2");
    // The four ways of hiding Form4: Esc, Esc after pasting into a field, its Button1 and its
    // close box. Each is run after reopening it with Button1 of Form1.
    const std::function<void()> hides[] = {
        [&] { form4.pressCommandKey(platform::CommandKey::Close); },
        [&] {
            form4.paste("Edit3", "2");
            form4.pressCommandKey(platform::CommandKey::Close);
        },
        [&] { form4.click("Button1"); },
        [&] { form4.pressCloseBox(); },
    };
    for (const auto& hide : hides) {
        form1.click("Button1");
        EXPECT_TRUE(form4.isActive());
        EXPECT_EQ(form4.focus(), "Edit1") << "its first field";
        hide();
        EXPECT_FALSE(form4.isVisible());
        EXPECT_TRUE(form1.isActive());
        EXPECT_EQ(form1.focus(), "Button1");
    }
    // The "2" pasted into Edit3 before Esc stays as question 3's chosen answer, so Esc hides the
    // window without dropping the edit.
    EXPECT_EQ(program.Form4.chosen(3), "2");
}

// Closing the test window through its frame ends the program as the exit button does.
TEST_F(WindowsTest, ClosingTheTestWindowThroughItsFrameEndsTheProgram) {
    form2.click("Button1");
    form1.pressCloseBox();
    EXPECT_FALSE(form4.isVisible());
    EXPECT_FALSE(form2.isVisible());
    EXPECT_TRUE(toolkit.ended());
}

TEST_F(WindowsTest, ClosingTheWelcomeWindowEndsTheProgram) {
    form2.pressCloseBox();
    EXPECT_TRUE(toolkit.ended());
}

// One registration case: a label for the case, the four box entries in order, the Yes or No
// answer, and the exact confirmation text expected.
struct RegistrationRow {
    const char* behaviour;
    std::vector<std::optional<std::string>> entries;  // nullopt: the box was cancelled
    bool confirmed;
    const char* confirmation;
};

class RegistrationTest : public WindowsTest, public testing::WithParamInterface<RegistrationRow> {};

// Menu N1 runs the registration: four input boxes, then a Yes/No box. A warning to choose a test
// follows only on Yes. Cancelled entries are stored as empty strings.
TEST_P(RegistrationTest, AsksFourTimesConfirmsAndUnlocksTheTestMenuOnYes) {
    const RegistrationRow& row = GetParam();
    form2.click("Button1");
    for (const auto& entry : row.entries) {
        prompts.answerInput(entry);
    }
    prompts.answerYesNo(row.confirmed);
    if (row.confirmed) {
        // The warning is scripted only for Yes, because the expected prompt list has it only then.
        prompts.expectWarn();
    }
    form1.choose("N1");

    using Shown = testsupport::ScriptedPrompts::Shown;
    std::vector<Shown> expected = {
        {Kind::InputText, "Регистрация: 1 шаг из 4", "Введите Фамилию"},
        {Kind::InputText, "Регистрация: 2 шаг из 4", "Введите Имя"},
        {Kind::InputText, "Регистрация: 3 шаг из 4", "Введите Отчество"},
        {Kind::InputText, "Регистрация: 4 шаг из 4", "Введите Класс"},
        {Kind::AskYesNo, "", row.confirmation},
    };
    if (row.confirmed) {
        expected.push_back({Kind::Warn, "", "Выберите тест для решения"});
    }
    EXPECT_EQ(prompts.shown(), expected);
    EXPECT_EQ(form1.isMenuItemVisible("N2"), row.confirmed);
    EXPECT_EQ(program.state.Surname, row.entries[0].value_or(""));
    EXPECT_EQ(program.state.SchoolClass, row.entries[3].value_or(""));
}

// The expected texts follow the join surname + " " + first name + " " + patronymic + " учащийся "
// + class + " класса.". With all four empty this gives three spaces before учащийся and two before
// класса. A cancelled first name after "Сидорова" gives two spaces.
INSTANTIATE_TEST_SUITE_P(
    Entries, RegistrationTest,
    testing::Values(
        RegistrationRow{"all four cancelled leaves the fixed pieces with every space",
                        {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                        true,
                        "   учащийся  класса. Вы зарегистрировались. Начнем тестирование?"},
        RegistrationRow{"entries joined as typed, a trailing space kept",
                        {"Иванов ", "Пётр", "Сергеевич", "11Б"},
                        true,
                        "Иванов  Пётр Сергеевич учащийся 11Б класса. Вы зарегистрировались. "
                        "Начнем тестирование?"},
        RegistrationRow{"No keeps the entries but not the menu",
                        {"Сидорова", std::nullopt, "Ивановна", "10"},
                        false,
                        "Сидорова  Ивановна учащийся 10 класса. Вы зарегистрировались. Начнем "
                        "тестирование?"}));

// A second registration overwrites every field, and a cancelled box there empties the field. Its
// No does not hide the N2 that the first Yes showed. No warning is scripted for it because it ends
// with No.
TEST_F(WindowsTest, ASecondRegistrationReplacesTheFirstAndNoKeepsTheMenu) {
    form2.click("Button1");
    prompts.answerInput("Петров").answerInput("Иван").answerInput("").answerInput("9А");
    prompts.answerYesNo(true).expectWarn();
    form1.choose("N1");
    prompts.answerInput("Козлов").answerInput(std::nullopt).answerInput(std::nullopt);
    prompts.answerInput(std::nullopt).answerYesNo(false);
    form1.choose("N1");
    EXPECT_EQ(program.state.Surname, "Козлов");
    EXPECT_EQ(program.state.FirstName, "");
    EXPECT_EQ(program.state.SchoolClass, "");
    EXPECT_TRUE(form1.isMenuItemVisible("N2"));
}

// Tests 2 to 5 start from their menu items as test 1 does, each with its own pictures, key and
// texts; tests 2 and 5 stand for them.
class OtherTestTest : public WindowsTest, public testing::WithParamInterface<int> {
  protected:
    // The test whose menu item is chosen, numbered as in TestItems.
    const exam::Test& test = testsupport::shippedTest(GetParam());
    // Result field Edit(2n): test 1 uses Edit2, test 2 Edit4 and test 5 Edit10.
    const std::string resultField = "Edit" + std::to_string(2 * GetParam());
    // Result label Label(4+n): test 2 uses Label6 and test 5 Label9.
    const std::string resultLabel = "Label" + std::to_string(4 + GetParam());
};

// After its menu item is chosen, another test must show its own first picture and four options.
// The screen reader text must come from that test's bank entries, and the details window must
// carry its number and key.
TEST_P(OtherTestTest, StartsFromItsMenuItemWithItsOwnPicturesAndTexts) {
    startTest(test.number);
    EXPECT_TRUE(form1.isShowing("Panel1"));
    EXPECT_EQ(showingViews(form1), std::vector<std::string>{"Image1"});
    EXPECT_EQ(form1.fake("Image1").design().picture.bytes.data(),
              bank::questionPicture(test, 1).data());
    EXPECT_EQ(
        form1.visibleRadioButtons(),
        (std::vector<std::string>{"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}));
    EXPECT_EQ(form1.spoken().name, "Вопрос 1 из 25");
    // Its text, its drawing in words where it has one, its options and how to answer.
    const std::string drawing(bank::figureText(test, 1));
    // The figure line appears only when bank::figureText gives a non-empty text for question 1.
    EXPECT_EQ(form1.spoken().description,
              std::string(bank::questionText(test, 1)) +
                  (drawing.empty() ? "" : "\nРисунок к вопросу 1: " + drawing) + "\n" +
                  std::string(bank::optionsText(test, 1)) + "\nОтвет — клавиши 1–4");
    EXPECT_EQ(form1.fake("RadioButton2").spoken().name, bank::optionText(test, 1, 2));
    EXPECT_EQ(form1.fake("Image1").spoken().name, bank::questionText(test, 1));
    EXPECT_EQ(form1.focus(), "");
    EXPECT_EQ(form4.design().caption,
              "Подробный результат решения теста №" + std::to_string(test.number));
    for (int question = 1; question <= test.questionCount(); ++question) {
        EXPECT_EQ(program.Form4.correct(question), std::to_string(test.correctOption(question)));
    }
}

// Each question of the test shows its main view, plus its figure view only when the test has a
// figure for it. The main view's place depends on that too. Pressing the key's digit moves to the
// next question, so the 25 correct keys score 100.
TEST_P(OtherTestTest, EachQuestionShowsItsPictureWithItsFigureWhereTheTestHasOne) {
    startTest(test.number);
    for (int question = 1; question <= test.questionCount(); ++question) {
        const bank::QuestionRow row = bank::questionRow(question);
        std::vector<std::string> views = {row.mainView};
        if (test.hasFigure(question)) {
            views.push_back(row.figureView);
        }
        EXPECT_EQ(showingViews(form1), views) << "question " << question;
        EXPECT_EQ(form1.fake(row.mainView).design().place,
                  bank::questionViewPlace(question, test.hasFigure(question)))
            << "question " << question;
        EXPECT_EQ(form1.visibleRadioButtons(),
                  std::vector<std::string>(row.optionButtons.begin(), row.optionButtons.end()));
        form1.pressDigit(test.correctOption(question));
    }
    EXPECT_EQ(program.state.CorrectCount, 25) << "scored by its own key";
    EXPECT_EQ(form1.control(resultField).text(), "100");
    EXPECT_TRUE(form1.isShowing(resultField));
    EXPECT_TRUE(form1.isShowing(resultLabel));
    EXPECT_FALSE(form1.isShowing("Edit2")) << "test 1 was not taken";
    EXPECT_EQ(form1.spoken().description,
              "Тест " + std::to_string(test.number) + ", процент выполнения: 100");
    EXPECT_EQ(form1.fake(resultField).spoken().name,
              "Тест " + std::to_string(test.number) + ", процент выполнения");
}

TEST_P(OtherTestTest, FinishingWritesItsReportAndReviewsItsAnswers) {
    startTest(test.number);
    // Question 1 gets a wrong option and question 2 the key, so 1 of 25 is correct: 1 * 100 / 25 =
    // 4.
    answer(1, test.correctOption(1) % 4 + 1);
    answer(2, test.correctOption(2));
    // The process id in the file name keeps runs from sharing one temporary file. The file is
    // removed as soon as it is read back.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("ege-other-" + std::to_string(::getpid())))
            .string();
    prompts.answerSaveFile(path).expectWarn();
    form1.click("Button2");
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    std::filesystem::remove(path);
    // The saved bytes must equal what report::buildReport makes from the same state, details
    // window and test.
    EXPECT_EQ(bytes.str(), report::buildReport(program.state, program.Form4, test));
    EXPECT_NE(bytes.str().find("\r\n \xd2\xe5\xf1\xf2 " + std::to_string(test.number) + "\r\n"),
              std::string::npos)
        << "line 3 names the test";
    EXPECT_EQ(form1.control(resultField).text(), "4");

    // Button4 opens the review window Form5 at question 1. It shows the chosen and the correct
    // option, the test's own picture and a visible solution view Image26 whose spoken name is the
    // solution text.
    form1.click("Button4");
    EXPECT_EQ(form5.control("Label1").text(), "Вопрос 1 из 25");
    EXPECT_EQ(form5.control("Label3").text(),
              "Ваш ответ: " + std::to_string(test.correctOption(1) % 4 + 1) +
                  " — неверно. Верный ответ: " + std::to_string(test.correctOption(1)) + ".");
    EXPECT_EQ(form5.fake("Image1").design().picture.bytes.data(),
              bank::questionPicture(test, 1).data());
    EXPECT_EQ(form5.fake("Image26").spoken().name, bank::solutionText(test, 1));
    EXPECT_TRUE(form5.isShowing("Image26"));
}

INSTANTIATE_TEST_SUITE_P(Tests, OtherTestTest, testing::Values(2, 5), TestName());

// Test 3 (N5) is answered in full, so choosing test 2 (N4) afterwards asks nothing. Test 2 then
// gets a wrong option for every question.
TEST_F(WindowsTest, TheRowsOfTestsTakenStayWithTheirLastPercentage) {
    startTest(3);
    for (int question = 1; question <= 25; ++question) {
        answer(question, key(question, 3));
    }
    form1.choose("N4");
    EXPECT_FALSE(form1.control("Edit6").isVisible()) << "the result area goes while a test runs";
    for (int question = 1; question <= 25; ++question) {
        answer(question, key(question, 2) % 4 + 1);
    }
    // Each test taken keeps its own result field and label: test 2 scored 0 and test 3 scored 100.
    for (const auto& [field, label, percentage] :
         {std::tuple{"Edit4", "Label6", "0"}, std::tuple{"Edit6", "Label7", "100"}}) {
        EXPECT_TRUE(form1.isShowing(field)) << field;
        EXPECT_TRUE(form1.isShowing(label)) << label;
        EXPECT_EQ(form1.control(field).text(), percentage) << field;
    }
    // The result pairs of tests 1, 4 and 5, which were not taken, stay hidden.
    for (const char* untaken : {"Edit2", "Label5", "Edit8", "Label8", "Edit10", "Label9"}) {
        EXPECT_FALSE(form1.isShowing(untaken)) << untaken;
    }
    // The details window follows the test started last, here test 2.
    form1.click("Button1");
    EXPECT_EQ(form4.design().caption, "Подробный результат решения теста №2")
        << "the details are the last test's";
    EXPECT_EQ(program.Form4.correct(1), std::to_string(key(1, 2)));
    EXPECT_EQ(program.Form4.chosen(1), std::to_string(key(1, 2) % 4 + 1));
}

// Restarting the same test and starting another one use different Yes/No texts. Both name the test
// whose answers would be lost.
TEST_F(WindowsTest, StartingAnotherTestAsksFirstNamingBothTests) {
    startTest(2);
    answer(1, 1);
    prompts.answerYesNo(false);
    form1.choose("N4");
    EXPECT_EQ(prompts.shown().back().text,
              "Начать тест 2 заново? Ответы, которые вы уже дали, будут потеряны.");
    prompts.answerYesNo(false);
    form1.choose("N5");
    EXPECT_EQ(prompts.shown().back().text,
              "Начать тест 3? Ответы теста 2, которые вы уже дали, будут потеряны.");
    EXPECT_EQ(program.Form4.chosen(1), "1") << "No leaves test 2 as it was";
    // After No, the test stays at question 2, whose picture is Image2.
    EXPECT_EQ(showingViews(form1), std::vector<std::string>{"Image2"});
    prompts.answerYesNo(true);
    form1.choose("N3");
    EXPECT_EQ(prompts.shown().back().text,
              "Начать тест 1? Ответы теста 2, которые вы уже дали, будут потеряны.");
    // Yes to starting test 1 drops test 2's answers and loads test 1's pictures and key.
    EXPECT_EQ(program.Form4.chosen(1), "");
    EXPECT_EQ(form1.fake("Image1").design().picture.bytes.data(),
              bank::questionPicture(test1, 1).data())
        << "test 1's pictures again";
    EXPECT_EQ(form4.design().caption, "Подробный результат решения теста №1");
}

// All 25 keys give 100, show the result field and Button1, and hide the question panel, its frame
// and every option button.
TEST_F(WindowsTest, TheKeyScoresAHundredAndShowsTheResult) {
    startTest();
    for (int question = 1; question <= 25; ++question) {
        answer(question, key(question));
    }
    EXPECT_EQ(program.state.CorrectCount, 25);
    EXPECT_EQ(form1.control("Edit2").text(), "100");
    EXPECT_TRUE(resultShowing());
    EXPECT_FALSE(form1.isShowing("Panel1"));
    EXPECT_FALSE(form1.isShowing("RadioGroup1"));
    EXPECT_TRUE(form1.visibleRadioButtons().empty());
    EXPECT_TRUE(prompts.done());
}

// Option 1 for every question scores 6, because six of test 1's keys are 1: 6 * 100 / 25 = 24.
// After every answer the focus goes back to the window itself.
TEST_F(WindowsTest, EveryQuestionShowsItsOwnPicturesAndOptionsAlone) {
    startTest();
    for (int question = 1; question <= 25; ++question) {
        const bank::QuestionRow row = bank::questionRow(question);
        std::vector<std::string> views = {row.mainView};
        if (!row.figureView.empty()) {
            views.push_back(row.figureView);
        }
        EXPECT_EQ(showingViews(form1), views) << "question " << question;
        EXPECT_EQ(form1.visibleRadioButtons(),
                  std::vector<std::string>(row.optionButtons.begin(), row.optionButtons.end()))
            << "question " << question;
        EXPECT_TRUE(form1.isShowing("RadioGroup1"));
        EXPECT_FALSE(resultShowing());
        answer(question, 1);
        EXPECT_EQ(form1.focus(), "") << "the window itself holds the focus after an answer";
    }
    EXPECT_EQ(program.state.CorrectCount, 6);
    EXPECT_EQ(form1.control("Edit2").text(), "24");
    EXPECT_EQ(chosenColumn(), std::vector<std::string>(25, "1"));
}

// Of the answers 2, 2, 4 to the first three questions only one matches the key. Questions 4 to 25
// stay empty.
TEST_F(WindowsTest, TheChosenColumnFillsInQuestionOrder) {
    startTest();
    answer(1, 2);
    answer(2, 2);
    answer(3, 4);
    std::vector<std::string> expected(25, "");
    expected[0] = "2";
    expected[1] = "2";
    expected[2] = "4";
    EXPECT_EQ(chosenColumn(), expected);
    EXPECT_EQ(program.state.CorrectCount, 1);
}

// A digit before any test starts answers nothing. During the test only 1 to 4 answer, so 7 and 0
// leave question 2 current.
TEST_F(WindowsTest, DigitKeysAnswerLikeAClickAndDoNothingWithoutAQuestion) {
    form2.click("Button1");
    form1.pressDigit(1);
    registerAndConfirm();
    form1.choose("N3");
    form1.pressDigit(4);
    form1.pressDigit(7);
    form1.pressDigit(0);
    EXPECT_EQ(program.Form4.chosen(1), "4");
    EXPECT_TRUE(form1.control("RadioButton4").isChecked());
    EXPECT_EQ(showingViews(form1), std::vector<std::string>{"Image2"});
    // Question 1's key is 4 (Edit26 holds "4" in another test), so the answer 4 plus the keys for
    // questions 2 to 25 give 100.
    for (int question = 2; question <= 25; ++question) {
        form1.pressDigit(key(question));
    }
    EXPECT_EQ(form1.control("Edit2").text(), "100");
    // The test has ended, so this digit does not change the count.
    form1.pressDigit(1);
    EXPECT_EQ(program.state.CorrectCount, 25);
}

TEST_F(WindowsTest, StartingAgainBeginsAFreshAttempt) {
    startTest();
    for (int question = 1; question <= 10; ++question) {
        answer(question, key(question));
    }
    // With ten answers given, N3 asks before restarting. Yes clears the count, the chosen column
    // and every one of the 100 option buttons: 25 questions with 4 options each.
    prompts.answerYesNo(true);
    form1.choose("N3");
    EXPECT_EQ(prompts.shown().back().text, exam::restartText(1, 1));
    EXPECT_EQ(program.state.CorrectCount, 0);
    EXPECT_EQ(chosenColumn(), std::vector<std::string>(25, ""));
    EXPECT_EQ(showingViews(form1), std::vector<std::string>{"Image1"});
    EXPECT_EQ(
        form1.visibleRadioButtons(),
        (std::vector<std::string>{"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}));
    for (int number = 1; number <= 100; ++number) {
        EXPECT_FALSE(form1.control("RadioButton" + std::to_string(number)).isChecked());
    }

    for (int question = 1; question <= 25; ++question) {
        answer(question, 1);
    }
    // After the last answer, choosing N3 starts again without a question. It hides and empties the
    // result field and hides Button1.
    form1.choose("N3");
    EXPECT_FALSE(form1.control("Edit2").isVisible());
    EXPECT_EQ(form1.control("Edit2").text(), "");
    EXPECT_FALSE(form1.control("Button1").isVisible());
    answer(1, 1);  // selected in the attempt before: must count again
    EXPECT_EQ(program.Form4.chosen(1), "1");
}

// The restart question appears only while a started test has answers. It is not asked before the
// first answer or after a finish.
TEST_F(WindowsTest, StartingAgainAsksFirstOnlyWhileAnswersWouldBeLost) {
    startTest();
    const auto asked = [&] { return prompts.shown().size(); };
    auto before = asked();
    form1.choose("N3");
    EXPECT_EQ(asked(), before) << "no answer given yet: no question";

    answer(1, 4);
    answer(2, 1);
    prompts.answerYesNo(false);
    form1.choose("N3");
    EXPECT_EQ(prompts.shown().back().kind, Kind::AskYesNo);
    EXPECT_EQ(chosenColumn()[0], "4") << "No leaves the test as it was";
    // After No the test goes on at question 3, and the next answer is recorded there.
    EXPECT_EQ(showingViews(form1), std::vector<std::string>{"Image3"});
    EXPECT_EQ(program.state.CorrectCount, 1);
    answer(3, 3);
    EXPECT_EQ(program.Form4.chosen(3), "3");

    // A cancelled save dialog still finishes the test, so N3 then starts at question 1 without
    // asking.
    prompts.answerSaveFile(std::nullopt).expectWarn();
    form1.click("Button2");
    before = asked();
    form1.choose("N3");
    EXPECT_EQ(asked(), before) << "after the end: no question";
    EXPECT_EQ(showingViews(form1), std::vector<std::string>{"Image1"});
}

TEST_F(WindowsTest, AHeldKeyAndTheSecondClickOfADoubleClickAnswerNothing) {
    using namespace std::chrono_literals;
    startTest();
    form1.pressDigit(3);
    for (int repeat = 0; repeat < 20; ++repeat) {
        // The second argument marks a key repeat from a held key. The repeats are ignored, so
        // question 2 stays unanswered.
        form1.pressDigit(3, true);
    }
    EXPECT_EQ(program.Form4.chosen(2), "") << "a held key answers once";

    // RadioButton5 is option 1 of question 2 (buttons run 4 per question). RadioButton9, question
    // 3's option 1, comes 80 ms later, inside the toolkit's double-click interval, and is ignored.
    // RadioButton10 comes a full interval later and answers question 3 with option 2.
    form1.click("RadioButton5");
    form1.click("RadioButton9", 80ms);
    EXPECT_FALSE(form1.control("RadioButton9").isChecked()) << "not even selected";
    EXPECT_EQ(program.Form4.chosen(3), "");
    form1.click("RadioButton10", testsupport::FakeToolkit::DoubleClickInterval);
    EXPECT_EQ(program.Form4.chosen(3), "2") << "a click after the interval answers";

    // Separate presses each answer: 1 goes to question 4 and 2 to question 5.
    form1.pressDigit(1);
    form1.pressDigit(2);
    EXPECT_EQ(chosenColumn()[3], "1") << "keys pressed one after another each answer";
    EXPECT_EQ(chosenColumn()[4], "2");
}

// Button2 holds the focus when the window first shows. Once a test runs no button has it, so Space
// and Enter press nothing, while a digit still answers question 1.
TEST_F(WindowsTest, WhileTheStudentAnswersNoPushButtonHoldsTheFocus) {
    form2.click("Button1");
    EXPECT_EQ(form1.focus(), "Button2") << "Тест окончен holds it when the window first shows";
    registerAndConfirm();
    form1.choose("N3");
    EXPECT_EQ(form1.focus(), "") << "the window itself has it";
    form1.pressKey(FakeForm::Key::Space);
    form1.pressDigit(4);
    form1.pressKey(FakeForm::Key::Enter);
    EXPECT_EQ(program.Form4.chosen(1), "4");
    EXPECT_TRUE(form1.isShowing("Panel1")) << "the test goes on";
}

TEST_F(WindowsTest, TheQuestionEnlargesOnAClickOrCtrlPlusAndTheTestGoesOnWhereItWas) {
    // Ctrl+Plus before any test has nothing to enlarge, so no enlarged window is scripted for it.
    form1.pressCommandKey(platform::CommandKey::Enlarge);  // no test yet: nothing to enlarge
    startTest();
    for (int question = 1; question < 7; ++question) {
        answer(question, 1);
    }
    // Two enlarged windows are scripted: one for the click on question 7's figure view and one for
    // Ctrl+Plus. Ctrl+Minus then closes only the enlarged window, and question 7 stays current and
    // unanswered.
    prompts.expectEnlarged().expectEnlarged();
    form1.click(bank::questionRow(7).figureView);
    EXPECT_EQ(prompts.shown().back().caption, exam::enlargedQuestionTitle(7));
    EXPECT_EQ(prompts.enlarged().bitmaps,
              (std::vector{bank::questionBitmap(test1, 7), bank::figureBitmap(test1, 7)}))
        << "the question and its figure at full resolution";
    EXPECT_TRUE(prompts.shown().back().text.starts_with(bank::questionText(test1, 7)));
    form1.pressCommandKey(platform::CommandKey::Enlarge);
    form1.pressCommandKey(platform::CommandKey::Shrink);  // only the enlarged window closes so
    EXPECT_EQ(showingViews(form1), (std::vector<std::string>{bank::questionRow(7).mainView,
                                                             bank::questionRow(7).figureView}));
    EXPECT_EQ(program.Form4.chosen(7), "") << "nothing is recorded";
    answer(7, 2);
    EXPECT_EQ(program.Form4.chosen(7), "2");
}

// The window's spoken name is "Вопрос k из 25". Its description joins the question text, the
// figure text where there is one, the options and the hint on answering.
TEST_F(WindowsTest, AScreenReaderReadsEachQuestionAsItIsShownWithHowToAnswer) {
    startTest();
    EXPECT_EQ(form1.spoken().name, "Вопрос 1 из 25");
    EXPECT_EQ(form1.spoken().description, std::string(bank::questionText(test1, 1)) + "\n" +
                                              std::string(bank::optionsText(test1, 1)) +
                                              "\nОтвет — клавиши 1–4");
    EXPECT_EQ(form1.focus(), "") << "read as the window takes the focus";
    for (int question = 1; question <= 6; ++question) {
        answer(question, 1);
    }
    EXPECT_EQ(form1.spoken().name, "Вопрос 7 из 25");
    const std::string seventh = form1.spoken().description;
    EXPECT_TRUE(seventh.starts_with(
        std::string(bank::questionText(test1, 7)) +
        "\nРисунок к вопросу 7: " + std::string(bank::figureText(test1, 7)) + "\n1) 8 Гц\n"))
        << seventh;
    form1.pressDigit(3);
    EXPECT_EQ(form1.spoken().name, "Вопрос 8 из 25") << "an answer by key is read alike";
    EXPECT_EQ(form1.focus(), "");
}

// The result field has its spoken name before any test. After the finish the window's name goes
// back to its caption, and its description carries the result.
TEST_F(WindowsTest, AScreenReaderReadsTheResultAndEveryDetailWithItsHeads) {
    EXPECT_EQ(form1.fake("Edit2").spoken().name, "Тест 1, процент выполнения");
    startTest();
    for (int question = 1; question <= 25; ++question) {
        answer(question, key(question));
    }
    EXPECT_EQ(form1.spoken().name, "Подготовка к ЕГЭ по физике. Часть А.") << "its caption again";
    EXPECT_EQ(form1.spoken().description, "Тест 1, процент выполнения: 100");
    // In Form4, Edit7 is question 7's chosen answer and Edit32 its correct answer (25 further on).
    EXPECT_EQ(form4.fake("Edit7").spoken().name, "Вопрос 7, выбранный ответ");
    EXPECT_EQ(form4.fake("Edit32").spoken().name, "Вопрос 7, правильный ответ");
    EXPECT_EQ(form4.fake("Edit32").text(), "3");
    EXPECT_EQ(form2.fake("Image1").spoken().name, "Подготовка к ЕГЭ по физике. Часть А.")
        << "the title picture's title";
}

// Every option button reads its option's full text but shows only its digit. Each one belongs to
// RadioGroup1.
TEST_F(WindowsTest, OptionsAndFiguresCarryTheirTextsForAScreenReader) {
    for (int question = 1; question <= 25; ++question) {
        const bank::QuestionRow row = bank::questionRow(question);
        for (int option = 1; option <= exam::OptionCount; ++option) {
            const testsupport::FakeControl& button = form1.fake(row.optionButtons[option - 1]);
            EXPECT_EQ(button.spoken().name, bank::optionText(test1, question, option));
            EXPECT_EQ(button.design().group, "RadioGroup1") << "one of the frame's, as read";
        }
    }
    EXPECT_EQ(form1.fake("RadioButton1").spoken().name, "1) 8 м/с");
    EXPECT_EQ(form1.fake("RadioButton1").text(), "1") << "the caption the student sees";
    // Imagedp8 and Imagedp9 are the figure views of questions 7 and 9. Each reads its figure's
    // text as the description.
    for (const auto& [view, question] : {std::pair{"Imagedp8", 7}, std::pair{"Imagedp9", 9}}) {
        EXPECT_EQ(form1.fake(view).spoken().name, "Рисунок к вопросу " + std::to_string(question));
        EXPECT_EQ(form1.fake(view).spoken().description, bank::figureText(test1, question));
    }
}

// N9 and N10 each show one information box, checked here against the whole help text and the about
// text.
TEST_F(WindowsTest, InformationMessagesAreShownWhole) {
    form2.click("Button1");
    prompts.expectInform().expectInform();
    form1.choose("N9");
    form1.choose("N10");
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(
        prompts.shown()[0].text,
        "Для начала тестирования нажмите кнопку \"Регистрация\". Введите Фамилию Имя Отчество "
        "Класс. Следуйте подсказкам. Затем выберите тест для решения. В каждом тесте по 25 "
        "вопросов. Выберите вариант ответа. После выбора ответа программа автоматически "
        "перейдёт к новому вопросу. Для досрочного окончания нажмите \"Тест окончен\". В "
        "диалоговом окне сохранения результата введите свою Фамилию Имя Класс");
    EXPECT_EQ(prompts.shown()[1].text, exam::aboutText());
    EXPECT_NE(exam::aboutText().find(" класса  "), std::string::npos);
    EXPECT_EQ(exam::aboutText().rfind("Автор программы ", 0), 0u);
}

// Before any test Form4 already holds test 1's key: Edit26 is question 1's key 4 and Edit50
// question 25's key 1. Edit30 is question 5's correct field, and its edit survives hiding and
// reopening the window.
TEST_F(WindowsTest, TheDetailsWindowHoldsTheKeyAndKeepsItsFieldsWhenHidden) {
    for (int question = 1; question <= 25; ++question) {
        EXPECT_EQ(program.Form4.correct(question), std::to_string(key(question)));
        EXPECT_EQ(program.Form4.chosen(question), "");
    }
    EXPECT_EQ(form4.control("Edit26").text(), "4");
    EXPECT_EQ(form4.control("Edit50").text(), "1");
    startTest();
    answer(1, 3);
    prompts.answerSaveFile(std::nullopt).expectWarn();
    form1.click("Button2");
    form1.click("Button1");
    EXPECT_TRUE(form4.isVisible());
    form4.control("Edit30").setText("Х");
    form4.click("Button1");
    EXPECT_FALSE(form4.isVisible());
    form1.click("Button1");
    EXPECT_EQ(form4.control("Edit1").text(), "3");
    EXPECT_EQ(program.Form4.correct(5), "Х");
}

TEST_F(WindowsTest, AnErrorInAHandlerIsShownAndTheProgramGoesOn) {
    form2.click("Button1");
    // The handler of N4 is replaced by one that throws. N2 is shown by hand so that N4 can be
    // chosen without registering.
    form1.onMenuItem("N4", [] { throw std::runtime_error("Disk full"); });
    form1.setMenuItemVisible("N2", true);
    prompts.expectError();
    form1.choose("N4");
    EXPECT_EQ(prompts.shown().back().text, "Disk full");
    EXPECT_TRUE(form1.isVisible());
    EXPECT_FALSE(toolkit.ended());
}

class FinishTest : public WindowsTest {
  protected:
    // A folder per process, created before each case and removed with its contents after it.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ege-finish-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string contents(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    // Scripts the save dialog to answer `path`, plus the warning after a save, then presses
    // Button2.
    void finishInto(const std::filesystem::path& path) {
        prompts.answerSaveFile(path.string()).expectWarn();
        form1.click("Button2");
    }
};

// Even with no test and a cancelled dialog, the result shows as 0 after the warning. The dialog's
// text is the default name Результат.doc, and no file is written.
TEST_F(FinishTest, BeforeAnyTestACancelledDialogStillShowsTheResultAndTheWarning) {
    form2.click("Button1");
    prompts.answerSaveFile(std::nullopt).expectWarn();
    form1.click("Button2");
    EXPECT_EQ(prompts.shown().front().caption, "Сохранить как...");
    EXPECT_EQ(prompts.shown().front().text, "Результат.doc");
    EXPECT_EQ(prompts.shown().back().text, "Выберите тест для решения");
    EXPECT_EQ(form1.control("Edit2").text(), "0");
    EXPECT_TRUE(resultShowing());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(FinishTest, AnEarlyFinishWritesTheReportAndRemovesEveryOption) {
    startTest();
    for (int question = 1; question <= 10; ++question) {
        // The first four answers are correct and the next six are wrong, so the finish shows 4 *
        // 100 / 25 = 16.
        answer(question, question <= 4 ? key(question) : key(question) % 4 + 1);
    }
    ASSERT_EQ(program.state.CorrectCount, 4);
    finishInto(folder / "Иванов Иван 11");
    EXPECT_EQ(form1.control("Edit2").text(), "16");
    EXPECT_TRUE(resultShowing());
    EXPECT_FALSE(form1.isShowing("Panel1"));
    EXPECT_FALSE(form1.isShowing("RadioGroup1"));
    EXPECT_TRUE(form1.visibleRadioButtons().empty());
    EXPECT_EQ(contents(folder / "Иванов Иван 11"),
              report::buildReport(program.state, program.Form4, test1));
    EXPECT_EQ(program.Form4.chosen(11), "");

    // After the finish no question is current, so the digit records nothing for question 11.
    form1.pressDigit(1);
    EXPECT_EQ(program.Form4.chosen(11), "") << "no question is current after the finish";
}

// The second save dialog offers the path chosen the first time. Both files hold the same report.
TEST_F(FinishTest, FinishingTwiceWritesTheSameReportAgainAndOffersTheLastName) {
    startTest();
    answer(1, 4);
    finishInto(folder / "first.doc");
    prompts.answerSaveFile((folder / "second").string()).expectWarn();
    form1.click("Button2");
    EXPECT_EQ(prompts.shown()[prompts.shown().size() - 2].text, (folder / "first.doc").string());
    EXPECT_EQ(contents(folder / "first.doc"), contents(folder / "second"));
    EXPECT_EQ(form1.control("Edit2").text(), "4");
}

TEST_F(FinishTest, AFailedWriteShowsTheErrorAndLeavesTheWindowAsItWas) {
    startTest();
    answer(1, 4);
    // A path inside a folder that does not exist makes the write fail. The error text is shown,
    // and the test stays at question 2 with its four options.
    prompts.answerSaveFile((folder / "missing" / "report.doc").string()).expectError();
    form1.click("Button2");
    EXPECT_EQ(prompts.shown().back().text, "Invalid filename");
    EXPECT_TRUE(form1.isShowing("Panel1"));
    EXPECT_TRUE(form1.isShowing("Image2"));
    EXPECT_EQ(form1.visibleRadioButtons().size(), 4u);
    EXPECT_FALSE(resultShowing());

    // The next finish into an existing folder succeeds. The folder then holds only that file, so
    // the failed attempt left nothing behind.
    finishInto(folder / "report.doc");
    EXPECT_TRUE(std::filesystem::exists(folder / "report.doc"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(FinishTest, AfterTheLastAnswerTheReportHoldsTheWholeTestAndEditedFields) {
    startTest();
    for (int question = 1; question <= 25; ++question) {
        answer(question, key(question));
    }
    // Edit3, question 3's chosen field, is changed to "7" before saving. The report row must show
    // 7 next to question 3's key, 3.
    form4.control("Edit3").setText("7");
    finishInto(folder / "report.doc");
    const std::string bytes = contents(folder / "report.doc");
    EXPECT_NE(bytes.find(" \xea\xeb\xe0\xf1\xf1\xe0 \xe2\xfb\xef\xee\xeb\xed\xe8\xeb 100%"),
              std::string::npos);
    EXPECT_NE(bytes.find("|         7         |          3         |\r\n"), std::string::npos);
    EXPECT_EQ(form1.control("Edit2").text(), "100");
}

}  // namespace
