/*
 * Splits a question's solution at the first "Ошибки:": workedSolution returns what comes before it
 * as one paragraph, and typicalMistakes parses what follows into one mistake text per wrong
 * option. The parse runs through mistakesText, which finds the line, joins its lines and drops the
 * closing full stop, then entries, which cuts it at ";" into pieces that start with option numbers
 * read by takeOptions and takeOption. The final checks run against the answer, repeats and gaps,
 * and every failure throws SourceError with the question's number.
 */
#include "tools/bank/mistakes.h"

#include <string_view>
#include <vector>

namespace bank::source {
namespace {

constexpr std::string_view Key = "Ошибки:";

std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return {};
    }
    // Only spaces are trimmed; newlines have already been turned into spaces where this is used on
    // joined lines.
    return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// One mistake: the options it leads to and what it is.
struct Entry {
    std::vector<int> options;
    std::string text;
};

// The option number of a leading "N)" in `text`, which is then moved past it; 0 without one.
int takeOption(std::string_view& text) {
    // Only one digit from 1 to OptionCount counts, so "0)" or "12)" gives 0 and leaves `text` as
    // it was; "3) знак" gives 3 and leaves "знак".
    if (text.size() < 2 || text[1] != ')' || text[0] < '1' ||
        text[0] > static_cast<char>('0' + exam::OptionCount)) {
        return 0;
    }
    const int option = text[0] - '0';
    text = trimmed(text.substr(2));
    return option;
}

// "1) и 3) text", "2), 4) text": the options named at the start, `text` moved past them.
std::vector<int> takeOptions(std::string_view& text) {
    std::vector<int> options;
    // "1) и 3) знаки" gives 1 and then "и 3) знаки"; stripping "и " lets 3 be read, and then
    // "знаки" is left. `text` moves only when another option follows, so a joint before plain
    // words stays in the mistake's text. Each joint is stripped at most once, "и " before ",".
    for (int option = takeOption(text); option != 0;) {
        options.push_back(option);
        std::string_view rest = text;
        for (const std::string_view joint : {"и ", ","}) {
            if (rest.starts_with(joint)) {
                rest = trimmed(rest.substr(joint.size()));
            }
        }
        option = takeOption(rest);
        if (option != 0) {
            text = rest;
        }
    }
    return options;
}

[[noreturn]] void fail(const Question& question, const std::string& what) {
    throw SourceError("Вопрос " + std::to_string(question.number) + ", строка «Ошибки:»: " + what);
}

// The line's entries, split at each ";" that a numbered option follows; a ";" inside a
// mistake's text stays in it.
std::vector<Entry> entries(const Question& question, std::string_view text) {
    std::vector<Entry> found;
    while (!text.empty()) {
        // A piece without leading options is glued back onto the previous entry with "; ", so "2)
        // a; b; 3) c" gives "a; b" for 2 and "c" for 3. An empty input gives no entries.
        const std::size_t end = text.find(';');
        std::string_view piece = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::vector<int> options = takeOptions(piece);
        if (!options.empty()) {
            found.push_back({std::move(options), std::string(piece)});
        } else if (!found.empty()) {
            found.back().text += "; " + std::string(piece);
        } else {
            fail(question, "ошибка начинается с номера варианта, например «2) …»");
        }
    }
    return found;
}

// What follows "Ошибки:" to the end of the solution, its lines joined, without the closing full
// stop.
std::string_view mistakesText(const Question& question, std::string& joined) {
    const std::size_t start = question.solution.find(Key);
    // Only the first occurrence is checked, and it must start the solution or a line.
    if (start == std::string::npos || (start != 0 && question.solution[start - 1] != '\n')) {
        throw SourceError("Вопрос " + std::to_string(question.number) +
                          ": нет строки «Ошибки:» с ошибками, которые ведут к неверным вариантам");
    }
    // `joined` owns the text, so the returned view stays valid only while the caller keeps it
    // alive.
    joined = question.solution.substr(start + Key.size());
    for (char& c : joined) {
        c = c == '\n' ? ' ' : c;
    }
    std::string_view text = trimmed(joined);
    // Only one trailing full stop is dropped.
    if (text.ends_with('.')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::string workedSolution(const Question& question) {
    // Without "Ошибки:", find gives npos and the whole solution is taken.
    const std::size_t mistakes = question.solution.find(Key);
    std::string text = question.solution.substr(0, mistakes);
    for (char& c : text) {
        c = c == '\n' ? ' ' : c;
    }
    const std::string_view solution = trimmed(text);
    if (solution.empty()) {
        throw SourceError("Вопрос " + std::to_string(question.number) +
                          ", строка «Решение:»: нет решения, которое ученик увидит в разборе");
    }
    return std::string(solution);
}

// Take a question with answer 2 and "1) и 3) знаки; 4) масса". Slots 0 and 2 get "знаки", slot 3
// gets "масса", and slot 1 stays empty. Indexing with option − 1 stays in range because takeOption
// reads only 1 to OptionCount.
std::array<std::string, exam::OptionCount> typicalMistakes(const Question& question) {
    std::string joined;
    std::array<std::string, exam::OptionCount> mistakes;
    for (const Entry& entry : entries(question, mistakesText(question, joined))) {
        for (const int option : entry.options) {
            if (option == question.answer) {
                fail(question, "назван верный вариант " + std::to_string(option) + ")");
            }
            // Slots that are already filled are never empty, because an empty text fails right
            // after this check, so a non-empty slot means the option was named before.
            if (!mistakes[option - 1].empty()) {
                fail(question, "вариант " + std::to_string(option) + ") назван дважды");
            }
            if (entry.text.empty()) {
                fail(question, "после " + std::to_string(option) + ") нет текста ошибки");
            }
            mistakes[option - 1] = entry.text;
        }
    }
    for (int option = 1; option <= exam::OptionCount; ++option) {
        if (option != question.answer && mistakes[option - 1].empty()) {
            fail(question, "нет ошибки, которая ведёт к варианту " + std::to_string(option) + ")");
        }
    }
    return mistakes;
}

}  // namespace bank::source
