/*
 * Checks that ModalAnswerer turns each misuse into a reported failure and closes the dialog
 * instead of hanging. EXPECT_NONFATAL_FAILURE catches each failure and checks that its message
 * contains the row's text, so the failure does not fail this test.
 */
#include "tests/prompts/modal_answerer.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>

namespace {

using testsupport::ModalAnswerer;

void showBox() {
    QMessageBox(QMessageBox::Information, "Information", "Текст").exec();
}

// A dialog that blocks the caller without being modal, so that no answer can find it.
void blockWithoutModal() {
    // The dialog is shown but is not modal, so activeModalWidget finds nothing; only the
    // answerer's timeout path, which rejects visible top-level QDialogs, emits finished and ends
    // this loop.
    QDialog dialog;
    dialog.show();
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

const std::chrono::milliseconds shortWait(200);

struct MisuseRow {
    const char* behaviour;
    std::function<void()> scenario;
    const char* failure;
};

// Each scenario must end, with the failure reported, rather than hang the test.
TEST(ModalAnswerer, FailsAndClosesInsteadOfHanging) {
    const MisuseRow rows[] = {
        {"an answer that leaves the dialog open",
         [] {
             ModalAnswerer answerer({[](QWidget&) {}});
             showBox();
         },
         "answer left the dialog open"},
        {"a dialog beyond the answers",
         [] {
             ModalAnswerer answerer({});
             showBox();
         },
         "unexpected dialog: Information"},
        {"a blocking dialog that is not modal",
         [] {
             // With shortWait the timeout failure comes after 200 ms rather than after the default
             // five seconds.
             ModalAnswerer answerer({[](QWidget&) {}}, shortWait);
             blockWithoutModal();
         },
         "no modal dialog became active in time"},
        {"an expected dialog that never shows", [] { ModalAnswerer answerer({[](QWidget&) {}}); },
         "never shown"},
    };
    for (const MisuseRow& row : rows) {
        SCOPED_TRACE(row.behaviour);
        EXPECT_NONFATAL_FAILURE(row.scenario(), row.failure);
    }
}

}  // namespace
