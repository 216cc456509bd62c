/*
 * Turns the teacher's plain-text source of a test into Question records, and checks a whole test
 * against the topics table and the program's fixed layout. Reader walks the text one line at a
 * time as a small state machine: a «Вопрос N» line starts a question, keyed lines fill its fields,
 * and field_ decides which field a plain line continues. Every fault is thrown as a SourceError
 * carrying the line or question number. readTest runs parseQuestions, then parseTopics, then
 * checkTest, which runs the per-question checks from checkQuestion down to checkSize.
 */
#include "tools/bank/question_source.h"

#include <charconv>

#include "data/question_table.h"
#include "testing/answer_key.h"
#include "tools/bank/markup.h"

namespace bank::source {
namespace {

// Strips spaces and tabs from both ends, and also '\r' from the end only, so a line from a file
// with CRLF endings compares equal to one without.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// The rest of `line` after `key` when the line starts with it.
std::optional<std::string_view> after(std::string_view line, std::string_view key) {
    if (!line.starts_with(key)) {
        return std::nullopt;
    }
    return trim(line.substr(key.size()));
}

// Always returns at least one part, each trimmed: an empty text gives one empty part, and
// separators side by side give an empty part between them. For example "1 2 3" split on " " gives
// "1", "2", "3".
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(trim(text.substr(0, at)));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + separator.size());
    }
}

// The whole text must be the number: from_chars takes a leading '-' but no '+' or spaces, so "+3"
// and "3 " fail, and a value too large for int fails too.
std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The field that a line without a key of its own continues.
enum class Field { None, Text, Option, Figure, FigureText, Solution };

class Reader {
  public:
    // Counts every raw line, comments and blank lines included, so the numbers in messages match
    // the lines a text editor shows. The questions are moved out, so one Reader reads one source.
    std::vector<Question> read(std::string_view source) {
        while (!source.empty()) {
            const std::size_t end = source.find('\n');
            ++lineNumber_;
            readLine(trim(source.substr(0, end)));
            // A last line with no '\n' after it consumes the rest of the source.
            source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
        }
        return std::move(questions_);
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw SourceError("строка " + std::to_string(lineNumber_) + ": " + what);
    }

    // Any keyed line before the first «Вопрос» line fails here, because no question exists yet to
    // hold it.
    Question& current() {
        if (questions_.empty()) {
            fail("перед этой строкой нужна строка «Вопрос N»");
        }
        return questions_.back();
    }

    // Powers and indices are read again when the pictures are drawn; a brace left open is found
    // here, where the question and the line are known.
    void checkMarkup(std::string_view line) const {
        // This runs on every line except '#' comments, keyed lines and graph lines included. On a
        // «Вопрос» line the message still names the previous question, because the new one is
        // pushed only afterwards.
        try {
            parseMarkup(line);
        } catch (const std::invalid_argument& error) {
            const std::string question =
                questions_.empty() ? ""
                                   : "Вопрос " + std::to_string(questions_.back().number) + ", ";
            throw SourceError(question + "строка " + std::to_string(lineNumber_) + ": " +
                              error.what());
        }
    }

    void readLine(std::string_view line) {
        // A '#' line leaves field_ as it is, so a field's continuation goes on across it.
        if (line.starts_with("#")) {
            return;
        }
        checkMarkup(line);
        if (auto number = after(line, "Вопрос")) {
            const auto value = parseInt(trim(*number));
            if (!value) {
                fail("после слова «Вопрос» нужен номер вопроса");
            }
            questions_.push_back({});
            questions_.back().number = *value;
            // Lines after a new header must not extend a field of the previous question.
            field_ = Field::None;
            return;
        }
        // Once «Решение:» has been read, every later line goes into the solution with its line
        // break, blank lines and key-like lines too, until the next «Вопрос». The solution must
        // therefore be a question's last field.
        if (field_ == Field::Solution) {
            appendLine(current().solution, line, "\n");
        } else if (readKey(line)) {
            return;
        } else if (field_ == Field::FigureText) {
            // A description may run on over lines that start like options.
            if (!line.empty()) {
                appendLine(current().figure->description, line, " ");
            }
        } else if (!readOption(line)) {
            readContinuation(line);
        }
    }

    // «Картинка:» and «Тема:» leave field_ unchanged, so a plain line after them still continues
    // whatever field came before.
    bool readKey(std::string_view line) {
        if (auto size = after(line, "Картинка:")) {
            current().picture = parseSize(*size);
        } else if (auto text = after(line, "Текст:")) {
            field_ = Field::Text;
            current().text = std::string(*text);
        } else if (auto answer = after(line, "Ответ:")) {
            const auto value = parseInt(*answer);
            // A zero is rejected here, so later an answer of 0 can only mean that the question had
            // no «Ответ:» line.
            if (!value || *value < 1 || *value > exam::OptionCount) {
                fail("ответ — номер варианта от 1 до 4");
            }
            current().answer = *value;
            // After the answer, any line that is neither a key nor an option fails as not
            // understood.
            field_ = Field::None;
        } else if (auto topic = after(line, "Тема:")) {
            current().topic = std::string(*topic);
            current().topicLine = lineNumber_;
        } else if (auto figure = after(line, "Рисунок:")) {
            readFigure(*figure);
        } else if (auto description = after(line, "Описание:")) {
            if (!current().figure) {
                fail("описание бывает только у рисунка: его пишут после строки «Рисунок:»");
            }
            current().figure->description = std::string(*description);
            field_ = Field::FigureText;
        } else if (auto solution = after(line, "Решение:")) {
            current().solution = std::string(*solution);
            field_ = Field::Solution;
        } else {
            return false;
        }
        return true;
    }

    // «Рисунок: 1115 × 587» and graph lines after it, or «Рисунок: test2/q03.svg».
    void readFigure(std::string_view text) {
        // Replaces any earlier figure of the question, together with its description.
        Figure figure;
        figure.line = lineNumber_;
        if (text.ends_with(".svg")) {
            // Absolute paths, ".." and backslashes are rejected, so the name can only point into
            // the test's folder or one of its subfolders.
            if (text.starts_with("/") || text.find("..") != std::string_view::npos ||
                text.find('\\') != std::string_view::npos) {
                fail(
                    "рисунок — файл SVG в папке теста или в её подпапке, например "
                    "«test2/q03.svg»");
            }
            figure.drawing = std::string(text);
            // An SVG figure has no graph lines, so the lines after it must be keys or options.
            field_ = Field::None;
        } else {
            figure.size = parseSize(text);
            field_ = Field::Figure;
        }
        current().figure = std::move(figure);
    }

    // Tries "1)" through "OptionCount)" as prefixes. The option's text is replaced, and option_
    // records which option the following plain lines extend.
    bool readOption(std::string_view line) {
        for (int k = 1; k <= exam::OptionCount; ++k) {
            if (auto option = after(line, std::to_string(k) + ")")) {
                field_ = Field::Option;
                option_ = k;
                current().options[k - 1] = std::string(*option);
                return true;
            }
        }
        return false;
    }

    void readContinuation(std::string_view line) {
        switch (field_) {
            case Field::Text:
                // An empty line starts a new paragraph.
                if (line.empty()) {
                    // Each blank line adds one "\n", so the lines "a", "", "b" give "a\nb", and
                    // two blank lines give "a\n\nb".
                    current().text += "\n";
                } else {
                    // The first line of a new paragraph is joined with no space after the "\n".
                    const bool paragraphStart = current().text.ends_with("\n");
                    appendLine(current().text, line, paragraphStart ? "" : " ");
                }
                return;
            case Field::Option:
                if (!line.empty()) {
                    appendLine(current().options[option_ - 1], line, " ");
                }
                return;
            case Field::Figure:
                if (!line.empty()) {
                    readFigureLine(line);
                }
                return;
            case Field::None:
            case Field::FigureText:
            case Field::Solution:
                if (!line.empty()) {
                    fail("непонятная строка «" + std::string(line) + "»");
                }
                return;
        }
    }

    // The joint goes only between pieces, never in front of the first one.
    static void appendLine(std::string& field, std::string_view line, std::string_view joint) {
        if (!field.empty()) {
            field += joint;
        }
        field += line;
    }

    // Each separator is tried in turn, and a separator counts only when the split gives exactly
    // two integer parts: "1239 × 959" gives 1239 and 959. Ranges are not checked here but later,
    // in checkSize and checkFigure.
    platform::PictureSize parseSize(std::string_view text) {
        // "1239 × 959"; a Latin or Cyrillic x serves as well.
        for (std::string_view times : {"×", "x", "х"}) {
            const std::vector<std::string_view> parts = split(text, times);
            if (parts.size() == 2) {
                const auto w = parseInt(parts[0]);
                const auto h = parseInt(parts[1]);
                if (w && h) {
                    return {*w, *h};
                }
            }
        }
        fail("размер пишется как «ширина × высота» в пикселях, например «1239 × 959»");
    }

    void readFigureLine(std::string_view line) {
        Figure& figure = *current().figure;
        // «график» starts a new graph whose caption is the rest of the line, and resets the axis
        // count, so the next two «ось» lines are this graph's axes.
        if (auto caption = after(line, "график")) {
            figure.graphs.push_back({std::string(*caption), {}, {}, {}});
            axes_ = 0;
            return;
        }
        if (figure.graphs.empty()) {
            fail("описание рисунка начинается со строки «график»");
        }
        Graph& graph = figure.graphs.back();
        if (auto axis = after(line, "ось")) {
            if (axes_ == 2) {
                fail("у графика две оси: первая — горизонтальная, вторая — вертикальная");
            }
            (axes_++ == 0 ? graph.horizontal : graph.vertical) = parseAxis(*axis);
        } else if (auto curve = after(line, "кривая:")) {
            if (axes_ != 2) {
                fail("перед кривой опишите обе оси графика");
            }
            graph.curves.push_back(parseCurve(*curve, graph));
        } else {
            fail("в описании рисунка понятны строки «график», «ось» и «кривая», а не «" +
                 std::string(line) + "»");
        }
    }

    // "x: x, м; от 0 до 4,6; метки 1 2 3 4; сетка 0,5"
    Axis parseAxis(std::string_view text) {
        // The text before the colon is the variable. After it, ';' separates the printed label,
        // which always comes first, from the keyed parts. In "x: x, м; от 0 до 4,6; метки 1 2 3 4;
        // сетка 0,5" the variable is "x", the label is "x, м", the range is "0" to "4,6", there
        // are four ticks and the grid step is "0,5". A later «от» replaces an earlier one, and at
        // least one is required.
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) {
            fail("ось пишется так: «ось x: x, м; от 0 до 5»");
        }
        Axis axis;
        axis.variable = std::string(trim(text.substr(0, colon)));
        const std::vector<std::string_view> parts = split(text.substr(colon + 1), ";");
        axis.label = std::string(parts[0]);
        bool ranged = false;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (auto range = after(parts[i], "от")) {
                std::tie(axis.from, axis.to) = parseRange(*range);
                ranged = true;
            } else if (auto ticks = after(parts[i], "метки")) {
                for (std::string_view tick : split(*ticks, " ")) {
                    axis.ticks.push_back(number(tick));
                }
            } else if (auto grid = after(parts[i], "сетка")) {
                axis.grid = number(*grid);
            } else {
                fail("у оси бывают «от … до …», «метки …» и «сетка …», а не «" +
                     std::string(parts[i]) + "»");
            }
        }
        if (!ranged) {
            fail("у оси «" + axis.variable + "» нужен диапазон «от … до …»");
        }
        return axis;
    }

    // "y = 3·sin(π·x); x от 0 до 4"
    Curve parseCurve(std::string_view text, const Graph& graph) {
        // Takes "y = 3·sin(π·x); x от 0 до 4" apart: the part before '=' must be the vertical
        // axis's variable "y", the formula "3·sin(π·x)" is parsed with "x" as its variable, and
        // the rest after "x от" gives the range "0 до 4". split always yields parts[0], so reading
        // it before the size check is in bounds.
        const std::vector<std::string_view> parts = split(text, ";");
        const std::size_t equals = parts[0].find('=');
        if (parts.size() != 2 || equals == std::string_view::npos ||
            trim(parts[0].substr(0, equals)) != graph.vertical.variable) {
            fail("кривая пишется так: «" + graph.vertical.variable + " = формула; " +
                 graph.horizontal.variable + " от … до …»");
        }
        const auto range = after(parts[1], graph.horizontal.variable + " от");
        if (!range) {
            fail("после формулы укажите «" + graph.horizontal.variable + " от … до …»");
        }
        Curve curve;
        try {
            curve.function =
                parseFunction(trim(parts[0].substr(equals + 1)), graph.horizontal.variable);
        } catch (const std::invalid_argument& error) {
            // A formula error is rethrown as a SourceError that carries the line number.
            fail(error.what());
        }
        std::tie(curve.from, curve.to) = parseRange(*range);
        return curve;
    }

    std::pair<double, double> parseRange(std::string_view text) {
        // The separator includes its spaces, so "0 до 4,5" gives "0" and "4,5", while a range
        // written without a space around «до» fails.
        const std::vector<std::string_view> bounds = split(text, " до ");
        if (bounds.size() != 2) {
            fail("диапазон пишется как «от 0 до 4,5»");
        }
        return {number(bounds[0]), number(bounds[1])};
    }

    // Turns an error from parseNumber into a SourceError that names the line.
    double number(std::string_view text) {
        try {
            return parseNumber(trim(text));
        } catch (const std::invalid_argument& error) {
            fail(error.what());
        }
    }

    std::vector<Question> questions_;
    Field field_ = Field::None;
    // 1-based number of the option that plain lines extend; it is meaningful only while field_ is
    // Option.
    int option_ = 0;
    // Axes read so far for the last graph: 0, 1 or 2.
    int axes_ = 0;
    // Number of the line being read, counting from 1.
    int lineNumber_ = 0;
};

// Used by the checks after parsing, which know the question but no longer the line.
[[noreturn]] void failQuestion(int number, const std::string& what) {
    throw SourceError("Вопрос " + std::to_string(number) + ": " + what);
}

// Both bounds are inclusive. The message repeats MinPicture and MaxPicture as literal numbers, so
// the two must be changed together.
void checkSize(int number, platform::PictureSize size, const std::string& what) {
    if (size.w < MinPicture.w || size.w > MaxPicture.w || size.h < MinPicture.h ||
        size.h > MaxPicture.h) {
        failQuestion(number, what + " " + std::to_string(size.w) + " × " + std::to_string(size.h) +
                                 " вне допустимого: ширина от 1115 до 1316, высота от 227 до 1212");
    }
}

void checkTopic(int test, const Question& question, const std::vector<std::string>& topics) {
    const int k = question.number;
    // checkTest calls this only when k is from 1 to QuestionsPerTest, and parseTopics guarantees
    // that many topics, so at() stays in range.
    const std::string& topic = topics.at(static_cast<std::size_t>(k - 1));
    const std::string where = "Тест " + std::to_string(test) + ", вопрос " + std::to_string(k);
    // A topicLine of 0 means that the question had no «Тема:» line at all.
    if (question.topicLine == 0) {
        throw SourceError(where + ": нет строки «Тема:»; тема вопроса " + std::to_string(k) +
                          " — «" + topic + "» (data/topics.txt)");
    }
    if (question.topic != topic) {
        throw SourceError(where + ", строка " + std::to_string(question.topicLine) + ": тема «" +
                          question.topic + "» не та: тема вопроса " + std::to_string(k) + " — «" +
                          topic + "» (data/topics.txt)");
    }
}

void checkFigure(int test, const Question& question) {
    const int k = question.number;
    // A question has a figure view exactly when figureViewName gives it a name.
    const bool inView = !figureViewName(k).empty();
    // Test 1 keeps its design: a figure in each figure view, and none elsewhere.
    if (test == 1 && inView != question.figure.has_value()) {
        failQuestion(k, inView ? "нужен рисунок (строка «Рисунок:»)"
                               : "рисунок бывает только у вопросов 7 и 9");
    }
    if (!question.figure) {
        return;
    }
    const Figure& figure = *question.figure;
    // An SVG figure skips the graph and size checks. Graphs shown in a figure view must fit
    // MinPicture to MaxPicture, while graphs drawn inside the question's picture need only a
    // positive on-screen size.
    if (figure.drawing.empty()) {
        if (figure.graphs.empty()) {
            failQuestion(k, "в рисунке нет ни одного графика");
        }
        if (inView) {
            checkSize(k, figure.size, "рисунок");
        } else if (figure.size.w <= 0 || figure.size.h <= 0) {
            failQuestion(k,
                         "у рисунка в картинке вопроса нужен размер на экране, например "
                         "«Рисунок: 260 × 200»");
        }
    }
    if (figure.description.empty()) {
        failQuestion(k,
                     "у рисунка нет описания для ученика, который не видит рисунка "
                     "(строка «Описание:»)");
    }
}

void checkQuestion(int test, const Question& question, const std::vector<std::string>& topics) {
    const int k = question.number;
    // Order of checks: topic, text, the options one by one, answer, answer key (test 1 only),
    // picture size, then figure. The first failing check decides the message.
    checkTopic(test, question, topics);
    if (question.text.empty()) {
        failQuestion(k, "нет текста (строка «Текст:»)");
    }
    for (int option = 1; option <= exam::OptionCount; ++option) {
        if (question.options[option - 1].empty()) {
            failQuestion(k, "нет варианта ответа " + std::to_string(option) + ")");
        }
    }
    if (question.answer == 0) {
        failQuestion(k, "нет верного ответа (строка «Ответ:»)");
    }
    // Looked up for every test but compared only for test 1, so exam::AnswerKey must have an entry
    // for each question number.
    const int key = exam::AnswerKey.at(static_cast<std::size_t>(k - 1));
    if (test == 1 && question.answer != key) {
        failQuestion(k, "верный ответ в файле — " + std::to_string(question.answer) +
                            ", а в ключе программы — " + std::to_string(key));
    }
    checkSize(k, question.picture, "картинка");
    checkFigure(test, question);
}

}  // namespace

std::vector<Question> parseQuestions(std::string_view source) {
    // A fresh Reader for each call, since read() moves its questions out.
    return Reader().read(source);
}

// Skips blank and '#' lines. Each remaining line must read «N. name» with N one more than the
// topics read so far: the third topic must start with "3. ". Exactly QuestionsPerTest topics are
// required.
std::vector<std::string> parseTopics(std::string_view source) {
    std::vector<std::string> topics;
    int lineNumber = 0;
    while (!source.empty()) {
        const std::size_t end = source.find('\n');
        const std::string_view line = trim(source.substr(0, end));
        source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
        ++lineNumber;
        if (line.empty() || line.starts_with("#")) {
            continue;
        }
        const std::size_t dot = line.find(". ");
        // When there is no ". ", the whole line is parsed as the number, but the line still fails
        // in the check that follows.
        const auto number = parseInt(line.substr(0, dot));
        if (dot == std::string_view::npos || number != static_cast<int>(topics.size()) + 1) {
            throw SourceError("темы: строка " + std::to_string(lineNumber) + ": ожидалось «" +
                              std::to_string(topics.size() + 1) + ". название темы»");
        }
        topics.emplace_back(trim(line.substr(dot + 2)));
    }
    if (topics.size() != QuestionsPerTest) {
        throw SourceError("темы: их должно быть 25, по одной на номер вопроса, а в файле " +
                          std::to_string(topics.size()));
    }
    return topics;
}

int testNumberOf(std::string_view path) {
    // With no '/', find_last_of returns npos, and adding one wraps to 0, so the whole path is
    // taken as the name.
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    for (int test = 1; test <= TestCount; ++test) {
        // The match is exact, so names such as "test01.txt" or "Test1.txt" are rejected.
        if (name == "test" + std::to_string(test) + ".txt") {
            return test;
        }
    }
    throw SourceError("файл теста называется test1.txt … test" + std::to_string(TestCount) +
                      ".txt, а не «" + std::string(name) + "»");
}

void checkTest(int test, const std::vector<Question>& questions,
               const std::vector<std::string>& topics) {
    // Question i must carry the number i + 1, and this is checked before checkQuestion so that
    // checkTopic's lookup stays in range. A 26th question fails inside the loop, and too few
    // questions fail after it.
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const int expected = static_cast<int>(i) + 1;
        if (questions[i].number != expected) {
            failQuestion(questions[i].number, "вопросы идут по порядку, здесь ожидался вопрос " +
                                                  std::to_string(expected));
        }
        if (expected > QuestionsPerTest) {
            failQuestion(expected, "в тесте только 25 вопросов");
        }
        checkQuestion(test, questions[i], topics);
    }
    if (questions.size() != QuestionsPerTest) {
        throw SourceError("в тесте должно быть 25 вопросов, а в файле " +
                          std::to_string(questions.size()));
    }
}

}  // namespace bank::source
