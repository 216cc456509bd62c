// The bank's markup of a teacher's text: powers, indices, upright symbols and nuclides.
#include "tools/bank/markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/row_name.h"

namespace {

using bank::Script;
using bank::source::Run;

// Each row holds the source text, the runs parseMarkup must return and plainText's reading of it.
struct MarkupRow {
    std::string name;
    std::string text;
    std::vector<Run> runs;
    std::string plain;  // as a screen reader gets it
};

class Markup : public testing::TestWithParam<MarkupRow> {};

TEST_P(Markup, SplitsTheTextIntoItsRuns) {
    EXPECT_EQ(bank::source::parseMarkup(GetParam().text), GetParam().runs);
    EXPECT_EQ(bank::source::plainText(GetParam().text), GetParam().plain);
}

constexpr Script Normal = Script::Normal;
constexpr Script Super = Script::Super;
constexpr Script Sub = Script::Sub;

// A run lists its text, its script, then an upright flag and a flag set only on a nuclide's
// numbers. ^{…} makes a Super run, _{…} a Sub run, and braces alone an upright Normal run. A power
// and an index written before a symbol form a nuclide in either order, and the symbol turns
// upright. After a letter, as in x^{2}_{1}y, they stay a plain power and index.
INSTANTIATE_TEST_SUITE_P(
    Bank, Markup,
    testing::Values(
        MarkupRow{"PowerAndIndex",
                  "3·10^{8} м/с, m_1",
                  {{"3·10"}, {"8", Super}, {" м/с, m"}, {"1", Sub}},
                  "3·10⁸ м/с, m₁"},
        MarkupRow{"BracesPrintASymbolUpright",
                  "алюминий {Al}",
                  {{"алюминий "}, {"Al", Normal, true}},
                  "алюминий Al"},
        MarkupRow{"NuclideStacksItsNumbersBeforeItsUprightSymbol",
                  "^{27}_{13}Al + ^{4}_{2}He → ^{1}_{0}n",
                  {{"27", Super, false, true},
                   {"13", Sub, false, true},
                   {"Al", Normal, true},
                   {" + "},
                   {"4", Super, false, true},
                   {"2", Sub, false, true},
                   {"He", Normal, true},
                   {" → "},
                   {"1", Super, false, true},
                   {"0", Sub, false, true},
                   {"n", Normal, true}},
                  "²⁷₁₃Al + ⁴₂He → ¹₀n"},
        MarkupRow{
            "NuclideWithItsChargeFirstAndAGreekSymbol",
            "(_{0}^{0}γ)",
            {{"("}, {"0", Sub, false, true}, {"0", Super, false, true}, {"γ", Normal, true}, {")"}},
            "(₀⁰γ)"},
        MarkupRow{"APowerAndAnIndexInsideAWordAreNoNuclide",
                  "x^{2}_{1}y",
                  {{"x"}, {"2", Super}, {"1", Sub}, {"y"}},
                  "x²₁y"}),
    RowName());

TEST(Markup, AnUnclosedBraceIsAFault) {
    // Both an unclosed upright symbol and an unclosed power throw std::invalid_argument.
    EXPECT_THROW(bank::source::parseMarkup("символ {Al"), std::invalid_argument);
    EXPECT_THROW(bank::source::parseMarkup("10^{8"), std::invalid_argument);
}

}  // namespace
