#include "platform/qt/qt_toolkit.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QSocketNotifier>
#include <QTranslator>
#include <cmath>
#include <cstring>

#include "platform/posix/private_folder.h"
#include "platform/posix/termination.h"
#include "platform/qt/accessible_field.h"
#include "platform/qt/program_style.h"
#include "platform/qt/qt_form.h"

namespace platform::qt {

namespace {

bool ending = false;

// The icon the executable carries as Qt resources: each size as the square picture's 32-bit
// pixels (:/icon/16.argb …), taken as they are, so that no image decoder starts with the program;
// none in a program without them.
QIcon programIcon() {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icon"), {QStringLiteral("*.argb")}, QDir::Files);
    while (sizes.hasNext()) {
        QFile file(sizes.next());
        const QByteArray pixels = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const auto side =
            static_cast<int>(std::lround(std::sqrt(static_cast<double>(pixels.size()) / 4)));
        if (side > 0 && pixels.size() == 4 * side * side) {
            QImage picture(side, side, QImage::Format_ARGB32);
            std::memcpy(picture.bits(), pixels.constData(),
                        static_cast<std::size_t>(pixels.size()));
            icon.addPixmap(QPixmap::fromImage(picture));
        }
    }
    return icon;
}

}  // namespace

bool programEnding() {
    return ending;
}

QtToolkit::QtToolkit(int& argc, char** argv)
    : application_(std::make_unique<QApplication>(argc, argv)),
      translator_(std::make_unique<QTranslator>()) {
    // The program ends when its main window closes, not when no window is visible.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new ProgramStyle);
    showFocusFrames(*application_);
    installAccessibleFields();
    // Every window's icon; the desktop entry names the same icon for the menu and the task bar.
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("ege-physics"));
    // The widget library's own texts (the file dialog's labels) in Russian, like the program's.
    if (translator_->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator_.get());
    }
    watchTerminationSignals();
    removeLeftPrivateFolders();
}

void QtToolkit::keepTerminationRequestsForEventLoop() {
    takeTerminationRequestsInOneThread();
}

void QtToolkit::watchTerminationSignals() {
    const int requests = takeTerminationRequestsInOneThread();
    if (requests < 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(requests, QSocketNotifier::Read, application_.get());
    QObject::connect(notifier, &QSocketNotifier::activated, application_.get(), [this, requests] {
        if (takeTerminationRequests(requests)) {
            // As "Выход": every event loop, a dialog's too, is left, and no dialog opens again.
            ending = true;
            endProgram();
        }
    });
}

QtToolkit::~QtToolkit() = default;

std::unique_ptr<Form> QtToolkit::makeForm(const FormDesign& design, bool isMain) {
    return std::make_unique<QtForm>(design, *this, isMain);
}

int QtToolkit::run() {
    return ended() ? 0 : QApplication::exec();
}

void QtToolkit::leaveEventLoop() {
    QCoreApplication::exit(0);
}

}  // namespace platform::qt
