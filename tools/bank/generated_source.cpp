#include "tools/bank/generated_source.h"

#include <cstdio>
#include <stdexcept>

#include "tools/bank/markup.h"
#include "tools/bank/mistakes.h"

namespace bank::source {
namespace {

std::string symbol(const std::string& name) {
    return "ege_bank_" + name;
}

// One embedded file: its bytes between two assembler labels, in read-only data.
std::string incbin(const std::string& name, const std::string& path) {
    return "    \".balign 16\\n\"\n    \"" + symbol(name) + ":\\n\"\n    \".incbin \\\"" + path +
           "\\\"\\n\"\n    \"" + symbol(name) + "_end:\\n\"\n";
}

std::string questionName(int k) {
    char name[8];
    std::snprintf(name, sizeof name, "q%02d", k);
    return name;
}

std::string mistakeName(const std::string& question, int option) {
    return question + "_mistake" + std::to_string(option);
}

// The embedded files in one order: the questions' bitmaps and figures, then the title picture.
struct EmbeddedFile {
    std::string name;
    std::string path;
};

std::vector<EmbeddedFile> embeddedFiles(const std::vector<Question>& questions,
                                        const RenderedFiles& files) {
    std::vector<EmbeddedFile> embedded;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const std::string name = questionName(questions[i].number);
        embedded.push_back({name, files.questionBitmaps[i]});
        if (!files.figureBitmaps[i].empty()) {
            embedded.push_back({name + "_figure", files.figureBitmaps[i]});
        }
        embedded.push_back({name + "_solution", files.solutionBitmaps[i]});
        for (int option = 1; option <= exam::OptionCount; ++option) {
            if (!files.mistakeBitmaps[i][option - 1].empty()) {
                embedded.push_back(
                    {mistakeName(name, option), files.mistakeBitmaps[i][option - 1]});
            }
        }
    }
    embedded.push_back({"title", files.titleJpeg});
    return embedded;
}

// A Windows resource's number: the file's place in the embedding order, from 101.
int resourceId(const std::vector<EmbeddedFile>& embedded, const std::string& name) {
    for (std::size_t i = 0; i < embedded.size(); ++i) {
        if (embedded[i].name == name) {
            return static_cast<int>(i) + 101;
        }
    }
    throw std::logic_error("no embedded file " + name);
}

// How the program reaches the bytes of an embedded file, and what that needs first.
std::string blob(Embedding embedding, const std::vector<EmbeddedFile>& embedded,
                 const std::string& name) {
    if (embedding == Embedding::Resources) {
        return "resource(" + std::to_string(resourceId(embedded, name)) + ")";
    }
    return "content::Blob{" + symbol(name) + ", " + symbol(name) + "_end}";
}

std::string preamble(Embedding embedding, const std::vector<EmbeddedFile>& embedded) {
    if (embedding == Embedding::Resources) {
        return "#include <windows.h>\n\n"
               "namespace {\n\n"
               "// The bytes of a resource of the executable; none when it is missing.\n"
               "bank::content::Blob resource(int id) {\n"
               "    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_RCDATA);\n"
               "    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;\n"
               "    const auto* begin =\n"
               "        static_cast<const unsigned char*>(loaded ? LockResource(loaded) : "
               "nullptr);\n"
               "    return begin ? bank::content::Blob{begin, begin + SizeofResource(nullptr, "
               "found)}\n"
               "                 : bank::content::Blob{};\n"
               "}\n\n"
               "}  // namespace\n";
    }
    std::string assembly;
    std::string declarations;
    for (const EmbeddedFile& file : embedded) {
        assembly += incbin(file.name, file.path);
        declarations += "extern \"C\" const unsigned char " + symbol(file.name) + "[], " +
                        symbol(file.name) + "_end[];\n";
    }
    return "__asm__(\n    \".section .rodata\\n\"\n" + assembly + "    \".previous\\n\");\n\n" +
           declarations;
}

}  // namespace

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

std::string accessibleQuestion(const Question& question) {
    return std::to_string(question.number) + ". " + plainText(question.text);
}

std::string accessibleOptions(const Question& question) {
    std::string options;
    for (int k = 1; k <= exam::OptionCount; ++k) {
        // Appended piece by piece: GCC 12 warns falsely of overlapping copies in the sum.
        options += k > 1 ? "\n" : "";
        options += std::to_string(k) + ") ";
        options += plainText(question.options[k - 1]);
    }
    return options;
}

std::string solutionHeading() {
    return "Решение.";
}

std::string mistakeHeading(int option) {
    return "Почему не " + std::to_string(option) + ":";
}

std::string asSentences(const std::string& text) {
    return text.ends_with('.') || text.ends_with('!') || text.ends_with('?') ? text : text + ".";
}

std::string accessibleNote(const std::string& heading, const std::string& text) {
    return heading + " " + plainText(asSentences(text));
}

std::string generatedSource(const std::vector<Question>& questions, const RenderedFiles& files,
                            Embedding embedding) {
    const std::vector<EmbeddedFile> embedded = embeddedFiles(questions, files);
    std::string questionBlobs;
    std::string figureBlobs;
    std::string solutionBlobs;
    std::string mistakeBlobs;
    std::string texts;
    std::string options;
    std::string solutions;
    std::string mistakes;
    std::string figureTexts;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const Question& question = questions[i];
        const std::string name = questionName(question.number);
        questionBlobs += "            " + blob(embedding, embedded, name) + ",\n";
        figureBlobs += files.figureBitmaps[i].empty()
                           ? "            content::Blob{},\n"
                           : "            " + blob(embedding, embedded, name + "_figure") + ",\n";
        solutionBlobs += "            " + blob(embedding, embedded, name + "_solution") + ",\n";
        texts += "    " + literal(accessibleQuestion(question)) + ",\n";
        options += "    " + literal(accessibleOptions(question)) + ",\n";
        solutions +=
            "    " + literal(accessibleNote(solutionHeading(), workedSolution(question))) + ",\n";
        const std::array<std::string, exam::OptionCount> typical = typicalMistakes(question);
        mistakeBlobs += "            {{";
        mistakes += "    {{";
        for (int option = 1; option <= exam::OptionCount; ++option) {
            const bool wrong = !files.mistakeBitmaps[i][option - 1].empty();
            mistakeBlobs +=
                wrong ? blob(embedding, embedded, mistakeName(name, option)) : "content::Blob{}";
            mistakes +=
                literal(wrong ? accessibleNote(mistakeHeading(option), typical[option - 1]) : "");
            mistakeBlobs += option < exam::OptionCount ? ", " : "}},\n";
            mistakes += option < exam::OptionCount ? ", " : "}},\n";
        }
        const auto& figure = question.figure;
        figureTexts += "    " + literal(figure ? plainText(figure->description) : "") + ",\n";
    }

    return "// Rendered by ege-bank-render from the question bank's source: do not edit.\n"
           "#include \"data/bank_content.h\"\n\n" +
           preamble(embedding, embedded) +
           "\nnamespace bank {\n\n"
           "const content::Pictures& content::pictures() {\n"
           "    static const Pictures embedded{\n"
           "        {{\n" +
           questionBlobs + "        }},\n        {{\n" + figureBlobs + "        }},\n        {{\n" +
           solutionBlobs + "        }},\n        {{\n" + mistakeBlobs + "        }},\n        " +
           blob(embedding, embedded, "title") +
           "};\n    return embedded;\n}\n\n"
           "const std::array<std::string_view, exam::QuestionCount> content::questionTexts "
           "= {\n" +
           texts +
           "};\n\nconst std::array<std::string_view, exam::QuestionCount> content::optionsTexts "
           "= {\n" +
           options +
           "};\n\nconst std::array<std::string_view, exam::QuestionCount> content::figureTexts "
           "= {\n" +
           figureTexts +
           "};\n\nconst std::array<std::string_view, exam::QuestionCount> content::solutionTexts "
           "= {\n" +
           solutions +
           "};\n\nconst std::array<std::array<std::string_view, exam::OptionCount>, "
           "exam::QuestionCount>\n    content::mistakeTexts = {{\n" +
           mistakes + "}};\n\n}  // namespace bank\n";
}

std::string resourceScript(const std::vector<Question>& questions, const RenderedFiles& files) {
    std::string script =
        "// Rendered by ege-bank-render: the pictures as resources of the program.\n";
    const std::vector<EmbeddedFile> embedded = embeddedFiles(questions, files);
    for (const EmbeddedFile& file : embedded) {
        script +=
            std::to_string(resourceId(embedded, file.name)) + " RCDATA \"" + file.path + "\"\n";
    }
    return script;
}

}  // namespace bank::source
