#include "data/bank.h"

#include "data/bank_content.h"

namespace bank {
namespace {

bool isQuestion(int question) {
    return question >= 1 && question <= exam::QuestionCount;
}

std::span<const unsigned char> bytes(const content::Blob& blob) {
    return {blob.begin, blob.end};
}

}  // namespace

std::span<const unsigned char> questionBitmap(int question) {
    return isQuestion(question) ? bytes(content::pictures().questionBitmaps[question - 1])
                                : std::span<const unsigned char>();
}

std::span<const unsigned char> figureBitmap(int question) {
    return isQuestion(question) ? bytes(content::pictures().figureBitmaps[question - 1])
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

}  // namespace bank
