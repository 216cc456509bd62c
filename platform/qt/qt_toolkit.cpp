#include "platform/qt/qt_toolkit.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QTranslator>

#include "platform/posix/termination.h"
#include "platform/qt/qt_form.h"

namespace platform::qt {

namespace {

bool ending = false;

// The icon the executable carries as Qt resources under :/icon, in every size it holds; none in a
// program without them.
QIcon programIcon() {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icon"), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext()) {
        icon.addFile(sizes.next());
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
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // Every window's icon; the desktop entry names the same icon for the menu and the task bar.
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("ege-physics"));
    // The widget library's own texts (the file dialog's labels) in Russian, like the program's.
    if (translator_->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator_.get());
    }
    watchTerminationSignals();
}

void QtToolkit::watchTerminationSignals() {
    const int requests = watchTerminationRequests();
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
