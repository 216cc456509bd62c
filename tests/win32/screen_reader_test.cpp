// What a screen reader gets of the program's windows through the system's accessibility interface
// (MSAA), under Wine: the objects' names and descriptions, and the events it speaks from.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "app/project1.h"
#include "data/bank.h"
#include "platform/win32/win32_control.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_prompts.h"
#include "platform/win32/win32_toolkit.h"
#include "tests/support/scripted_prompts.h"
#include "tests/win32/accessible_reading.h"
#include "tests/win32/dialog_answerer.h"

namespace {

using platform::win32::Win32Control;
using platform::win32::Win32Form;
using platform::win32::Win32Toolkit;
using testsupport::spokenOf;

void pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message != WM_QUIT) {
            Win32Toolkit::dispatch(message);
        }
    }
}

// The windows whose name changed, in order, as a screen reader hears of them.
std::vector<HWND> nameChanges;

void CALLBACK nameChanged(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (object == OBJID_CLIENT) {
        nameChanges.push_back(window);
    }
}

class ScreenReaderTest : public testing::Test {
  protected:
    ScreenReaderTest() {
        toolkit.setPrompts(prompts);
        program.Form2.Button1Click();  // "Далее "
        pump();
        hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr,
                               nameChanged, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    }
    ~ScreenReaderTest() override {
        UnhookWinEvent(hook);
        nameChanges.clear();
    }

    HWND window(platform::Form& form) { return dynamic_cast<Win32Form&>(form).window(); }
    HWND control(platform::Form& form, const std::string& name) {
        return dynamic_cast<Win32Control&>(form.control(name)).window();
    }
    HWND testWindow() { return window(program.Form1.form()); }

    // A digit key pressed where the keyboard focus is, as the event loop takes it.
    void pressDigit(int digit) { pressKey(static_cast<WPARAM>('0' + digit)); }
    void pressKey(WPARAM key) {
        const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), 0)) << 16;
        auto send = [&](UINT type, LPARAM flags) {
            MSG message{GetFocus(), type, key, scan | flags, GetTickCount(), {}};
            Win32Toolkit::dispatch(message);
            pump();
        };
        send(WM_KEYDOWN, 1);
        send(WM_KEYUP, static_cast<LPARAM>(0xC0000001));
    }

    testsupport::ScriptedPrompts prompts;
    Win32Toolkit toolkit;
    app::Program program{toolkit};
    HWINEVENTHOOK hook = nullptr;
};

TEST_F(ScreenReaderTest, EachQuestionIsReadFromTheWindowWhichHoldsTheFocus) {
    program.Form1.N3Click();  // "Тест 1"
    pump();
    EXPECT_EQ(spokenOf(testWindow()).name, "Вопрос 1 из 25");
    EXPECT_TRUE(spokenOf(testWindow()).description.ends_with("\n4) −8 м/с\nОтвет — клавиши 1–4"));
    EXPECT_EQ(GetFocus(), testWindow());

    nameChanges.clear();
    pressDigit(4);
    EXPECT_EQ(spokenOf(testWindow()).name, "Вопрос 2 из 25");
    EXPECT_EQ(GetFocus(), testWindow());
    // The window, which keeps the focus, tells that it is to be read anew.
    EXPECT_EQ(nameChanges, std::vector<HWND>{testWindow()});
}

TEST_F(ScreenReaderTest, OptionsFiguresResultAndDetailsAreReadWithTheirTexts) {
    platform::Form& form1 = program.Form1.form();
    EXPECT_EQ(spokenOf(control(form1, "RadioButton1")).name, "1) 8 м/с");
    EXPECT_EQ(spokenOf(control(form1, "RadioButton36")).name, "4) 4");
    EXPECT_EQ(spokenOf(control(form1, "Imagedp9")).description,
              bank::figureText(bank::firstTest(), 9));
    EXPECT_EQ(spokenOf(control(program.Form2.form(), "Image1")).name,
              "Подготовка к ЕГЭ по физике. Часть А.");

    program.Form1.N3Click();
    pump();
    // Right but for questions 1 and 2, by the Correct column of the answer sheet.
    for (int question = 1; question <= 25; ++question) {
        pressDigit(question <= 2 ? 1 : std::stoi(program.Form4.correct(question)));
    }
    EXPECT_EQ(spokenOf(control(form1, "Edit2")).name, "Тест 1, процент выполнения");
    EXPECT_EQ(spokenOf(testWindow()).description, "Тест 1, процент выполнения: 92");
    platform::Form& form4 = program.Form4.form();
    EXPECT_EQ(spokenOf(control(form4, "Edit7")).name, "Вопрос 7, выбранный ответ");
    EXPECT_EQ(spokenOf(control(form4, "Edit32")).name, "Вопрос 7, правильный ответ");
}

// The review and details windows, opened from their buttons, take the focus: each step of the
// review is read from the review window itself, in the order it shows it; Esc gives the focus
// back to the button. Every field is read with its row, column and value.
TEST_F(ScreenReaderTest, TheReviewIsReadStepByStepAndTheDetailsWithTheirValues) {
    program.Form1.N3Click();
    pump();
    for (int question = 1; question <= 25; ++question) {
        pressDigit(question == 2 || question == 4 ? 1 : std::stoi(program.Form4.correct(question)));
    }
    platform::Form& form1 = program.Form1.form();
    program.Form1.Button4Click();  // "Разбор ошибок"
    pump();
    const HWND review = window(program.Form5.form());
    EXPECT_EQ(GetFocus(), review);
    EXPECT_EQ(spokenOf(review).name, "Вопрос 2 из 25");
    EXPECT_TRUE(
        spokenOf(review).description.starts_with("Ваш ответ: 1 — неверно. Верный ответ: 2.\n2. "))
        << spokenOf(review).description;
    EXPECT_NE(spokenOf(review).description.find("\nРешение. "), std::string::npos);
    EXPECT_NE(spokenOf(review).description.find("\nПочему не 1: "), std::string::npos);
    pressKey(VK_RIGHT);
    EXPECT_EQ(spokenOf(review).name, "Вопрос 4 из 25");
    EXPECT_EQ(GetFocus(), review);
    pressKey(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(review));
    EXPECT_EQ(GetFocus(), control(form1, "Button4"));

    program.Form1.Button1Click();  // "Подробнее"
    pump();
    platform::Form& form4 = program.Form4.form();
    EXPECT_EQ(GetFocus(), control(form4, "Edit1"));
    std::string value;
    EXPECT_EQ(spokenOf(control(form4, "Edit1"), &value).name, "Вопрос 1, выбранный ответ");
    EXPECT_EQ(value, "4");
    EXPECT_EQ(spokenOf(control(form4, "Edit27"), &value).name, "Вопрос 2, правильный ответ");
    EXPECT_EQ(value, "2");
    pressKey(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(window(form4)));
    EXPECT_EQ(GetFocus(), control(form1, "Button1"));
}

// What a screen reader reads of a message box: its text exactly, every space kept (after four
// cancelled entries, the confirmation starts with three).
TEST(MessageBoxReading, TheTextIsReadWithEverySpace) {
    platform::win32::Win32Prompts prompts("Ege-physics");
    Win32Toolkit toolkit;
    toolkit.setPrompts(prompts);
    app::Program program{toolkit};
    using testsupport::win32::DialogAnswer;
    const auto readText = [](std::string& read, WPARAM key) -> DialogAnswer {
        return [&read, key](HWND box) {
            for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
                 child = GetWindow(child, GW_HWNDNEXT)) {
                if (testsupport::win32::className(child) == L"Static" &&
                    !testsupport::win32::windowText(child).empty()) {
                    read = spokenOf(child).name;
                }
            }
            testsupport::win32::pressKey(box, key);
        };
    };
    const DialogAnswer cancel = [](HWND box) { testsupport::win32::pressKey(box, VK_ESCAPE); };
    std::string confirmation;
    std::string instructions;
    std::string about;
    {
        testsupport::win32::DialogAnswerer answerer(
            {cancel, cancel, cancel, cancel, readText(confirmation, VK_ESCAPE)});
        program.Form1.N1Click();
    }
    {
        testsupport::win32::DialogAnswerer answerer(
            {readText(instructions, VK_RETURN), readText(about, VK_RETURN)});
        program.Form1.N9Click();
        program.Form1.N10Click();
    }
    EXPECT_EQ(confirmation, "   учащийся  класса. Вы зарегистрировались. Начнем тестирование?");
    EXPECT_EQ(instructions,
              "Для начала тестирования нажмите кнопку \"Регистрация\". Введите Фамилию Имя "
              "Отчество Класс. Следуйте подсказкам. Затем выберите тест для решения. В каждом "
              "тесте по 25 вопросов. Выберите вариант ответа. После выбора ответа программа "
              "автоматически перейдёт к новому вопросу. Для досрочного окончания нажмите \"Тест "
              "окончен\". В диалоговом окне сохранения результата введите свою Фамилию Имя Класс");
    EXPECT_TRUE(about.starts_with("Автор программы ") && about.ends_with(". ") &&
                about.find(" класса  ") != std::string::npos)
        << about;
}

}  // namespace
