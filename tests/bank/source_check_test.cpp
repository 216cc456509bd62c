// The build's check of the teacher's source: every fault stops the build with a message that
// names the question (or the line) to fix.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "testing/answer_key.h"
#include "tests/support/row_name.h"
#include "tools/bank/question_source.h"

namespace {

using namespace bank::source;

// The figure view that `source` appends to questions 7 and 9: the first eight lines give the
// picture's size, one graph with its axes and curve, and the description, in that order. The last
// line starts like an option but belongs to the description.
constexpr const char* Figure =
    "Рисунок: 1115 × 587\n"
    "  график 1)\n"
    "  ось x: x, м; от 0 до 4; метки 1 2 3\n"
    "  ось y: y, см; от −4 до 4\n"
    "  кривая: y = 3·sin(π·x); x от 0 до 4\n"
    "Описание: Синусоида;\n"
    "1) гребень при x = 0,5 м.\n";

std::string topic(int k) {
    return "Тема номер " + std::to_string(k);
}

// The 25 topics `checkTest` is given, in order, so that question k's topic matches entry k-1.
std::vector<std::string> topics() {
    std::vector<std::string> all;
    for (int k = 1; k <= 25; ++k) {
        all.push_back(topic(k));
    }
    return all;
}

// A complete, correct source of 25 questions; `edit` may change question k's lines.
std::string source(const std::function<std::string(int k, std::string lines)>& edit) {
    std::string text = "# комментарий\n";
    for (int k = 1; k <= 25; ++k) {
        std::string lines = "Вопрос " + std::to_string(k) + "\nТема: " + topic(k) +
                            "\nКартинка: 1200 × 400\n" +
                            "Текст: Условие\nпродолжение.\n1) a\n2) b\n3) c\n4) d\n" +
                            "Ответ: " + std::to_string(exam::AnswerKey[k - 1]) + "\n" +
                            (k == 7 || k == 9 ? Figure : "") + "Решение: решение\n";
        // An empty `edit` leaves every question as built; an edit that returns an empty string
        // drops that question.
        text += edit ? edit(k, lines) : lines;
    }
    return text;
}

std::string replaced(std::string lines, const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced; `from` must be present, otherwise find gives npos and
    // replace throws std::out_of_range.
    lines.replace(lines.find(from), from.size(), to);
    return lines;
}

struct FaultRow {
    std::string name;
    std::function<std::string(int, std::string)> edit;
    std::string message;  // a part of the message the teacher sees
    // The test number passed to `checkTest`; rows for tests 2 and 3 set it because their rules
    // differ from test 1's.
    int test = 1;

    // Lets gtest print a failing row by its name instead of its bytes.
    friend void PrintTo(const FaultRow& row, std::ostream* out) { *out << row.name; }
};

class SourceFault : public testing::TestWithParam<FaultRow> {};

TEST_P(SourceFault, StopsWithAMessageNamingWhatToFix) {
    const FaultRow& row = GetParam();
    try {
        checkTest(row.test, parseQuestions(source(row.edit)), topics());
        // Reached only if `checkTest` returned; an exception other than SourceError escapes the
        // catch, and gtest reports it as a failure.
        FAIL() << "accepted";
    } catch (const SourceError& error) {
        // A substring match, so the message may carry more than the row's expected part.
        EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bank, SourceFault,
    testing::Values(
        FaultRow{"AnswerDisagreeingWithTheKeyNamesTheQuestion",
                 [](int k, std::string lines) {
                     // Question 12's key is 4, so writing 3 must be reported with both numbers.
                     return k == 12 ? replaced(lines, "Ответ: 4", "Ответ: 3") : lines;
                 },
                 "Вопрос 12: верный ответ в файле — 3, а в ключе программы — 4"},
        FaultRow{"FigureOnAQuestionWithoutAFigureView",
                 [](int k, std::string lines) {
                     // In test 1 a figure view is allowed only on questions 7 and 9.
                     return k == 8 ? replaced(lines, "Решение:", std::string(Figure) + "Решение:")
                                   : lines;
                 },
                 "Вопрос 8: рисунок бывает только у вопросов 7 и 9"},
        FaultRow{
            "QuestionNineWithoutItsGraphs",
            [](int k, std::string lines) { return k == 9 ? replaced(lines, Figure, "") : lines; },
            "Вопрос 9: нужен рисунок"},
        FaultRow{"FigureWithoutWordsForAStudentWhoCannotSeeIt",
                 [](int k, std::string lines) {
                     return k == 9
                                ? replaced(lines,
                                           "Описание: Синусоида;\n1) гребень при x = 0,5 м.\n", "")
                                : lines;
                 },
                 "Вопрос 9: у рисунка нет описания"},
        FaultRow{"DescriptionWithoutAFigureNamesItsLine",
                 [](int k, std::string lines) {
                     return k == 4 ? replaced(lines, "Решение:", "Описание: рисунок\nРешение:")
                                   : lines;
                 },
                 "строка 45: описание бывает только у рисунка"},
        FaultRow{"PictureNarrowerThanAnyPictureOfTheTest",
                 [](int k, std::string lines) {
                     // 1000 is narrower than every picture of the other questions, which are all
                     // 1200 × 400.
                     return k == 3 ? replaced(lines, "1200 × 400", "1000 × 400") : lines;
                 },
                 "Вопрос 3: картинка 1000 × 400 вне допустимого"},
        FaultRow{"MissingOption",
                 [](int k, std::string lines) {
                     return k == 20 ? replaced(lines, "3) c\n", "") : lines;
                 },
                 "Вопрос 20: нет варианта ответа 3)"},
        FaultRow{"QuestionsOutOfOrder",
                 [](int k, std::string lines) {
                     // The parser expects question numbers to run 1, 2, 3 and so on; labelling the
                     // fifth one 6 names both numbers.
                     return k == 5 ? replaced(lines, "Вопрос 5", "Вопрос 6") : lines;
                 },
                 "Вопрос 6: вопросы идут по порядку, здесь ожидался вопрос 5"},
        FaultRow{"MissingQuestion",
                 [](int k, std::string lines) { return k == 25 ? std::string() : lines; },
                 "в тесте должно быть 25 вопросов, а в файле 24"},
        FaultRow{"FormulaWithAnUnknownWordNamesItsLine",
                 [](int k, std::string lines) {
                     // The curve lies inside question 7's figure, so the check reports the unknown
                     // word.
                     return k == 7 ? replaced(lines, "3·sin(π·x)", "3·sinus(π·x)") : lines;
                 },
                 "непонятно, что такое «sinus»"},
        FaultRow{"UnclosedPowerNamesTheQuestionAndItsLine",
                 [](int k, std::string lines) {
                     return k == 2 ? replaced(lines, "1) a", "1) 10^{8 м/с") : lines;
                 },
                 "Вопрос 2, строка 18: не закрыта фигурная скобка после «1) 10^{»"},
        FaultRow{"PowerOfACutOffCharacterNamesTheQuestionAndItsLine",
                 [](int k, std::string lines) {
                     // 0xD0 opens a two-byte UTF-8 sequence, and here the line ends before its
                     // second byte.
                     return k == 2 ? replaced(lines, "1) a", "1) 10^\xD0") : lines;
                 },
                 "Вопрос 2, строка 18: после «^» символ UTF-8 оборван в конце строки"},
        FaultRow{"StrayLineNamesItsLine",
                 [](int k, std::string lines) {
                     return k == 1 ? replaced(lines, "Ответ: 4\n", "Ответ: 4\nлишнее\n") : lines;
                 },
                 "строка 12: непонятная строка «лишнее»"},
        FaultRow{"TopicThatIsNotItsNumbersNamesTestQuestionAndLine",
                 [](int k, std::string lines) {
                     return k == 5 ? replaced(lines, topic(5), topic(6)) : lines;
                 },
                 "Тест 2, вопрос 5, строка 47: тема «Тема номер 6» не та: тема вопроса 5 — "
                 "«Тема номер 5»",
                 2},
        FaultRow{"QuestionWithoutATopic",
                 [](int k, std::string lines) {
                     return k == 3 ? replaced(lines, "Тема: " + topic(3) + "\n", "") : lines;
                 },
                 "Тест 1, вопрос 3: нет строки «Тема:»"},
        FaultRow{"DrawingOutsideTheTestsFolder",
                 [](int k, std::string lines) {
                     return k == 4 ? replaced(lines, "Решение:",
                                              "Рисунок: ../q04.svg\nОписание: рисунок\nРешение:")
                                   : lines;
                 },
                 "строка 45: рисунок — файл SVG в папке теста", 3},
        FaultRow{"DrawingInThePictureWithoutWords",
                 [](int k, std::string lines) {
                     // A drawing on a question's picture still needs a description, as a figure
                     // view does.
                     return k == 4 ? replaced(lines, "Решение:", "Рисунок: test3/q04.svg\nРешение:")
                                   : lines;
                 },
                 "Вопрос 4: у рисунка нет описания", 3}),
    RowName());

TEST(Source, ReadsEveryFieldOfAQuestion) {
    const std::vector<Question> questions = parseQuestions(source({}));
    ASSERT_EQ(questions.size(), 25u);
    // The seventh question carries `Figure`, so every field of the figure view can be read.
    const Question& seventh = questions[6];
    EXPECT_EQ(seventh.picture, (platform::PictureSize{1200, 400}));
    // The two text lines are joined with a single space.
    EXPECT_EQ(seventh.text, "Условие продолжение.");
    EXPECT_EQ(seventh.options[3], "d");
    EXPECT_EQ(seventh.answer, 3);
    EXPECT_EQ(seventh.solution, "решение");
    ASSERT_TRUE(seventh.figure);
    EXPECT_EQ(seventh.figure->size, (platform::PictureSize{1115, 587}));
    ASSERT_EQ(seventh.figure->graphs.size(), 1u);
    const Graph& graph = seventh.figure->graphs[0];
    EXPECT_EQ(graph.caption, "1)");
    EXPECT_EQ(graph.horizontal.label, "x, м");
    EXPECT_EQ(graph.horizontal.ticks, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(graph.vertical.from, -4);
    ASSERT_EQ(graph.curves.size(), 1u);
    // 3·sin(π·0.5) = 3.
    EXPECT_NEAR(graph.curves[0].function(0.5), 3, 1e-12);
    // Its lines join, also one that starts like an option.
    EXPECT_EQ(seventh.figure->description, "Синусоида; 1) гребень при x = 0,5 м.");
    // The description line "1) …" did not overwrite option 1.
    EXPECT_EQ(seventh.options[0], "a");
    EXPECT_EQ(seventh.topic, topic(7));
    EXPECT_NO_THROW(checkTest(1, questions, topics()));
}

// Tests 2 to 5 have keys of their own and drawings on any question: in a figure view on
// questions 7 and 9 (or none there), in the question's picture elsewhere.
TEST(Source, OtherTestsTakeTheirKeyFromTheFileAndDrawingsAnywhere) {
    // Question 7 loses its figure and question 8 gains a drawing, both allowed outside test 1.
    const std::vector<Question> questions = parseQuestions(source([](int k, std::string lines) {
        if (k == 7) {
            return replaced(lines, Figure, "");
        }
        if (k == 8) {
            lines = replaced(
                lines, "Решение:", "Рисунок: test4/q08.svg\nОписание: цепь из двух ламп\nРешение:");
        }
        const std::string answer = "Ответ: " + std::to_string(exam::AnswerKey[k - 1]);
        // Each answer becomes 5 minus the key, so 1↔4 and 2↔3; test 1's key never matches.
        return replaced(lines, answer, "Ответ: " + std::to_string(5 - exam::AnswerKey[k - 1]));
    }));
    EXPECT_NO_THROW(checkTest(4, questions, topics()));
    // questions[7] is question 8; the drawing path is kept as written.
    EXPECT_EQ(questions[7].figure->drawing, "test4/q08.svg");
    // In test 1 the answers disagree with the program's key, so the same questions are refused.
    EXPECT_THROW(checkTest(1, questions, topics()), SourceError);
}

TEST(Source, TopicsAreNumberedLinesAndTestsAreNamedByTheirFiles) {
    // Comment and blank lines come before the numbered topics.
    std::string table = "# комментарий\n\n";
    for (int k = 1; k <= 25; ++k) {
        table += std::to_string(k) + ". " + topic(k) + "\n";
    }
    EXPECT_EQ(parseTopics(table), topics());
    // The numbers must run without gaps: 1 followed by 3 is refused.
    EXPECT_THROW(parseTopics("1. Кинематика\n3. Динамика\n"), SourceError);
    EXPECT_EQ(testNumberOf("/data/test3.txt"), 3);
    EXPECT_EQ(testNumberOf("test1.txt"), 1);
    // The test number comes from the file name, and 6 is outside the range of tests.
    EXPECT_THROW(testNumberOf("/data/test6.txt"), SourceError);
}

}  // namespace
