// What the windows' handlers rely on from every backend, written once and run against each: the
// widget-free toolkit of the unit tests, Qt and the Windows API. A test program instantiates the
// suite with its backend's driver: INSTANTIATE_TEST_SUITE_P(Qt, FormContract, Values(&make)).
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "tests/support/form_contract.h"

namespace testsupport {

using namespace std::chrono_literals;
using Key = FormDriver::Key;

namespace {

// Design name of option button number; 1 to 4 are the first set, 5 to 8 the second.
std::string radio(int number) {
    return "RadioButton" + std::to_string(number);
}

}  // namespace

platform::FormDesign contractDesign() {
    using enum platform::ControlKind;
    platform::FormDesign design{
        .name = "Form1", .caption = "Проверка", .clientWidth = 400, .clientHeight = 200};
    // N2 sits under N1 and starts visible; N3 starts hidden.
    design.menu = {{"N1", "Файл"}, {"N2", "Открыть", true, "N1"}, {"N3", "Тест", false}};
    design.controls = {
        {"Button1", Button, {10, 10, 90, 25}, "Первая"},
        {.name = "Edit1",
         .kind = Edit,
         .place = {10, 45, 90, 21},
         .accessibleName = "Вопрос 1, выбранный ответ",
         .accessibleDescription = "Можно исправить"},
    };
    for (int number = 1; number <= 8; ++number) {
        // The sets share places: 1 and 5 at x 104, 2 and 6 at 160, each 56 further on; both are
        // captioned 1 to 4, and only the first set starts visible.
        design.controls.push_back({radio(number),
                                   RadioButton,
                                   {104 + 56 * ((number - 1) % 4), 100, 49, 17},
                                   std::to_string((number - 1) % 4 + 1),
                                   {13, true},
                                   number <= 4});
    }
    // Index 2 is RadioButton1, after Button1 and Edit1.
    design.controls[2].accessibleName = "1) 8 м/с";
    design.controls[2].accessibleDescription = "Скорость тела";
    design.controls.push_back({"Button2", Button, {10, 150, 90, 25}, "Вторая"});
    design.controls.push_back({"CheckBox1", CheckBox, {200, 10, 150, 20}, "Только ошибки"});
    design.controls.push_back({"Image1", Image, {10, 70, 80, 25}});
    // Focus order: Button1, Edit1, RadioButton1 to 8, Button2, CheckBox1; Image1 is not in it.
    design.tabOrder = {"Button1", "Edit1"};
    for (int number = 1; number <= 8; ++number) {
        design.tabOrder.push_back(radio(number));
    }
    design.tabOrder.insert(design.tabOrder.end(), {"Button2", "CheckBox1"});
    return design;
}

// prompts is declared before driver, so it exists when the factory hands it to the driver.
FormContract::FormContract() : driver(GetParam()(prompts)), design(contractDesign()) {
    form = driver->toolkit().createForm(design);
    // Shown before every test, so each one starts with the focus on Button1.
    form->show();
    for (int number = 1; number <= 8; ++number) {
        // Each option button records its number, so selections lists the handlers that ran.
        form->control(radio(number)).onClick([this, number] { selections.push_back(number); });
    }
}

void FormContract::showSet(int set, bool visible) {
    // Set s covers numbers 4s-3 to 4s: set 2 gives 5 to 8.
    for (int number = 4 * set - 3; number <= 4 * set; ++number) {
        control(radio(number)).setVisible(visible);
    }
}

TEST_P(FormContract, OptionButtonsAreOneGroupWhoseHandlerRunsOnlyOnANewSelection) {
    click(radio(2));
    // A second after the first, so no double-click; it runs nothing only because RadioButton2 is
    // already selected.
    click(radio(2));
    EXPECT_EQ(selections, std::vector<int>{2}) << "a click on the selected button runs nothing";
    EXPECT_TRUE(control(radio(2)).isChecked());

    showSet(1, false);
    EXPECT_TRUE(control(radio(2)).isChecked()) << "hiding does not deselect";
    // RadioButton6 is hidden, yet selecting it clears RadioButton2.
    control(radio(6)).setChecked(true);
    EXPECT_FALSE(control(radio(2)).isChecked()) << "hidden buttons belong to the group";
    EXPECT_EQ(selections, std::vector<int>{2}) << "selecting by program runs no handler";

    showSet(2, true);
    click(radio(7));
    EXPECT_FALSE(control(radio(6)).isChecked());
    // Unchecking the only checked button leaves the group with none selected.
    control(radio(7)).setChecked(false);
    for (int number = 1; number <= 8; ++number) {
        EXPECT_FALSE(control(radio(number)).isChecked()) << number;
    }
    EXPECT_EQ(selections, (std::vector<int>{2, 7}));
}

TEST_P(FormContract, TheSecondClickOfADoubleClickSelectsNothingUnderIt) {
    // As an answer does: the next set appears where the clicked one was.
    control(radio(1)).onClick([this] {
        selections.push_back(1);
        showSet(1, false);
        showSet(2, true);
    });
    click(radio(1));
    // 80 ms is well inside a double-click interval, so this press is the second of a double-click.
    click(radio(5), 80ms);
    EXPECT_FALSE(control(radio(5)).isChecked());
    EXPECT_EQ(selections, std::vector<int>{1});
    // A second later the press counts as a new click.
    click(radio(5), 1000ms);
    EXPECT_TRUE(control(radio(5)).isChecked()) << "a deliberate click selects";
    EXPECT_EQ(selections, (std::vector<int>{1, 5}));
}

TEST_P(FormContract, TheSecondClickOfADoubleClickOnACommandOpensNoPictureUnderIt) {
    int opened = 0;
    control("Image1").onClick([&] { ++opened; });
    form->setMenuItemVisible("N3", true);
    // The menu choice counts as a command, so the quick picture click after it opens nothing.
    driver->chooseMenuItem(*form, design, "N3");
    click("Image1", 80ms);
    EXPECT_EQ(opened, 0) << "the second click of a double-click on the menu item";
    // Selecting an answer also counts as a command for the picture.
    click(radio(1));
    click("Image1", 80ms);
    EXPECT_EQ(opened, 0) << "the second click of a double-click on an answer";
    click("Image1", 1000ms);
    EXPECT_EQ(opened, 1) << "a deliberate click opens it";
    // A click on the picture is no command, so a quick second click on it opens it again.
    click("Image1", 80ms);
    EXPECT_EQ(opened, 2) << "a click after a click on the picture itself opens it again";
}

TEST_P(FormContract, AHeldDigitKeyRunsTheDigitHandlerOnce) {
    std::vector<int> digits;
    form->onDigitKey([&](int digit) { digits.push_back(digit); });
    // The window has the focus, so digit keys reach the form's handler.
    form->takeFocus();
    driver->pressDigit(*form, 3, false);
    for (int repeat = 0; repeat < 5; ++repeat) {
        // Five repeats of the held 3 add nothing.
        driver->pressDigit(*form, 3, true);
    }
    driver->pressDigit(*form, 3, false);
    driver->pressDigit(*form, 1, false);
    EXPECT_EQ(digits, (std::vector<int>{3, 3, 1})) << "presses one after another each count";
}

TEST_P(FormContract, CommandKeysRunOncePerPressWhereverTheFocusIsButInAField) {
    using enum platform::CommandKey;
    std::vector<platform::CommandKey> commands;
    form->onCommandKey([&](platform::CommandKey key) { commands.push_back(key); });
    form->takeFocus();
    // With the window focused all four keys reach the handler: Enlarge, Enlarge, Shrink, Previous.
    for (const Key key : {Key::CtrlEqual, Key::CtrlKeypadPlus, Key::CtrlMinus, Key::Left}) {
        driver->pressKey(*form, key);
    }
    click("Button2");
    ASSERT_EQ(focus(), "Button2");
    driver->pressKey(*form, Key::Right);
    // The repeated Right is dropped; Right and Left on Button2 give Next and Previous.
    driver->pressKey(*form, Key::Right, true);
    driver->pressKey(*form, Key::Left);
    // With Edit1 focused, Left and Ctrl+= stay in the field; only Esc arrives, as Close.
    driver->paste(*form, "Edit1", "ab");
    driver->pressKey(*form, Key::Left);
    driver->pressKey(*form, Key::CtrlEqual);
    driver->pressKey(*form, Key::Escape);
    EXPECT_EQ(commands, (std::vector{Enlarge, Enlarge, Shrink, Previous, Next, Previous, Close}))
        << "a field keeps its keys, but for Esc";
}

TEST_P(FormContract, SpaceAndEnterClickTheFocusedPushButton) {
    int clicks = 0;
    control("Button2").onClick([&] { ++clicks; });
    click("Button2");
    ASSERT_EQ(focus(), "Button2");
    driver->pressKey(*form, Key::Space);
    driver->pressKey(*form, Key::Enter);
    // The mouse click, Space and Enter each run the handler once.
    EXPECT_EQ(clicks, 3);
}

TEST_P(FormContract, TheWindowItselfTakesTheFocusFromAHiddenControlOrWhenAsked) {
    int clicks = 0;
    control("Button1").onClick([&] { ++clicks; });
    EXPECT_EQ(focus(), "Button1") << "the first of the focus order, when first shown";
    form->takeFocus();
    EXPECT_EQ(focus(), "");
    // With the window focused, Space and Enter click nothing.
    driver->pressKey(*form, Key::Space);
    driver->pressKey(*form, Key::Enter);
    EXPECT_EQ(clicks, 0) << "keys on the window click nothing";

    click(radio(3));
    ASSERT_EQ(focus(), radio(3));
    // Hiding set 1 hides the focused RadioButton3, so the focus goes to the window.
    showSet(1, false);
    EXPECT_EQ(focus(), "") << "not the next control of the focus order";
}

TEST_P(FormContract, AScreenReaderReadsTheWindowByItsCaptionUntilItIsGivenItsOwnText) {
    auto expectSpoken = [&](std::string_view name, const Spoken& expected) {
        const Spoken spoken = driver->spoken(*form, name);
        EXPECT_EQ(spoken.name, expected.name) << name;
        EXPECT_EQ(spoken.description, expected.description) << name;
    };
    expectSpoken("", {"Проверка", ""});
    form->setAccessibleText("Вопрос 2 из 25", "2. Тело падает.\n1) 45 м\n2) 25 м");
    expectSpoken("", {"Вопрос 2 из 25", "2. Тело падает.\n1) 45 м\n2) 25 м"});
    // An empty name falls back to the caption while the new description is kept.
    form->setAccessibleText("", "Тест 1, процент выполнения: 92");
    expectSpoken("", {"Проверка", "Тест 1, процент выполнения: 92"});

    expectSpoken("Edit1", {"Вопрос 1, выбранный ответ", "Можно исправить"});
    expectSpoken(radio(1), {"1) 8 м/с", "Скорость тела"});
    expectSpoken(radio(2), {"2", ""});  // without a name of its own, its caption
}

// A test started after another: its options, its pictures and its details window's caption
// read as the test's own.
TEST_P(FormContract, TextsForAScreenReaderAndTheCaptionChangeWhenAsked) {
    // Accessible texts and the caption can change after creation, image views included.
    control(radio(1)).setAccessibleText("1) 4 Н", "");
    control("Edit1").setAccessibleText("Вопрос 1, выбранный ответ", "теста 2");
    control("Image1").setAccessibleText("3. На рисунке показаны силы.", "1) 2,5 м/с²");
    form->setCaption("Подробный результат решения теста №2");
    const auto expectSpoken = [&](std::string_view name, const Spoken& expected) {
        const Spoken spoken = driver->spoken(*form, name);
        EXPECT_EQ(spoken.name, expected.name) << name;
        EXPECT_EQ(spoken.description, expected.description) << name;
    };
    expectSpoken(radio(1), {"1) 4 Н", ""});
    expectSpoken("Edit1", {"Вопрос 1, выбранный ответ", "теста 2"});
    expectSpoken("Image1", {"3. На рисунке показаны силы.", "1) 2,5 м/с²"});
    expectSpoken("", {"Подробный результат решения теста №2", ""});  // read by its new caption
}

TEST_P(FormContract, TabStopsAtTheSelectedOptionButtonAlone) {
    ASSERT_EQ(focus(), "Button1");
    // Button1 to Edit1; then, with no option selected, all eight are skipped and Button2 follows.
    driver->pressKey(*form, Key::Tab);
    EXPECT_EQ(focus(), "Edit1");
    driver->pressKey(*form, Key::Tab);
    EXPECT_EQ(focus(), "Button2") << "no option selected: none is a stop";
    // Checking RadioButton3 by program makes it the group's only stop.
    control(radio(3)).setChecked(true);
    driver->pressKey(*form, Key::Tab);
    EXPECT_EQ(focus(), "CheckBox1");
    // From CheckBox1 the three Tabs wrap to Button1, Edit1 and then RadioButton3.
    driver->pressKey(*form, Key::Tab);
    driver->pressKey(*form, Key::Tab);
    driver->pressKey(*form, Key::Tab);
    EXPECT_EQ(focus(), radio(3));
    driver->pressKey(*form, Key::Tab);
    EXPECT_EQ(focus(), "Button2");
}

TEST_P(FormContract, ACheckBoxTurnsOverOnAClickOrSpaceAndThenRunsItsHandler) {
    platform::Control& box = control("CheckBox1");
    std::vector<bool> marks;
    box.onClick([&] { marks.push_back(box.isChecked()); });
    // RadioButton2 is selected first so the end can show the box is not in its group.
    click(radio(2));
    box.setChecked(true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(marks.empty()) << "setting the mark runs no handler";
    click("CheckBox1");
    ASSERT_EQ(focus(), "CheckBox1");
    // The click turns the mark from true to false, Space back to true; the handler sees false,
    // then true.
    driver->pressKey(*form, Key::Space);
    EXPECT_EQ(marks, (std::vector<bool>{false, true}));
    EXPECT_TRUE(control(radio(2)).isChecked()) << "no part of the option buttons' group";
    box.setChecked(false);
    EXPECT_FALSE(box.isChecked());
}

TEST_P(FormContract, ADisabledControlIsNoStopOfTheTabKey) {
    // From Button2, with CheckBox1 disabled, Tab wraps round to Button1.
    click("Button2");
    control("CheckBox1").setEnabled(false);
    driver->pressKey(*form, Key::Tab);
    EXPECT_EQ(focus(), "Button1") << "round past the disabled box";
    control("CheckBox1").setEnabled(true);
    // Clicked again to put the focus back on Button2 before the second Tab.
    click("Button2");
    driver->pressKey(*form, Key::Tab);
    EXPECT_EQ(focus(), "CheckBox1");
}

TEST_P(FormContract, ALeftFieldKeepsWhatTheProgramsCodePageHoldsOfItsText) {
    // While the field has the focus, the pasted text reads back unchanged.
    driver->paste(*form, "Edit1", "Петя😀 中 Ё");
    EXPECT_EQ(control("Edit1").text(), "Петя😀 中 Ё") << "as typed while the field has the focus";
    // Leaving the field keeps only what the program's code page holds: the expected text has
    // question marks where characters were dropped.
    driver->pressKey(*form, Key::Tab);
    EXPECT_NE(focus(), "Edit1");
    EXPECT_EQ(control("Edit1").text(), "Петя? ? Ё");
}

TEST_P(FormContract, AHiddenMenuItemShowsWhenAskedAndRunsItsHandler) {
    int chosen = 0;
    form->onMenuItem("N3", [&] { ++chosen; });
    EXPECT_FALSE(form->isMenuItemVisible("N3"));
    EXPECT_TRUE(form->isMenuItemVisible("N2"));
    form->setMenuItemVisible("N3", true);
    EXPECT_TRUE(form->isMenuItemVisible("N3"));
    driver->chooseMenuItem(*form, design, "N3");
    EXPECT_EQ(chosen, 1);
}

TEST_P(FormContract, TheCloseBoxHidesAWindowAndOnlyTheMainWindowEndsTheProgram) {
    // A second window from the same design, under another name and without a menu.
    platform::FormDesign secondDesign = contractDesign();
    secondDesign.name = "Form4";
    secondDesign.menu.clear();
    auto second = driver->toolkit().createForm(secondDesign);
    int closed = 0;
    second->onCloseBox([&] { ++closed; });
    second->show();
    // The second window runs its handler and hides, but the program goes on: only the first form
    // created ends it.
    driver->pressCloseBox(*second);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(second->isVisible());
    EXPECT_FALSE(driver->ended());
    EXPECT_TRUE(form->isVisible());

    driver->pressCloseBox(*form);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(driver->ended()) << "the first form created is the main window";
}

TEST_P(FormContract, AWindowOpenedFromAControlTakesTheKeyboardAndGivesItBackOnceHidden) {
    platform::FormDesign secondDesign = contractDesign();
    secondDesign.name = "Form4";
    secondDesign.menu.clear();
    auto second = driver->toolkit().createForm(secondDesign);
    // Esc reaches the second window as Close, which hides it.
    second->onCommandKey([&](platform::CommandKey key) {
        if (key == platform::CommandKey::Close) {
            second->hide();
        }
    });
    // Both ways of closing go through the same steps.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Esc", [&] { driver->pressKey(*second, Key::Escape); }},
        {"the close box", [&] { driver->pressCloseBox(*second); }},
    };
    for (const auto& [way, hide] : ways) {
        SCOPED_TRACE(way);
        // The main window's focus is on Button1, so the final check shows the opener, not the last
        // focus, gets it back.
        click("Button1");  // the focus elsewhere in the window
        second->showFrom(control("Button2"));
        EXPECT_TRUE(driver->isActive(*second));
        EXPECT_EQ(driver->focus(*second, secondDesign), "Button1") << "its first control";
        // The focus moves inside the second window before it is hidden.
        driver->pressKey(*second, Key::Tab);
        hide();
        EXPECT_FALSE(second->isVisible());
        EXPECT_TRUE(driver->isActive(*form));
        EXPECT_EQ(focus(), "Button2") << "the control that opened it";
    }
}

TEST_P(FormContract, AnErrorInAHandlerIsShownAndTheProgramGoesOn) {
    control("Button1").onClick([] { throw std::runtime_error("Disk full"); });
    // Set before the click so the error prompt it causes is expected.
    prompts.expectError();
    click("Button1");
    ASSERT_FALSE(prompts.shown().empty());
    // The thrown message is the text of the last prompt shown.
    EXPECT_EQ(prompts.shown().back().text, "Disk full");
    EXPECT_FALSE(driver->ended());
}

}  // namespace testsupport
