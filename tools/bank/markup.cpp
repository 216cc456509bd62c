#include "tools/bank/markup.h"

#include <map>
#include <stdexcept>

#include "platform/utf8.h"

namespace bank::source {
namespace {

void append(std::vector<Run>& runs, std::string_view text, Script script) {
    if (text.empty()) {
        return;
    }
    if (!runs.empty() && runs.back().script == script) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), script});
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
