/*
 * Builds results::classPage from hand-made folders of reports and other files and searches the
 * resulting HTML text for fragments: typed text has to come out escaped, an empty folder says so
 * without charts or question blocks, and fewer than three reports leave the discrimination index
 * out.
 */
#include "results/class_page.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/results/student_reports.h"

namespace {

// A plain substring search, so each check is only as strict as the fragment it looks for.
bool holds(const std::string& page, const std::string& text) {
    return page.find(text) != std::string::npos;
}

results::StudentReport reportOf(std::string file, std::string name) {
    return testsupport::blankReport(std::move(file), std::move(name));
}

// Every text that comes from a report or a file name (name, file, class, chosen answer, other
// file) must show up with <, >, &, ' and " turned into entities.
TEST(ClassPage, ShowsTypedMarkupAsText) {
    results::StudentReport student = reportOf("<img src=x>.doc", "<b>Иванов</b> & 'Ко'");
    student.report.schoolClass = "10\"Б\"";
    student.report.chosen[0] = "<i>";
    const std::string page =
        results::classPage({{student}, {{"<script>.txt", "строка 1: нет слова «учащийся»"}}});
    EXPECT_TRUE(holds(page, "&lt;b&gt;Иванов&lt;/b&gt; &amp; &#39;Ко&#39;"));
    EXPECT_TRUE(holds(page, "&lt;img src=x&gt;.doc"));
    EXPECT_TRUE(holds(page, "10&quot;Б&quot;"));
    EXPECT_TRUE(holds(page, "«&lt;i&gt;»"));
    EXPECT_TRUE(holds(page, "&lt;script&gt;.txt"));
    // The entities alone could sit beside a raw copy, so the page must also hold no unescaped tag.
    EXPECT_FALSE(holds(page, "<b>Иванов") || holds(page, "<img src=x") || holds(page, "<i>") ||
                 holds(page, "<script"));
}

TEST(ClassPage, WithoutReportsSaysSoAndListsTheOtherFiles) {
    const std::string page = results::classPage({{}, {{"фото.jpg", "двоичный файл, а не текст"}}});
    EXPECT_TRUE(holds(page, "В папке нет ни одного отчёта."));
    EXPECT_TRUE(holds(page, "двоичный файл, а не текст"));
    EXPECT_FALSE(holds(page, "<svg")) << "no chart of no answers";
    EXPECT_FALSE(holds(page, "class=\"question\""));
}

// Blank reports answer nothing, so 0 of 2 are right, written with a no-break space before "%"; the
// fragment ends at the dash, where an index would stand with three or more reports.
TEST(ClassPage, LeavesTheDiscriminationOutUnderThreeReports) {
    const std::string page =
        results::classPage({{reportOf("a.doc", "А"), reportOf("b.doc", "Б")}, {}});
    EXPECT_TRUE(holds(page, "верно ответили 0 из 2 (0\u00A0%), индекс различения —"));
}

}  // namespace
