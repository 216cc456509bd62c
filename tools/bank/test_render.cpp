/*
 * Prints one question's pictures and writes a black-and-white page as a 1-bit BMP file.
 * renderPictures prints the question into its page report, then the figure when the question has a
 * figure view, then the review notes: the worked solution and one note for each wrong option. The
 * notes share one PageReport, and notesPx keeps the largest share reported.
 */
#include "tools/bank/test_render.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "data/picture_views.h"
#include "data/question_table.h"
#include "tools/bank/figure_render.h"
#include "tools/bank/generated_source.h"
#include "tools/bank/mistakes.h"
#include "tools/bank/placement.h"

namespace bank::source {
namespace {

// Writes the low `bytes` bytes of value little-endian, as BMP headers require.
void put(std::vector<unsigned char>& file, std::size_t at, std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) {
        file[at + byte] = static_cast<unsigned char>(value >> (8 * byte));
    }
}

// The review's pictures of a question: its worked solution and the mistake behind each wrong
// option (a null picture for the correct one).
void renderReviewNotes(const Question& question, QuestionPictures& pictures) {
    const std::string where = "Вопрос " + std::to_string(question.number) + ", строка ";
    PageReport page;
    pictures.solution =
        renderNote({where + "«Решение:»", solutionHeading(), workedSolution(question),
                    bank::SolutionPicture, bank::SolutionViewPlace},
                   page);
    // The solution's share is taken before the mistakes, which can only raise it.
    pictures.notesPx = page.usedPx;
    const std::array<std::string, exam::OptionCount> mistakes = typicalMistakes(question);
    for (int option = 1; option <= exam::OptionCount; ++option) {
        // The correct option gets no mistake note, so its image stays null.
        if (option == question.answer) {
            continue;
        }
        pictures.mistakes[option - 1] = renderNote(
            {where + "«Ошибки:», вариант " + std::to_string(option) + ")", mistakeHeading(option),
             asSentences(mistakes[option - 1]), bank::MistakePicture, bank::MistakeViewPlace},
            page);
        pictures.notesPx = std::max(pictures.notesPx, page.usedPx);
    }
}

}  // namespace

QuestionPictures renderPictures(const TestSource& test, const Question& question) {
    QuestionPictures pictures;
    pictures.question = renderQuestion(question, test.folder, pictures.page);
    if (hasFigureView(question)) {
        pictures.figure = renderFigure(question, test.folder);
    }
    renderReviewNotes(question, pictures);
    return pictures;
}

std::vector<unsigned char> bmpOf(const QImage& page) {
    constexpr std::uint32_t DotsPerMetreAt96Dpi = 3780;
    constexpr std::size_t Headers = 14 + 40 + 2 * 4;  // file, information, two colours
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::size_t>(rgb.width());
    const auto height = static_cast<std::size_t>(rgb.height());
    // Rows hold one bit for each pixel and are padded to whole 4-byte words: a width of 1115 needs
    // 1115 bits, which round up to 140 bytes.
    const std::size_t rowBytes = (width + 31) / 32 * 4;
    std::vector<unsigned char> file(Headers + rowBytes * height, 0);
    file[0] = 'B';
    file[1] = 'M';
    put(file, 2, static_cast<std::uint32_t>(file.size()), 4);
    // The pixel data starts right after the two headers and the two-entry colour table.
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
    // Colour 0, at byte 54, stays zero, which makes it black. Colour 1 is white (0xFFFFFF), so a
    // set bit is a white pixel.
    put(file, 58, 0xFFFFFF, 3);
    for (std::size_t y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(static_cast<int>(y)));
        // Image row y is stored at row height - 1 - y, because a positive height makes the file
        // bottom-up.
        unsigned char* row = file.data() + Headers + rowBytes * (height - 1 - y);
        for (std::size_t x = 0; x < width; ++x) {
            if (pixels[x] == qRgb(255, 255, 255)) {
                // Pixels are packed most significant bit first: x = 0 sets 0x80 of the row's first
                // byte.
                row[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
            } else if (pixels[x] != qRgb(0, 0, 0)) {
                // Any grey or colour pixel is rejected, since one bit cannot hold it.
                throw std::runtime_error("a picture is not pure black print on white");
            }
        }
    }
    return file;
}

}  // namespace bank::source
