// ege-icon-render: draws the program's icon for the desktop and for the Windows executable.
//
//   ege-icon-render OUTDIR
//
// Writes OUTDIR/hicolor/NxN/apps/ege-physics.png for every size of the desktop's icon theme (16
// to 256 pixels) and OUTDIR/ege-physics.ico, the same pictures as a Windows icon file.

#include <QDir>
#include <cstdio>
#include <fstream>

#include "tools/icon/ico_file.h"
#include "tools/icon/icon_picture.h"

namespace {

constexpr int Sizes[] = {16, 24, 32, 48, 64, 128, 256};

bool render(const QString& out) {
    std::vector<QImage> pictures;
    for (const int size : Sizes) {
        pictures.push_back(icon::drawIcon(size));
        const QString folder = out + QStringLiteral("/hicolor/%1x%1/apps").arg(size);
        if (!QDir().mkpath(folder) ||
            !pictures.back().save(folder + QStringLiteral("/ege-physics.png"))) {
            return false;
        }
    }
    const std::vector<unsigned char> ico = icon::icoFile(pictures);
    std::ofstream file((out + QStringLiteral("/ege-physics.ico")).toStdString(),
                       std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(ico.data()), static_cast<std::streamsize>(ico.size()));
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    // Shapes and gradients only: drawing needs no application object and no display.
    if (!render(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "ege-icon-render: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
