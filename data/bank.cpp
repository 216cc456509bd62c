#include "data/bank.h"

#include "data/bank_content.h"
#include "platform/compressed_bitmap.h"

namespace bank {
namespace {

bool isQuestion(int question) {
    return question >= 1 && question <= exam::QuestionCount;
}

bool isWrongOption(int question, int option) {
    return isQuestion(question) && option >= 1 && option <= exam::OptionCount &&
           option != exam::correctOption(question);
}

std::span<const unsigned char> bytes(const content::Blob& blob) {
    return {blob.begin, blob.end};
}

}  // namespace

std::span<const unsigned char> questionPicture(int question) {
    return isQuestion(question) ? bytes(content::pictures().questionBitmaps[question - 1])
                                : std::span<const unsigned char>();
}

std::span<const unsigned char> figurePicture(int question) {
    return isQuestion(question) ? bytes(content::pictures().figureBitmaps[question - 1])
                                : std::span<const unsigned char>();
}

std::vector<unsigned char> questionBitmap(int question) {
    return platform::decompressBitmap(questionPicture(question));
}

std::vector<unsigned char> figureBitmap(int question) {
    return platform::decompressBitmap(figurePicture(question));
}

std::span<const unsigned char> solutionPicture(int question) {
    return isQuestion(question) ? bytes(content::pictures().solutionBitmaps[question - 1])
                                : std::span<const unsigned char>();
}

std::span<const unsigned char> mistakePicture(int question, int option) {
    return isWrongOption(question, option)
               ? bytes(content::pictures().mistakeBitmaps[question - 1][option - 1])
               : std::span<const unsigned char>();
}

std::span<const unsigned char> titleJpeg() {
    return bytes(content::pictures().titleJpeg);
}

std::string_view questionText(int question) {
    return isQuestion(question) ? content::questionTexts[question - 1] : std::string_view();
}

std::string_view optionsText(int question) {
    return isQuestion(question) ? content::optionsTexts[question - 1] : std::string_view();
}

std::string_view solutionText(int question) {
    return isQuestion(question) ? content::solutionTexts[question - 1] : std::string_view();
}

std::string_view mistakeText(int question, int option) {
    return isWrongOption(question, option) ? content::mistakeTexts[question - 1][option - 1]
                                           : std::string_view();
}

std::string_view optionText(int question, int option) {
    std::string_view options = optionsText(question);
    for (int line = 1; line < option && !options.empty(); ++line) {
        const std::size_t end = options.find('\n');
        options.remove_prefix(end == std::string_view::npos ? options.size() : end + 1);
    }
    return option >= 1 ? options.substr(0, options.find('\n')) : std::string_view();
}

std::string_view figureText(int question) {
    return isQuestion(question) ? content::figureTexts[question - 1] : std::string_view();
}

}  // namespace bank
