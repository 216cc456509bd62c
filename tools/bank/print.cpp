#include "tools/bank/print.h"

#include <cmath>

namespace bank::source {

QImage blankPage(int width, int height) {
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

void toBlackAndWhite(QImage& page) {
    for (int y = 0; y < page.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            row[x] = qGray(row[x]) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
}

double strokeWidth(double screenPx, double scale) {
    // An antialiased stroke may lose one pixel to the black-and-white threshold.
    return std::max(std::ceil(screenPx / scale), std::ceil(1 / scale) + 1);
}

}  // namespace bank::source
