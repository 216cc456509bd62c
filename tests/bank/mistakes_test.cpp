// The typical mistakes behind the wrong options, as the bank's "Ошибки:" lines give them for the
// class results page.
#include "tools/bank/mistakes.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/row_name.h"
#include "tools/bank/texts_source.h"

namespace {

using namespace bank::source;

// Question 5 (correct option 2) with this solution.
Question questionWith(const std::string& solution) {
    // Number 5 is what the error messages name. Answer 2 makes option 2 the correct one, whose
    // mistake must stay empty.
    Question question;
    question.number = 5;
    question.answer = 2;
    question.solution = solution;
    return question;
}

using Mistakes = std::array<std::string, exam::OptionCount>;

TEST(TypicalMistakes, ReadsEachWrongOptionsMistake) {
    // Lines before «Ошибки:» are ignored, and mistakes may come in any option order. Each mistake
    // lands at its option number minus one, and a final full stop is dropped: «d + F.» becomes «d
    // + F».
    EXPECT_EQ(typicalMistakes(questionWith("Решение в две строки\nи ещё одна.\n"
                                           "Ошибки: 3) сложены 1/F и 1/d; 1) d − F; 4) d + F.")),
              (Mistakes{"d − F", "", "сложены 1/F и 1/d", "d + F"}));
}

TEST(TypicalMistakes, OneMistakeMayLeadToSeveralOptions) {
    // Options sharing one text, joined by «и» or by commas, each get that text. The list may
    // continue on the next line after a semicolon.
    EXPECT_EQ(typicalMistakes(questionWith("Ошибки: 1) работа газа и внешних сил спутаны;\n"
                                           "3) и 4) перепутаны знаки.")),
              (Mistakes{"работа газа и внешних сил спутаны", "", "перепутаны знаки",
                        "перепутаны знаки"}));
    EXPECT_EQ(typicalMistakes(questionWith("Ошибки: 1), 3), 4) v·λ")),
              (Mistakes{"v·λ", "", "v·λ", "v·λ"}));
}

TEST(TypicalMistakes, KeepsASemicolonThatNoOptionFollowsAndTheMarkup) {
    // A semicolon splits mistakes only where an option number follows it, so «; не учтена масса»
    // stays in option 1's text. Markup such as ^{2} is kept as written.
    EXPECT_EQ(typicalMistakes(questionWith("Ошибки: 1) mv^{2}/2; не учтена масса; 3) BI/l;\n"
                                           "4) 10^{6}: приставка «мега»")),
              (Mistakes{"mv^{2}/2; не учтена масса", "", "BI/l", "10^{6}: приставка «мега»"}));
}

TEST(WorkedSolution, IsTheSolutionUpToItsMistakesAsOneParagraph) {
    // Takes everything before the «Ошибки:» line, with line breaks turned into single spaces and
    // the break before «Ошибки:» dropped.
    EXPECT_EQ(workedSolution(questionWith("v_{x} = 4 − 4t.\nПри t = 3 с v_{x} = −8 м/с.\n"
                                          "Ошибки: 1) a; 3) b; 4) c")),
              "v_{x} = 4 − 4t. При t = 3 с v_{x} = −8 м/с.");
    // Without a mistakes line, the whole solution is the worked solution.
    EXPECT_EQ(workedSolution(questionWith("Без ошибок.")), "Без ошибок.");
}

TEST(WorkedSolution, StopsTheBuildNamingTheQuestionWhenThereIsNone) {
    // An empty solution, one that starts with its mistakes, and one with only blank text before
    // them all fail alike.
    for (const std::string solution : {"", "Ошибки: 1) a; 3) b; 4) c", " \nОшибки: 1) a"}) {
        try {
            workedSolution(questionWith(solution));
            // ADD_FAILURE, unlike FAIL, lets the loop go on to the next solution.
            ADD_FAILURE() << "accepted «" << solution << "»";
        } catch (const SourceError& error) {
            EXPECT_STREQ(error.what(),
                         "Вопрос 5, строка «Решение:»: нет решения, которое ученик увидит в "
                         "разборе");
        }
    }
}

struct MistakeFault {
    const char* name;
    std::string solution;
    std::string message;
};

class MistakesFault : public testing::TestWithParam<MistakeFault> {};

TEST_P(MistakesFault, StopsTheBuildNamingTheQuestion) {
    try {
        typicalMistakes(questionWith(GetParam().solution));
        // FAIL returns from the test, so the catch runs only when typicalMistakes throws.
        FAIL() << "accepted";
    } catch (const SourceError& error) {
        // what() gives a const char*, compared with the std::string message by content.
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

// The rules the mistakes line must keep: it starts a line, covers every wrong option exactly once,
// never names the correct option, has text after each number and begins with a number. A line not
// at a line's start gets the same message as a missing line.
INSTANTIATE_TEST_SUITE_P(
    Table, MistakesFault,
    testing::Values(
        MistakeFault{"NoLine", "Решение: всё просто.",
                     "Вопрос 5: нет строки «Ошибки:» с ошибками, которые ведут к неверным "
                     "вариантам"},
        MistakeFault{"NotAtALinesStart", "Решение. Ошибки: 1) a; 3) b; 4) c",
                     "Вопрос 5: нет строки «Ошибки:» с ошибками, которые ведут к неверным "
                     "вариантам"},
        MistakeFault{"WrongOptionLeftOut", "Ошибки: 1) a; 3) b.",
                     "Вопрос 5, строка «Ошибки:»: нет ошибки, которая ведёт к варианту 4)"},
        MistakeFault{"CorrectOptionNamed", "Ошибки: 1) a; 2) b; 3) c; 4) d",
                     "Вопрос 5, строка «Ошибки:»: назван верный вариант 2)"},
        MistakeFault{"OptionNamedTwice", "Ошибки: 1) a; 3) b; 1) и 4) c",
                     "Вопрос 5, строка «Ошибки:»: вариант 1) назван дважды"},
        MistakeFault{"NoTextAfterAnOption", "Ошибки: 1) a; 3) b; 4)",
                     "Вопрос 5, строка «Ошибки:»: после 4) нет текста ошибки"},
        MistakeFault{"NoOptionFirst", "Ошибки: забыт знак; 1) a; 3) b; 4) c",
                     "Вопрос 5, строка «Ошибки:»: ошибка начинается с номера варианта, "
                     "например «2) …»"}),
    RowName());

TEST(TextsSource, HoldsEveryTextAsRunsAndNoArrayForAnEmptyMistake) {
    Question question = questionWith("Ошибки: 1) a; 3) mv^{2}; 4) c");
    question.text = "Сила F_{1}";
    question.options = {"1 Н", "2 Н", "3 Н", "4 Н"};
    // textsSource returns C++ source text. Its array names join the test number and the two-digit
    // question number, as in t3_q05.
    const std::string source = textsSource({TestSource{3, ".", {question}, {}}});
    // The question text «Сила F_{1}» is emitted as runs, with the index as a Sub run.
    EXPECT_NE(source.find("constexpr TextRun t3_q05_text[] = {\n    {\"Сила F\", Script::Normal},\n"
                          "    {\"1\", Script::Sub},\n};"),
              std::string::npos)
        << source;
    EXPECT_NE(source.find("{\"2\", Script::Super}"), std::string::npos);
    // The correct option 2 gets no array; its slot in the mistakes list holds an empty Text{}.
    EXPECT_EQ(source.find("t3_q05_mistake2"), std::string::npos);
    EXPECT_NE(source.find("{t3_q05_mistake1, Text{}, t3_q05_mistake3, t3_q05_mistake4}"),
              std::string::npos)
        << source;
    // The generated lookup returns test3 for test number 3.
    EXPECT_NE(source.find("case 3:\n            return test3;"), std::string::npos) << source;
}

}  // namespace
