/*
 * Drives the message boxes and the input box of QtPrompts as a student would. Each check arms a
 * ModalAnswerer with one answer and then calls the prompt, which blocks until the answer, run from
 * inside the dialog's event loop, inspects the dialog and closes it by a click, a key or the close
 * box. Message boxes are checked against each row of testsupport::messageBoxes as parameterised
 * tests, and the input box against testsupport's registration step and answer tables. The prompt's
 * return value is then compared with what that way of closing should give.
 */
#include "platform/qt/qt_prompts.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <tuple>

#include "tests/prompts/modal_answerer.h"
#include "tests/prompts/qstring_printer.h"
#include "tests/prompts/screen_placement.h"
#include "tests/support/prompt_expectations.h"
#include "tests/support/row_name.h"

namespace {

using testsupport::clickButton;
using testsupport::DialogAnswer;
using testsupport::ModalAnswerer;
using testsupport::pressKey;

// The texts are sorted so that the order of the buttons in the box does not enter the comparison;
// the expected list must be in the same sorted order.
QStringList sortedButtonTexts(const QMessageBox& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.buttons()) {
        texts << button->text();
    }
    texts.sort();
    return texts;
}

// qt_msgbox_label is the object name QMessageBox gives the label that holds its text.
QLabel& messageLabel(QWidget& dialog) {
    return *dialog.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// ---- Message boxes --------------------------------------------------------------------------

using testsupport::MessageBoxExpectation;

QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}

QStringList toQt(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) {
        list << toQt(text);
    }
    return list;
}

QMessageBox::Icon qtIcon(platform::MessageIcon icon) {
    switch (icon) {
        case platform::MessageIcon::Information:
            return QMessageBox::Information;
        case platform::MessageIcon::Warning:
            return QMessageBox::Warning;
        case platform::MessageIcon::Error:
            // The program's Error is Qt's Critical; the return after the switch covers a value
            // outside the enumeration.
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The program's window, open in a corner and active when a box appears: Qt alone would centre the
// box over it.
class ActiveWindowInACorner {
  public:
    // The window is in the top-left corner and active before any box opens, so a box that comes
    // out in the screen's centre was placed there and not centred over its parent.
    ActiveWindowInACorner() {
        window_.setGeometry(0, 0, 200, 100);
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

  private:
    QWidget window_;
};

class MessageBoxTest : public testing::TestWithParam<MessageBoxExpectation> {
  protected:
    // Declared before prompts, so the window is shown and active before the prompts object is
    // built, and it is destroyed after it.
    ActiveWindowInACorner window_;
    platform::qt::QtPrompts prompts{testsupport::ApplicationTitle};
};

TEST_P(MessageBoxTest, ShowsTitleIconTextAndButtonsModallyInTheScreensCentre) {
    const MessageBoxExpectation& expected = GetParam();
    ModalAnswerer answerer({[&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), toQt(expected.title));
        EXPECT_EQ(box->icon(), qtIcon(expected.icon));
        EXPECT_FALSE(box->iconPixmap().isNull());
        EXPECT_EQ(box->text(), toQt(expected.shownText));
        EXPECT_EQ(sortedButtonTexts(*box), toQt(expected.buttons));
        EXPECT_EQ(box->defaultButton()->text(), toQt(expected.defaultButton));
        EXPECT_EQ(box->escapeButton()->text(), toQt(expected.escapeButton));
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        testsupport::expectPlacedOnScreen(*box, 2);
        // Closing the box is part of the answer; otherwise the answerer would report the box left
        // open.
        box->defaultButton()->click();
    }});
    expected.show(prompts, testsupport::MessageText);
}

TEST_P(MessageBoxTest, ShowsMarkupInTheTextAsTyped) {
    ModalAnswerer answerer({[](QWidget& dialog) {
        // Plain text format makes the tags and the entity show as typed, not as bold, italic and
        // an ampersand.
        EXPECT_EQ(messageLabel(dialog).textFormat(), Qt::PlainText);
        pressKey(dialog, Qt::Key_Escape);
    }});
    GetParam().show(prompts, "<b>Иванов</b> &amp; <i>Пётр</i>");
}

// Each button clicked, Enter, Esc and the close box: the box closes with the button they take.
TEST_P(MessageBoxTest, AnswersWithTheButtonClickedOrTakenByEnterEscAndTheCloseBox) {
    const MessageBoxExpectation& expected = GetParam();
    // Each way holds its name for the failure message, the answer, and the button the box should
    // close with; Esc and the close box take the escape button.
    std::vector<std::tuple<std::string, DialogAnswer, std::string>> ways = {
        {"Enter", [](QWidget& dialog) { pressKey(dialog, Qt::Key_Return); },
         expected.defaultButton},
        {"Esc", [](QWidget& dialog) { pressKey(dialog, Qt::Key_Escape); }, expected.escapeButton},
        {"the close box", [](QWidget& dialog) { dialog.close(); }, expected.escapeButton},
    };
    for (const std::string& button : expected.buttons) {
        ways.emplace_back(
            "clicking " + button, [button](QWidget& dialog) { clickButton(dialog, toQt(button)); },
            button);
    }
    for (const auto& [way, answer, button] : ways) {
        // A fresh answerer for each way, destroyed at the end of the iteration before the next one
        // is armed, as only one may live at a time.
        ModalAnswerer answerer({answer});
        // show returns true only when the box closed with "&Yes"; for instance, Esc on a box whose
        // escape button is "&No" must give false.
        EXPECT_EQ(expected.show(prompts, testsupport::MessageText), button == "&Yes")
            << way << " answers " << button;
    }
}

// RowName gives each parameterised instance a name of its own.
INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxTest, testing::ValuesIn(testsupport::messageBoxes),
                         RowName());

struct WrapRow {
    const char* behaviour;
    int words;
    bool wrapped;
};

TEST(MessageBoxText, WrapsAtHalfTheScreensWidth) {
    const WrapRow rows[] = {
        {"a short text stays on one line", 3, false},
        {"a long text wraps at half the screen, wider than Qt's 500 pixels", 60, true},
    };
    platform::qt::QtPrompts prompts(testsupport::ApplicationTitle);
    for (const WrapRow& row : rows) {
        SCOPED_TRACE(row.behaviour);
        QStringList words;
        words.fill(QStringLiteral("Следуйте"), row.words);
        ModalAnswerer answerer({[&](QWidget& dialog) {
            const QLabel& label = messageLabel(dialog);
            const int half = dialog.screen()->availableGeometry().width() / 2;
            const int oneLine = label.fontMetrics().height();
            EXPECT_EQ(label.height() > 2 * oneLine, row.wrapped) << label.height();
            EXPECT_LE(label.width(), half);
            // A wrapped label fills the half width up to less than one word: with a half of 960
            // pixels and a word 70 pixels wide, it must be wider than 890, while the three-word
            // label must not be.
            EXPECT_EQ(label.width() > half - label.fontMetrics().horizontalAdvance(words[0]),
                      row.wrapped)
                << label.width();
            EXPECT_GE(dialog.height(), label.height()) << "the whole text fits in the box";
            pressKey(dialog, Qt::Key_Return);
        }});
        prompts.inform(words.join(' ').toStdString());
    }
}

// The width check below ignores trailing spaces, which may stand at a line's break.
QString withoutTrailingSpaces(QString line) {
    while (line.endsWith(QLatin1Char(' '))) {
        line.chop(1);
    }
    return line;
}

// Wrapped or not, the box shows every character of the text, spaces included, and a screen reader
// reads the text exactly, without the breaks of its lines.
TEST(MessageBoxText, KeepsEveryCharacterAndSpaceOfTheTextWhereverItWraps) {
    // The shared texts with a word longer than a line, plus texts with leading and doubled spaces,
    // which a wrap must neither drop nor merge.
    std::vector<std::string> texts = testsupport::textsWithAWordLongerThanALine;
    texts.push_back("   учащийся  класса. Вы зарегистрировались. Начнем тестирование?");
    texts.push_back(" Лев  Анна Игоревна учащийся 11В класса. Вы зарегистрировались.");
    std::string wraps;
    // Twelve sentences make a text long enough to wrap at half the screen's width.
    for (int sentence = 0; sentence < 12; ++sentence) {
        wraps += "Следуйте  подсказкам. ";  // two spaces inside, one at the very end
    }
    texts.push_back(wraps);
    platform::qt::QtPrompts prompts(testsupport::ApplicationTitle);
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ModalAnswerer answerer({[&](QWidget& dialog) {
            const QLabel& label = messageLabel(dialog);
            const int half = dialog.screen()->availableGeometry().width() / 2;
            EXPECT_LE(label.width(), half);
            EXPECT_GE(dialog.width(), label.geometry().right()) << "the label fits in the box";
            QString shown = label.text();
            // Removing the inserted line breaks must give back the text exactly, so the breaks are
            // added beside the spaces, never in place of them.
            EXPECT_EQ(shown.remove(QLatin1Char('\n')), toQt(text)) << "every character shows";
            EXPECT_EQ(label.accessibleName(), toQt(text));
            for (const QString& line : label.text().split(QLatin1Char('\n'))) {
                EXPECT_LE(label.fontMetrics().horizontalAdvance(withoutTrailingSpaces(line)),
                          label.width())
                    << line.toStdString();
            }
            pressKey(dialog, Qt::Key_Return);
        }});
        prompts.inform(text);
    }
}

TEST(MessageBoxText, TheBoxIsWideEnoughForItsWholeCaption) {
    platform::qt::QtPrompts prompts(testsupport::ApplicationTitle);
    ModalAnswerer answerer({[&](QWidget& dialog) {
        QFont bold = dialog.font();
        bold.setBold(true);
        // The caption is measured in a bold version of the dialog's font, with 100 pixels more for
        // the title bar's buttons.
        EXPECT_GT(dialog.width(), QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + 100);
        pressKey(dialog, Qt::Key_Return);
    }});
    prompts.showError("Disk full");
}

// ---- Input box ------------------------------------------------------------------------------

QLineEdit& inputField(QWidget& dialog) {
    return *dialog.findChild<QLineEdit*>();
}

void type(QWidget& dialog, const QString& text) {
    testsupport::typeText(dialog, text);
}

TEST(InputBox, ShowsCaptionPromptAndTheDefaultSelectedInAFieldOf255) {
    const testsupport::InputBoxExpectation& expected = testsupport::firstRegistrationStep;
    ActiveWindowInACorner window;
    platform::qt::QtPrompts prompts(testsupport::ApplicationTitle);
    ModalAnswerer answerer({[&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), toQt(expected.caption));
        EXPECT_GE(dialog.width(),
                  dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + 100)
            << "the caption fits beside the title bar's buttons";
        EXPECT_EQ(dialog.findChild<QLabel*>()->text(), toQt(expected.prompt));
        QLineEdit& field = inputField(dialog);
        EXPECT_EQ(field.maxLength(), expected.maxLength);
        EXPECT_EQ(field.text(), toQt(expected.defaultText));
        // The default text is shown selected, so typing replaces it instead of adding to it.
        EXPECT_EQ(field.selectedText(), toQt(expected.defaultText));
        // The field has the focus, which is where pressKey and typeText send their keys.
        EXPECT_EQ(dialog.focusWidget(), &field);
        QStringList buttons;
        for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
            buttons << button->text();
            // Only the expected default button is the default one, so Enter takes it.
            EXPECT_EQ(button->isDefault(), button->text() == toQt(expected.defaultButton))
                << button->text().toStdString();
        }
        buttons.sort();
        EXPECT_EQ(buttons, toQt(expected.buttons));
        EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
        testsupport::expectPlacedOnScreen(dialog, 2);
        clickButton(dialog, toQt(expected.defaultButton));
    }});
    prompts.inputText(expected.caption, expected.prompt, expected.defaultText);
}

// Maps each way of closing in the answer table to a dialog answer; EmptiedThenOk leaves the switch
// and takes the answer after it, which presses Delete in the field and then clicks OK.
DialogAnswer closing(testsupport::InputClose close) {
    using testsupport::InputClose;
    switch (close) {
        case InputClose::Ok:
            return [](QWidget& d) { clickButton(d, "OK"); };
        case InputClose::Enter:
            return [](QWidget& d) { pressKey(d, Qt::Key_Return); };
        case InputClose::Cancel:
            return [](QWidget& d) { clickButton(d, "Cancel"); };
        case InputClose::Esc:
            return [](QWidget& d) { pressKey(d, Qt::Key_Escape); };
        case InputClose::CloseBox:
            return [](QWidget& d) { d.close(); };
        case InputClose::EmptiedThenOk:
            break;
    }
    return [](QWidget& d) {
        pressKey(d, Qt::Key_Delete);
        clickButton(d, "OK");
    };
}

// Every row of the answer table types its text into a box that offers testsupport::InputDefault,
// closes the box its own way, and expects the row's result.
TEST(InputBox, ReturnsTheTextOnOkAndTheDefaultOtherwise) {
    platform::qt::QtPrompts prompts(testsupport::ApplicationTitle);
    for (const testsupport::InputAnswer& row : testsupport::inputAnswers) {
        ModalAnswerer answerer({[&](QWidget& dialog) {
            type(dialog, toQt(row.typed));
            closing(row.close)(dialog);
        }});
        EXPECT_EQ(
            prompts.inputText("Регистрация: 2 шаг из 4", "Введите Имя", testsupport::InputDefault),
            row.result)
            << row.behaviour;
    }
}

struct PasteRow {
    const char* behaviour;
    QString clipboard;
    std::string result;  // pasted between the typed "X" and "Y"
};

TEST(InputBox, PastedTextKeepsOnlyItsFirstLine) {
    const PasteRow rows[] = {
        {"a single line is pasted whole", "abc", "XabcY"},
        {"LF ends the pasted text", "a\nb", "XaY"},
        {"CR LF ends it", "a\r\nb\r\nc", "XaY"},
        {"CR alone ends it", "a\rb", "XaY"},
        {"a break at the end is dropped", "a\n", "XaY"},
        {"a break at the start pastes nothing", "\nabc", "XY"},
        {"a paragraph separator ends it", QString("a") + QChar(0x2029) + "b", "XaY"},
    };
    platform::qt::QtPrompts prompts(testsupport::ApplicationTitle);
    for (const PasteRow& row : rows) {
        // The clipboard is filled before the box opens, so Ctrl+V in the answer pastes this row's
        // text.
        QGuiApplication::clipboard()->setText(row.clipboard);
        ModalAnswerer answerer({[](QWidget& dialog) {
            type(dialog, "XY");
            // Left puts the cursor between X and Y, so for "a\r\nb\r\nc" the paste of its first
            // line gives "XaY".
            pressKey(dialog, Qt::Key_Left);
            pressKey(dialog, Qt::Key_V, Qt::ControlModifier);
            clickButton(dialog, "OK");
        }});
        // The default is empty, so the field holds only what was typed and pasted.
        EXPECT_EQ(prompts.inputText("Регистрация: 3 шаг из 4", "Введите Отчество", ""), row.result)
            << row.behaviour;
    }
}

}  // namespace
