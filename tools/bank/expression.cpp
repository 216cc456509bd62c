/*
 * Turns formula text into a callable of one double by recursive descent. Each grammar rule returns
 * a closure built from the closures its sub-rules returned, so evaluating at x walks the tree the
 * parse produced. One cursor, pos_, is shared by every rule and only moves forward; parse then
 * requires it to have reached the end. Numeric literals go through parseNumber, which also stands
 * alone. Every error throws std::invalid_argument quoting the whole formula.
 */
#include "tools/bank/expression.h"

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace bank::source {
namespace {

// UTF-8 spellings of the typeset symbols, matched by take as multi-byte prefixes alongside their
// ASCII forms.
constexpr std::string_view Minus = "\u2212";
constexpr std::string_view Dot = "\u00b7";
constexpr std::string_view Pi = "\u03c0";
constexpr std::string_view Root = "\u221a";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Recursive descent over the formula's UTF-8 text: sum := product {(+|−) product},
// product := power {(·|*|/) power}, power := unary [^ power], unary := [−] atom.
class Parser {
  public:
    Parser(std::string_view text, std::string_view variable) : text_(text), variable_(variable) {}

    Function parse() {
        Function result = sum();
        skipSpaces();
        if (pos_ != text_.size()) {
            fail("лишние знаки «" + std::string(text_.substr(pos_)) + "»");
        }
        return result;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::invalid_argument("формула «" + std::string(text_) + "»: " + what);
    }

    void skipSpaces() {
        while (pos_ < text_.size() && text_[pos_] == ' ') {
            ++pos_;
        }
    }

    // Spaces are skipped first; the cursor moves past the token only on a match, so a failed take
    // leaves it after the spaces.
    bool take(std::string_view token) {
        skipSpaces();
        if (text_.substr(pos_).starts_with(token)) {
            pos_ += token.size();
            return true;
        }
        return false;
    }

    Function sum() {
        Function left = product();
        for (;;) {
            if (take("+")) {
                // The loop folds to the left, so "8-3-2" evaluates as (8 − 3) − 2 = 3.
                left = [l = left, r = product()](double x) { return l(x) + r(x); };
            } else if (take("-") || take(Minus)) {
                left = [l = left, r = product()](double x) { return l(x) - r(x); };
            } else {
                return left;
            }
        }
    }

    Function product() {
        Function left = power();
        for (;;) {
            if (take("*") || take(Dot)) {
                left = [l = left, r = power()](double x) { return l(x) * r(x); };
            } else if (take("/")) {
                left = [l = left, r = power()](double x) { return l(x) / r(x); };
            } else {
                return left;
            }
        }
    }

    Function power() {
        Function base = unary();
        if (take("^")) {
            // Recursing on the right makes ^ right-associative: 2^3^2 is 2^9 = 512.
            return [b = base, e = power()](double x) { return std::pow(b(x), e(x)); };
        }
        return base;
    }

    // A minus is taken below power, so "-2^2" parses as (−2)^2 and evaluates to 4.
    Function unary() {
        if (take("-") || take(Minus)) {
            return [a = unary()](double x) { return -a(x); };
        }
        return atom();
    }

    Function atom() {
        skipSpaces();
        if (take("(")) {
            Function inner = sum();
            if (!take(")")) {
                fail("не хватает закрывающей скобки");
            }
            return inner;
        }
        // Tried before the letter run, so "pi" never reaches word().
        if (take(Pi) || take("pi")) {
            return [](double) { return M_PI; };
        }
        if (take(Root)) {
            // √ takes only the next atom: "√x+1" is sqrt(x) + 1.
            return [a = atom()](double x) { return std::sqrt(a(x)); };
        }
        if (pos_ < text_.size() && isDigit(text_[pos_])) {
            return number();
        }
        if (pos_ < text_.size() && isLatinLetter(text_[pos_])) {
            return word();
        }
        // Reached only when the text at the cursor starts with neither a digit nor a Latin letter,
        // such as a Greek variable name.
        if (take(variable_)) {
            return [](double x) { return x; };
        }
        fail("непонятно, что такое «" + std::string(text_.substr(pos_)) + "»");
    }

    Function number() {
        const std::size_t start = pos_;
        // Digits, commas and points are taken as one run; parseNumber then rejects runs such as
        // "1,2,3".
        while (pos_ < text_.size() &&
               (isDigit(text_[pos_]) || text_[pos_] == ',' || text_[pos_] == '.')) {
            ++pos_;
        }
        const double value = parseNumber(text_.substr(start, pos_ - start));
        return [value](double) { return value; };
    }

    // A run of Latin letters: the variable or a function name.
    Function word() {
        // std::less<> lets find take the string_view name without building a std::string.
        static const std::map<std::string, double (*)(double), std::less<>> functions = {
            {"sin", [](double x) { return std::sin(x); }},
            {"cos", [](double x) { return std::cos(x); }},
            {"sqrt", [](double x) { return std::sqrt(x); }},
            {"exp", [](double x) { return std::exp(x); }},
        };
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isLatinLetter(text_[pos_])) {
            ++pos_;
        }
        const std::string_view name = text_.substr(start, pos_ - start);
        // The whole letter run must match: with variable x, "xy" is neither the variable nor a
        // function, so it fails.
        if (name == variable_) {
            return [](double x) { return x; };
        }
        const auto found = functions.find(name);
        if (found == functions.end()) {
            fail("непонятно, что такое «" + std::string(name) + "» (переменная графика — «" +
                 std::string(variable_) + "»)");
        }
        // Function calls need brackets, so "sin x" is an error.
        if (!take("(")) {
            fail("после «" + std::string(name) + "» нужна скобка");
        }
        Function argument = sum();
        if (!take(")")) {
            fail("не хватает закрывающей скобки");
        }
        return [f = found->second, a = argument](double x) { return f(a(x)); };
    }

    std::string_view text_;
    std::string_view variable_;
    std::size_t pos_ = 0;
};

}  // namespace

Function parseFunction(std::string_view text, std::string_view variable) {
    return Parser(text, variable).parse();
}

double parseNumber(std::string_view text) {
    std::string plain;
    std::string_view digits = text;
    if (digits.starts_with(Minus)) {
        plain = "-";
        digits.remove_prefix(Minus.size());
    }
    for (char c : digits) {
        if (!isDigit(c) && c != ',' && c != '.') {
            throw std::invalid_argument("«" + std::string(text) + "» — не число");
        }
        // Commas become points for std::stod: "−3,25" becomes "-3.25".
        plain += c == ',' ? '.' : c;
    }
    std::size_t used = 0;
    double value = 0;
    try {
        // std::stod throws when no digits can be read (for example ",") or when the value is out
        // of range; both cases fall into the same error below.
        value = std::stod(plain, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // A partial read also fails: in "1.2.3" stod reads 1.2, used is 3 while the size is 5.
    if (plain.empty() || used != plain.size()) {
        throw std::invalid_argument("«" + std::string(text) + "» — не число");
    }
    return value;
}

}  // namespace bank::source
