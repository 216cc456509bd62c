// The reference for start-up: a bare Qt Widgets program that shows one empty window the way the
// program shows its welcome window (Fusion style, a main window of the same fixed size, centred).
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyleFactory>

#include "bench/first_paint.h"

int main(int argc, char** argv) {
    bench::markStep("main");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    bench::markStep("qt");
    bench::reportFirstPaint("bare");
    QMainWindow window;
    window.setObjectName("bare");
    window.setCentralWidget(new QWidget);
    window.setFixedSize(645, 606);
    window.move(window.screen()->geometry().center() - window.rect().center());
    window.show();
    bench::markStep("windows");
    return bench::firstPaintReported() ? 0 : QApplication::exec();
}
