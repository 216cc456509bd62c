// The question bank's source as a teacher may leave it: any text is either read or refused with
// a message (SourceError); nothing else may escape, and nothing may crash.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bank/question_source.h"
#include "tools/bank/texts_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    // Checked as test 1 and as another test, against topics named by their numbers.
    static const std::vector<std::string> topics = [] {
        std::vector<std::string> names;
        for (int k = 1; k <= bank::source::QuestionsPerTest; ++k) {
            names.push_back("Тема " + std::to_string(k));
        }
        return names;
    }();
    for (const int test : {1, 2}) {
        try {
            bank::source::TestSource parsed{test, ".", bank::source::parseQuestions(source),
                                            topics};
            bank::source::checkTest(test, parsed.questions, topics);
            bank::source::textsSource({parsed});
        } catch (const bank::source::SourceError&) {
        }
    }
    return 0;
}
