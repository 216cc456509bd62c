/*
 * Serves a test's question content by 1-based question number: pictures as spans over the carried
 * bytes and texts as views, each empty when the question or option number is out of range. Every
 * accessor goes through field(), which asks find() for the question and, when there is none,
 * yields a value-initialised member, so one bounds rule holds for all of them. The bitmap
 * accessors decompress the carried picture anew on each call.
 */
#include "data/bank.h"

#include "data/bank_content.h"
#include "platform/compressed_bitmap.h"

namespace bank {
namespace {

// Question k of the test, or null for a question the test lacks.
const content::Question* find(const exam::Test& test, int question) {
    const std::span<const content::Question> questions = content::questions(test.number);
    // Numbers run from 1 to the test's question count; with 25 questions, 0 and 26 both give null.
    return question >= 1 && question <= static_cast<int>(questions.size())
               ? &questions[static_cast<std::size_t>(question - 1)]
               : nullptr;
}

bool isOption(int option) {
    return option >= 1 && option <= exam::OptionCount;
}

std::span<const unsigned char> bytes(const content::Blob& blob) {
    return {blob.begin, blob.end};
}

template <typename Field>
auto field(const exam::Test& test, int question, Field field) {
    const content::Question* found = find(test, question);
    // A missing question yields a value-initialised member rather than a dereference of null, so
    // bytes() gets an empty blob and the text accessors get an empty view.
    return found ? found->*field : decltype(content::Question{}.*field){};
}

}  // namespace

std::span<const unsigned char> questionPicture(const exam::Test& test, int question) {
    return bytes(field(test, question, &content::Question::picture));
}

std::span<const unsigned char> figurePicture(const exam::Test& test, int question) {
    return bytes(field(test, question, &content::Question::figure));
}

std::vector<unsigned char> questionBitmap(const exam::Test& test, int question) {
    return platform::decompressBitmap(questionPicture(test, question));
}

std::vector<unsigned char> figureBitmap(const exam::Test& test, int question) {
    return platform::decompressBitmap(figurePicture(test, question));
}

std::span<const unsigned char> solutionPicture(const exam::Test& test, int question) {
    return bytes(field(test, question, &content::Question::solution));
}

std::span<const unsigned char> mistakePicture(const exam::Test& test, int question, int option) {
    // The option is checked before indexing the per-option array, so an option outside 1 to
    // OptionCount never reaches it.
    return isOption(option) ? bytes(field(test, question, &content::Question::mistakes)[option - 1])
                            : std::span<const unsigned char>();
}

std::span<const unsigned char> titleJpeg() {
    return bytes(content::titleJpeg());
}

std::string_view questionText(const exam::Test& test, int question) {
    return field(test, question, &content::Question::text);
}

std::string_view optionsText(const exam::Test& test, int question) {
    return field(test, question, &content::Question::options);
}

std::string_view solutionText(const exam::Test& test, int question) {
    return field(test, question, &content::Question::solutionText);
}

std::string_view mistakeText(const exam::Test& test, int question, int option) {
    return isOption(option) ? field(test, question, &content::Question::mistakeTexts)[option - 1]
                            : std::string_view();
}

std::string_view optionText(const exam::Test& test, int question, int option) {
    std::string_view options = optionsText(test, question);
    // Skips option−1 lines: for option 3 of "1) a\n2) b\n3) c\n4) d" two lines go, leaving "3)
    // c\n4) d", and the substr below keeps "3) c". Text with too few lines runs out and gives an
    // empty view.
    for (int line = 1; line < option && !options.empty(); ++line) {
        const std::size_t end = options.find('\n');
        // A last line without a newline is dropped whole.
        options.remove_prefix(end == std::string_view::npos ? options.size() : end + 1);
    }
    return isOption(option) ? options.substr(0, options.find('\n')) : std::string_view();
}

std::string_view figureText(const exam::Test& test, int question) {
    return field(test, question, &content::Question::figureText);
}

}  // namespace bank
