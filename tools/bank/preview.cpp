// ege-bank-preview: shows the bank as the student will see it, for review while editing.
//
//   ege-bank-preview OUTDIR
//
// Writes OUTDIR/q01.png … q25.png, each the question area with the question's picture (and its
// figure) drawn by the program's own image views, and OUTDIR/title.png, the welcome window's
// picture.

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <cstdio>

#include "data/bank.h"
#include "data/picture_views.h"
#include "platform/qt/image_view.h"

namespace {

using platform::qt::ImageView;

void addView(std::span<const unsigned char> bytes, bool stretch, const platform::Rect& place,
             QWidget* parent) {
    const platform::Picture picture{platform::PictureFormat::CompressedBitmap, bytes, stretch,
                                    true};
    auto* view = new ImageView(picture, QSize(place.w, place.h), parent);
    view->move(place.x, place.y);
}

bool saveQuestion(int question, const QString& folder) {
    QWidget area;
    area.setFixedSize(681, bank::QuestionAreaHeight);
    area.setAutoFillBackground(true);
    addView(bank::questionPicture(question), bank::stretchesPicture(question),
            bank::questionViewPlace(question), &area);
    if (!bank::figurePicture(question).empty()) {
        addView(bank::figurePicture(question), false, bank::figureViewPlace(question), &area);
    }
    return area.grab().save(folder + QStringLiteral("/q%1.png").arg(question, 2, 10, QChar('0')));
}

bool saveTitle(const QString& folder) {
    QWidget window;
    window.setFixedSize(645, 606);
    const platform::Picture picture{platform::PictureFormat::Jpeg, bank::titleJpeg(), false, false};
    new ImageView(picture, QSize(657, 609), &window);
    return window.grab().save(folder + QStringLiteral("/title.png"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool saved = saveTitle(folder);
    for (int question = 1; question <= 25; ++question) {
        saved = saveQuestion(question, folder) && saved;
    }
    if (!saved) {
        std::fprintf(stderr, "ege-bank-preview: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
