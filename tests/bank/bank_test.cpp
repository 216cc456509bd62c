// The shipped question bank, one table over the tests the program holds: each test as its source
// gives it (its key, topics, drawings, solutions and mistakes), and its pictures of the form the
// image views expect.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "bitmap_header.h"
#include "data/bank.h"
#include "data/picture_views.h"
#include "data/question_table.h"
#include "platform/bitmap_file.h"
#include "platform/compressed_bitmap.h"
#include "testing/answer_key.h"
#include "tests/support/row_name.h"
#include "tools/bank/test_source.h"

namespace {

using namespace bank::source;

// Names a question's picture file by its number in two digits: 7 gives "q07", 12 gives "q12". The
// other picture names add suffixes to it.
std::string fileName(int k) {
    char name[16];
    std::snprintf(name, sizeof name, "q%02d", k);
    return name;
}

// One held test with its source.
class ShippedTest : public testing::TestWithParam<exam::Test> {
  protected:
    // Declared before source, whose initializer reads test.number; members are initialized in
    // declaration order, so this order matters.
    const exam::Test& test = GetParam();
    // The text source of test n is read from test<n>.txt under EGE_DATA_DIR, once for each test
    // case.
    const TestSource source =
        readTest(std::string(EGE_DATA_DIR) + "/test" + std::to_string(test.number) + ".txt");

    // The bitmap the build rendered for a picture name; "q07_figure" of test 2, for example, comes
    // from test2/q07_figure.bmp under EGE_BANK_DIR.
    std::string renderedFile(const std::string& name) const {
        return readFile(std::string(EGE_BANK_DIR) + "/test" + std::to_string(test.number) + "/" +
                        name + ".bmp");
    }
};

TEST(ShippedBank, HoldsTheFiveTestsInOrderFromTest1) {
    ASSERT_EQ(bank::tests().size(), 5u);
    for (std::size_t i = 0; i < bank::tests().size(); ++i) {
        EXPECT_EQ(bank::tests()[i].number, static_cast<int>(i) + 1);
    }
    // Numbers past the fifth test find nothing. Topics go by question number alone, and 26, past
    // the 25 questions, has none.
    EXPECT_EQ(bank::findTest(6), nullptr);
    EXPECT_EQ(bank::mostQuestions(), 25);
    EXPECT_EQ(bank::topic(14), "Закон Ома для участка цепи, работа и мощность тока");
    EXPECT_EQ(bank::topic(26), "");
}

TEST(ShippedBank, Test1sKeyIsTheDesigns) {
    const exam::Test& first = bank::firstTest();
    ASSERT_EQ(first.questionCount(), 25);
    for (int k = 1; k <= 25; ++k) {
        EXPECT_EQ(first.correctOption(k), exam::AnswerKey[k - 1]) << "question " << k;
        // Only questions 7 and 9 of test 1 have a figure view.
        EXPECT_EQ(first.hasFigure(k), k == 7 || k == 9) << "question " << k;
    }
}

TEST_P(ShippedTest, HoldsItsSourcesKeyTopicsAndFigures) {
    ASSERT_EQ(source.questions.size(), 25u);
    ASSERT_EQ(test.questionCount(), 25);
    for (const Question& question : source.questions) {
        const int k = question.number;
        SCOPED_TRACE("question " + std::to_string(k));
        EXPECT_EQ(test.correctOption(k), question.answer);
        EXPECT_EQ(question.topic, bank::topic(k));
        // A figure in the source counts only when question k also has a named figure view.
        EXPECT_EQ(test.hasFigure(k), question.figure && !bank::figureViewName(k).empty());
        // The question picture's size from the source must lie within MinPicture..MaxPicture in
        // each dimension.
        EXPECT_GE(question.picture.w, MinPicture.w);
        EXPECT_LE(question.picture.w, MaxPicture.w);
        EXPECT_GE(question.picture.h, MinPicture.h);
        EXPECT_LE(question.picture.h, MaxPicture.h);
        // A figure is described in words exactly when the source has one, whether or not it has a
        // view.
        EXPECT_EQ(bank::figureText(test, k).empty(), !question.figure) << "described in words";
    }
}

TEST_P(ShippedTest, EveryQuestionHasItsSolutionAndTheMistakeBehindEachWrongOption) {
    for (int k = 1; k <= test.questionCount(); ++k) {
        SCOPED_TRACE("question " + std::to_string(k));
        EXPECT_TRUE(bank::solutionText(test, k).starts_with("Решение. "));
        EXPECT_FALSE(bank::solutionPicture(test, k).empty());
        for (int option = 1; option <= 4; ++option) {
            const std::string_view mistake = bank::mistakeText(test, k, option);
            // A mistake text and picture exist for exactly the options other than the key's, and
            // neither exists for the key's option.
            const bool wrong = option != test.correctOption(k);
            EXPECT_EQ(mistake.empty(), !wrong) << "option " << option;
            EXPECT_EQ(bank::mistakePicture(test, k, option).empty(), !wrong) << "option " << option;
            // Each mistake text must open with «Почему не n: » for its own option n and end with a
            // full stop.
            EXPECT_TRUE(!wrong ||
                        mistake.starts_with("Почему не " + std::to_string(option) + ": "));
            EXPECT_TRUE(!wrong || mistake.ends_with("."));
        }
    }
}

TEST_P(ShippedTest, TextsForScreenReadersComeFromTheSameSource) {
    for (int k = 1; k <= test.questionCount(); ++k) {
        SCOPED_TRACE("question " + std::to_string(k));
        const std::string_view text = bank::questionText(test, k);
        // Screen-reader text numbers the question as "k. " and each option as "n) ".
        EXPECT_TRUE(text.starts_with(std::to_string(k) + ". "));
        EXPECT_EQ(text.find('^'), std::string_view::npos);  // raised text is in Unicode
        for (int option = 1; option <= 4; ++option) {
            EXPECT_TRUE(
                bank::optionText(test, k, option).starts_with(std::to_string(option) + ") "));
        }
    }
    // Numbers out of range, such as option 5 or question 0 or 26, give empty text.
    EXPECT_TRUE(bank::optionText(test, 1, 5).empty());
    EXPECT_TRUE(bank::questionText(test, 0).empty());
    EXPECT_TRUE(bank::questionText(test, 26).empty());
}

// Every picture of the test, decompressed, by its file's name: the questions', the figure
// views', the review's solutions and mistakes.
std::map<std::string, std::vector<unsigned char>> embeddedPictures(const exam::Test& test) {
    // Keys look like "q07", "q07_figure", "q07_solution" and "q07_mistake3", each mapped to the
    // bytes of one whole bitmap file.
    std::map<std::string, std::vector<unsigned char>> pictures;
    for (int k = 1; k <= test.questionCount(); ++k) {
        const std::string name = fileName(k);
        // Question and figure bitmaps arrive as whole files already, while solution and mistake
        // pictures are decompressed here.
        pictures[name] = bank::questionBitmap(test, k);
        if (test.hasFigure(k)) {
            pictures[name + "_figure"] = bank::figureBitmap(test, k);
        }
        pictures[name + "_solution"] = platform::decompressBitmap(bank::solutionPicture(test, k));
        for (int option = 1; option <= 4; ++option) {
            if (option != test.correctOption(k)) {
                // Only wrong options get a mistake entry, matching the pictures the test above
                // requires.
                pictures[name + "_mistake" + std::to_string(option)] =
                    platform::decompressBitmap(bank::mistakePicture(test, k, option));
            }
        }
    }
    return pictures;
}

TEST_P(ShippedTest, PicturesDecompressToExactlyTheBitmapsTheBuildRendered) {
    for (const auto& [name, bytes] : embeddedPictures(test)) {
        // Each name maps to the rendered file of the same name, and a missing one stops the test
        // at once.
        const std::string rendered = renderedFile(name);
        ASSERT_FALSE(rendered.empty()) << name;
        // Compared as strings so that a mismatch reports only the picture's name, not the bytes.
        EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == rendered) << name;
    }
    for (int k = 1; k <= test.questionCount(); ++k) {
        // A figure picture is held exactly for the questions that have a figure.
        EXPECT_EQ(bank::figurePicture(test, k).empty(), !test.hasFigure(k)) << k;
    }
}

TEST_P(ShippedTest, PicturesAreTwoColourBitmapsOfTheAllowedSizesWithBlackPrintOnWhite) {
    for (const auto& [name, bytes] : embeddedPictures(test)) {
        SCOPED_TRACE(name);
        const BitmapHeader header = readBitmapHeader(bytes);
        EXPECT_TRUE(header.signature);
        // The size in the header must equal the decompressed byte count exactly.
        EXPECT_EQ(header.fileSize, bytes.size());
        EXPECT_EQ(header.bitsPerPixel, 1);
        EXPECT_EQ(header.compression, 0u);
        EXPECT_EQ(header.paletteColours, 2u);
        EXPECT_GT(header.height, 0);  // bottom-up
        // Size rules go by the name. Solution pictures and mistake pictures each have one fixed
        // size; all the others, question and figure pictures, lie within the min..max range.
        if (name.ends_with("_solution")) {
            EXPECT_EQ((platform::PictureSize{header.width, header.height}), bank::SolutionPicture);
        } else if (name.find("_mistake") != std::string::npos) {
            EXPECT_EQ((platform::PictureSize{header.width, header.height}), bank::MistakePicture);
        } else {
            EXPECT_GE(header.width, MinPicture.w);
            EXPECT_LE(header.width, MaxPicture.w);
            EXPECT_GE(header.height, MinPicture.h);
            EXPECT_LE(header.height, MaxPicture.h);
        }
        const auto bitmap = platform::readBitmapFile(bytes);
        ASSERT_TRUE(bitmap.has_value());
        // The palette must be black then white, in that order.
        EXPECT_EQ(bitmap->colours, (std::array<std::uint32_t, 2>{0x000000, 0xFFFFFF}));
        EXPECT_EQ(bitmap->colour(bitmap->row(bitmap->height - 1), 0), 0xFFFFFFu);
    }
}

// Runs every ShippedTest case once for each test the bank holds, each instance named by TestName.
INSTANTIATE_TEST_SUITE_P(Bank, ShippedTest,
                         testing::ValuesIn(bank::tests().begin(), bank::tests().end()), TestName());

// The design's examples name these sizes of test 1; the rest may change within the range.
TEST(ShippedBank, Test1sNamedPicturesHaveTheirExactSizes) {
    const exam::Test& first = bank::firstTest();
    // Each design name maps to a picture and its expected width and height.
    const std::map<std::string, std::pair<std::vector<unsigned char>, std::pair<int, int>>> sizes =
        {
            {"Image1", {bank::questionBitmap(first, 1), {1315, 271}}},
            {"Image5", {bank::questionBitmap(first, 5), {1239, 959}}},
            {"Image7", {bank::questionBitmap(first, 7), {1217, 452}}},
            {"Image9", {bank::questionBitmap(first, 9), {1204, 336}}},
            {"Image11", {bank::questionBitmap(first, 11), {1316, 1212}}},
            {"Imagedp8", {bank::figureBitmap(first, 7), {1115, 587}}},
            {"Imagedp9", {bank::figureBitmap(first, 9), {1305, 676}}},
        };
    for (const auto& [name, picture] : sizes) {
        const BitmapHeader header = readBitmapHeader(picture.first);
        EXPECT_EQ(std::make_pair(header.width, header.height), picture.second) << name;
    }
    // Options are joined by single newlines, with none after the last.
    EXPECT_EQ(bank::optionsText(first, 9), "1) 1\n2) 2\n3) 3\n4) 4");
    EXPECT_EQ(bank::optionText(first, 1, 1), "1) 8 м/с");
    // The power of ten is written with a Unicode superscript, as the caret check on every question
    // requires.
    EXPECT_NE(bank::questionText(first, 18).find("3·10⁸ м/с"), std::string_view::npos);
    // Every graph of question 9 is an option: each is described.
    for (const char* graph : {"График 1)", "График 2)", "График 3)", "График 4)"}) {
        EXPECT_NE(bank::figureText(first, 9).find(graph), std::string_view::npos) << graph;
    }
}

TEST(ShippedBank, TitlePictureIsAJfifFileWithAnExifBlock) {
    const std::span<const unsigned char> jpeg = bank::titleJpeg();
    ASSERT_GT(jpeg.size(), 1000u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);  // start of image
    EXPECT_EQ(jpeg[3], 0xE0);  // APP0
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(jpeg.data()) + 6, 4), "JFIF");
    // A JPEG segment's length is big-endian in the two bytes after its marker and counts those two
    // bytes but not the marker, so the next marker starts at 4 plus that length. A length of 16,
    // for example, puts APP1's marker at byte 20, its E1 at 21 and "Exif" at 24.
    const std::size_t app1 = 4 + (jpeg[4] << 8 | jpeg[5]);
    EXPECT_EQ(jpeg[app1 + 1], 0xE1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(jpeg.data()) + app1 + 4, 4), "Exif");
    const std::string file(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());
    // EGE_COPYRIGHT only has to appear somewhere in the file's bytes, not at a set place.
    EXPECT_NE(file.find(EGE_COPYRIGHT), std::string::npos) << "the build's copyright";
}

}  // namespace
