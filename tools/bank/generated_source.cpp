#include "tools/bank/generated_source.h"

#include <cstdio>
#include <stdexcept>

#include "tools/bank/markup.h"
#include "tools/bank/mistakes.h"
#include "tools/bank/placement.h"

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

// "t2_q07": question k of test t.
std::string questionName(int test, int k) {
    char name[16];
    std::snprintf(name, sizeof name, "t%d_q%02d", test, k);
    return name;
}

std::string mistakeName(const std::string& question, int option) {
    return question + "_mistake" + std::to_string(option);
}

// The embedded files in one order: each test's questions with their figures, solutions and
// mistakes, then the title picture.
struct EmbeddedFile {
    std::string name;
    std::string path;
};

std::vector<EmbeddedFile> embeddedFiles(const std::vector<RenderedTest>& tests,
                                        const std::string& titleJpeg) {
    std::vector<EmbeddedFile> embedded;
    for (const RenderedTest& rendered : tests) {
        for (std::size_t i = 0; i < rendered.test->questions.size(); ++i) {
            const std::string name =
                questionName(rendered.test->number, rendered.test->questions[i].number);
            embedded.push_back({name, rendered.questionBitmaps[i]});
            if (!rendered.figureBitmaps[i].empty()) {
                embedded.push_back({name + "_figure", rendered.figureBitmaps[i]});
            }
            embedded.push_back({name + "_solution", rendered.solutionBitmaps[i]});
            for (int option = 1; option <= exam::OptionCount; ++option) {
                if (!rendered.mistakeBitmaps[i][option - 1].empty()) {
                    embedded.push_back(
                        {mistakeName(name, option), rendered.mistakeBitmaps[i][option - 1]});
                }
            }
        }
    }
    embedded.push_back({"title", titleJpeg});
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

// How the program reaches the bytes of an embedded file, or none for an empty name.
std::string blob(Embedding embedding, const std::vector<EmbeddedFile>& embedded,
                 const std::string& name) {
    if (name.empty()) {
        return "Blob{}";
    }
    if (embedding == Embedding::Resources) {
        return "resource(" + std::to_string(resourceId(embedded, name)) + ")";
    }
    return "Blob{" + symbol(name) + ", " + symbol(name) + "_end}";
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

// One question's row of content::Question.
std::string questionRow(Embedding embedding, const std::vector<EmbeddedFile>& embedded,
                        const RenderedTest& rendered, std::size_t i) {
    const Question& question = rendered.test->questions[i];
    const std::string name = questionName(rendered.test->number, question.number);
    const auto named = [&](const std::string& path, const std::string& file) {
        return path.empty() ? std::string() : file;
    };
    std::string row =
        "        {" + blob(embedding, embedded, name) + ",\n         " +
        blob(embedding, embedded, named(rendered.figureBitmaps[i], name + "_figure")) +
        ",\n         " + blob(embedding, embedded, name + "_solution") + ",\n         {{";
    const std::array<std::string, exam::OptionCount> typical = typicalMistakes(question);
    std::string mistakeTexts;
    for (int option = 1; option <= exam::OptionCount; ++option) {
        const std::string& path = rendered.mistakeBitmaps[i][option - 1];
        row += blob(embedding, embedded, named(path, mistakeName(name, option)));
        mistakeTexts += literal(
            path.empty() ? "" : accessibleNote(mistakeHeading(option), typical[option - 1]));
        row += option < exam::OptionCount ? ", " : "}},\n";
        mistakeTexts += option < exam::OptionCount ? ",\n          " : "}}},\n";
    }
    const auto& figure = question.figure;
    return row + "         " + literal(accessibleQuestion(question)) + ",\n         " +
           literal(accessibleOptions(question)) + ",\n         " +
           literal(figure ? plainText(figure->description) : "") + ",\n         " +
           literal(accessibleNote(solutionHeading(), workedSolution(question))) + ",\n         {{" +
           mistakeTexts;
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

std::string generatedSource(const std::vector<RenderedTest>& tests, const std::string& titleJpeg,
                            Embedding embedding) {
    const std::vector<EmbeddedFile> embedded = embeddedFiles(tests, titleJpeg);
    std::string tables;
    std::string cases;
    for (const RenderedTest& rendered : tests) {
        const std::string name = "test" + std::to_string(rendered.test->number);
        tables += "    static const Question " + name + "[] = {\n";
        for (std::size_t i = 0; i < rendered.test->questions.size(); ++i) {
            tables += questionRow(embedding, embedded, rendered, i);
        }
        tables += "    };\n";
        cases += "        case " + std::to_string(rendered.test->number) +
                 ":\n            return " + name + ";\n";
    }
    return "// Rendered by ege-bank-render from the question bank's sources: do not edit.\n"
           "#include \"data/bank_content.h\"\n\n" +
           preamble(embedding, embedded) +
           "\nnamespace bank::content {\n\n"
           "std::span<const Question> questions(int test) {\n" +
           tables + "    switch (test) {\n" + cases +
           "        default:\n            return {};\n    }\n}\n\n"
           "Blob titleJpeg() {\n    static const Blob title = " +
           blob(embedding, embedded, "title") +
           ";\n    return title;\n}\n\n}  // namespace bank::content\n";
}

std::string resourceScript(const std::vector<RenderedTest>& tests, const std::string& titleJpeg) {
    std::string script =
        "// Rendered by ege-bank-render: the pictures as resources of the program.\n";
    const std::vector<EmbeddedFile> embedded = embeddedFiles(tests, titleJpeg);
    for (const EmbeddedFile& file : embedded) {
        script +=
            std::to_string(resourceId(embedded, file.name)) + " RCDATA \"" + file.path + "\"\n";
    }
    return script;
}

std::string shapesSource(const std::vector<TestSource>& tests) {
    std::string shapes;
    std::string held;
    for (const TestSource& test : tests) {
        const std::string name = "test" + std::to_string(test.number);
        shapes += "constexpr exam::TestQuestion " + name + "[] = {\n";
        for (const Question& question : test.questions) {
            shapes += "    {" + std::to_string(question.answer) + ", " +
                      (hasFigureView(question) ? "true" : "false") + "},\n";
        }
        shapes += "};\n";
        held += "    exam::Test{" + std::to_string(test.number) + ", " + name + "},\n";
    }
    std::string topics;
    for (const std::string& topic : tests.front().topics) {
        topics += "    " + literal(topic) + ",\n";
    }
    return "// Rendered by ege-bank-render from the question bank's sources: do not edit.\n"
           "#include \"data/tests_content.h\"\n\n"
           "namespace bank::content {\nnamespace {\n\n" +
           shapes + "\nconstexpr exam::Test tests[] = {\n" + held +
           "};\n\nconstexpr std::string_view topicNames[] = {\n" + topics +
           "};\n\n}  // namespace\n\n"
           "extern const std::span<const exam::Test> heldTests = tests;\n"
           "extern const std::span<const std::string_view> topics = topicNames;\n\n"
           "}  // namespace bank::content\n";
}

}  // namespace bank::source
