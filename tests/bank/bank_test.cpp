// The shipped question bank: 25 questions that agree with the answer key, figures only where the
// question table has a view for them, and pictures of the form the image views expect.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "bitmap_header.h"
#include "data/bank.h"
#include "data/picture_views.h"
#include "data/question_table.h"
#include "platform/bitmap_file.h"
#include "platform/compressed_bitmap.h"
#include "tools/bank/question_source.h"

namespace {

using namespace bank::source;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<Question> shippedQuestions() {
    return parseQuestions(readFile(EGE_BANK_SOURCE));
}

TEST(ShippedSource, HoldsTwentyFiveQuestionsWhoseCorrectOptionsAreTheKey) {
    const std::vector<Question> questions = shippedQuestions();
    ASSERT_EQ(questions.size(), 25u);
    for (int k = 1; k <= 25; ++k) {
        EXPECT_EQ(questions[k - 1].number, k);
        EXPECT_EQ(questions[k - 1].answer, exam::correctOption(k)) << "question " << k;
        EXPECT_FALSE(questions[k - 1].solution.empty()) << "question " << k;
    }
    EXPECT_NO_THROW(checkBank(questions));
}

TEST(ShippedSource, HasFiguresOnQuestionsSevenAndNineOnly) {
    const std::vector<Question> questions = shippedQuestions();
    for (const Question& question : questions) {
        EXPECT_EQ(question.figure.has_value(), question.number == 7 || question.number == 9)
            << "question " << question.number;
    }
    EXPECT_EQ(questions[8].figure->graphs.size(), 4u);  // graphs 1 to 4 are question 9's options
}

TEST(EmbeddedBank, FiguresBelongToQuestionsSevenAndNineOnly) {
    for (int k = 1; k <= 25; ++k) {
        EXPECT_EQ(bank::figurePicture(k).empty(), bank::figureViewName(k).empty()) << k;
        EXPECT_EQ(bank::figureBitmap(k).empty(), bank::figureViewName(k).empty()) << k;
    }
    EXPECT_TRUE(bank::questionPicture(0).empty());
    EXPECT_TRUE(bank::questionPicture(26).empty());
    EXPECT_TRUE(bank::questionBitmap(26).empty());
    EXPECT_TRUE(bank::figurePicture(26).empty());
}

std::string fileName(int k) {
    char name[16];
    std::snprintf(name, sizeof name, "q%02d", k);
    return name;
}

// The review's pictures of question k, by their files' names: its solution and the mistake
// behind each wrong option.
std::map<std::string, std::span<const unsigned char>> reviewPictures(int k) {
    std::map<std::string, std::span<const unsigned char>> pictures;
    pictures[fileName(k) + "_solution"] = bank::solutionPicture(k);
    for (int option = 1; option <= 4; ++option) {
        if (option != exam::correctOption(k)) {
            pictures[fileName(k) + "_mistake" + std::to_string(option)] =
                bank::mistakePicture(k, option);
        }
    }
    return pictures;
}

// Every embedded picture, decompressed, by its name in the question table (the review's by
// their files' names).
std::map<std::string, std::vector<unsigned char>> embeddedPictures() {
    std::map<std::string, std::vector<unsigned char>> pictures;
    for (int k = 1; k <= 25; ++k) {
        pictures["Image" + std::to_string(k)] = bank::questionBitmap(k);
        if (!bank::figureViewName(k).empty()) {
            pictures[bank::figureViewName(k)] = bank::figureBitmap(k);
        }
        for (const auto& [name, bytes] : reviewPictures(k)) {
            pictures[name] = platform::decompressBitmap(bytes);
        }
    }
    return pictures;
}

// The bitmap files the build rendered, by view name, as the renderer wrote them for review.
std::map<std::string, std::string> renderedFiles() {
    std::map<std::string, std::string> files;
    for (int k = 1; k <= 25; ++k) {
        const std::string name = fileName(k);
        files["Image" + std::to_string(k)] = readFile(EGE_BANK_DIR "/" + name + ".bmp");
        if (!bank::figureViewName(k).empty()) {
            files[bank::figureViewName(k)] = readFile(EGE_BANK_DIR "/" + name + "_figure.bmp");
        }
        for (const auto& [review, bytes] : reviewPictures(k)) {
            files[review] = readFile(EGE_BANK_DIR "/" + review + ".bmp");
        }
    }
    return files;
}

TEST(EmbeddedBank, PicturesDecompressToExactlyTheBitmapsTheBuildRendered) {
    const auto rendered = renderedFiles();
    for (const auto& [name, bytes] : embeddedPictures()) {
        ASSERT_FALSE(rendered.at(name).empty()) << name;
        EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == rendered.at(name)) << name;
    }
}

// Each picture's size as the bank's source gives it, by its name in the question table.
std::map<std::string, platform::PictureSize> sourceSizes() {
    std::map<std::string, platform::PictureSize> sizes;
    for (const Question& question : shippedQuestions()) {
        sizes["Image" + std::to_string(question.number)] = question.picture;
        if (question.figure) {
            sizes[bank::figureViewName(question.number)] = question.figure->size;
        }
        for (const auto& [name, bytes] : reviewPictures(question.number)) {
            sizes[name] =
                name.ends_with("_solution") ? bank::SolutionPicture : bank::MistakePicture;
        }
    }
    return sizes;
}

TEST(EmbeddedBank, PicturesAreTwoColourBottomUpBitmapsOfTheSourcesSizes) {
    const auto sizes = sourceSizes();
    for (const auto& [name, bytes] : embeddedPictures()) {
        SCOPED_TRACE(name);
        const BitmapHeader header = readBitmapHeader(bytes);
        EXPECT_TRUE(header.signature);
        EXPECT_EQ(header.fileSize, bytes.size());
        EXPECT_EQ(header.bitsPerPixel, 1);
        EXPECT_EQ(header.compression, 0u);
        EXPECT_EQ(header.paletteColours, 2u);
        EXPECT_EQ(header.pixelOffset, 62u);  // the headers and the two colours
        EXPECT_GT(header.height, 0);         // bottom-up
        EXPECT_EQ((platform::PictureSize{header.width, header.height}), sizes.at(name));
        const std::size_t rowBytes = (header.width + 31) / 32 * 4;
        EXPECT_EQ(bytes.size(), 62 + rowBytes * header.height);
    }
}

// The design's examples name these sizes; the rest may change within the source's range.
TEST(EmbeddedBank, NamedPicturesHaveTheirExactSizes) {
    const std::map<std::string, std::pair<int, int>> sizes = {
        {"Image1", {1315, 271}},   {"Image5", {1239, 959}},   {"Image7", {1217, 452}},
        {"Image9", {1204, 336}},   {"Image11", {1316, 1212}}, {"Imagedp8", {1115, 587}},
        {"Imagedp9", {1305, 676}},
    };
    const auto pictures = embeddedPictures();
    for (const auto& [name, size] : sizes) {
        const BitmapHeader header = readBitmapHeader(pictures.at(name));
        EXPECT_EQ(std::make_pair(header.width, header.height), size) << name;
    }
}

TEST(EmbeddedBank, PicturesAreBlackPrintOnPureWhiteWithAWhiteBottomLeftPixel) {
    for (const auto& [name, bytes] : embeddedPictures()) {
        SCOPED_TRACE(name);
        const auto bitmap = platform::readBitmapFile(bytes);
        ASSERT_TRUE(bitmap.has_value());
        EXPECT_EQ(bitmap->colours, (std::array<std::uint32_t, 2>{0x000000, 0xFFFFFF}));
        EXPECT_EQ(bitmap->colour(bitmap->row(bitmap->height - 1), 0), 0xFFFFFFu);
        std::size_t black = 0;
        for (int y = 0; y < bitmap->height; ++y) {
            for (int x = 0; x < bitmap->width; ++x) {
                black += bitmap->colour(bitmap->row(y), x) == 0x000000;
            }
        }
        EXPECT_GT(black, 0u);
    }
}

TEST(EmbeddedBank, TextsForScreenReadersComeFromTheSameSource) {
    const std::vector<Question> questions = shippedQuestions();
    for (int k = 1; k <= 25; ++k) {
        SCOPED_TRACE(k);
        const std::string_view text = bank::questionText(k);
        EXPECT_TRUE(text.starts_with(std::to_string(k) + ". "));
        EXPECT_EQ(text.find('^'), std::string_view::npos);  // raised text is in Unicode
        const std::string_view options = bank::optionsText(k);
        for (int option = 1; option <= 4; ++option) {
            EXPECT_NE(options.find(std::to_string(option) + ") "), std::string_view::npos);
        }
    }
    EXPECT_EQ(bank::optionsText(9), "1) 1\n2) 2\n3) 3\n4) 4");
    EXPECT_EQ(bank::optionText(1, 1), "1) 8 м/с");
    EXPECT_EQ(bank::optionText(25, 4), "4) 4,4·10⁻⁴⁰ кг·м/с");
    EXPECT_TRUE(bank::optionText(1, 5).empty());
    for (int k = 1; k <= 25; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(bank::solutionText(k).starts_with("Решение. "));
        for (int option = 1; option <= 4; ++option) {
            const std::string_view mistake = bank::mistakeText(k, option);
            EXPECT_EQ(mistake.empty(), option == exam::correctOption(k));
            EXPECT_EQ(bank::mistakePicture(k, option).empty(), mistake.empty());
            EXPECT_TRUE(mistake.empty() ||
                        mistake.starts_with("Почему не " + std::to_string(option) + ": "));
            EXPECT_TRUE(mistake.empty() || mistake.ends_with("."));
        }
    }
    EXPECT_EQ(bank::mistakeText(7, 5), "");
    EXPECT_NE(bank::questionText(18).find("3·10⁸ м/с"), std::string_view::npos);
    EXPECT_TRUE(bank::questionText(0).empty());
}

TEST(EmbeddedBank, FiguresAreDescribedInWordsForAStudentWhoCannotSeeThem) {
    for (int k = 1; k <= 25; ++k) {
        EXPECT_EQ(bank::figureText(k).empty(), bank::figureViewName(k).empty()) << k;
    }
    // Every graph of question 9 is an option: each is described.
    for (const char* graph : {"График 1)", "График 2)", "График 3)", "График 4)"}) {
        EXPECT_NE(bank::figureText(9).find(graph), std::string_view::npos) << graph;
    }
    EXPECT_NE(bank::figureText(7).find("x = 0,5 м"), std::string_view::npos);
}

TEST(EmbeddedBank, TitlePictureIsAJfifFileWithAnExifBlock) {
    const std::span<const unsigned char> jpeg = bank::titleJpeg();
    ASSERT_GT(jpeg.size(), 1000u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);  // start of image
    EXPECT_EQ(jpeg[3], 0xE0);  // APP0
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(jpeg.data()) + 6, 4), "JFIF");
    const std::size_t app1 = 4 + (jpeg[4] << 8 | jpeg[5]);
    EXPECT_EQ(jpeg[app1 + 1], 0xE1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(jpeg.data()) + app1 + 4, 4), "Exif");
    const std::string file(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());
    EXPECT_NE(file.find(EGE_COPYRIGHT), std::string::npos) << "the build's copyright";
}

}  // namespace
