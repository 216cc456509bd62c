// The windows over real Qt widgets: what the widget library itself must do for them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "data/question_table.h"
#include "tests/ui/qt_program.h"

namespace {

using testsupport::QtProgram;

// Each test gets a fresh Program because gtest builds a new fixture per test and the fixture
// inherits QtProgram; widget() and option() look only inside Form1's window.
class QtWindowsTest : public testing::Test, public QtProgram {
  protected:
    QWidget* widget(const char* name) const { return child(form1(), name); }
    // Option numbers are 1-based and index the question's row in the question table, so option 1
    // of question 3 is the button named by optionButtons[0] of row 3.
    QRadioButton* option(int question, int option) const {
        return child<QRadioButton>(form1(),
                                   bank::questionRow(question).optionButtons[option - 1].c_str());
    }
    // Opens the test from the welcome window, then queues the scripted registration answers and
    // one expected warning before Form1's N1Click and N3Click handlers are called.
    void enterTest() {
        QTest::mouseClick(child(form2(), "Button1"), Qt::LeftButton);
        prompts.answerInput("Иванов").answerInput("Иван").answerInput("Иванович");
        prompts.answerInput("11").answerYesNo(true).expectWarn();
        program->Form1.N1Click();
        program->Form1.N3Click();
    }
};

TEST_F(QtWindowsTest, WindowsHaveTheirClientSizesAndAreCentredWhenFirstShown) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // This is half the spare room, never negative. A 645-wide frame on a 1280-wide screen starts
    // at 317, and a frame wider than the screen starts at 0.
    auto centred = [&](int length, int room) { return std::max(0, (room - length) / 2); };
    EXPECT_EQ(form2()->size(), QSize(645, 606));
    // Its frame centred, whatever the platform's frame.
    const QSize welcomeFrame = form2()->frameGeometry().size();
    EXPECT_EQ(form2()->pos(), QPoint(centred(welcomeFrame.width(), screen.width()),
                                     centred(welcomeFrame.height(), screen.height())));
    // The welcome window's Button1 must hide it and show Form1, as the next two checks require.
    QTest::mouseClick(child(form2(), "Button1"), Qt::LeftButton);
    EXPECT_FALSE(form2()->isVisible());
    ASSERT_TRUE(form1()->isVisible());
    EXPECT_EQ(child(form1(), "client")->size(), QSize(857, 486));
    // Wider than this screen: it fills the screen's width, and its client area scrolls. It is
    // made to fit once its frame is known.
    QCoreApplication::processEvents();
    const QRect outer = form1()->frameGeometry();
    EXPECT_TRUE(screen.contains(outer)) << outer.width() << " x " << outer.height();
    // The width the frame adds to the window is the allowed error for both centring checks.
    const int frame = outer.width() - form1()->width();
    EXPECT_NEAR(outer.left(), centred(outer.width(), screen.width()), frame);
    EXPECT_NEAR(outer.top(), centred(outer.height(), screen.height()), frame);
    EXPECT_EQ(form1()->palette().color(QPalette::Window),
              form1()->palette().color(QPalette::Button));
    EXPECT_EQ(form1()->focusWidget(), widget("Button2")) << "Тест окончен holds the focus";

    // Moving, hiding and showing again must not re-centre; centring belongs to the first show
    // only.
    form1()->move(40, 30);
    program->Form1.form().hide();
    program->Form1.form().show();
    EXPECT_EQ(form1()->pos(), QPoint(40, 30)) << "shown again where it was left";
}

TEST_F(QtWindowsTest, AFixedWindowIsMaximisedWithItsControlsInPlaceAndOtherwiseKeepsItsSize) {
    QTest::mouseClick(child(form2(), "Button1"), Qt::LeftButton);
    QCoreApplication::processEvents();  // framed
    const QSize design = form1()->size();
    // Growing it by 120 by 80 from outside must be undone once the pending events are processed.
    form1()->resize(design + QSize(120, 80));
    QCoreApplication::processEvents();
    EXPECT_EQ(form1()->size(), design) << "a resize from outside is taken back";

    // Maximised, the frame fills the screen's available geometry, yet Button2 keeps its design
    // rectangle, so the controls are neither stretched nor moved.
    form1()->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(form1()->frameGeometry(), form1()->screen()->availableGeometry()) << "fills it";
    EXPECT_EQ(widget("Button2")->geometry(), QRect(712, 16, 121, 33)) << "in its design place";
    form1()->showNormal();
    QCoreApplication::processEvents();
    // Back to normal, the client area returns to its 857 by 486 design size.
    EXPECT_EQ(child(form1(), "client")->size(), QSize(857, 486));
}

TEST_F(QtWindowsTest, TheQuestionAreaLiesAboveTheResultArea) {
    // Each named question-area control must come before Panel1 in the client area's children list,
    // and Image7 must belong to Panel1 rather than to the client area.
    const QObjectList& order = child(form1(), "client")->children();
    const auto panel = order.indexOf(widget("Panel1"));
    for (const char* name : {"Label1", "Label3", "Label5", "Edit2", "Button1"}) {
        EXPECT_LT(order.indexOf(widget(name)), panel) << name;
    }
    EXPECT_EQ(widget("Image7")->parentWidget(), widget("Panel1"));
}

TEST_F(QtWindowsTest, AfterAnAnswerTheWindowHoldsTheFocusSoSpaceAndEnterDoNothing) {
    enterTest();
    // Key clicks go to the focus widget, which takes keys only in the active window, so the test
    // waits for activation first.
    form1()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1()));
    // Each pass checks option 1 of one question with Space, then presses Space and Enter on
    // whatever holds the focus. Afterwards question 3 must still read "1" and the program must
    // still be running.
    for (int question = 1; question <= 3; ++question) {
        option(question, 1)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // The window itself: the window or its client area.
        EXPECT_TRUE(QApplication::focusWidget() == form1() ||
                    QApplication::focusWidget() == child(form1(), "client"))
            << "question " << question;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_FALSE(toolkit.ended());
    EXPECT_EQ(program->Form4.chosen(3), "1");
    // A digit from the numeric keypad, sent to the window, answers the next question, so 2 becomes
    // question 4's choice.
    QTest::keyClick(form1(), Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(program->Form4.chosen(4), "2") << "keypad digits answer";
    EXPECT_TRUE(option(5, 1)->isVisible());
}

TEST_F(QtWindowsTest, ExitEndsTheProgram) {
    QTest::mouseClick(child(form2(), "Button1"), Qt::LeftButton);
    program->Form1.Button1Click();
    QTest::mouseClick(widget("Button3"), Qt::LeftButton);
    EXPECT_TRUE(toolkit.ended());
    EXPECT_FALSE(form1()->isVisible());
    EXPECT_FALSE(form4()->isVisible());
}

TEST_F(QtWindowsTest, ClosingTheTestWindowEndsTheProgramAndTheDetailsWindowOnlyHides) {
    QTest::mouseClick(child(form2(), "Button1"), Qt::LeftButton);
    program->Form1.Button1Click();
    form4()->close();
    EXPECT_FALSE(form4()->isVisible());
    EXPECT_FALSE(toolkit.ended());
    form1()->close();
    EXPECT_TRUE(toolkit.ended());
}

TEST_F(QtWindowsTest, AnExceptionInAHandlerShowsTheErrorBoxAndTheProgramGoesOn) {
    QTest::mouseClick(child(form2(), "Button1"), Qt::LeftButton);
    // Button2's click handler is replaced by one that throws, and the script expects one error
    // prompt. The exception's message must be its text, and the window stays open.
    program->Form1.form().control("Button2").onClick([] { throw std::runtime_error("Disk full"); });
    prompts.expectError();
    QTest::mouseClick(widget("Button2"), Qt::LeftButton);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "Disk full");
    EXPECT_TRUE(form1()->isVisible());
    EXPECT_FALSE(toolkit.ended());
}

TEST_F(QtWindowsTest, TheTestMenuAppearsAfterRegistration) {
    auto* bar = dynamic_cast<QMainWindow*>(form1())->menuBar();
    // Only visible actions count, because hidden menu items stay in the bar's action list.
    auto visibleTitles = [&] {
        QStringList titles;
        for (QAction* action : bar->actions()) {
            if (action->isVisible()) {
                titles << action->text();
            }
        }
        return titles;
    };
    EXPECT_EQ(visibleTitles(), QStringList({"Регистрация", "Информация"}));
    enterTest();
    EXPECT_EQ(visibleTitles(), QStringList({"Регистрация", "Выбор теста", "Информация"}));
}

// X11 repeats a held key as a release and a press at the same time, and Qt marks only some of
// these presses as repeats.
TEST_F(QtWindowsTest, AKeyPressAtTheTimeOfItsReleaseIsTheHeldKeysRepeat) {
    enterTest();
    form1()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1()));
    // sendEvent delivers each key event at once with the timestamp the test chose, so no real held
    // key is needed.
    auto send = [&](QEvent::Type type, quint64 time) {
        QKeyEvent event(type, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
        event.setTimestamp(time);
        QApplication::sendEvent(form1(), &event);
    };
    // The press at 1000 answers question 1 with 3. The presses at 1660 and 1700 share their
    // timestamps with the releases before them, so they are repeats of the held key. The press at
    // 1900 comes 180 after the last release, so it is new and answers question 2.
    send(QEvent::KeyPress, 1000);
    send(QEvent::KeyRelease, 1660);
    send(QEvent::KeyPress, 1660);
    send(QEvent::KeyRelease, 1700);
    send(QEvent::KeyPress, 1700);
    send(QEvent::KeyRelease, 1720);
    EXPECT_EQ(program->Form4.chosen(1), "3");
    EXPECT_EQ(program->Form4.chosen(2), "") << "the repeats answered nothing";
    send(QEvent::KeyPress, 1900);
    EXPECT_EQ(program->Form4.chosen(2), "3") << "a new press answers";
}

TEST_F(QtWindowsTest, TheResultFieldIsReachedByTabButNoKeyChangesIt) {
    enterTest();
    // The script answers the save-file prompt with no file and expects one warning after it, both
    // raised by the Button2 click.
    prompts.answerSaveFile(std::nullopt).expectWarn();
    QTest::mouseClick(widget("Button2"), Qt::LeftButton);
    form1()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1()));
    // From Button2, one Tab must land on Edit2. With no question answered, Edit2 reads 0, and
    // typing 95 then Backspace must leave it at 0.
    widget("Button2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), widget("Edit2"));
    QTest::keyClicks(widget("Edit2"), "95");
    QTest::keyClick(widget("Edit2"), Qt::Key_Backspace);
    EXPECT_EQ(program->Form1.form().control("Edit2").text(), "0");
}

}  // namespace

namespace {

// WCAG's contrast ratio of two colours.
double contrast(QColor a, QColor b) {
    // Relative luminance weights the linearised red, green and blue channels by 0.2126, 0.7152 and
    // 0.0722, so white gives 1 and black gives 0.
    auto luminance = [](QColor c) {
        auto channel = [](double v) {
            // sRGB channel values at or below 0.03928 are linear; brighter ones follow the 2.4
            // power curve.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    // The lighter colour is divided by the darker, each plus 0.05, so the ratio runs from 1 for
    // equal colours to 21 for white on black: (1 + 0.05) / (0 + 0.05).
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TEST_F(QtWindowsTest, TheFocusedControlStandsOutInAFrameTwoPixelsWide) {
    QTest::mouseClick(child(form2(), "Button1"), Qt::LeftButton);
    form1()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1()));
    // Button2 holds the focus when Form1 first shows, and one Tab from it must reach Button3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // from "Тест окончен"
    QWidget* exitButton = widget("Button3");
    ASSERT_EQ(QApplication::focusWidget(), exitButton);
    QCoreApplication::processEvents();
    // grab() renders the window into a pixmap, read here pixel by pixel after pending paints are
    // processed.
    const QImage shown = form1()->grab().toImage();
    const QPoint corner = exitButton->mapTo(form1(), QPoint(0, 0));
    // The reference colour is taken 20 pixels right of and 10 above the button's top-left corner,
    // which lies outside the button.
    const QColor face = shown.pixelColor(corner + QPoint(20, -10));

    const int middle = exitButton->height() / 2;
    // At mid-height, the pixels 1 and 2 to the left of the button must differ from the reference
    // by a ratio of at least 3.
    for (const int outside : {1, 2}) {  // the dark ring, just outside the button
        const QColor ring = shown.pixelColor(corner + QPoint(-outside, middle));
        EXPECT_GE(contrast(ring, face), 3.0) << outside << " px left of the button";
    }
    // The focus moves to Button2 with a Tab reason and the window is grabbed again. The pixel just
    // left of Button3 must then nearly match the reference, below a ratio of 1.5.
    const QImage unfocused = [&] {
        widget("Button2")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        return form1()->grab().toImage();
    }();
    EXPECT_LT(contrast(unfocused.pixelColor(corner + QPoint(-1, middle)), face), 1.5)
        << "no ring once the focus has gone";
}

TEST_F(QtWindowsTest, FTenAndAltTakeTheMenuBarWithItsFirstItemHighlighted) {
    QTest::mouseClick(child(form2(), "Button1"), Qt::LeftButton);
    form1()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1()));
    auto* bar = dynamic_cast<QMainWindow*>(form1())->menuBar();
    // F10 must give the menu bar the keyboard with its first item active. Before registration only
    // two items are visible, so Right goes straight from «Регистрация» to «Информация», and Esc
    // must move the focus off the bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), bar);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), "Регистрация");
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->activeAction()->text(), "Информация");
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_NE(QApplication::focusWidget(), bar) << "Esc gives the keyboard back";
}

}  // namespace
