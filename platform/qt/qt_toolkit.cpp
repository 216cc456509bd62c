#include "platform/qt/qt_toolkit.h"

#include <QApplication>
#include <QStyleFactory>

#include "platform/qt/qt_form.h"

namespace platform::qt {

QtToolkit::QtToolkit(int& argc, char** argv)
    : application_(std::make_unique<QApplication>(argc, argv)) {
    // The program ends when its main window closes, not when no window is visible.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
}

QtToolkit::~QtToolkit() = default;

std::unique_ptr<Form> QtToolkit::createForm(const FormDesign& design) {
    const bool isMain = !mainFormCreated_;
    mainFormCreated_ = true;
    return std::make_unique<QtForm>(design, *this, isMain);
}

int QtToolkit::run() {
    return ended_ ? 0 : QApplication::exec();
}

void QtToolkit::endProgram() {
    ended_ = true;
    QCoreApplication::exit(0);
}

}  // namespace platform::qt
