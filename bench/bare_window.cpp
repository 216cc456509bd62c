// The references for start-up: a bare Qt Widgets program that shows one empty window the way the
// program shows its welcome window (Fusion style, a main window of the same fixed size, centred);
// with --button the window also holds one push button labelled as the welcome window's, at its
// place, so that the program loads fonts and paints text as the program's first paint does.
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <string_view>

#include "bench/first_paint.h"

int main(int argc, char** argv) {
    bench::markStep("main");
    const bool button = argc == 2 && std::string_view(argv[1]) == "--button";
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    bench::markStep("qt");
    bench::reportFirstPaint("bare");
    QMainWindow window;
    window.setObjectName("bare");
    auto* client = new QWidget;
    window.setCentralWidget(client);
    if (button) {
        (new QPushButton(QStringLiteral("Далее "), client))->setGeometry(520, 577, 113, 17);
    }
    window.setFixedSize(645, 606);
    window.move(window.screen()->geometry().center() - window.rect().center());
    window.show();
    bench::markStep("windows");
    if (!bench::firstPaintReported()) {
        QApplication::exec();
    }
    bench::printSteps();
    return 0;
}
