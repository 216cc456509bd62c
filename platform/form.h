#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/design.h"

namespace platform {

class Prompts;

/// The keys that give a window a command, wherever its focus is, except in a field, whose own
/// keys they are: Ctrl + plus (the main row's "=" key with or without Shift, or the keypad's "+")
/// enlarges, Ctrl + minus shrinks, Left and Right step back and on. Esc closes, in a field too.
enum class CommandKey { Enlarge, Shrink, Previous, Next, Close };

/// A control of a window, as the windows' handlers see it.
class Control {
  public:
    virtual ~Control() = default;

    virtual void setVisible(bool visible) = 0;
    /// The control's own visibility flag, also while its window or parent is hidden.
    virtual bool isVisible() const = 0;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    /// A disabled control shows that it is unavailable and takes no click, key or focus.
    virtual void setEnabled(bool enabled) = 0;
    /// A radio button's selection, a check box's mark. Setting it runs no handler.
    virtual bool isChecked() const = 0;
    virtual void setChecked(bool checked) = 0;
    /// Buttons: runs on a click, and on Space or Enter while the button has the focus. Radio
    /// buttons: runs only when a click selects an unselected button; all radio buttons of one
    /// window form one exclusive group, hidden ones included, whose selected button alone is a
    /// stop for the Tab key. A press within the double-click interval of the press that selected
    /// the last radio button selects nothing (platform::DoubleClickGuard). Check boxes: a click,
    /// or Space while the box has the focus, turns the mark over, then runs.
    /// Image views: runs on a click on the view; without a handler a view takes no clicks.
    virtual void onClick(std::function<void()> handler) = 0;
    /// What a screen reader reads of the control from now on: its name and its description.
    virtual void setAccessibleText(const std::string& name, const std::string& description) = 0;
    /// Image views: shows `picture` from now on, in `place` (in the parent's coordinates, as a
    /// design row gives it). The picture before is let go; the new one is made ready at once, or,
    /// held only while shown, when next drawn.
    virtual void setPicture(const Picture& picture, const Rect& place) = 0;
};

/// Brings a field's text to what the program keeps of typed text (platform::enteredText()), for
/// the field being left.
void keepEnteredText(Control& field);

/// A top-level window built from its design.
class Form {
  public:
    virtual ~Form() = default;

    /// The control of the design with this name; throws std::out_of_range for an unknown name.
    virtual Control& control(std::string_view name) = 0;

    virtual void setMenuItemVisible(std::string_view name, bool visible) = 0;
    virtual bool isMenuItemVisible(std::string_view name) const = 0;
    virtual void onMenuItem(std::string_view name, std::function<void()> handler) = 0;
    /// The window's caption from now on.
    virtual void setCaption(const std::string& caption) = 0;

    /// Runs once per press of a digit key 0-9 (main row or keypad) that no control takes: the
    /// repeats of a held key do not run it.
    virtual void onDigitKey(std::function<void(int digit)> handler) = 0;
    /// Runs once per press of a command key: the repeats of a held key do not run it.
    virtual void onCommandKey(std::function<void(CommandKey)> handler) = 0;
    /// Runs when the student closes the window through its frame; the window is hidden either way.
    virtual void onCloseBox(std::function<void()> handler) = 0;

    /// Shows the window: centred on the screen the first time, where it was left afterwards. A
    /// window not visible before becomes the active window, the keyboard focus on the first
    /// control of its focus order; a visible one stays as it is, in the stacking of windows too.
    virtual void show() = 0;
    /// Shows the window as show() does, opened from `opener`, a control of another window: when
    /// it is hidden again while it is the active window (by the program, by Esc or through its
    /// frame), the opener's window becomes the active one with the focus on `opener`.
    virtual void showFrom(Control& opener) = 0;
    virtual void hide() = 0;
    /// Hides the window; closing the application's main window (the first created) ends the
    /// program.
    virtual void close() = 0;
    virtual bool isVisible() const = 0;
    /// The window itself takes the keyboard focus, so that no control holds it (Space or Enter
    /// then clicks nothing).
    virtual void takeFocus() = 0;
    /// What a screen reader reads of the window when the window itself takes the focus: its name
    /// (its caption while empty) and its description; read again at once where the window itself
    /// has the focus. The caption does not change.
    virtual void setAccessibleText(const std::string& name, const std::string& description) = 0;
};

/// The widget library: creates windows, shows dialogs and runs the event loop.
class Toolkit {
  public:
    virtual ~Toolkit() = default;

    /// The first form created is the application's main window.
    virtual std::unique_ptr<Form> createForm(const FormDesign& design) = 0;
    virtual Prompts& prompts() = 0;
    /// Runs the event loop until the main window closes; returns the exit status.
    virtual int run() = 0;
};

}  // namespace platform
