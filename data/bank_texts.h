#pragma once

// The texts of the tests as their sources give them, for the class results page: rendered at
// build time from the bank's sources into bank_texts.cpp in the build tree (library
// ege_bank_texts, without the pictures).

#include <array>
#include <span>
#include <string_view>

#include "data/tests.h"

namespace bank {

/// How a piece of printed text sits on its line: as the line, raised (a power) or lowered (an
/// index).
enum class Script { Normal, Super, Sub };

/// A piece of a text in one placement, UTF-8.
struct TextRun {
    std::string_view text;
    Script script = Script::Normal;
};

/// A text as pieces in order; empty when there is none.
using Text = std::span<const TextRun>;

/// One question of a test as printed, and the mistake that leads to each wrong option.
struct QuestionTexts {
    Text question;  ///< Without its number; paragraphs separated by "\n".
    std::array<Text, exam::OptionCount> options;
    /// The typical mistake behind option j (the source's "Ошибки:"); empty for the correct one.
    std::array<Text, exam::OptionCount> mistakes;
};

/// The questions of `test`, in order.
std::span<const QuestionTexts> testTexts(const exam::Test& test);

}  // namespace bank
