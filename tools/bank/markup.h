#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/bank_texts.h"

namespace bank::source {

/// A piece of text in one style.
struct Run {
    std::string text;
    Script script = Script::Normal;
    /// Printed upright, letters too: a chemical symbol («{Al}», or a nuclide's «He»).
    bool upright = false;
    /// A nuclide's mass or charge number, printed stacked with the other before its symbol.
    bool prescript = false;

    friend bool operator==(const Run&, const Run&) = default;
};

/// Splits a teacher's text into runs: `^{...}` or `^c` raises, `_{...}` or `_c` lowers (c is one
/// character), `{...}` elsewhere is printed upright (a chemical symbol: «{Al}»). A raised and a
/// lowered run together before a word make a nuclide: `^{27}_{13}Al` prints the mass number over
/// the charge number before the upright symbol. Throws std::invalid_argument on an unclosed brace
/// or a character cut off at the end after ^ or _.
std::vector<Run> parseMarkup(std::string_view text);

/// The text as a screen reader gets it: raised and lowered digits and signs become Unicode
/// superscripts and subscripts where they exist, other raised text follows a "^", other lowered
/// text a space.
std::string plainText(std::string_view text);

}  // namespace bank::source
