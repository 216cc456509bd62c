#include "platform/qt/qt_prompts.h"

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
#include <QStandardPaths>
#include <QValidator>
#include <algorithm>

#include "platform/error_box.h"

namespace platform::qt {
namespace {

QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}

int halfScreenWidth(const QWidget& widget) {
    return widget.screen()->availableGeometry().width() / 2;
}

// Places a dialog on its screen, centred horizontally with 1/Divisor of the remaining height above
// it, once it has sized itself and before it appears: its place then depends neither on the
// window manager nor on which window is active.
template <class Dialog, int Divisor>
class ScreenPlaced : public Dialog {
  protected:
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);
        const QRect screen = this->screen()->availableGeometry();
        const QSize size = this->frameGeometry().size();
        this->move(screen.x() + std::max(0, (screen.width() - size.width()) / 2),
                   screen.y() + std::max(0, (screen.height() - size.height()) / Divisor));
    }
};

// Qt wraps a message at 500 pixels at most; the program's boxes wrap at half the screen's width.
class HalfScreenMessageBox : public QMessageBox {
  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const int limit = halfScreenWidth(*this);
        label->setWordWrap(false);
        const int natural = label->sizeHint().width();
        label->setWordWrap(natural > limit);
        label->setFixedWidth(std::min(natural, limit));
        layout()->activate();
        const int width = layout()->totalMinimumSize().width();
        setFixedSize(width, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                          : layout()->totalMinimumSize().height());
    }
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

// Shows one message box with "OK", or "&Yes" (Enter) and "&No" (Esc, closing); true on "&Yes".
bool runMessageBox(const QString& title, QMessageBox::Icon icon, const std::string& text,
                   bool yesNo) {
    ScreenPlaced<HalfScreenMessageBox, 2> box;
    box.setWindowTitle(title);
    box.setIcon(icon);
    // The texts carry what the student typed; markup in them is shown, not interpreted.
    box.setTextFormat(Qt::PlainText);
    box.setText(toQt(text));
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Fixed texts, whatever translation of Qt is loaded.
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Yes"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.exec();
    return yesNo && box.clickedButton() == box.button(QMessageBox::Yes);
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

// A name is offered in its own folder; one without a folder, or whose folder is gone (Qt would
// silently open the working folder instead), in the student's documents folder, or at home.
QFileInfo offeredFile(const std::string& fileName) {
    const QFileInfo named(toQt(fileName));
    if (named.isAbsolute() && named.dir().exists()) {
        return named;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const bool hasDocuments = !documents.isEmpty() && QFileInfo(documents).isDir();
    return QFileInfo(QDir(hasDocuments ? documents : QDir::homePath()), named.fileName());
}

}  // namespace

QtPrompts::QtPrompts(const std::string& applicationTitle)
    : applicationTitle_(toQt(applicationTitle)) {}

void QtPrompts::inform(const std::string& text) {
    runMessageBox(QStringLiteral("Information"), QMessageBox::Information, text, false);
}

void QtPrompts::warn(const std::string& text) {
    runMessageBox(QStringLiteral("Warning"), QMessageBox::Warning, text, false);
}

bool QtPrompts::askYesNo(const std::string& text) {
    return runMessageBox(QStringLiteral("Information"), QMessageBox::Information, text, true);
}

void QtPrompts::showError(const std::string& errorText) {
    runMessageBox(applicationTitle_, QMessageBox::Critical, errorBoxText(errorText), false);
}

std::string QtPrompts::inputText(const std::string& caption, const std::string& prompt,
                                 const std::string& defaultText) {
    ScreenPlaced<QInputDialog, 2> box;
    box.setWindowTitle(toQt(caption));
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(toQt(prompt));
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Cancel"));
    auto* label = box.findChild<QLabel*>();
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMaximumWidth(halfScreenWidth(box));
    auto* field = box.findChild<QLineEdit*>();
    field->setMaxLength(255);
    // Room for a full name, and for the caption beside the buttons of the title bar.
    const QFontMetrics metrics = box.fontMetrics();
    field->setMinimumWidth(std::max(metrics.averageCharWidth() * 40,
                                    metrics.horizontalAdvance(box.windowTitle()) + 120));
    field->setValidator(new FirstLineOnly(field));
    // Set after the limits, so that the default obeys them too; Qt selects it when shown.
    box.setTextValue(toQt(defaultText));
    if (box.exec() != QDialog::Accepted) {
        return defaultText;
    }
    return box.textValue().toStdString();
}

std::optional<std::string> QtPrompts::chooseSaveFile(SaveDialog& dialog) {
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
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    dialog.fileName = box.selectedFiles().constFirst().toStdString();
    if (const auto chosen = filters.indexOf(box.selectedNameFilter()); chosen >= 0) {
        dialog.filterIndex = static_cast<int>(chosen) + 1;
    }
    return dialog.fileName;
}

}  // namespace platform::qt
