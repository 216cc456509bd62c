// The window of an enlarged question, as Qt shows it: its size on the screen, and how it closes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>
#include <QTest>

#include "data/bank.h"
#include "platform/picture_fit.h"
#include "platform/qt/image_view.h"
#include "platform/qt/qt_prompts.h"
#include "tests/prompts/modal_answerer.h"
#include "tests/prompts/screen_placement.h"

namespace {

using testsupport::DialogAnswer;
using testsupport::ModalAnswerer;

// show arms a ModalAnswerer with the single answer and only then opens the window, because
// showEnlarged blocks in the window's event loop, where the answerer's timer runs the answer; when
// show returns, the answerer's destructor fails the test if the window never appeared.
class EnlargedDialogTest : public testing::Test {
  protected:
    void show(DialogAnswer answer) {
        ModalAnswerer answerer({std::move(answer)});
        prompts.showEnlarged(question9);
    }

    platform::qt::QtPrompts prompts{"ege-physics"};
    // The question's bitmap and its figure for question 9 of the first test; the title and the
    // text are checked below as the window title and its accessible description.
    const platform::EnlargedPictures question9{
        "Вопрос 9",
        "9. …",
        {bank::questionBitmap(bank::firstTest(), 9), bank::figureBitmap(bank::firstTest(), 9)}};
};

TEST_F(EnlargedDialogTest, ShowsTheQuestionOverItsFigureAsLargeAsTheWorkAreaAllows) {
    show([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Вопрос 9");
        EXPECT_EQ(dialog.accessibleDescription(), "9. …");
        const QRect area = dialog.screen()->availableGeometry();
        EXPECT_TRUE(area.contains(dialog.frameGeometry())) << "on the screen, frame and all";
        testsupport::expectPlacedOnScreen(dialog, 2);
        const auto views = dialog.findChildren<platform::qt::ImageView*>();
        // Should this fail, the answer returns early with the window still open, and the answerer
        // reports that and closes it.
        ASSERT_EQ(views.size(), 2);
        const QRect question = views[0]->geometry();
        const QRect figure = views[1]->geometry();
        EXPECT_LT(question.bottom(), figure.top()) << "the figure under the question";
        // For a work area 1920 pixels wide, the figure must be wider than 1728.
        EXPECT_GT(figure.width(), area.width() * 9 / 10) << "as wide as the screen allows";
        // In the screen's pixels, its place's size but for the truncation of a side.
        const QImage& shown = views[1]->shownPicture();
        // shownPicture is in device pixels: at a ratio of 2, an image of 3000 by 1000 takes 1500
        // by 500 of the screen.
        const QSize inPlace = shown.size() / shown.devicePixelRatio();
        EXPECT_NEAR(inPlace.width(), figure.width(), 1) << "no smaller than its place";
        EXPECT_NEAR(inPlace.height(), figure.height(), 1) << "no smaller than its place";
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

TEST_F(EnlargedDialogTest, ClosesOnEscCtrlMinusOrAClickButNotOnTheOpeningDoubleClicksSecond) {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const std::vector<std::pair<const char*, DialogAnswer>> ways = {
        {"Esc", [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"Ctrl + minus",
         [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Minus, Qt::ControlModifier); }},
        {"Ctrl + keypad minus",
         [](QWidget& dialog) {
             QTest::keyClick(&dialog, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
         }},
        {"a click on the picture",
         [interval](QWidget& dialog) {
             QWidget* picture = dialog.findChild<platform::qt::ImageView*>();
             // This click comes right after the window opened, within the double-click interval,
             // where it would be the second click of the double-click that opened it, so the
             // window must stay.
             QTest::mouseClick(picture, Qt::LeftButton);
             EXPECT_TRUE(dialog.isVisible()) << "a double-click's second click closes nothing";
             // Waiting past the interval, with 50 ms to spare, makes the next click a single one,
             // which closes the window.
             QTest::qWait(interval + 50);
             QTest::mouseClick(picture, Qt::LeftButton);
         }},
    };
    for (const auto& [way, answer] : ways) {
        SCOPED_TRACE(way);
        show(answer);
    }
}

}  // namespace
