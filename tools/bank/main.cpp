// ege-bank-render: renders the question bank's source into the pictures the program embeds.
//
//   ege-bank-render SOURCE CREDIT OUTDIR [--resources]
//
// SOURCE is the teacher's text file of test 1, CREDIT a file of two lines (the author's name and
// the year for the title picture). Writes OUTDIR/q01.bmp … q25.bmp, the figures q07_figure.bmp
// and q09_figure.bmp, the review's worked solutions q01_solution.bmp … and the mistakes behind the
// wrong options q01_mistake1.bmp …, each also compressed as the program carries it (q01.bmp.z …),
// title.jpg, bank_content.cpp (the embedding) and pictures.txt (a review of every picture's size,
// scale and type size). With --resources the embedding is for a Windows executable:
// bank_content.cpp reads the pictures from its resources, which bank.rc declares.
//
//   ege-bank-render --texts SOURCE OUTFILE
//
// writes the C++ source of the bank's texts only (questions, options, typical mistakes) for the
// class results, with no pictures.

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include <zlib.h>

#include "data/picture_views.h"
#include "tools/bank/figure_render.h"
#include "tools/bank/generated_source.h"
#include "tools/bank/jpeg_writer.h"
#include "tools/bank/mistakes.h"
#include "tools/bank/page_render.h"
#include "tools/bank/placement.h"
#include "tools/bank/question_source.h"
#include "tools/bank/texts_source.h"
#include "tools/bank/title_picture.h"

namespace {

using namespace bank::source;

// The title picture's target size: a richly detailed photograph-like JPEG of about 200 KB.
constexpr std::size_t TitleBytes = 210 * 1024;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, std::span<const unsigned char> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

void writeText(const std::string& path, const std::string& text) {
    writeFile(path, {reinterpret_cast<const unsigned char*>(text.data()), text.size()});
}

void put(std::vector<unsigned char>& file, std::size_t at, std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) {
        file[at + byte] = static_cast<unsigned char>(value >> (8 * byte));
    }
}

// A two-colour Windows bitmap (1 bit a pixel, black and white in its colour table), bottom-up,
// marked 96 dots per inch: the printed page's pixels exactly, in a 24th of a 24-bit bitmap's
// bytes, so that the program inflates little at start-up. Row padding is zero.
std::vector<unsigned char> bmpOf(const QImage& page) {
    constexpr std::uint32_t DotsPerMetreAt96Dpi = 3780;
    constexpr std::size_t Headers = 14 + 40 + 2 * 4;  // file, information, two colours
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::size_t>(rgb.width());
    const auto height = static_cast<std::size_t>(rgb.height());
    const std::size_t rowBytes = (width + 31) / 32 * 4;
    std::vector<unsigned char> file(Headers + rowBytes * height, 0);
    file[0] = 'B';
    file[1] = 'M';
    put(file, 2, static_cast<std::uint32_t>(file.size()), 4);
    put(file, 10, Headers, 4);
    put(file, 14, 40, 4);
    put(file, 18, static_cast<std::uint32_t>(width), 4);
    put(file, 22, static_cast<std::uint32_t>(height), 4);  // positive: bottom-up
    put(file, 26, 1, 2);                                   // planes
    put(file, 28, 1, 2);                                   // bits per pixel
    put(file, 34, static_cast<std::uint32_t>(rowBytes * height), 4);
    put(file, 38, DotsPerMetreAt96Dpi, 4);
    put(file, 42, DotsPerMetreAt96Dpi, 4);
    put(file, 46, 2, 4);  // colours: 0 black, 1 white
    put(file, 58, 0xFFFFFF, 3);
    for (std::size_t y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(static_cast<int>(y)));
        unsigned char* row = file.data() + Headers + rowBytes * (height - 1 - y);
        for (std::size_t x = 0; x < width; ++x) {
            if (pixels[x] == qRgb(255, 255, 255)) {
                row[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
            } else if (pixels[x] != qRgb(0, 0, 0)) {
                throw std::runtime_error("a picture is not pure black print on white");
            }
        }
    }
    return file;
}

// The bytes as one zlib stream at its best compression.
std::vector<unsigned char> compressed(std::span<const unsigned char> bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<unsigned char> out(size);
    if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("cannot compress a bitmap");
    }
    out.resize(size);
    return out;
}

std::string sizeText(platform::PictureSize size) {
    return std::to_string(size.w) + " x " + std::to_string(size.h);
}

std::vector<unsigned char> titleJpeg(const Credit& credit) {
    const QImage picture = drawTitlePicture(credit).convertToFormat(QImage::Format_RGB888);
    const std::vector<unsigned char> exif =
        exifBlock({"Подготовка к ЕГЭ по физике. Часть А.", credit.author.toStdString(),
                   "ege-bank-render", credit.copyright.toStdString()});
    const std::span<const unsigned char> pixels(picture.constBits(),
                                                static_cast<std::size_t>(picture.sizeInBytes()));
    // The best quality that stays within the size.
    for (int quality = 98;; --quality) {
        std::vector<unsigned char> jpeg =
            encodeProgressiveJpeg(picture.width(), picture.height(), pixels,
                                  static_cast<std::size_t>(picture.bytesPerLine()), quality, exif);
        if (jpeg.size() <= TitleBytes || quality <= 50) {
            return jpeg;
        }
    }
}

// The review's pictures of a question: its worked solution and the mistake behind each wrong
// option (a null picture for the correct one).
struct ReviewNotes {
    QImage solution;
    std::array<QImage, exam::OptionCount> mistakes;
    double usedPx = 0;  ///< The largest share of a view the print takes, in screen pixels.
};

ReviewNotes renderReviewNotes(const Question& question) {
    const std::string where = "Вопрос " + std::to_string(question.number) + ", строка ";
    ReviewNotes notes;
    PageReport page;
    notes.solution = renderNote({where + "«Решение:»", solutionHeading(), workedSolution(question),
                                 bank::SolutionPicture, bank::SolutionViewPlace},
                                page);
    notes.usedPx = page.usedPx;
    const std::array<std::string, exam::OptionCount> mistakes = typicalMistakes(question);
    for (int option = 1; option <= exam::OptionCount; ++option) {
        if (option == question.answer) {
            continue;
        }
        notes.mistakes[option - 1] = renderNote(
            {where + "«Ошибки:», вариант " + std::to_string(option) + ")", mistakeHeading(option),
             asSentences(mistakes[option - 1]), bank::MistakePicture, bank::MistakeViewPlace},
            page);
        notes.usedPx = std::max(notes.usedPx, page.usedPx);
    }
    return notes;
}

int render(const std::string& sourcePath, const std::string& creditPath, const std::string& out,
           Embedding embedding) {
    if (out.find_first_of("\"\\") != std::string::npos) {
        throw std::runtime_error("the output folder's path may not contain \" or \\");
    }
    std::vector<Question> questions;
    try {
        questions = parseQuestions(readFile(sourcePath));
        checkBank(questions);
    } catch (const SourceError& error) {
        std::fprintf(stderr, "%s: %s\n", sourcePath.c_str(), error.what());
        return 1;
    }

    RenderedFiles files;
    std::ostringstream review;
    std::size_t bitmapBytes = 0;
    std::size_t compressedBytes = 0;
    int bitmaps = 0;
    // The bitmap for review and, compressed beside it, as the program carries it.
    const auto save = [&](const QImage& page, const std::string& name) {
        const std::vector<unsigned char> bmp = bmpOf(page);
        const std::vector<unsigned char> carried = compressed(bmp);
        writeFile(out + "/" + name, bmp);
        writeFile(out + "/" + name + ".z", carried);
        bitmapBytes += bmp.size();
        compressedBytes += carried.size();
        ++bitmaps;
        return out + "/" + name + ".z";
    };
    for (const Question& question : questions) {
        PageReport page;
        QImage picture;
        try {
            picture = renderQuestion(question, page);
        } catch (const SourceError& error) {
            std::fprintf(stderr, "%s: %s\n", sourcePath.c_str(), error.what());
            return 1;
        }
        char name[32];
        std::snprintf(name, sizeof name, "q%02d", question.number);
        files.questionBitmaps.push_back(save(picture, std::string(name) + ".bmp"));
        const Placement placement = questionPlacement(question);
        review << name << ": " << sizeText(question.picture) << ", scale " << placement.scale
               << ", text " << page.fontPx << " px, options in " << page.optionColumns
               << " column(s), print ends at " << page.usedPx << " of " << page.limitPx
               << " screen px\n";
        files.figureBitmaps.emplace_back();
        if (question.figure) {
            files.figureBitmaps.back() =
                save(renderFigure(question), std::string(name) + "_figure.bmp");
            review << name << " figure: " << sizeText(question.figure->size) << ", scale "
                   << figurePlacement(question).scale << "\n";
        }
        try {
            const ReviewNotes notes = renderReviewNotes(question);
            files.solutionBitmaps.push_back(
                save(notes.solution, std::string(name) + "_solution.bmp"));
            files.mistakeBitmaps.emplace_back();
            for (int option = 1; option <= exam::OptionCount; ++option) {
                if (!notes.mistakes[option - 1].isNull()) {
                    files.mistakeBitmaps.back()[option - 1] =
                        save(notes.mistakes[option - 1],
                             std::string(name) + "_mistake" + std::to_string(option) + ".bmp");
                }
            }
            review << name << " solution and mistakes: print ends at " << notes.usedPx
                   << " of their views' screen px at most\n";
        } catch (const SourceError& error) {
            std::fprintf(stderr, "%s: %s\n", sourcePath.c_str(), error.what());
            return 1;
        }
    }

    const std::vector<unsigned char> jpeg = titleJpeg(readCredit(readFile(creditPath)));
    files.titleJpeg = out + "/title.jpg";
    writeFile(files.titleJpeg, jpeg);

    review << "bitmaps: " << bitmapBytes << " bytes, compressed " << compressedBytes
           << " bytes; title.jpg: " << jpeg.size() << " bytes\n";
    writeText(out + "/pictures.txt", review.str());
    writeText(out + "/bank_content.cpp", generatedSource(questions, files, embedding));
    if (embedding == Embedding::Resources) {
        writeText(out + "/bank.rc", resourceScript(questions, files));
    }
    std::printf("question bank: %d bitmaps, %zu KB, compressed %zu KB; title picture %zu KB\n",
                bitmaps, bitmapBytes / 1024, compressedBytes / 1024, jpeg.size() / 1024);
    return 0;
}

int writeTexts(const std::string& sourcePath, const std::string& out) {
    try {
        const std::vector<Question> questions = parseQuestions(readFile(sourcePath));
        checkBank(questions);
        writeText(out, textsSource(questions));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", sourcePath.c_str(), error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--texts") {
        return writeTexts(argv[2], argv[3]);
    }
    const bool resources = argc == 5 && std::string_view(argv[4]) == "--resources";
    if (argc != 4 && !resources) {
        std::fprintf(stderr,
                     "usage: %s SOURCE CREDIT OUTDIR [--resources] | --texts SOURCE OUTFILE\n",
                     argv[0]);
        return 2;
    }
    // A build step: no display is needed to print the pictures.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder; a build machine may have none.
    const QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    QGuiApplication application(argc, argv);
    try {
        return render(argv[1], argv[2], argv[3],
                      resources ? Embedding::Resources : Embedding::Assembler);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ege-bank-render: %s\n", error.what());
        return 1;
    }
}
