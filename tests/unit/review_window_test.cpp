// The review window "Разбор ошибок" over the widget-free toolkit, as a student uses it after a
// test.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/bank.h"
#include "tests/unit/windows_fixture.h"

namespace {

using testsupport::key;

// The design names of the review window's controls.
constexpr const char* BackButton = "Button1";
constexpr const char* NextButton = "Button2";
constexpr const char* MistakesOnlyBox = "CheckBox1";
constexpr const char* Counter = "Label1";
constexpr const char* AllRightLabel = "Label2";
constexpr const char* StatusLine = "Label3";
// The test window's buttons of the result row.
constexpr const char* DetailsButton = "Button1";
constexpr const char* ReviewButton = "Button4";

// The views of question k's solution and of the mistake behind its option j.
std::string solutionView(int question) {
    // The solution views of questions 1 to 25 are Image26 to Image50, so question 7's is Image32.
    return "Image" + std::to_string(25 + question);
}

std::string mistakeView(int question, int option) {
    // Each question has four mistake views after Image50. For example, question 7 with option 4
    // gives 50 + 24 + 4, which is Image78.
    return "Image" + std::to_string(50 + 4 * (question - 1) + option);
}

int wrongOption(int question) {
    return testsupport::key(question) % exam::OptionCount + 1;
}

class ReviewWindowTest : public testsupport::WindowsTest {
  protected:
    // Answers questions 1 to `last`, those of `wrong` with a wrong option, the rest by the key.
    void answerUpTo(int last, const std::set<int>& wrong) {
        startTest();
        for (int question = 1; question <= last; ++question) {
            // Questions not in `wrong` get the key, and questions above `last` stay unanswered.
            answer(question, wrong.count(question) != 0 ? wrongOption(question) : key(question));
        }
    }

    void finishEarly() {
        // The save-file prompt is answered with no file and a warning is expected, both before the
        // click that ends the test.
        prompts.answerSaveFile(std::nullopt).expectWarn();
        form1.click("Button2");
    }

    // The views shown, the counter and the status line of the step shown.
    struct Step {
        std::vector<std::string> views;
        std::string counter;
        std::string status;

        friend bool operator==(const Step&, const Step&) = default;
        friend void PrintTo(const Step& step, std::ostream* out) {
            *out << step.counter << " / " << step.status << " /";
            for (const std::string& view : step.views) {
                *out << " " << view;
            }
        }
    };

    Step shown() {
        return {showingViews(form5), form5.control(Counter).text(),
                form5.control(StatusLine).text()};
    }

    // A wrong answer shows the question view, the solution and the mistake view of the option
    // chosen, with a status naming both that option and the key.
    static Step wrongStep(int question) {
        return {{"Image" + std::to_string(question), solutionView(question),
                 mistakeView(question, wrongOption(question))},
                "Вопрос " + std::to_string(question) + " из 25",
                "Ваш ответ: " + std::to_string(wrongOption(question)) +
                    " — неверно. Верный ответ: " + std::to_string(key(question)) + "."};
    }
};

TEST_F(ReviewWindowTest, ItsButtonShowsAndHidesWithTheResultRow) {
    // The review button shows only once every question has been answered, and it hides again when
    // a new test is chosen.
    answerUpTo(24, {});
    EXPECT_FALSE(form1.isShowing(ReviewButton));
    answer(25, 1);
    EXPECT_TRUE(form1.isShowing(ReviewButton));
    EXPECT_TRUE(form1.isShowing(DetailsButton));
    form1.choose("N3");
    EXPECT_FALSE(form1.isShowing(ReviewButton));
}

TEST_F(ReviewWindowTest, ItsButtonStandsBesideDetailsAsHighAndInItsFontOverlappingNothing) {
    const auto& controls = form1.design().controls;
    const auto row = [&](const std::string& name) {
        return *std::find_if(controls.begin(), controls.end(),
                             [&](const platform::ControlDesign& c) { return c.name == name; });
    };
    const platform::ControlDesign review = row(ReviewButton);
    const platform::ControlDesign details = row(DetailsButton);
    EXPECT_EQ(review.place.y, details.place.y);
    EXPECT_EQ(review.place.h, details.place.h);
    EXPECT_EQ(review.font.px, details.font.px);
    EXPECT_EQ(review.font.bold, details.font.bold);
    // The greater-than is strict, so the button must start beyond the right edge of Details,
    // leaving a gap.
    EXPECT_GT(review.place.x, details.place.x + details.place.w) << "to its right, apart";
    // The rectangles overlap only if they share some area: rectangles that merely touch at an edge
    // pass.
    const auto overlap = [](const platform::Rect& a, const platform::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    for (const platform::ControlDesign& other : controls) {
        // The question area lies above the whole result area and hides it while it shows.
        if (other.name != ReviewButton && other.parent.empty() && other.name != "Panel1") {
            EXPECT_FALSE(overlap(review.place, other.place)) << other.name;
        }
    }
}

TEST_F(ReviewWindowTest, AfterAnEarlyFinishStepsThroughTheWrongAndTheUnansweredInOrder) {
    answerUpTo(24, {3, 10, 18});
    finishEarly();
    form1.click(ReviewButton);
    ASSERT_TRUE(form5.isVisible());
    EXPECT_TRUE(form5.control(MistakesOnlyBox).isChecked()) << "on by default";
    EXPECT_FALSE(form5.isShowing(AllRightLabel));
    EXPECT_EQ(shown(), wrongStep(3));
    EXPECT_TRUE(form5.isActive());
    EXPECT_EQ(form5.focus(), "") << "the window itself, which reads the step";

    form5.click(NextButton);
    EXPECT_EQ(shown(), wrongStep(10));
    form5.pressKey(testsupport::FakeForm::Key::Tab);
    ASSERT_EQ(form5.focus(), NextButton) << "the first stop of the Tab key";
    form5.pressKey(testsupport::FakeForm::Key::Space);
    EXPECT_EQ(shown(), wrongStep(18));
    form5.click(NextButton);
    // Question 25 was never answered, so it shows the question and the solution but no mistake
    // view.
    EXPECT_EQ(
        shown(),
        (Step{{"Image25", solutionView(25)}, "Вопрос 25 из 25", "Ответа нет. Верный ответ: 1."}));
    form5.click(NextButton);
    EXPECT_EQ(shown(), wrongStep(3)) << "round again";
    form5.click(BackButton);
    EXPECT_EQ(shown().counter, "Вопрос 25 из 25");
    form5.click(BackButton);
    EXPECT_EQ(shown(), wrongStep(18));

    form5.pressCommandKey(platform::CommandKey::Next);
    EXPECT_EQ(shown().counter, "Вопрос 25 из 25") << "Right steps on";
    form5.pressCommandKey(platform::CommandKey::Previous);
    // The repeated Previous press is ignored, so only one step back is taken.
    form5.pressCommandKey(platform::CommandKey::Previous, true);
    EXPECT_EQ(shown(), wrongStep(18)) << "Left steps back, once per press";
    form5.pressCommandKey(platform::CommandKey::Enlarge);
    EXPECT_EQ(shown(), wrongStep(18)) << "no other key steps";
}

TEST_F(ReviewWindowTest, WithMistakesOnlyOffStepsThroughAllWithTheFiguresAsInTheTest) {
    // With the test finished normally and only question 6 wrong, the review opens on question 6.
    answerUpTo(25, {6});
    form1.click(ReviewButton);
    EXPECT_EQ(shown(), wrongStep(6));
    form5.click(MistakesOnlyBox);
    EXPECT_FALSE(form5.control(MistakesOnlyBox).isChecked());
    EXPECT_EQ(shown(), wrongStep(6)) << "the question shown stays";
    // Once the filter is off, question 7 shows as right, with no mistake view.
    form5.click(NextButton);
    EXPECT_EQ(
        shown(),
        (Step{{"Image7", "Imagedp8", solutionView(7)}, "Вопрос 7 из 25", "Ваш ответ: 3 — верно."}));
    // Two steps back from question 7 reach question 5, a right answer. Checking the box there
    // moves ahead to question 6.
    form5.click(BackButton);
    form5.click(BackButton);
    EXPECT_EQ(shown().counter, "Вопрос 5 из 25");
    form5.click(MistakesOnlyBox);
    EXPECT_EQ(shown(), wrongStep(6)) << "from a right answer on to the next mistake";
}

TEST_F(ReviewWindowTest, EveryAnswerRightIsSaidAndAllTwentyFiveAreStepped) {
    answerUpTo(25, {});
    form1.click(ReviewButton);
    EXPECT_TRUE(form5.isShowing(AllRightLabel));
    EXPECT_EQ(form5.control(AllRightLabel).text(), "Все ответы верны.");
    // With no mistakes, the filter would have nothing to show, so the box is unchecked and
    // disabled.
    EXPECT_FALSE(form5.control(MistakesOnlyBox).isChecked()) << "it filters nothing";
    EXPECT_FALSE(form5.fake(MistakesOnlyBox).isEnabled());
    // The window's reading begins with the all-right line, then question 1's status. The key for
    // question 1 is 4.
    EXPECT_TRUE(form5.spoken().description.starts_with("Все ответы верны.\nВаш ответ: 4 — верно."))
        << form5.spoken().description;
    // Twenty-five presses of Next go through every question and wrap back to question 1.
    for (int question = 1; question <= test1.questionCount(); ++question) {
        EXPECT_EQ(shown().counter, exam::reviewCounter(test1, question));
        form5.click(NextButton);
    }
    EXPECT_EQ(shown().counter, exam::reviewCounter(test1, 1));

    form1.click(DetailsButton);
    // Tab moves focus off the edited field. The review window picks up the change at its next
    // step, which enables and checks the box again.
    form4.paste("Edit2", "1");
    form4.pressKey(testsupport::FakeForm::Key::Tab);
    form5.click(NextButton);
    EXPECT_FALSE(form5.isShowing(AllRightLabel)) << "a mistake typed into the details window";
    EXPECT_TRUE(form5.fake(MistakesOnlyBox).isEnabled());
    EXPECT_TRUE(form5.control(MistakesOnlyBox).isChecked());
}

// Each step is read as the window itself takes the focus, once: the counter, then the verdict,
// the question with its figure and options, the solution and the mistake, as plain text.
TEST_F(ReviewWindowTest, EachStepIsReadInTheOrderTheWindowShowsIt) {
    answerUpTo(25, {7, 12});
    form1.click(ReviewButton);
    // With questions 7 and 12 wrong, the review starts on 7. Its reading holds the plain-text
    // question with its figure and no underscores.
    EXPECT_EQ(form5.spoken().name, "Вопрос 7 из 25");
    const std::string expected = "Ваш ответ: 4 — неверно. Верный ответ: 3.\n" +
                                 ui::questionReading(test1, 7) + "\n" +
                                 std::string(bank::solutionText(test1, 7)) + "\n" +
                                 std::string(bank::mistakeText(test1, 7, 4));
    EXPECT_EQ(form5.spoken().description, expected);
    EXPECT_NE(expected.find("Рисунок к вопросу 7: "), std::string::npos);
    EXPECT_EQ(expected.find("_"), std::string::npos) << "no markup";
    EXPECT_EQ(form5.focus(), "");

    form5.pressCommandKey(platform::CommandKey::Next);
    EXPECT_EQ(form5.spoken().name, "Вопрос 12 из 25");
    EXPECT_EQ(form5.focus(), "");
    // Tab then Space presses Next. From 12 this wraps back to 7, and focus returns to the window
    // so it reads the step again.
    form5.pressKey(testsupport::FakeForm::Key::Tab);
    form5.pressKey(testsupport::FakeForm::Key::Space);
    EXPECT_EQ(form5.spoken().name, "Вопрос 7 из 25") << "read again from the window itself";
    EXPECT_EQ(form5.focus(), "");
    // Clicking the box does not change the question shown, so focus stays on the box.
    form5.click(MistakesOnlyBox);
    EXPECT_EQ(form5.focus(), MistakesOnlyBox) << "the question stays: the box keeps the focus";
}

TEST_F(ReviewWindowTest, EscHidesItAndGivesTheFocusBackToItsButton) {
    answerUpTo(25, {1});
    form1.click(ReviewButton);
    // The Close command key hides the review and gives focus back to the button that opened it.
    form5.pressCommandKey(platform::CommandKey::Close);
    EXPECT_FALSE(form5.isVisible());
    EXPECT_TRUE(form1.isActive());
    EXPECT_EQ(form1.focus(), ReviewButton);
}

TEST_F(ReviewWindowTest, ReadsTheChosenFieldsAndJudgesByTheKeyNotTheCorrectFields) {
    answerUpTo(25, {});
    form1.click(ReviewButton);
    form1.click(DetailsButton);
    // The review is opened again after these edits: question 5 gets a typed word, question 2's
    // Correct field is changed, and question 12 is cleared.
    form4.paste("Edit5", "два");
    form4.paste("Edit27", "1");  // question 2's Correct field: its answer stays right
    form4.paste("Edit12", "");
    form4.pressKey(testsupport::FakeForm::Key::Tab);
    form1.click(ReviewButton);
    EXPECT_FALSE(form5.isShowing(AllRightLabel));
    EXPECT_EQ(shown(), (Step{{"Image5", solutionView(5)},
                             "Вопрос 5 из 25",
                             "Ваш ответ: два — неверно. Верный ответ: 2."}));
    form5.click(NextButton);
    // The only steps are 5 and 12, unanswered, and the walk wraps from 12 back to 5. Question 2 is
    // still judged right by the key.
    EXPECT_EQ(shown().counter, "Вопрос 12 из 25");
    form5.click(NextButton);
    EXPECT_EQ(shown().counter, "Вопрос 5 из 25");
    EXPECT_EQ(program.Form4.chosen(5), "два") << "the review changes no field";
}

TEST_F(ReviewWindowTest, ItsCloseBoxHidesItAndANewTestPutsItAway) {
    answerUpTo(25, {1});
    form1.click(ReviewButton);
    // The close box hides the window without ending the program.
    form5.pressCloseBox();
    EXPECT_FALSE(form5.isVisible());
    EXPECT_FALSE(toolkit.ended());
    form1.click(ReviewButton);
    // Choosing a new test while the review is open hides the review.
    form1.choose("N3");
    EXPECT_FALSE(form5.isVisible()) << "no solution shows while a new test runs";
    EXPECT_TRUE(form1.isVisible());
}

TEST_F(ReviewWindowTest, EveryPictureCarriesItsTextForAScreenReader) {
    const platform::FormDesign& design = form5.design();
    const auto row = [&](const std::string& name) {
        return *std::find_if(design.controls.begin(), design.controls.end(),
                             [&](const platform::ControlDesign& c) { return c.name == name; });
    };
    // The images carry their text for screen readers, taken from the bank for the same test and
    // question.
    EXPECT_EQ(row("Image7").accessibleName, bank::questionText(test1, 7));
    EXPECT_EQ(row("Image7").accessibleDescription, bank::optionsText(test1, 7));
    EXPECT_EQ(row(solutionView(7)).accessibleName, bank::solutionText(test1, 7));
    EXPECT_EQ(row(mistakeView(7, 4)).accessibleName, bank::mistakeText(test1, 7, 4));
    EXPECT_EQ(row(mistakeView(7, 4)).accessibleDescription, "Разбор вопроса 7");
    for (const platform::ControlDesign& control : design.controls) {
        if (control.kind == platform::ControlKind::Image) {
            // Every image is expected to hold its picture only while it is shown.
            EXPECT_TRUE(control.picture.whileShown) << control.name << ": held only while shown";
            // The correct option's mistake view stays empty.
            EXPECT_EQ(control.picture.bytes.empty(), control.accessibleName.empty())
                << control.name;
        }
    }
}

}  // namespace
