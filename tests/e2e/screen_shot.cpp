// Saves what the X screen shows into a PNG file: screen_shot FILE [X Y W H], the whole screen or
// the part of it at X, Y of W x H pixels. For looking at the windows as an end-to-end run leaves
// them, and for comparing two windows' pictures pixel for pixel.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdlib>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2 && argc != 6) {
        return 2;
    }
    int part[4] = {0, 0, -1, -1};
    for (int i = 0; i < 4 && argc == 6; ++i) {
        part[i] = std::atoi(argv[2 + i]);
    }
    return QGuiApplication::primaryScreen()
                   ->grabWindow(0, part[0], part[1], part[2], part[3])
                   .save(QString::fromLocal8Bit(argv[1]))
               ? 0
               : 1;
}
