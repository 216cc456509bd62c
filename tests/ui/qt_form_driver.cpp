// The form contract against the Qt backend, on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include "platform/qt/qt_form.h"
#include "platform/qt/qt_toolkit.h"
#include "tests/support/form_contract.h"

namespace {

// Drives the program's Qt forms for the shared contract tests. It finds controls by object name
// under the form's window and makes that window active before each input. Mouse and key events are
// stamped from its own advancing clock.
class QtFormDriver : public testsupport::FormDriver {
  public:
    // The prompts object answers every dialog the toolkit opens during a contract test.
    explicit QtFormDriver(platform::Prompts& prompts) { toolkit_.setPrompts(prompts); }

    platform::Toolkit& toolkit() override { return toolkit_; }
    bool ended() const override { return toolkit_.ended(); }

    void click(platform::Form& form, std::string_view name,
               std::chrono::milliseconds after) override {
        QWidget* target = child(form, name);
        activate(form);
        // The press comes `after` the previous one, by the events' own times.
        time_ += static_cast<int>(after.count());
        // time_ sums the delays, so 100000 plus an after of 300 gives 100300, and QTest continues
        // its mouse clock from one below that.
        QTest::lastMouseTimestamp = time_ - 1;
        QTest::mousePress(target, Qt::LeftButton);
        QTest::mouseRelease(target, Qt::LeftButton);
    }

    void pressDigit(platform::Form& form, int digit, bool autoRepeat) override {
        activate(form);
        // Qt's digit keys are consecutive, so digit 7 gives Key_7; digit must lie in 0..9.
        const auto key = static_cast<Qt::Key>(Qt::Key_0 + digit);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, QString::number(digit), autoRepeat);
            // The press and the release each move the clock on by 40 ms, and both go straight to
            // the focused widget.
            event.setTimestamp(static_cast<quint64>(time_ += 40));
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        }
    }

    void pressKey(platform::Form& form, Key key, bool autoRepeat) override {
        struct Press {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        // The table is indexed by the Key value, so its order must follow the order of Key's
        // enumerators.
        static constexpr Press presses[] = {
            {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_Return, Qt::NoModifier},
            {Qt::Key_Tab, Qt::NoModifier},
            {Qt::Key_Equal, Qt::ControlModifier},
            {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier},
            {Qt::Key_Minus, Qt::ControlModifier},
            {Qt::Key_Left, Qt::NoModifier},
            {Qt::Key_Right, Qt::NoModifier},
            {Qt::Key_Escape, Qt::NoModifier},
        };
        const Press press = presses[static_cast<int>(key)];
        activate(form);
        // A plain press is a full QTest click, while an auto-repeated one is a single KeyPress
        // flagged as a repeat, with no release.
        if (!autoRepeat) {
            QTest::keyClick(QApplication::focusWidget(), press.key, press.modifiers);
            return;
        }
        QKeyEvent event(QEvent::KeyPress, press.key, press.modifiers, QString(), true);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }

    void paste(platform::Form& form, std::string_view field, const std::string& text) override {
        activate(form);
        auto* edit = qobject_cast<QLineEdit*>(child(form, field));
        // The field takes the focus before the insert, and insert replaces whatever is selected in
        // it.
        edit->setFocus(Qt::MouseFocusReason);
        edit->insert(QString::fromStdString(text));
    }

    std::string focus(platform::Form& form, const platform::FormDesign&) override {
        activate(form);
        const QWidget* focused = QApplication::focusWidget();
        // The window itself: the window or its client area.
        if (focused == window(form) || focused == child(form, "client")) {
            return {};
        }
        // An unnamed focused widget gives "", while no focus at all gives "(nothing)".
        return focused != nullptr ? focused->objectName().toStdString() : "(nothing)";
    }

    bool isActive(platform::Form& form) override {
        // This waits up to a second for the window to be active and does not activate it itself.
        return QTest::qWaitForWindowActive(window(form), 1000);
    }

    void chooseMenuItem(platform::Form& form, const platform::FormDesign&,
                        std::string_view name) override {
        activate(form);
        auto* bar = window(form)->findChild<QMenuBar*>();
        QAction* item =
            window(form)->findChild<QAction*>(QString::fromUtf8(name.data(), name.size()));
        // On failure the assertion leaves only this method, so nothing is clicked.
        ASSERT_TRUE(bar != nullptr && item != nullptr) << name;
        // A click on the item of the menu bar, which chooses it on the release.
        time_ += 1000;
        QTest::lastMouseTimestamp = time_ - 1;
        const QPoint middle = bar->actionGeometry(item).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, middle);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, middle);
    }

    // close() sends the window a close event, as its close box would.
    void pressCloseBox(platform::Form& form) override { window(form)->close(); }

    Spoken spoken(platform::Form& form, std::string_view control) override {
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(
            control.empty() ? window(form) : child(form, control));
        return {object->text(QAccessible::Name).toStdString(),
                object->text(QAccessible::Description).toStdString()};
    }

  private:
    static QWidget* window(platform::Form& form) {
        // The form must be a QtForm, since a dynamic_cast to a reference throws std::bad_cast
        // otherwise.
        return dynamic_cast<platform::qt::QtForm&>(form).window();
    }
    static QWidget* child(platform::Form& form, std::string_view name) {
        return window(form)->findChild<QWidget*>(QString::fromUtf8(name.data(), name.size()));
    }
    static void activate(platform::Form& form) {
        QWidget* shown = window(form);
        if (!shown->isActiveWindow()) {
            shown->activateWindow();
            // The wait comes before anything reads focusWidget or sends it keys, which all depend
            // on this window being active.
            ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        }
    }

    // These are declared before toolkit_ so they already exist when it is built from them, and
    // they live as long as it does.
    int argc_ = 1;
    char name_[12] = "ege-physics";
    char* argv_[2] = {name_, nullptr};
    platform::qt::QtToolkit toolkit_{argc_, argv_};
    // The driver's event clock in milliseconds, moved on by every click, digit and menu choice.
    int time_ = 100000;
};

std::unique_ptr<testsupport::FormDriver> makeDriver(platform::Prompts& prompts) {
    return std::make_unique<QtFormDriver>(prompts);
}

}  // namespace

namespace testsupport {

// Runs both contract suites with this driver factory, their names prefixed with Qt.
INSTANTIATE_TEST_SUITE_P(Qt, FormContract, testing::Values(&makeDriver));
INSTANTIATE_TEST_SUITE_P(Qt, PracticeContract, testing::Values(&makeDriver));

}  // namespace testsupport
