#include "tools/bank/generated_source.h"

#include <cstdio>

#include "tools/bank/markup.h"

namespace bank::source {
namespace {

// A C++ string literal of UTF-8 text.
std::string literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string symbol(const std::string& name) {
    return "ege_bank_" + name;
}

// One embedded file: its bytes between two assembler labels, in read-only data.
std::string incbin(const std::string& name, const std::string& path) {
    return "    \".balign 16\\n\"\n    \"" + symbol(name) + ":\\n\"\n    \".incbin \\\"" + path +
           "\\\"\\n\"\n    \"" + symbol(name) + "_end:\\n\"\n";
}

std::string blob(const std::string& name) {
    return "{" + symbol(name) + ", " + symbol(name) + "_end}";
}

std::string declaration(const std::string& name) {
    return "extern \"C\" const unsigned char " + symbol(name) + "[], " + symbol(name) + "_end[];\n";
}

std::string questionName(int k) {
    char name[8];
    std::snprintf(name, sizeof name, "q%02d", k);
    return name;
}

}  // namespace

std::string accessibleQuestion(const Question& question) {
    return std::to_string(question.number) + ". " + plainText(question.text);
}

std::string accessibleOptions(const Question& question) {
    std::string options;
    for (int k = 1; k <= exam::OptionCount; ++k) {
        options +=
            (k > 1 ? "\n" : "") + std::to_string(k) + ") " + plainText(question.options[k - 1]);
    }
    return options;
}

std::string generatedSource(const std::vector<Question>& questions, const RenderedFiles& files) {
    std::string assembly;
    std::string declarations;
    std::string questionBlobs;
    std::string figureBlobs;
    std::string texts;
    std::string options;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const std::string name = questionName(questions[i].number);
        assembly += incbin(name, files.questionBitmaps[i]);
        declarations += declaration(name);
        questionBlobs += "    content::Blob" + blob(name) + ",\n";
        if (files.figureBitmaps[i].empty()) {
            figureBlobs += "    content::Blob{},\n";
        } else {
            assembly += incbin(name + "_figure", files.figureBitmaps[i]);
            declarations += declaration(name + "_figure");
            figureBlobs += "    content::Blob" + blob(name + "_figure") + ",\n";
        }
        texts += "    " + literal(accessibleQuestion(questions[i])) + ",\n";
        options += "    " + literal(accessibleOptions(questions[i])) + ",\n";
    }
    assembly += incbin("title", files.titleJpeg);
    declarations += declaration("title");

    return "// Rendered by ege-bank-render from the question bank's source: do not edit.\n"
           "#include \"data/bank_content.h\"\n\n"
           "__asm__(\n    \".section .rodata\\n\"\n" +
           assembly + "    \".previous\\n\");\n\n" + declarations +
           "\nnamespace bank {\n\n"
           "const std::array<content::Blob, exam::QuestionCount> content::questionBitmaps = {\n" +
           questionBlobs +
           "};\n\nconst std::array<content::Blob, exam::QuestionCount> content::figureBitmaps = "
           "{\n" +
           figureBlobs + "};\n\nconst content::Blob content::titleJpeg" + blob("title") +
           ";\n\nconst std::array<std::string_view, exam::QuestionCount> content::questionTexts "
           "= {\n" +
           texts +
           "};\n\nconst std::array<std::string_view, exam::QuestionCount> content::optionsTexts "
           "= {\n" +
           options + "};\n\n}  // namespace bank\n";
}

}  // namespace bank::source
