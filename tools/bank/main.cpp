// ege-bank-render: renders the question bank's sources into the pictures the program embeds.
//
//   ege-bank-render CREDIT OUTDIR [--resources] TEST...
//
// Each TEST is the teacher's text file of a test (test1.txt … test5.txt, with topics.txt beside
// it), CREDIT a file of two lines (the author's name and the year for the title picture). Writes,
// for test N, OUTDIR/testN/q01.bmp … q25.bmp, the figures of the figure views (q07_figure.bmp …),
// the review's worked solutions q01_solution.bmp … and the mistakes behind the wrong options
// q01_mistake1.bmp …, each also compressed as the program carries it (q01.bmp.z …); then
// OUTDIR/title.jpg, bank_content.cpp (the embedding) and pictures.txt (a review of every
// picture's size, scale and type size). With --resources the embedding is for a Windows
// executable: bank_content.cpp reads the pictures from its resources, which bank.rc declares.
//
//   ege-bank-render --texts OUTDIR TEST...
//
// writes OUTDIR/bank_tests.cpp, the tests' shapes (their keys and figures) and the topics, and
// OUTDIR/bank_texts.cpp, the texts only (questions, options, typical mistakes) for the class
// results, with no pictures.

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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
#include "tools/bank/test_render.h"
#include "tools/bank/texts_source.h"
#include "tools/bank/title_picture.h"

namespace {

using namespace bank::source;

// The title picture's target size: a richly detailed photograph-like JPEG of about 200 KB.
constexpr std::size_t TitleBytes = 210 * 1024;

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

// Reads every test's source; prints the fault and returns none at the first that has one.
std::optional<std::vector<TestSource>> readTests(const std::vector<std::string>& paths) {
    std::vector<TestSource> tests;
    for (const std::string& path : paths) {
        try {
            tests.push_back(readTest(path));
        } catch (const SourceError& error) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.what());
            return std::nullopt;
        }
    }
    return tests;
}

// Written as it is rendered: the pictures of all tests and what they add up to.
class RenderedBank {
  public:
    explicit RenderedBank(std::string out) : out_(std::move(out)) {}

    // The bitmap for review and, compressed beside it, as the program carries it; returns the
    // compressed file's path.
    std::string save(const QImage& page, const std::string& name) {
        const std::vector<unsigned char> bmp = bmpOf(page);
        const std::vector<unsigned char> carried = compressed(bmp);
        writeFile(out_ + "/" + name, bmp);
        writeFile(out_ + "/" + name + ".z", carried);
        bitmapBytes_ += bmp.size();
        compressedBytes_ += carried.size();
        ++bitmaps_;
        return out_ + "/" + name + ".z";
    }

    // Renders question k of the test into `rendered`; throws SourceError.
    void renderQuestion(const TestSource& test, const Question& question, RenderedTest& rendered) {
        const QuestionPictures pictures = renderPictures(test, question);
        const PageReport& page = pictures.page;
        char file[32];
        std::snprintf(file, sizeof file, "test%d/q%02d", test.number, question.number);
        const std::string name = file;
        rendered.questionBitmaps.push_back(save(pictures.question, name + ".bmp"));
        review_ << name << ": " << sizeText(question.picture) << ", scale "
                << questionPlacement(question).scale << ", text " << page.fontPx
                << " px, options in " << page.optionColumns << " column(s), print ends at "
                << page.usedPx << " of " << page.limitPx << " screen px\n";
        rendered.figureBitmaps.emplace_back();
        if (!pictures.figure.isNull()) {
            rendered.figureBitmaps.back() = save(pictures.figure, name + "_figure.bmp");
            review_ << name << " figure: " << sizeText(figurePictureSize(question)) << ", scale "
                    << figurePlacement(question).scale << "\n";
        }
        rendered.solutionBitmaps.push_back(save(pictures.solution, name + "_solution.bmp"));
        rendered.mistakeBitmaps.emplace_back();
        for (int option = 1; option <= exam::OptionCount; ++option) {
            if (!pictures.mistakes[option - 1].isNull()) {
                rendered.mistakeBitmaps.back()[option - 1] =
                    save(pictures.mistakes[option - 1],
                         name + "_mistake" + std::to_string(option) + ".bmp");
            }
        }
        review_ << name << " solution and mistakes: print ends at " << pictures.notesPx
                << " of their views' screen px at most\n";
    }

    std::string review(std::size_t titleBytes) const {
        return review_.str() + "bitmaps: " + std::to_string(bitmapBytes_) + " bytes, compressed " +
               std::to_string(compressedBytes_) +
               " bytes; title.jpg: " + std::to_string(titleBytes) + " bytes\n";
    }

    void printTotals(std::size_t titleBytes) const {
        std::printf("question bank: %d bitmaps, %zu KB, compressed %zu KB; title picture %zu KB\n",
                    bitmaps_, bitmapBytes_ / 1024, compressedBytes_ / 1024, titleBytes / 1024);
    }

  private:
    std::string out_;
    std::ostringstream review_;
    std::size_t bitmapBytes_ = 0;
    std::size_t compressedBytes_ = 0;
    int bitmaps_ = 0;
};

int render(const std::string& creditPath, const std::string& out,
           const std::vector<std::string>& sources, Embedding embedding) {
    if (out.find_first_of("\"\\") != std::string::npos) {
        throw std::runtime_error("the output folder's path may not contain \" or \\");
    }
    const std::optional<std::vector<TestSource>> tests = readTests(sources);
    if (!tests) {
        return 1;
    }
    RenderedBank bank(out);
    std::vector<RenderedTest> rendered;
    for (std::size_t i = 0; i < tests->size(); ++i) {
        const TestSource& test = (*tests)[i];
        std::filesystem::create_directories(out + "/test" + std::to_string(test.number));
        rendered.push_back({&test, {}, {}, {}, {}});
        for (const Question& question : test.questions) {
            try {
                bank.renderQuestion(test, question, rendered.back());
            } catch (const SourceError& error) {
                std::fprintf(stderr, "%s: %s\n", sources[i].c_str(), error.what());
                return 1;
            }
        }
    }

    const std::vector<unsigned char> jpeg = titleJpeg(readCredit(readFile(creditPath)));
    const std::string title = out + "/title.jpg";
    writeFile(title, jpeg);

    writeText(out + "/pictures.txt", bank.review(jpeg.size()));
    writeText(out + "/bank_content.cpp", generatedSource(rendered, title, embedding));
    if (embedding == Embedding::Resources) {
        writeText(out + "/bank.rc", resourceScript(rendered, title));
    }
    bank.printTotals(jpeg.size());
    return 0;
}

int writeTexts(const std::string& out, const std::vector<std::string>& sources) {
    const std::optional<std::vector<TestSource>> tests = readTests(sources);
    if (!tests) {
        return 1;
    }
    try {
        writeText(out + "/bank_tests.cpp", shapesSource(*tests));
        writeText(out + "/bank_texts.cpp", textsSource(*tests));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ege-bank-render: %s\n", error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() >= 3 && arguments[0] == "--texts") {
        return writeTexts(arguments[1], {arguments.begin() + 2, arguments.end()});
    }
    const bool resources = arguments.size() >= 3 && arguments[2] == "--resources";
    const std::size_t firstTest = resources ? 3 : 2;
    if (arguments.size() <= firstTest) {
        std::fprintf(stderr,
                     "usage: %s CREDIT OUTDIR [--resources] TEST... | --texts OUTDIR TEST...\n",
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
        return render(arguments[0], arguments[1], {arguments.begin() + firstTest, arguments.end()},
                      resources ? Embedding::Resources : Embedding::Assembler);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ege-bank-render: %s\n", error.what());
        return 1;
    }
}
