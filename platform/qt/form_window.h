#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>

#include "platform/form.h"

class QKeyEvent;

namespace platform::qt {

/// The command a key press gives (see CommandKey), if any.
std::optional<CommandKey> commandKeyOf(const QKeyEvent& event);

/// The top-level window of a form: its design's client area, below an optional menu bar, in a
/// scroll area. The window has its design size where the screen's work area has room for it and
/// fills the work area where not, its client area then scrolling. A window of fixed size keeps
/// that size unless it is maximised.
class FormWindow : public QMainWindow {
  public:
    std::function<void(int)> digitKey;
    std::function<void()> closeBox;

    /// Runs `handler` for each press of a command key in this window.
    void onCommandKey(std::function<void(CommandKey)> handler);

    /// The design's client area, which the window shows in a scroll area.
    void setClient(QWidget* client, bool resizable);
    /// Gives the window its design size, or the room its screen's work area has.
    void fitScreen();
    /// Sizes the window for its screen and centres it there, its frame and all.
    void placeOnScreen();
    /// The window's size where its screen has room for it: the client area and the menu bar.
    QSize designSize() const;
    /// The window itself takes the keyboard focus, where no control holds it (Space or Enter click
    /// nothing, digits reach digitKey); with `readAgain`, also when it holds it already. A screen
    /// reader speaks a focus only when it moves to another object than the last, so the window and
    /// its client area take the focus in turns, both named alike (setAccessibleText).
    void takeFocusItself(bool readAgain);
    /// What a screen reader reads of the window itself: name (the caption while empty) and
    /// description.
    void setAccessibleText(const QString& name, const QString& description);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct KeyRelease {
        int key = 0;
        quint64 timestamp = 0;
    };

    bool isRepeat(const QKeyEvent& press) const;
    void enterMenuBar();
    bool isMaximised() const;
    /// The frame around the window, or the one it will have.
    QMargins frame();
    QSize fittedSize();
    void keepFittedSize();

    QWidget* client_ = nullptr;
    QWidget* focusedItself_ = nullptr;  ///< The window or its client area, whichever took it last.
    bool resizable_ = false;
    std::optional<QMargins> expectedFrame_;  ///< The frame the window manager said it will give.
    KeyRelease lastRelease_;
    std::function<void(CommandKey)> commandKey_;
};

}  // namespace platform::qt
