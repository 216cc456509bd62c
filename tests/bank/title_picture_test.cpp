// The title picture's credit line: the author where one is set, nobody where none is.
#include "tools/bank/title_picture.h"

#include <gtest/gtest.h>

namespace {

using bank::source::Credit;
using bank::source::drawTitlePicture;
using bank::source::readCredit;

// The year appears only in the credit line, so with no author the 2026 and 2027 pictures must be
// identical.
TEST(TitlePicture, NamesItsAuthorOnlyWhereOneIsSet) {
    const QImage nobody = drawTitlePicture({"", "2026", "© Подготовка к ЕГЭ по физике, 2026"});
    EXPECT_EQ(drawTitlePicture({"", "2027", "© Подготовка к ЕГЭ по физике, 2027"}), nobody)
        << "without an author no credit line is drawn, so the year shows nowhere";
    // Setting an author adds the credit line, so the picture changes.
    EXPECT_NE(drawTitlePicture({"Иванова Мария", "2026", "© Иванова Мария, 2026"}), nobody);
}

TEST(TitlePicture, ReadsTheCreditFileALineEach) {
    const Credit set = readCredit("Иванова Мария\n2026\n© Иванова Мария, 2026\n");
    EXPECT_EQ(set.author, "Иванова Мария");
    EXPECT_EQ(set.year, "2026");
    EXPECT_EQ(set.copyright, "© Иванова Мария, 2026");
    // An empty first line leaves the author empty, while the other two fields are still read.
    const Credit unset = readCredit("\n2026\n© Подготовка к ЕГЭ по физике, 2026\n");
    EXPECT_TRUE(unset.author.isEmpty());
    EXPECT_EQ(unset.year, "2026");
    EXPECT_EQ(unset.copyright, "© Подготовка к ЕГЭ по физике, 2026");
}

}  // namespace
