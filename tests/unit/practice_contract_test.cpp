// The practice window as each backend runs it, written once over the form contract's drivers and
// run against the widget-free toolkit (unit/), Qt (ui/) and the Windows API (win32/): opened from
// its button it takes the keyboard, the keys answer once a press, the focus follows the steps, a
// screen reader reads each step, the summary reads back, and «Закрыть» or Esc gives the keyboard
// back to the button.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "app/project1.h"
#include "data/bank.h"
#include "data/question_table.h"
#include "data/tests.h"
#include "tests/support/form_contract.h"

namespace testsupport {

using namespace std::chrono_literals;
using Key = FormDriver::Key;

namespace {

// The program over a backend, and the student's gestures on it.
class PracticeRun {
  public:
    explicit PracticeRun(FormDriverFactory makeDriver)
        : driver(makeDriver(prompts)), program(std::make_unique<app::Program>(driver->toolkit())) {}

    // Test 1 by its key from question 1 to `last`, but for the questions of `wrong`, then ended
    // early; its practice opened by a click.
    void practiseAfterTest1(int last, const std::set<int>& wrong) {
        program->Form2.Button1Click();
        for (const char* entry : {"Петрова", "Ольга", "Ивановна", "10Б"}) {
            prompts.answerInput(entry);
        }
        prompts.answerYesNo(true).expectWarn();
        program->Form1.N1Click();
        program->Form1.N3Click();
        for (int question = 1; question <= last; ++question) {
            const int option =
                wrong.count(question) != 0 ? wrongOption(question, 1) : key(question, 1);
            program->Form1.form()
                .control(bank::questionRow(question).optionButtons[option - 1])
                .setChecked(true);
            program->Form1.RadioButtonClick(question, option);
        }
        prompts.answerSaveFile(std::nullopt).expectWarn();
        program->Form1.Button2Click();
        driver->click(program->Form1.form(), ui::form1::PracticeButton, 1000ms);
    }

    static int key(int question, int test) { return bank::findTest(test)->correctOption(question); }
    static int wrongOption(int question, int test) { return key(question, test) % 4 + 1; }

    platform::Form& practice() { return program->Form6.form(); }
    std::string focus() { return driver->focus(practice(), design); }
    std::string testWindowFocus() { return driver->focus(program->Form1.form(), testDesign); }
    std::string text(const char* control) { return practice().control(control).text(); }

    ScriptedPrompts prompts;
    std::unique_ptr<FormDriver> driver;
    std::unique_ptr<app::Program> program;
    const platform::FormDesign design = ui::form6Design();
    const platform::FormDesign testDesign = ui::form1Design();
};

}  // namespace

TEST_P(PracticeContract, KeysAnswerOnceAPressTheFocusFollowsTheStepsAndEachIsRead) {
    using namespace ui::form6;
    PracticeRun run(GetParam());
    FormDriver& driver = *run.driver;
    platform::Form& practice = run.practice();
    const auto key = &PracticeRun::key;
    const auto wrongOption = &PracticeRun::wrongOption;
    // Question 5 wrong, 24 and 25 left: three topics, on test 2 first.
    run.practiseAfterTest1(23, {5});
    ASSERT_TRUE(practice.isVisible());
    EXPECT_TRUE(driver.isActive(practice)) << "opened from its button, it takes the keyboard";
    EXPECT_EQ(run.focus(), "") << "the window itself, read with the question";
    // Each question is read from the window as it shows: its counter, topic, text and options.
    const auto expectQuestionRead = [&](const std::string& counter, int question, int test) {
        const Spoken window = driver.spoken(practice, "");
        EXPECT_EQ(window.name, counter + ". " + std::string(bank::topic(question)));
        EXPECT_EQ(window.description, ui::questionAnnouncement(*bank::findTest(test), question));
    };
    expectQuestionRead("Тема 1 из 3, вариант 1", 5, 2);

    // A held key answers once; the answer stands.
    driver.pressDigit(practice, wrongOption(5, 2), false);
    driver.pressDigit(practice, wrongOption(5, 2), true);
    driver.pressDigit(practice, key(5, 2), false);
    const std::string verdict = "Неверно. Верный ответ: " + std::to_string(key(5, 2)) + ".";
    EXPECT_EQ(run.text(VerdictLine), verdict);
    EXPECT_EQ(run.focus(), NextButton);
    // The answer is read as «Дальше» takes the focus: the verdict, the solution, the mistake.
    const Spoken next = driver.spoken(practice, NextButton);
    EXPECT_EQ(next.name, "Дальше");
    const exam::Test& test2 = *bank::findTest(2);
    EXPECT_EQ(next.description, verdict + "\n" + std::string(bank::solutionText(test2, 5)) + "\n" +
                                    std::string(bank::mistakeText(test2, 5, wrongOption(5, 2))));

    // Right, held, goes on once: to test 3's question 5, answered right by a click.
    driver.pressKey(practice, Key::Right);
    driver.pressKey(practice, Key::Right, true);
    EXPECT_EQ(run.text(Counter), "Тема 1 из 3, вариант 2");
    EXPECT_EQ(run.focus(), "");
    expectQuestionRead("Тема 1 из 3, вариант 2", 5, 3);
    driver.click(practice, OptionButtons[key(5, 3) - 1], 1000ms);
    EXPECT_EQ(run.text(VerdictLine), "Верно.");
    EXPECT_EQ(run.focus(), NextButton);

    // Space and Enter on "Дальше" go on; the last answer leads to the summary.
    driver.pressKey(practice, Key::Space);
    EXPECT_EQ(run.text(Counter), "Тема 2 из 3, вариант 1");
    expectQuestionRead("Тема 2 из 3, вариант 1", 24, 2);
    driver.pressDigit(practice, key(24, 2), false);
    driver.pressKey(practice, Key::Enter);
    driver.pressDigit(practice, key(25, 2), false);
    driver.pressKey(practice, Key::Right);
    const std::string summary =
        "Импульс и закон сохранения импульса — со второй попытки\n"
        "Количество теплоты и тепловой баланс — с первой попытки\n"
        "Фотоны, атом и теория относительности — с первой попытки\n\n"
        "Повторите: импульс и закон сохранения импульса";
    EXPECT_EQ(run.text(Summary), summary);
    EXPECT_EQ(run.focus(), CloseButton);
    EXPECT_EQ(driver.spoken(practice, CloseButton).description, summary);
    driver.pressKey(practice, Key::Space);
    EXPECT_FALSE(practice.isVisible());
    EXPECT_TRUE(driver.isActive(run.program->Form1.form()));
    EXPECT_EQ(run.testWindowFocus(), ui::form1::PracticeButton);
    EXPECT_EQ(run.program->Form4.chosen(5), std::to_string(wrongOption(5, 1))) << "the test's own";

    // Opened again, it starts afresh; Esc hides it at any step, the button has the keyboard again.
    driver.pressKey(run.program->Form1.form(), Key::Space);
    ASSERT_TRUE(practice.isVisible());
    expectQuestionRead("Тема 1 из 3, вариант 1", 5, 2);
    driver.pressDigit(practice, key(5, 2), false);
    driver.pressKey(practice, Key::Escape);
    EXPECT_FALSE(practice.isVisible());
    EXPECT_TRUE(driver.isActive(run.program->Form1.form()));
    EXPECT_EQ(run.testWindowFocus(), ui::form1::PracticeButton);
    EXPECT_FALSE(driver.ended());
}

}  // namespace testsupport
