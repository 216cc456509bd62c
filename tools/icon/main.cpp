// ege-icon-render: draws the program's icon for the desktop and for the Windows executable.
//
//   ege-icon-render OUTDIR
//
// Writes OUTDIR/hicolor/NxN/apps/ege-physics.png for every size of the desktop's icon theme (16
// to 256 pixels), OUTDIR/ege-physics.ico, the same pictures as a Windows icon file, and
// OUTDIR/window/N.argb, the title bar's and task bar's sizes (16 to 64) as the square picture's
// 32-bit pixels (0xAARRGGBB words in this machine's order) that the Linux program reads with no
// image decoder.

#include <QDir>
#include <cstdio>
#include <fstream>

#include "tools/icon/ico_file.h"
#include "tools/icon/icon_picture.h"

namespace {

constexpr int Sizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int LargestWindowIcon = 64;

bool writeFile(const QString& path, const char* bytes, std::size_t size) {
    std::ofstream file(path.toStdString(), std::ios::binary | std::ios::trunc);
    file.write(bytes, static_cast<std::streamsize>(size));
    return static_cast<bool>(file);
}

bool writePixels(const QString& out, const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    return QDir().mkpath(out + QStringLiteral("/window")) &&
           writeFile(out + QStringLiteral("/window/%1.argb").arg(argb.width()),
                     reinterpret_cast<const char*>(argb.constBits()),
                     static_cast<std::size_t>(argb.sizeInBytes()));
}

bool render(const QString& out) {
    std::vector<QImage> pictures;
    for (const int size : Sizes) {
        pictures.push_back(icon::drawIcon(size));
        const QString folder = out + QStringLiteral("/hicolor/%1x%1/apps").arg(size);
        if (!QDir().mkpath(folder) ||
            !pictures.back().save(folder + QStringLiteral("/ege-physics.png")) ||
            (size <= LargestWindowIcon && !writePixels(out, pictures.back()))) {
            return false;
        }
    }
    const std::vector<unsigned char> ico = icon::icoFile(pictures);
    return writeFile(out + QStringLiteral("/ege-physics.ico"),
                     reinterpret_cast<const char*>(ico.data()), ico.size());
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
