#include "tools/bank/texts_source.h"

#include <cstdio>

#include "tools/bank/generated_source.h"
#include "tools/bank/markup.h"
#include "tools/bank/mistakes.h"

namespace bank::source {
namespace {

std::string scriptName(Script script) {
    switch (script) {
        case Script::Super:
            return "Script::Super";
        case Script::Sub:
            return "Script::Sub";
        case Script::Normal:
            break;
    }
    return "Script::Normal";
}

// A named array of the text's runs, or nothing for an empty text; `reference` is then what the
// table holds for it.
std::string runsArray(const std::string& name, const std::string& text, std::string& reference) {
    const std::vector<Run> runs = parseMarkup(text);
    if (runs.empty()) {
        reference = "Text{}";
        return {};
    }
    reference = name;
    std::string array = "constexpr TextRun " + name + "[] = {\n";
    for (const Run& run : runs) {
        array += "    {" + literal(run.text) + ", " + scriptName(run.script) + "},\n";
    }
    return array + "};\n";
}

std::string questionName(int test, int k) {
    char name[16];
    std::snprintf(name, sizeof name, "t%d_q%02d", test, k);
    return name;
}

}  // namespace

std::string textsSource(const std::vector<TestSource>& tests) {
    std::string arrays;
    std::string tables;
    std::string cases;
    for (const TestSource& test : tests) {
        const std::string table = "test" + std::to_string(test.number);
        tables += "const QuestionTexts " + table + "[] = {\n";
        for (const Question& question : test.questions) {
            const std::string name = questionName(test.number, question.number);
            const std::array<std::string, exam::OptionCount> mistakes = typicalMistakes(question);
            std::string reference;
            arrays += runsArray(name + "_text", question.text, reference);
            tables += "    {" + reference + ",\n     {";
            for (int j = 1; j <= exam::OptionCount; ++j) {
                arrays += runsArray(name + "_option" + std::to_string(j), question.options[j - 1],
                                    reference);
                tables += (j > 1 ? ", " : "") + reference;
            }
            tables += "},\n     {";
            for (int j = 1; j <= exam::OptionCount; ++j) {
                arrays +=
                    runsArray(name + "_mistake" + std::to_string(j), mistakes[j - 1], reference);
                tables += (j > 1 ? ", " : "") + reference;
            }
            tables += "}},\n";
        }
        tables += "};\n";
        cases += "        case " + std::to_string(test.number) + ":\n            return " + table +
                 ";\n";
    }
    return "// Rendered by ege-bank-render from the question bank's sources: do not edit.\n"
           "#include \"data/bank_texts.h\"\n\n"
           "namespace bank {\nnamespace {\n\n" +
           arrays + "\n" + tables + "\n}  // namespace\n\n" +
           "std::span<const QuestionTexts> testTexts(const exam::Test& test) {\n"
           "    switch (test.number) {\n" +
           cases + "        default:\n            return {};\n    }\n}\n\n}  // namespace bank\n";
}

}  // namespace bank::source
