// Every caption of every window, drawn in its resolved font, fits the control that holds it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>

#include "data/tests.h"
#include "platform/qt/font.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit4.h"
#include "ui/unit5.h"

namespace {

// Room a control's own drawing takes from its caption: button bevel, radio indicator, frame edge.
int captionRoom(const platform::ControlDesign& row) {
    // The current style supplies the indicator widths and label spacings; the test sets Fusion so
    // these numbers do not depend on the desktop.
    const QStyle* style = QApplication::style();
    switch (row.kind) {
        case platform::ControlKind::Button:
            // A button loses 4 pixels at each side for its bevel: a 75-pixel button leaves 67 for
            // its caption.
            return row.place.w - 2 * 4;
        case platform::ControlKind::RadioButton:
            return row.place.w - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
                   style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        case platform::ControlKind::CheckBox:
            return row.place.w - style->pixelMetric(QStyle::PM_IndicatorWidth) -
                   style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        case platform::ControlKind::Frame:
            // A frame's caption loses 8 pixels at each side.
            return row.place.w - 2 * 8;
        default:
            // Every other kind, such as a label, may use its whole width.
            return row.place.w;
    }
}

// The application must exist before fonts are resolved or measured.
TEST(CaptionsFit, EveryCaptionFitsItsControlInTheResolvedFont) {
    int argc = 1;
    char name[] = "ui_tests";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    platform::FormDesign review = ui::form5Design(bank::firstTest());
    // The review's counter and status line at their longest.
    for (platform::ControlDesign& row : review.controls) {
        if (row.name == ui::form5::Counter) {
            row.caption = exam::reviewCounter(bank::firstTest(), 25);
        } else if (row.name == ui::form5::StatusLine) {
            row.caption = "Ваш ответ: 4 — неверно. Верный ответ: 3.";
        }
    }
    for (const platform::FormDesign& design :
         {ui::form1Design(), ui::form2Design(), ui::form4Design(bank::firstTest()), review}) {
        for (const platform::ControlDesign& row : design.controls) {
            // Empty captions, edits and panels are left out of the check.
            if (row.caption.empty() || row.kind == platform::ControlKind::Edit ||
                row.kind == platform::ControlKind::Panel) {
                continue;
            }
            const QFont font = platform::qt::resolveFont(row.font);
            // Every width is measured in the resolved font, so a fallback to another family fails
            // the row rather than passing against the wrong metrics.
            EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans") << row.name;
            const QFontMetrics metrics(font);
            const QString caption = QString::fromStdString(row.caption);
            EXPECT_LE(metrics.horizontalAdvance(caption), captionRoom(row))
                << design.name << "." << row.name << " \"" << row.caption << "\"";
            // A caption's line may be at most 2 pixels taller than its control.
            EXPECT_LE(metrics.height(), row.place.h + 2) << design.name << "." << row.name;
        }
    }
}

}  // namespace
