// ege-bank-preview: shows a test as the student will see it, for review while writing it.
//
//   ege-bank-preview OUTDIR [BANKFILE]
//
// Prints the test file BANKFILE (test1.txt … test5.txt; data/test1.txt when none is named) as the
// build does, stopping with the build's message at a fault, and writes OUTDIR/q01.png … q25.png,
// each the question area with the question's picture (and its figure) drawn by the program's own
// image views at the size the test window shows them; q01_solution.png and q01_mistake2.png …,
// the review's solution and the mistake behind each wrong option, as the review window shows
// them; and OUTDIR/title.png, the welcome window's picture.

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <cstdio>

#include "data/bank.h"
#include "data/picture_views.h"
#include "platform/qt/image_view.h"
#include "tools/bank/test_render.h"

namespace {

using platform::qt::ImageView;
using namespace bank::source;

// The picture as the program carries it, kept alive with the view that shows it.
void addView(const QImage& printed, bool stretch, const platform::Rect& place, QWidget* parent) {
    auto* bytes = new std::vector<unsigned char>(bmpOf(printed));
    const platform::Picture picture{platform::PictureFormat::Bitmap, *bytes, stretch, true};
    auto* view = new ImageView(picture, QSize(place.w, place.h), parent);
    view->move(place.x, place.y);
    QObject::connect(view, &QObject::destroyed, [bytes] { delete bytes; });
}

bool save(QWidget& area, const QString& folder, const QString& name) {
    return area.grab().save(folder + "/" + name + ".png");
}

bool saveQuestion(const TestSource& test, const Question& question, const QString& folder) {
    const QuestionPictures pictures = renderPictures(test, question);
    const int k = question.number;
    const QString name = QStringLiteral("q%1").arg(k, 2, 10, QChar('0'));
    QWidget area;
    area.setFixedSize(bank::QuestionAreaWidth, bank::QuestionAreaHeight);
    area.setAutoFillBackground(true);
    addView(pictures.question, bank::stretchesPicture(k),
            bank::questionViewPlace(k, !pictures.figure.isNull()), &area);
    if (!pictures.figure.isNull()) {
        addView(pictures.figure, false, bank::figureViewPlace(k), &area);
    }
    bool saved = save(area, folder, name);
    const auto saveNote = [&](const QImage& note, const platform::Rect& place,
                              const QString& noteName) {
        QWidget view;
        view.setFixedSize(place.w, place.h);
        view.setAutoFillBackground(true);
        addView(note, false, {0, 0, place.w, place.h}, &view);
        saved = save(view, folder, name + noteName) && saved;
    };
    saveNote(pictures.solution, bank::SolutionViewPlace, QStringLiteral("_solution"));
    for (int option = 1; option <= exam::OptionCount; ++option) {
        if (!pictures.mistakes[option - 1].isNull()) {
            saveNote(pictures.mistakes[option - 1], bank::MistakeViewPlace,
                     QStringLiteral("_mistake%1").arg(option));
        }
    }
    return saved;
}

bool saveTitle(const QString& folder) {
    QWidget window;
    window.setFixedSize(645, 606);
    const platform::Picture picture{platform::PictureFormat::Jpeg, bank::titleJpeg(), false, false};
    new ImageView(picture, QSize(657, 609), &window);
    return save(window, folder, QStringLiteral("title"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTDIR [BANKFILE]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::string source = argc == 3 ? argv[2] : EGE_BANK_SOURCE;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool saved = saveTitle(folder);
    try {
        const TestSource test = readTest(source);
        for (const Question& question : test.questions) {
            saved = saveQuestion(test, question, folder) && saved;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", source.c_str(), error.what());
        return 1;
    }
    if (!saved) {
        std::fprintf(stderr, "ege-bank-preview: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
