// The question bank's source as a teacher may leave it: any text is either read or refused with
// a message (SourceError); nothing else may escape, and nothing may crash.
#include <cstdint>
#include <string_view>

#include "tools/bank/question_source.h"
#include "tools/bank/texts_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    try {
        const auto questions = bank::source::parseQuestions(source);
        bank::source::checkBank(questions);
        bank::source::textsSource(questions);
    } catch (const bank::source::SourceError&) {
    }
    return 0;
}
