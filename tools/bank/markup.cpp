#include "tools/bank/markup.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "platform/utf8.h"

namespace bank::source {
namespace {

void append(std::vector<Run>& runs, std::string_view text, Script script, bool upright = false) {
    if (text.empty()) {
        return;
    }
    if (!runs.empty() && runs.back().script == script && runs.back().upright == upright) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), script, upright});
    }
}

bool isLetterStart(unsigned char byte) {
    // An ASCII letter, or the first byte of a Greek one (U+0391 … U+03C9).
    return std::isalpha(byte) != 0 || byte == 0xCE || byte == 0xCF;
}

// The length of the letters (Latin or Greek) at the start of `text`.
std::size_t lettersAt(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && isLetterStart(static_cast<unsigned char>(text[end]))) {
        end += platform::utf8SequenceLength(static_cast<unsigned char>(text[end]));
    }
    return std::min(end, text.size());
}

// A raised run and a lowered one together (in either order) at the start of a word, with letters
// after them: the mass and charge numbers of a nuclide, stacked, before its upright symbol.
void markNuclides(std::vector<Run>& runs) {
    for (std::size_t i = 0; i + 2 < runs.size(); ++i) {
        Run& first = runs[i];
        Run& second = runs[i + 1];
        const bool pair = first.script != Script::Normal && second.script != Script::Normal &&
                          first.script != second.script;
        const bool wordStart =
            i == 0 || runs[i - 1].text.ends_with(' ') || runs[i - 1].text.ends_with('(');
        const std::size_t symbol = lettersAt(runs[i + 2].text);
        if (!pair || !wordStart || runs[i + 2].script != Script::Normal || symbol == 0) {
            continue;
        }
        first.prescript = second.prescript = true;
        Run rest{runs[i + 2].text.substr(symbol), Script::Normal};
        runs[i + 2].text.resize(symbol);
        runs[i + 2].upright = true;
        if (!rest.text.empty()) {
            runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(i) + 3, std::move(rest));
        }
    }
}

// The scripts' own forms of the characters that have one, keyed by the plain character.
const std::map<std::string, std::string, std::less<>>& scriptForms(Script script) {
    static const std::map<std::string, std::string, std::less<>> super = {
        {"0", "⁰"}, {"1", "¹"}, {"2", "²"}, {"3", "³"}, {"4", "⁴"}, {"5", "⁵"}, {"6", "⁶"},
        {"7", "⁷"}, {"8", "⁸"}, {"9", "⁹"}, {"+", "⁺"}, {"-", "⁻"}, {"−", "⁻"},
    };
    static const std::map<std::string, std::string, std::less<>> sub = {
        {"0", "₀"}, {"1", "₁"}, {"2", "₂"}, {"3", "₃"}, {"4", "₄"}, {"5", "₅"}, {"6", "₆"},
        {"7", "₇"}, {"8", "₈"}, {"9", "₉"}, {"+", "₊"}, {"-", "₋"}, {"−", "₋"},
    };
    return script == Script::Super ? super : sub;
}

// A raised or lowered run in script characters; where some have none, a power follows a "^" and
// an index a space, as it is read aloud ("F тр", not "F_тр").
std::string scriptText(const Run& run) {
    const auto& forms = scriptForms(run.script);
    std::string converted;
    for (std::size_t i = 0; i < run.text.size();) {
        const std::size_t length =
            platform::utf8SequenceLength(static_cast<unsigned char>(run.text[i]));
        const auto found = forms.find(std::string_view(run.text).substr(i, length));
        if (found == forms.end()) {
            return (run.script == Script::Super ? "^" : " ") + run.text;
        }
        converted += found->second;
        i += length;
    }
    return converted;
}

}  // namespace

std::vector<Run> parseMarkup(std::string_view text) {
    std::vector<Run> runs;
    std::size_t plainStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            append(runs, text.substr(plainStart, i - plainStart), Script::Normal);
            const std::size_t end = text.find('}', i + 1);
            if (end == std::string_view::npos) {
                throw std::invalid_argument("не закрыта фигурная скобка после «" +
                                            std::string(text.substr(0, i + 1)) + "»");
            }
            append(runs, text.substr(i + 1, end - i - 1), Script::Normal, true);
            i = plainStart = end + 1;
            continue;
        }
        if (text[i] != '^' && text[i] != '_') {
            ++i;
            continue;
        }
        append(runs, text.substr(plainStart, i - plainStart), Script::Normal);
        const Script script = text[i] == '^' ? Script::Super : Script::Sub;
        ++i;
        std::size_t end = 0;
        if (i < text.size() && text[i] == '{') {
            ++i;
            end = text.find('}', i);
            if (end == std::string_view::npos) {
                throw std::invalid_argument("не закрыта фигурная скобка после «" +
                                            std::string(text.substr(0, i)) + "»");
            }
            append(runs, text.substr(i, end - i), script);
            i = end + 1;
        } else if (i < text.size()) {
            end = i + platform::utf8SequenceLength(static_cast<unsigned char>(text[i]));
            if (end > text.size()) {
                throw std::invalid_argument("после «" + std::string(text.substr(i - 1, 1)) +
                                            "» символ UTF-8 оборван в конце строки");
            }
            append(runs, text.substr(i, end - i), script);
            i = end;
        }
        plainStart = i;
    }
    append(runs, text.substr(plainStart), Script::Normal);
    markNuclides(runs);
    return runs;
}

std::string plainText(std::string_view text) {
    std::string plain;
    for (const Run& run : parseMarkup(text)) {
        plain += run.script == Script::Normal ? run.text : scriptText(run);
    }
    return plain;
}

}  // namespace bank::source
