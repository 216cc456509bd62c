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

#include "tests/prompts/modal_answerer.h"
#include "tests/prompts/qstring_printer.h"
#include "tests/prompts/screen_placement.h"

namespace {

using testsupport::clickButton;
using testsupport::DialogAnswer;
using testsupport::ModalAnswerer;
using testsupport::pressKey;

using Show = std::function<void(platform::Prompts&, const std::string&)>;

QStringList sortedButtonTexts(const QMessageBox& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.buttons()) {
        texts << button->text();
    }
    texts.sort();
    return texts;
}

QLabel& messageLabel(QWidget& dialog) {
    return *dialog.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// ---- Message boxes --------------------------------------------------------------------------

struct BoxRow {
    const char* name;
    Show show;
    QString title;
    QMessageBox::Icon icon;
    QString shownText;  // for the text "Выберите тест для решения"
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
};

void PrintTo(const BoxRow& row, std::ostream* out) {
    *out << row.name;
}

const BoxRow boxRows[] = {
    {"Inform",
     [](platform::Prompts& p, const std::string& text) { p.inform(text); },
     "Information",
     QMessageBox::Information,
     "Выберите тест для решения",
     {"OK"},
     "OK",
     "OK"},
    {"Warn",
     [](platform::Prompts& p, const std::string& text) { p.warn(text); },
     "Warning",
     QMessageBox::Warning,
     "Выберите тест для решения",
     {"OK"},
     "OK",
     "OK"},
    {"AskYesNo",
     [](platform::Prompts& p, const std::string& text) { p.askYesNo(text); },
     "Information",
     QMessageBox::Information,
     "Выберите тест для решения",
     {"&No", "&Yes"},
     "&Yes",
     "&No"},
    {"ShowErrorTitledByTheProgramWithAFullStop",
     [](platform::Prompts& p, const std::string& text) { p.showError(text); },
     "Ege-physics",
     QMessageBox::Critical,
     "Выберите тест для решения.",
     {"OK"},
     "OK",
     "OK"},
};

// The program's window, open in a corner and active when a box appears: Qt alone would centre the
// box over it.
class ActiveWindowInACorner {
  public:
    ActiveWindowInACorner() {
        window_.setGeometry(0, 0, 200, 100);
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

  private:
    QWidget window_;
};

class MessageBoxTest : public testing::TestWithParam<BoxRow> {
  protected:
    ActiveWindowInACorner window_;
    platform::qt::QtPrompts prompts{"Ege-physics"};
};

TEST_P(MessageBoxTest, ShowsTitleIconTextAndButtonsModallyInTheScreensCentre) {
    const BoxRow& row = GetParam();
    ModalAnswerer answerer({[&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), row.title);
        EXPECT_EQ(box->icon(), row.icon);
        EXPECT_FALSE(box->iconPixmap().isNull());
        EXPECT_EQ(box->text(), row.shownText);
        EXPECT_EQ(sortedButtonTexts(*box), row.buttons);
        EXPECT_EQ(box->defaultButton()->text(), row.defaultButton);
        EXPECT_EQ(box->escapeButton()->text(), row.escapeButton);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        testsupport::expectPlacedOnScreen(*box, 2);
        box->defaultButton()->click();
    }});
    row.show(prompts, "Выберите тест для решения");
}

TEST_P(MessageBoxTest, ShowsMarkupInTheTextAsTyped) {
    ModalAnswerer answerer({[](QWidget& dialog) {
        EXPECT_EQ(messageLabel(dialog).textFormat(), Qt::PlainText);
        pressKey(dialog, Qt::Key_Escape);
    }});
    GetParam().show(prompts, "<b>Иванов</b> &amp; <i>Пётр</i>");
}

INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxTest, testing::ValuesIn(boxRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(MessageBoxAnswers, OkBoxesCloseOnEnterEscAndTheirFrame) {
    const std::pair<const char*, DialogAnswer> ways[] = {
        {"Enter", [](QWidget& dialog) { pressKey(dialog, Qt::Key_Return); }},
        {"Esc", [](QWidget& dialog) { pressKey(dialog, Qt::Key_Escape); }},
        {"frame", [](QWidget& dialog) { dialog.close(); }},
    };
    platform::qt::QtPrompts prompts("Ege-physics");
    for (const BoxRow& box : boxRows) {
        if (box.buttons.size() != 1) {
            continue;
        }
        for (const auto& [way, answer] : ways) {
            SCOPED_TRACE(std::string(box.name) + " closed by " + way);
            ModalAnswerer answerer({answer});
            box.show(prompts, "Выберите тест для решения");
        }
    }
}

struct YesNoRow {
    const char* behaviour;
    DialogAnswer answer;
    bool yes;
};

TEST(MessageBoxAnswers, AskYesNoIsYesOnlyOnYesOrEnter) {
    const YesNoRow rows[] = {
        {"clicking &Yes", [](QWidget& dialog) { clickButton(dialog, "&Yes"); }, true},
        {"Enter takes the default &Yes", [](QWidget& dialog) { pressKey(dialog, Qt::Key_Return); },
         true},
        {"clicking &No", [](QWidget& dialog) { clickButton(dialog, "&No"); }, false},
        {"Esc takes &No", [](QWidget& dialog) { pressKey(dialog, Qt::Key_Escape); }, false},
        {"closing the frame is &No", [](QWidget& dialog) { dialog.close(); }, false},
    };
    platform::qt::QtPrompts prompts("Ege-physics");
    for (const YesNoRow& row : rows) {
        ModalAnswerer answerer({row.answer});
        EXPECT_EQ(prompts.askYesNo("Начнем тестирование?"), row.yes) << row.behaviour;
    }
}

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
    platform::qt::QtPrompts prompts("Ege-physics");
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
            EXPECT_EQ(label.width() > half - label.fontMetrics().horizontalAdvance(words[0]),
                      row.wrapped)
                << label.width();
            EXPECT_GE(dialog.height(), label.height()) << "the whole text fits in the box";
            pressKey(dialog, Qt::Key_Return);
        }});
        prompts.inform(words.join(' ').toStdString());
    }
}

TEST(MessageBoxText, BreaksAWordLongerThanALineSoThatEveryLetterShows) {
    const std::string mixed =
        "Иванов " + std::string(40, 'W') + "Щ" + std::string(60, 'm') + " 11А";
    const std::string zhe = [] {
        std::string letters;
        for (int i = 0; i < 255; ++i) {
            letters += "ж";
        }
        return letters;
    }();
    platform::qt::QtPrompts prompts("ege-physics");
    for (const std::string& text : {zhe, mixed}) {
        ModalAnswerer answerer({[&](QWidget& dialog) {
            const QLabel& label = messageLabel(dialog);
            const int half = dialog.screen()->availableGeometry().width() / 2;
            EXPECT_LE(label.width(), half);
            EXPECT_GE(dialog.width(), label.geometry().right()) << "the label fits in the box";
            QString shown = label.text();
            shown.remove(QLatin1Char('\n'));
            QString typed = QString::fromStdString(text);
            typed.remove(QLatin1Char(' '));
            EXPECT_EQ(shown.remove(QLatin1Char(' ')), typed) << "every letter shows, in order";
            for (const QString& line : label.text().split(QLatin1Char('\n'))) {
                EXPECT_LE(label.fontMetrics().horizontalAdvance(line), label.width())
                    << line.toStdString();
            }
            pressKey(dialog, Qt::Key_Return);
        }});
        prompts.inform(text);
    }
}

TEST(MessageBoxText, TheBoxIsWideEnoughForItsWholeCaption) {
    platform::qt::QtPrompts prompts("ege-physics");
    ModalAnswerer answerer({[&](QWidget& dialog) {
        QFont bold = dialog.font();
        bold.setBold(true);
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
    ActiveWindowInACorner window;
    platform::qt::QtPrompts prompts("Ege-physics");
    ModalAnswerer answerer({[](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Регистрация: 1 шаг из 4");
        EXPECT_GE(dialog.width(),
                  dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + 100)
            << "the caption fits beside the title bar's buttons";
        EXPECT_EQ(dialog.findChild<QLabel*>()->text(), "Введите Фамилию");
        QLineEdit& field = inputField(dialog);
        EXPECT_EQ(field.maxLength(), 255);
        EXPECT_EQ(field.text(), "Иванов");
        EXPECT_EQ(field.selectedText(), "Иванов");
        EXPECT_EQ(dialog.focusWidget(), &field);
        QStringList buttons;
        for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
            buttons << button->text();
            EXPECT_EQ(button->isDefault(), button->text() == "OK") << button->text().toStdString();
        }
        buttons.sort();
        EXPECT_EQ(buttons, QStringList({"Cancel", "OK"}));
        EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
        testsupport::expectPlacedOnScreen(dialog, 2);
        clickButton(dialog, "OK");
    }});
    prompts.inputText("Регистрация: 1 шаг из 4", "Введите Фамилию", "Иванов");
}

struct InputRow {
    const char* behaviour;
    QString typed;  // typed over the selected default "Сидоров"
    DialogAnswer close;
    std::string result;
};

TEST(InputBox, ReturnsTheTextOnOkAndTheDefaultOtherwise) {
    const DialogAnswer ok = [](QWidget& d) { clickButton(d, "OK"); };
    const DialogAnswer enter = [](QWidget& d) { pressKey(d, Qt::Key_Return); };
    const DialogAnswer cancel = [](QWidget& d) { clickButton(d, "Cancel"); };
    const DialogAnswer esc = [](QWidget& d) { pressKey(d, Qt::Key_Escape); };
    const DialogAnswer frame = [](QWidget& d) { d.close(); };
    const DialogAnswer erase = [](QWidget& d) {
        pressKey(d, Qt::Key_Delete);
        clickButton(d, "OK");
    };
    const InputRow rows[] = {
        {"OK keeps an untouched default", "", ok, "Сидоров"},
        {"typing replaces the selected default", "Ким", ok, "Ким"},
        {"Enter is OK", "Ким", enter, "Ким"},
        {"spaces are kept as typed", " Ли  ", ok, " Ли  "},
        {"an emptied field gives an empty text", "", erase, ""},
        {"Cancel returns the default", "Ким", cancel, "Сидоров"},
        {"Esc returns the default", "Ким", esc, "Сидоров"},
        {"closing returns the default", "Ким", frame, "Сидоров"},
        {"at most 255 characters are taken", QString(300, u'я'), ok,
         QString(255, u'я').toStdString()},
    };
    platform::qt::QtPrompts prompts("Ege-physics");
    for (const InputRow& row : rows) {
        ModalAnswerer answerer({[&](QWidget& dialog) {
            type(dialog, row.typed);
            row.close(dialog);
        }});
        EXPECT_EQ(prompts.inputText("Регистрация: 2 шаг из 4", "Введите Имя", "Сидоров"),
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
    platform::qt::QtPrompts prompts("Ege-physics");
    for (const PasteRow& row : rows) {
        QGuiApplication::clipboard()->setText(row.clipboard);
        ModalAnswerer answerer({[](QWidget& dialog) {
            type(dialog, "XY");
            pressKey(dialog, Qt::Key_Left);
            pressKey(dialog, Qt::Key_V, Qt::ControlModifier);
            clickButton(dialog, "OK");
        }});
        EXPECT_EQ(prompts.inputText("Регистрация: 3 шаг из 4", "Введите Отчество", ""), row.result)
            << row.behaviour;
    }
}

}  // namespace
