// The practice window "Работа над ошибками" over the widget-free toolkit, as a student uses it
// after a test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/bank.h"
#include "data/picture_views.h"
#include "tests/unit/windows_fixture.h"

namespace {

using testsupport::key;
using testsupport::shippedTest;
using Key = testsupport::FakeForm::Key;

// The design names of the practice window's controls.
constexpr const char* NextButton = "Button1";
constexpr const char* CloseButton = "Button2";
constexpr const char* Counter = "Label1";
constexpr const char* TopicLabel = "Label2";
constexpr const char* VerdictLine = "Label4";
constexpr const char* Summary = "Label5";
constexpr const char* SolutionView = "Image26";
constexpr const char* MistakeView = "Image27";
constexpr const char* Options[] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"};
// The test window's button of the result row.
constexpr const char* PracticeButton = "Button5";

// For a key k from 1 to OptionCount this gives k+1, wrapping the last option round to 1, so it
// never equals the key. With four options, key 3 gives 4 and key 4 gives 1.
int wrongOption(int question, int test) {
    return key(question, test) % exam::OptionCount + 1;
}

// Adds to the shared window fixture the steps that finish test 1 with chosen mistakes, plus a
// snapshot of the question the practice window shows.
class PracticeWindowTest : public testsupport::WindowsTest {
  protected:
    // Test `test` answered by its key from question 1 to `last`, but for the questions of
    // `wrong`, then ended early.
    void finishEarly(int test, int last, const std::vector<int>& wrong) {
        startTest(test);
        for (int question = 1; question <= last; ++question) {
            // A question counts as right unless it is listed in `wrong`. A number listed twice
            // changes nothing, and a number above `last` is never answered.
            const bool right = std::find(wrong.begin(), wrong.end(), question) == wrong.end();
            answer(question, right ? key(question, test) : wrongOption(question, test));
        }
        // Both prompts are armed before the click that raises them. The save-file prompt is
        // answered with no file, and the early finish then warns.
        prompts.answerSaveFile(std::nullopt).expectWarn();
        form1.click("Button2");
    }

    // The whole of test `test` answered by its key.
    void takeWhole(int test) {
        // The test is started by its menu item rather than by startTest, so this can follow
        // another finished test. TestItems is zero-based, so test 2 picks TestItems[1].
        form1.choose(TestItems[test - 1]);
        for (int question = 1; question <= 25; ++question) {
            answer(question, key(question, test));
        }
    }

    // The question asked now: its topic and the test it comes from, as the window shows them.
    struct Asked {
        std::string counter;
        std::string topic;
        std::vector<std::string> views;
        // The defaulted == compares this pointer by address, so a match means the bank's own
        // picture bytes for that question and test are shown, not equal copies.
        const unsigned char* picture;

        friend bool operator==(const Asked&, const Asked&) = default;
        // The picture pointer is left out of the printout, so two Asked values that print alike
        // may still differ in it.
        friend void PrintTo(const Asked& asked, std::ostream* out) {
            *out << asked.counter << " / " << asked.topic << " /";
            for (const std::string& view : asked.views) {
                *out << " " << view;
            }
        }
    };

    Asked asked() {
        // The picture is taken from the first view shown. It is null when no view shows, as on the
        // summary step.
        const std::vector<std::string> views = showingViews(form6);
        return {form6.control(Counter).text(), form6.control(TopicLabel).text(), views,
                views.empty() ? nullptr : form6.fake(views.front()).design().picture.bytes.data()};
    }

    // The expected question shows just its own view, "Image" followed by the question number,
    // carrying the picture the bank holds for that test.
    static Asked question(const std::string& counter, int question, int test) {
        return {counter,
                std::string(bank::topic(question)),
                {"Image" + std::to_string(question)},
                bank::questionPicture(shippedTest(test), question).data()};
    }
};

TEST_F(PracticeWindowTest, WalksTheMissedTopicsOnOtherTestsAndSumsUp) {
    // Test 1 ended at question 23, question 5 wrong: topics 5, 24 and 25 missed.
    finishEarly(1, 23, {5});
    // This snapshot is compared at the end, proving that practising leaves the test's answers
    // alone.
    const std::vector<std::string> sheet = chosenColumn();
    form1.click(PracticeButton);
    ASSERT_TRUE(form6.isVisible());
    EXPECT_EQ(form6.design().caption, "Работа над ошибками");

    // Topic 5 on test 2, which has not been taken: wrong.
    EXPECT_EQ(asked(), question("Тема 1 из 3, вариант 1", 5, 2));
    EXPECT_EQ(form6.visibleRadioButtons(),
              std::vector<std::string>(std::begin(Options), std::end(Options)));
    EXPECT_FALSE(form6.isShowing(NextButton));
    EXPECT_EQ(form6.focus(), "") << "the window itself, as in the test";
    form6.click(Options[wrongOption(5, 2) - 1]);
    EXPECT_EQ(form6.control(VerdictLine).text(),
              "Неверно. Верный ответ: " + std::to_string(key(5, 2)) + ".");
    // A wrong answer adds the solution and the mistake behind the chosen option under the question
    // view.
    EXPECT_EQ(showingViews(form6), (std::vector<std::string>{"Image5", SolutionView, MistakeView}));
    EXPECT_EQ(form6.fake(SolutionView).spoken().name, bank::solutionText(shippedTest(2), 5));
    EXPECT_EQ(form6.fake(MistakeView).spoken().name,
              bank::mistakeText(shippedTest(2), 5, wrongOption(5, 2)));
    // The option buttons hide once an answer is given, so a question takes only one answer.
    EXPECT_TRUE(form6.visibleRadioButtons().empty()) << "one answer a question";
    EXPECT_EQ(form6.focus(), NextButton);

    // Then on test 3: right, by key.
    form6.pressKey(Key::Space);
    EXPECT_EQ(asked(), question("Тема 1 из 3, вариант 2", 5, 3));
    form6.pressDigit(key(5, 3));
    EXPECT_EQ(form6.control(VerdictLine).text(), "Верно.");
    // A right answer shows the solution but no mistake view.
    EXPECT_EQ(showingViews(form6), (std::vector<std::string>{"Image5", SolutionView}));
    EXPECT_EQ(form6.fake(SolutionView).design().picture.bytes.data(),
              bank::solutionPicture(shippedTest(3), 5).data());

    // Topics 24 and 25 right at once, on test 2; Right goes on as "Дальше" does.
    form6.pressCommandKey(platform::CommandKey::Next);
    EXPECT_EQ(asked(), question("Тема 2 из 3, вариант 1", 24, 2));
    form6.click(Options[key(24, 2) - 1]);
    form6.click(NextButton);
    EXPECT_EQ(asked(), question("Тема 3 из 3, вариант 1", 25, 2));
    form6.pressDigit(key(25, 2));
    form6.click(NextButton);

    // After the last topic the counter turns to the summary, and no question view is left showing.
    EXPECT_EQ(form6.control(Counter).text(), "Итоги");
    EXPECT_TRUE(showingViews(form6).empty());
    EXPECT_FALSE(form6.isShowing("Panel1"));
    // Topic 5 was wrong on its first variant, so it reads "со второй попытки" and is the only
    // topic listed after "Повторите". The other two topics were right on their first variant.
    const std::string summary =
        "Импульс и закон сохранения импульса — со второй попытки\n"
        "Количество теплоты и тепловой баланс — с первой попытки\n"
        "Фотоны, атом и теория относительности — с первой попытки\n\n"
        "Повторите: импульс и закон сохранения импульса";
    EXPECT_TRUE(form6.isShowing(Summary));
    EXPECT_EQ(form6.control(Summary).text(), summary);
    EXPECT_EQ(form6.focus(), CloseButton);
    EXPECT_EQ(form6.fake(CloseButton).spoken().description, summary);

    // Nothing of the test changed; "Закрыть" hides the window.
    EXPECT_EQ(chosenColumn(), sheet);
    // Twenty-three questions were answered and one of them was wrong, giving 22. Edit2 shows 22 of
    // 25 as a percentage, which is 88.
    EXPECT_EQ(program.state.CorrectCount, 22);
    EXPECT_EQ(form1.control("Edit2").text(), "88");
    // Every prompt armed by finishEarly has been used up.
    EXPECT_TRUE(prompts.done());
    // Enter presses the focused "Закрыть" button. The window hides while the program keeps
    // running.
    form6.pressKey(Key::Enter);
    EXPECT_FALSE(form6.isVisible());
    EXPECT_FALSE(toolkit.ended());
}

TEST_F(PracticeWindowTest, TakesTheTestsNeverTakenFirstThenTheOneTakenLongestAgo) {
    // Tests 4 and 2 are taken in that order before test 1, which ends last with only question 9
    // wrong. That leaves a single topic.
    startTest(4);
    for (int question = 1; question <= 25; ++question) {
        answer(question, key(question, 4));
    }
    takeWhole(2);
    form1.choose("N3");
    for (int question = 1; question <= 25; ++question) {
        answer(question, question == 9 ? wrongOption(9, 1) : key(question, 1));
    }
    form1.click(PracticeButton);
    // Question 9 of tests 3 and 5 (not taken), 4 (taken first), then 2: each wrong.
    for (const auto& [variant, test] : {std::pair{1, 3}, {2, 5}, {3, 4}, {4, 2}}) {
        const std::string counter = "Тема 1 из 1, вариант " + std::to_string(variant);
        Asked expected = question(counter, 9, test);
        // A test whose question 9 has a figure also shows the "Imagedp9" view, and the question
        // view moves to the place the bank gives for that case.
        if (shippedTest(test).hasFigure(9)) {
            expected.views.push_back("Imagedp9");
        }
        EXPECT_EQ(asked(), expected) << "test " << test;
        EXPECT_EQ(form6.fake("Image9").design().place,
                  bank::questionViewPlace(9, shippedTest(test).hasFigure(9)))
            << "placed as its test shows it";
        // Each variant is answered wrong, so all four are used up and the summary marks the topic
        // as not solved.
        form6.pressDigit(wrongOption(9, test));
        form6.click(NextButton);
    }
    EXPECT_EQ(form6.control(Summary).text(),
              "Уравнение состояния газа и изопроцессы — не решено\n\n"
              "Повторите: уравнение состояния газа и изопроцессы");
}

TEST_F(PracticeWindowTest, AHeldKeyOrASecondPressAnswersOnceAndRightGoesOnOnlyAfterAnAnswer) {
    // Questions 3 and 4 are wrong, which makes two topics. The first is practised on test 2, then
    // on test 3.
    finishEarly(1, 25, {3, 4});
    form1.click(PracticeButton);
    // Pressing Right before any answer stays on the question.
    form6.pressCommandKey(platform::CommandKey::Next);
    EXPECT_EQ(asked(), question("Тема 1 из 2, вариант 1", 3, 2)) << "no answer yet";
    form6.pressDigit(wrongOption(3, 2));
    // The true flag makes this press a repeat of the held key. It is ignored, and so is the later
    // press of the key itself.
    form6.pressDigit(wrongOption(3, 2), true);
    form6.pressDigit(key(3, 2));
    EXPECT_EQ(form6.control(VerdictLine).text(),
              "Неверно. Верный ответ: " + std::to_string(key(3, 2)) + ".")
        << "the first answer stands";
    form6.pressCommandKey(platform::CommandKey::Next);
    // The repeated Next is ignored, so the window moves one variant per press, from test 2 to test
    // 3.
    form6.pressCommandKey(platform::CommandKey::Next, true);
    EXPECT_EQ(asked(), question("Тема 1 из 2, вариант 2", 3, 3)) << "one step a press";
    // Neither 0 nor 5 names one of the four options, so neither press answers.
    form6.pressDigit(0);
    form6.pressDigit(5);
    EXPECT_EQ(asked(), question("Тема 1 из 2, вариант 2", 3, 3));
    EXPECT_FALSE(form6.isShowing(VerdictLine)) << "no option's digit answers nothing";
}

TEST_F(PracticeWindowTest, EachQuestionAndEachAnswerIsReadAsItShows) {
    // Test 2 ended with question 7 wrong, so practice begins on test 1. Test 1's key for question
    // 7 is 3.
    finishEarly(2, 25, {7});
    form1.click(PracticeButton);
    const exam::Test& first = shippedTest(1);
    EXPECT_EQ(form6.spoken().name, "Тема 1 из 1, вариант 1. Механические колебания и волны");
    EXPECT_EQ(form6.spoken().description, ui::questionAnnouncement(first, 7));
    EXPECT_NE(form6.spoken().description.find("Рисунок к вопросу 7: "), std::string::npos)
        << "with its drawing";
    EXPECT_EQ(form6.fake(Options[1]).spoken().name, bank::optionText(first, 7, 2));
    form6.pressDigit(wrongOption(7, 1));
    EXPECT_EQ(form6.fake(NextButton).spoken().name, "Дальше");
    // After an answer, the description of "Дальше" carries the verdict, the solution and the
    // mistake, in that order and joined by newlines.
    EXPECT_EQ(form6.fake(NextButton).spoken().description,
              "Неверно. Верный ответ: 3.\n" + std::string(bank::solutionText(first, 7)) + "\n" +
                  std::string(bank::mistakeText(first, 7, wrongOption(7, 1))));
    form6.click(NextButton);
    // After moving on, focus goes back to the window, which reads the next variant, taken from
    // test 3.
    EXPECT_EQ(form6.spoken().name, "Тема 1 из 1, вариант 2. Механические колебания и волны");
    EXPECT_EQ(form6.focus(), "");
    form6.pressDigit(key(7, 3));
    EXPECT_EQ(form6.fake(NextButton).spoken().description,
              "Верно.\n" + std::string(bank::solutionText(shippedTest(3), 7)));
}

TEST_F(PracticeWindowTest, TheQuestionEnlargesAsInTheTest) {
    finishEarly(1, 25, {12});
    form1.click(PracticeButton);
    // The enlarged prompt is armed before the click that opens it. Its bitmap is test 2's picture
    // of question 12.
    prompts.expectEnlarged();
    form6.click("Image12");
    EXPECT_EQ(prompts.enlarged().title, "Вопрос 12 — закрыть: Esc или щелчок");
    EXPECT_EQ(prompts.enlarged().bitmaps.front(), bank::questionBitmap(shippedTest(2), 12));
    // Enlarging still works after an answer has been given, through the Enlarge command key, which
    // reads the question's announcement.
    form6.pressDigit(1);
    prompts.expectEnlarged();
    form6.pressCommandKey(platform::CommandKey::Enlarge);
    EXPECT_EQ(prompts.enlarged().description, ui::questionAnnouncement(shippedTest(2), 12));
    EXPECT_TRUE(prompts.done());
}

TEST_F(PracticeWindowTest, EveryAnswerRightLeavesNothingToPractise) {
    // With no mistakes there is nothing to ask, so the window opens straight onto the summary with
    // "Закрыть" focused.
    finishEarly(1, 25, {});
    form1.click(PracticeButton);
    EXPECT_EQ(form6.control(Summary).text(), "Все ответы верны.");
    EXPECT_FALSE(form6.isShowing("Panel1"));
    EXPECT_EQ(form6.focus(), CloseButton);
}

TEST_F(PracticeWindowTest, ANewTestPutsItAwayAndItStartsAfreshFromTheTestEndedLast) {
    finishEarly(1, 25, {2});
    form1.click(PracticeButton);
    // Answering the first variant right and then closing keeps no progress: the window opens again
    // on the first topic and first variant.
    form6.pressDigit(key(2, 2));
    form6.pressCloseBox();
    EXPECT_FALSE(form6.isVisible());
    EXPECT_FALSE(toolkit.ended());
    form1.click(PracticeButton);
    EXPECT_EQ(asked(), question("Тема 1 из 1, вариант 1", 2, 2)) << "from the first topic again";
    // Starting a new test hides the practice window. The next practice is built from the test
    // ended most recently, here test 2 with question 6 wrong.
    form1.choose("N4");
    EXPECT_FALSE(form6.isVisible()) << "no solution shows while a new test runs";
    for (int question = 1; question <= 25; ++question) {
        answer(question, question == 6 ? wrongOption(6, 2) : key(question, 2));
    }
    form1.click(PracticeButton);
    EXPECT_EQ(asked(), question("Тема 1 из 1, вариант 1", 6, 3))
        << "test 2's topic, on a test not taken";
}

}  // namespace
