#include "platform/qt/qt_toolkit.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTranslator>

#include "platform/qt/qt_form.h"

namespace platform::qt {

QtToolkit::QtToolkit(int& argc, char** argv)
    : application_(std::make_unique<QApplication>(argc, argv)),
      translator_(std::make_unique<QTranslator>()),
      settingsFolder_(std::make_unique<QTemporaryDir>()) {
    // The program ends when its main window closes, not when no window is visible.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // The widget library's own texts (the file dialog's labels) in Russian, like the program's.
    if (translator_->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator_.get());
    }
    // The program keeps nothing between runs: Qt's own settings (the file dialog's history) go to a
    // folder that is removed at the end.
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, settingsFolder_->path());
    }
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
