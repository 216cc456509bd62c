#include "platform/qt/qt_prompts.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTextLayout>
#include <QValidator>
#include <algorithm>
#include <cmath>

#include "platform/offered_file.h"
#include "platform/placement.h"
#include "platform/posix/private_folder.h"
#include "platform/qt/enlarged_dialog.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/qt/screen_place.h"

namespace platform::qt {
namespace {

QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int halfScreenWidth(const QWidget& widget) {
    return widget.screen()->availableGeometry().width() / 2;
}

// The width a dialog needs for its whole caption beside the buttons of a window manager's title
// bar, which draws captions in a bold face.
int captionRoom(const QWidget& dialog) {
    constexpr int TitleBarButtons = 120;
    QFont bold = dialog.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + TitleBarButtons;
}

// A text as a box shows it, at most `width` wide: broken between words, and inside a word that is
// longer than a line, as the system's message box breaks them, so that every character shows.
// Every space stays: a line broken after a space keeps it at its end.
struct WrappedText {
    QString lines;  ///< The text with a line break after each place where it wraps.
    int width = 0;  ///< The widest line's, less the spaces that end it and show nothing.
};

WrappedText wrapped(const QString& text, const QLabel& label, int width) {
    QStringList lines;
    qreal widest = 0;
    const QFontMetricsF metrics(label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, label.font(), &label);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength());
            QString shown = lines.back();
            while (shown.endsWith(QLatin1Char(' '))) {
                shown.chop(1);
            }
            widest = std::max(widest, metrics.horizontalAdvance(shown));
        }
        layout.endLayout();
    }
    return {lines.join(QLatin1Char('\n')), static_cast<int>(std::ceil(widest))};
}

// A dialog placed on its screen before it appears (placeOnScreen()).
template <class Dialog, int Divisor>
class ScreenPlaced : public Dialog {
  protected:
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);
        placeOnScreen(*this, Divisor);
    }
};

// Qt wraps a message at 500 pixels at most, between words only; the program's boxes wrap at half
// the screen's width, long words too, and are wide enough for their caption.
class HalfScreenMessageBox : public QMessageBox {
  public:
    /// The text, as plain text: markup in it is shown, not interpreted.
    void setMessage(const QString& message) {
        message_ = message;
        setTextFormat(Qt::PlainText);
        setText(message);
    }

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        label->setWordWrap(false);
        const WrappedText shown = wrapped(message_, *label, halfScreenWidth(*this));
        label->setText(shown.lines);
        // A screen reader reads the message as it is, without the breaks of its lines.
        label->setAccessibleName(message_);
        // Qt sizes the box again whenever its layout changes: the label keeps its lines, and the
        // row of buttons, which spans the box, its room for the caption.
        const QMargins margins = label->contentsMargins();
        label->setFixedWidth(shown.width + margins.left() + margins.right() + 2 * label->margin());
        const QMargins boxMargins = layout()->contentsMargins();
        findChild<QDialogButtonBox*>()->setMinimumWidth(captionRoom(*this) - boxMargins.left() -
                                                        boxMargins.right());
        layout()->activate();
        setFixedSize(layout()->totalMinimumSize());
    }

  private:
    QString message_;
};

// Keeps a single-line field free of line breaks: inserted text (pasted or dropped) keeps only its
// first line, as a single-line edit control does. The field never holds a break, so every break
// belongs to the insertion just made, which ends at the cursor.
class FirstLineOnly : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]"));
        const auto first = static_cast<int>(input.indexOf(lineBreak));
        if (first >= 0) {
            const auto afterLast = static_cast<int>(input.lastIndexOf(lineBreak)) + 1;
            input.remove(first, std::max(pos, afterLast) - first);
            pos = std::min(pos, first);
        }
        return Acceptable;
    }
};

// Runs a dialog modally; once the system has asked the program to end, it is not shown at all.
int runModal(QDialog& dialog) {
    return programEnding() ? QDialog::Rejected : dialog.exec();
}

// While it lives, Qt's own settings (the file dialog writes its history when it closes) go to a
// new folder, removed afterwards: the program keeps nothing between runs, and leaves nothing when
// it is ended at any other moment. One left by a killed run goes at the next start.
class PrivateSettings {
  public:
    PrivateSettings() {
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope,
                               QString::fromStdString(folder_.path()));
        }
    }

  private:
    PrivateFolder folder_;
};

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Information:
            break;
    }
    return QMessageBox::Information;
}

// Qt reads a filter without parentheses as its own patterns, so an entry without a pattern lists
// the files its description names.
QStringList nameFilters(const std::vector<FileFilter>& filters) {
    QStringList list;
    for (const FileFilter& filter : filters) {
        list << (filter.pattern.empty() ? toQt(filter.description)
                                        : QStringLiteral("%1 (%2)").arg(toQt(filter.description),
                                                                        toQt(filter.pattern)));
    }
    return list;
}

QFileInfo offeredFile(const std::string& fileName) {
    const auto path = [](const QString& folder) { return pathFromUtf8(folder.toStdString()); };
    return QFileInfo(QString::fromStdString(utf8Path(platform::offeredFile(
        fileName, path(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
        path(QDir::homePath())))));
}

}  // namespace

bool QtPrompts::showMessage(const Message& message) {
    ScreenPlaced<HalfScreenMessageBox, 2> box;
    box.setWindowTitle(toQt(message.title));
    box.setIcon(qtIcon(message.icon));
    // The texts carry what the student typed.
    box.setMessage(toQt(message.text));
    if (message.yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(toQt(button_text::Yes));
        box.button(QMessageBox::No)->setText(toQt(button_text::No));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(toQt(button_text::Ok));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    runModal(box);
    return message.yesNo && box.clickedButton() == box.button(QMessageBox::Yes);
}

std::string QtPrompts::askText(const std::string& caption, const std::string& prompt,
                               const std::string& defaultText) {
    ScreenPlaced<QInputDialog, 2> box;
    box.setWindowTitle(toQt(caption));
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(toQt(prompt));
    box.setOkButtonText(toQt(button_text::Ok));
    box.setCancelButtonText(toQt(button_text::Cancel));
    auto* label = box.findChild<QLabel*>();
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMaximumWidth(halfScreenWidth(box));
    auto* field = box.findChild<QLineEdit*>();
    field->setMaxLength(255);
    // Room for a full name, and for the caption beside the buttons of the title bar.
    field->setMinimumWidth(std::max(box.fontMetrics().averageCharWidth() * 40, captionRoom(box)));
    field->setValidator(new FirstLineOnly(field));
    // Set after the limits, so that the default obeys them too; Qt selects it when shown.
    box.setTextValue(toQt(defaultText));
    if (runModal(box) != QDialog::Accepted) {
        return defaultText;
    }
    return box.textValue().toStdString();
}

std::optional<std::string> QtPrompts::chooseSaveFile(SaveDialog& dialog) {
    const PrivateSettings settings;
    ScreenPlaced<QFileDialog, 3> box;
    // Qt's own dialog: the same everywhere, and a widget that tests can answer.
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setOption(QFileDialog::DontConfirmOverwrite);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    box.setSizeGripEnabled(true);
    box.setWindowTitle(toQt(dialog.title));
    const QStringList filters = nameFilters(dialog.filters);
    box.setNameFilters(filters);
    if (dialog.filterIndex >= 1 && dialog.filterIndex <= filters.size()) {
        box.selectNameFilter(filters[dialog.filterIndex - 1]);
    }
    box.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setMaxLength(dialog.maxFileNameLength);
    const QFileInfo offered = offeredFile(dialog.fileName);
    box.setDirectory(offered.absolutePath());
    box.selectFile(offered.fileName());
    if (runModal(box) != QDialog::Accepted || box.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    dialog.fileName = box.selectedFiles().constFirst().toStdString();
    if (const auto chosen = filters.indexOf(box.selectedNameFilter()); chosen >= 0) {
        dialog.filterIndex = static_cast<int>(chosen) + 1;
    }
    return dialog.fileName;
}

void QtPrompts::showEnlarged(const EnlargedPictures& pictures) {
    EnlargedDialog dialog(pictures);
    runModal(dialog);
}

}  // namespace platform::qt
