#include "tests/prompts/modal_answerer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>

namespace testsupport {
namespace {

// Closes a dialog that nobody answered, so that its event loop ends.
void closeUnanswered(QWidget& dialog) {
    if (auto* box = qobject_cast<QDialog*>(&dialog)) {
        box->reject();
    } else {
        dialog.close();
    }
}

QWidget& focused(QWidget& dialog) {
    return dialog.focusWidget() != nullptr ? *dialog.focusWidget() : dialog;
}

}  // namespace

ModalAnswerer::ModalAnswerer(std::vector<DialogAnswer> answers, std::chrono::milliseconds timeout)
    : answers_(std::move(answers)),
      timeout_(timeout),
      deadline_(std::chrono::steady_clock::now() + timeout) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(10);
}

ModalAnswerer::~ModalAnswerer() {
    EXPECT_EQ(next_, answers_.size()) << "dialogs expected but never shown";
}

void ModalAnswerer::poll() {
    QWidget* dialog = QApplication::activeModalWidget();
    const bool shown = dialog != nullptr && dialog->isVisible();
    // Answered once it has the keyboard, as the student would answer it.
    if (shown && dialog->isActiveWindow()) {
        if (next_ == answers_.size()) {
            ADD_FAILURE() << "unexpected dialog: " << dialog->windowTitle().toStdString();
            closeUnanswered(*dialog);
            return;
        }
        answers_[next_++](*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "answer left the dialog open: " << dialog->windowTitle().toStdString();
            closeUnanswered(*dialog);
        }
        deadline_ = std::chrono::steady_clock::now() + timeout_;
        return;
    }
    if ((shown || next_ < answers_.size()) && std::chrono::steady_clock::now() > deadline_) {
        ADD_FAILURE() << "no modal dialog became active in time";
        next_ = answers_.size();
        // A dialog that blocks without being modal or active: close them all so the test goes on.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && qobject_cast<QDialog*>(window) != nullptr) {
                closeUnanswered(*window);
            }
        }
    }
}

void clickButton(QWidget& dialog, const QString& text) {
    for (auto* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->text() == text && button->isVisible()) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString() << " in "
                  << dialog.windowTitle().toStdString();
}

void pressKey(QWidget& dialog, int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&focused(dialog), static_cast<Qt::Key>(key), modifiers);
}

void typeText(QWidget& dialog, const QString& text) {
    // QTest::keyClicks takes Latin-1 only; a letter's key code is its capital's code point.
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, &focused(dialog),
                            static_cast<Qt::Key>(character.toUpper().unicode()), QString(character),
                            Qt::NoModifier);
    }
}

}  // namespace testsupport
