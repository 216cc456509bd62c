#pragma once

#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <vector>

class QWidget;

namespace testsupport {

/// What a test does with one modal dialog: looks at it, then answers it (closes it).
using DialogAnswer = std::function<void(QWidget& dialog)>;

/// Answers the modal dialogs that appear while it lives, one answer each, in order, from inside the
/// dialogs' own event loops; arm it before the call that opens them. A dialog its answer leaves
/// open, a dialog beyond the answers, or no dialog within the timeout fails the test and is closed,
/// so a test never hangs on a modal. One answerer at a time: a second would see the first's dialogs
/// as unexpected.
class ModalAnswerer {
  public:
    explicit ModalAnswerer(std::vector<DialogAnswer> answers,
                           std::chrono::milliseconds timeout = std::chrono::seconds(5));
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;
    /// Fails the test for answers whose dialog never appeared.
    ~ModalAnswerer();

    /// How many dialogs have been answered.
    std::size_t answered() const { return next_; }

  private:
    void poll();

    std::vector<DialogAnswer> answers_;
    std::size_t next_ = 0;
    std::chrono::milliseconds timeout_;
    std::chrono::steady_clock::time_point deadline_;
    QTimer timer_;
};

/// Clicks the dialog's button with this text (mnemonic "&" included); fails the test without one.
void clickButton(QWidget& dialog, const QString& text);

/// Sends one key press to the widget of the dialog that has the keyboard focus.
void pressKey(QWidget& dialog, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

/// Types text, Cyrillic included, key by key into the widget of the dialog that has the focus.
void typeText(QWidget& dialog, const QString& text);

}  // namespace testsupport
