#include "platform/qt/qt_control.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/event_handler.h"
#include "platform/qt/font.h"
#include "platform/qt/form_window.h"
#include "platform/qt/image_view.h"
#include "platform/qt/panel.h"
#include "platform/qt/qt_toolkit.h"

namespace platform::qt {
namespace {

// A push button that Enter clicks too while it has the focus, once per press.
class PushButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
            QPushButton::keyPressEvent(event);
        } else if (!event->isAutoRepeat()) {
            click();
        }
    }
};

// An option button is a stop for the Tab key only while it is selected; a click still focuses it.
void followSelection(QRadioButton& radio, bool selected) {
    radio.setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
}

QWidget* createWidget(const ControlDesign& design, QWidget* parent) {
    const QString caption = QString::fromStdString(design.caption);
    switch (design.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(caption, parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor::fromRgb(design.font.rgb));
            label->setPalette(palette);
            return label;
        }
        case ControlKind::Button: {
            auto* button = new PushButton(caption, parent);
            button->setAutoDefault(false);
            return button;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(caption, parent);
            edit->setReadOnly(design.readOnly);
            return edit;
        }
        case ControlKind::Panel: {
            auto* panel = new Panel(parent);
            panel->setCaption(caption);
            return panel;
        }
        case ControlKind::Frame:
            return new QGroupBox(caption, parent);
        case ControlKind::RadioButton: {
            auto* radio = new QRadioButton(caption, parent);
            followSelection(*radio, false);
            return radio;
        }
        case ControlKind::Image:
            return new ImageView(design.picture, QSize(design.place.w, design.place.h), parent);
        case ControlKind::CheckBox:
            return new QCheckBox(caption, parent);
    }
    return new QWidget(parent);
}

}  // namespace

QtControl::QtControl(const ControlDesign& design, QWidget* parent, QtToolkit& toolkit)
    : widget_(createWidget(design, parent)), toolkit_(toolkit) {
    widget_->setObjectName(QString::fromStdString(design.name));
    widget_->setFont(resolveFont(design.font));
    const QPoint origin = design.group.empty() ? QPoint() : parent->pos();
    widget_->setGeometry(design.place.x - origin.x(), design.place.y - origin.y(), design.place.w,
                         design.place.h);
    widget_->setAccessibleName(QString::fromStdString(design.accessibleName));
    widget_->setAccessibleDescription(QString::fromStdString(design.accessibleDescription));
    widget_->setVisible(design.visible);
    connectClick();
}

QtControl::~QtControl() {
    QObject::disconnect(widget_, nullptr, nullptr, nullptr);
}

void QtControl::connectClick() {
    auto run = [this] { runHandler(toolkit_.prompts(), click_); };
    if (auto* radio = qobject_cast<QRadioButton*>(widget_)) {
        // Only a selection made by the student runs the handler; a click on the selected button
        // changes nothing and so runs nothing.
        QObject::connect(radio, &QRadioButton::toggled, radio, [this, radio, run](bool on) {
            followSelection(*radio, on);
            if (on && !settingChecked_) {
                run();
            }
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        // A push button's click, a check box's turn by the student (never by setChecked).
        QObject::connect(button, &QAbstractButton::clicked, button, run);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        // A field keeps what the code page of the program's texts holds of what was typed.
        QObject::connect(edit, &QLineEdit::editingFinished, edit,
                         [this] { keepEnteredText(*this); });
    }
}

void QtControl::onClick(std::function<void()> handler) {
    click_ = std::move(handler);
    // A picture takes clicks only when they do something.
    if (auto* view = dynamic_cast<ImageView*>(widget_)) {
        view->clicked = [this] { runHandler(toolkit_.prompts(), click_); };
    }
}

void QtControl::setAccessibleText(const std::string& name, const std::string& description) {
    widget_->setAccessibleName(QString::fromStdString(name));
    widget_->setAccessibleDescription(QString::fromStdString(description));
}

void QtControl::setPicture(const Picture& picture, const Rect& place) {
    if (auto* image = dynamic_cast<ImageView*>(widget_)) {
        image->setPicture(picture, QSize(place.w, place.h));
        image->move(place.x, place.y);
    }
}

void QtControl::setVisible(bool visible) {
    // A hidden control gives the keyboard focus to its window, never to the next control; so does
    // a frame that holds the focused control of its group. The window's focus counts while the
    // window is not active too (as after a dialog, where no window manager gives it back).
    QWidget* focus = widget_->window()->focusWidget();
    if (!visible && focus != nullptr && (focus == widget_ || widget_->isAncestorOf(focus))) {
        // Every control lies in a form's window.
        dynamic_cast<FormWindow&>(*widget_->window()).takeFocusItself(false);
    }
    widget_->setVisible(visible);
}

std::string QtControl::text() const {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget_)) {
        text = label->text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        text = edit->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        text = button->text();
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget_)) {
        text = frame->title();
    } else if (auto* panel = dynamic_cast<Panel*>(widget_)) {
        text = panel->caption();
    }
    return text.toStdString();
}

void QtControl::setText(const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (auto* label = qobject_cast<QLabel*>(widget_)) {
        label->setText(value);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        // A field told its own text again tells a screen reader nothing: no event for it.
        if (edit->text() != value) {
            edit->setText(value);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        button->setText(value);
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget_)) {
        frame->setTitle(value);
    } else if (auto* panel = dynamic_cast<Panel*>(widget_)) {
        panel->setCaption(value);
    }
}

bool QtControl::isChecked() const {
    auto* button = qobject_cast<QAbstractButton*>(widget_);
    return button != nullptr && button->isChecked();
}

void QtControl::setChecked(bool checked) {
    if (auto* box = qobject_cast<QCheckBox*>(widget_)) {
        box->setChecked(checked);
        return;
    }
    auto* radio = qobject_cast<QRadioButton*>(widget_);
    if (radio == nullptr) {
        return;
    }
    settingChecked_ = true;
    // The selected button of an exclusive group can only be cleared outside the group.
    radio->setAutoExclusive(checked);
    radio->setChecked(checked);
    radio->setAutoExclusive(true);
    settingChecked_ = false;
}

}  // namespace platform::qt
