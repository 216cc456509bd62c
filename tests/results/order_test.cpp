/*
 * Checks results::russianBefore as a sort comparator for pupils' names and results::numberList,
 * which joins question numbers, writing runs of three or more as ranges with an en dash.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/messages.h"
#include "results/russian_order.h"

namespace {

TEST(RussianOrder, SortsNamesAsARussianListDoes) {
    std::vector<std::string> names = {"ёлкин", "Яковлев", "Ежов",   "Елкин", "абрамов",
                                      "Жуков", "Smith",   "Ёлкина", "Ёлкин", "Белов"};
    std::sort(names.begin(), names.end(), results::russianBefore);
    // Latin comes before Cyrillic, letter case does not split the list ("абрамов" stands among
    // capitals), "Е" precedes "Ё" in otherwise equal names, a capital precedes a small letter when
    // only case differs, and a name that is a prefix comes first.
    EXPECT_EQ(names, (std::vector<std::string>{"Smith", "абрамов", "Белов", "Ежов", "Елкин",
                                               "Ёлкин", "ёлкин", "Ёлкина", "Жуков", "Яковлев"}));
}

TEST(NumberList, WritesRunsOfThreeOrMoreAsRanges) {
    EXPECT_EQ(results::numberList({}), "");
    EXPECT_EQ(results::numberList({7}), "7");
    EXPECT_EQ(results::numberList({3, 4}), "3, 4");
    EXPECT_EQ(results::numberList({1, 2, 3}), "1–3");
    // 13, 14, 15, 16 form a run of four and become "13–16", while a pair such as 3, 4 stays as two
    // numbers.
    EXPECT_EQ(results::numberList({3, 7, 9, 13, 14, 15, 16, 25}), "3, 7, 9, 13–16, 25");
}

}  // namespace
