/*
 * Checks the Qt save dialog that QtPrompts::chooseSaveFile opens: how it is set up, the path it
 * returns for what the student types, and what it writes back into the SaveDialog design, whose
 * file name and filter index the next opening starts from. The fixture points HOME at a temporary
 * folder for each test, so the test decides whether a documents folder exists and no real files
 * are touched. The answers type into the name field and click "&Save" or "Cancel".
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/qt_prompts.h"
#include "tests/prompts/modal_answerer.h"
#include "tests/prompts/qstring_printer.h"
#include "tests/prompts/screen_placement.h"
#include "tests/support/prompt_expectations.h"

namespace {

using testsupport::clickButton;
using testsupport::DialogAnswer;
using testsupport::ModalAnswerer;

// fileNameEdit is the object name of the name field in Qt's own file dialog, which these dialogs
// use instead of the native one, as the first test checks.
QLineEdit& nameField(QWidget& dialog) {
    return *dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QFileDialog& fileDialog(QWidget& dialog) {
    return *qobject_cast<QFileDialog*>(&dialog);
}

// Types over the offered name, as a student does, and presses "&Save".
DialogAnswer saveAs(const QString& name) {
    // The name is captured by value, because the answer runs later, inside the dialog's event
    // loop.
    return [name](QWidget& dialog) {
        nameField(dialog).setFocus();
        // Ctrl+A selects the offered name so that the typing replaces it.
        testsupport::pressKey(dialog, Qt::Key_A, Qt::ControlModifier);
        testsupport::typeText(dialog, name);
        clickButton(dialog, "&Save");
    };
}

void cancel(QWidget& dialog) {
    clickButton(dialog, "Cancel");
}

// Each test has a home of its own, with or without a documents folder.
class SaveDialogTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        // HOME is saved and restored so that later tests see the real home again; the temporary
        // folder itself goes when the fixture is destroyed.
        savedHome_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("HOME", savedHome_); }

    QString inHome(const QString& path) const { return QDir(home_.path()).filePath(path); }
    void makeFolder(const QString& path) const { ASSERT_TRUE(QDir(home_.path()).mkpath(path)); }

    // Each test gets its own copy, because chooseSaveFile writes the last choice into it.
    platform::SaveDialog design_ = testsupport::reportSaveDialog;
    platform::qt::QtPrompts prompts_{testsupport::ApplicationTitle};

  private:
    QTemporaryDir home_;
    QByteArray savedHome_;
};

TEST_F(SaveDialogTest, OpensAsDesignedInTheDocumentsFolderOrAtHome) {
    const struct {
        const char* behaviour;
        bool hasDocuments;
        QString folder;
    } rows[] = {
        {"at home without a documents folder", false, ""},
        {"in the documents folder when there is one", true, "Documents"},
    };
    // The rows run in order and Documents is never removed, so the row without it must come first.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        if (row.hasDocuments) {
            makeFolder("Documents");
        }
        ModalAnswerer answerer({[&](QWidget& dialog) {
            QFileDialog& box = fileDialog(dialog);
            EXPECT_EQ(box.windowTitle(),
                      QString::fromStdString(testsupport::reportSaveDialog.title));
            EXPECT_EQ(box.nameFilters(), QStringList({"Текстовый документ (*.doc)", "*.doc"}));
            EXPECT_EQ(box.selectedNameFilter(), "Текстовый документ (*.doc)");
            EXPECT_EQ(box.directory().absolutePath(), QDir(inHome(row.folder)).absolutePath());
            EXPECT_EQ(nameField(box).text(),
                      QString::fromStdString(testsupport::reportSaveDialog.fileName));
            EXPECT_EQ(nameField(box).maxLength(), 259);
            EXPECT_TRUE(box.testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_TRUE(box.testOption(QFileDialog::DontConfirmOverwrite));
            EXPECT_EQ(box.acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(box.defaultSuffix(), "");
            EXPECT_TRUE(box.isSizeGripEnabled());
            EXPECT_NE(box.minimumSize(), box.maximumSize()) << "resizable";
            EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
            testsupport::expectPlacedOnScreen(box, 3);
            testsupport::typeText(box, QString(300, u'ж'));
            EXPECT_EQ(nameField(box).text(), QString(259, u'ж'));
            cancel(box);
        }});
        // Cancel gives no path and leaves the design as it was, with filter index 1 for the first
        // of the two filters.
        EXPECT_EQ(prompts_.chooseSaveFile(design_), std::nullopt);
        EXPECT_EQ(design_.fileName, testsupport::reportSaveDialog.fileName)
            << "a cancelled dialog remembers nothing";
        EXPECT_EQ(design_.filterIndex, 1);
    }
}

TEST_F(SaveDialogTest, ConfirmsTheNameExactlyAsTyped) {
    makeFolder("Documents");
    makeFolder("other");
    // An existing file with known contents: the dialog must take it without an overwrite question,
    // which the answerer would report as an unexpected dialog, and must not change it.
    QFile existing(inHome("Documents/old.doc"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly) && existing.write("old") == 3);
    existing.close();
    const struct {
        const char* behaviour;
        QString typed;
        QString chosen;
    } rows[] = {
        {"a name without an extension stays without", "Иванов Иван 11А",
         inHome("Documents/Иванов Иван 11А")},
        {"a name with .doc keeps it", "Иванов.doc", inHome("Documents/Иванов.doc")},
        {"a full path picks its folder", inHome("other/отчёт"), inHome("other/отчёт")},
        {"an existing file is taken without a question", "old.doc", inHome("Documents/old.doc")},
        {"a folder that does not exist is taken as typed", inHome("missing/отчёт.doc"),
         inHome("missing/отчёт.doc")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        // Each row starts from the design, not from the previous row's choice.
        platform::SaveDialog dialog = design_;
        ModalAnswerer answerer({saveAs(row.typed)});  // a question would be an unexpected dialog
        EXPECT_EQ(prompts_.chooseSaveFile(dialog), row.chosen.toStdString());
        // The design remembers the full path chosen.
        EXPECT_EQ(dialog.fileName, row.chosen.toStdString());
        EXPECT_EQ(dialog.filterIndex, 1);
    }
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "old") << "the dialog itself writes nothing";
}

TEST_F(SaveDialogTest, OffersTheLastNameAndFileTypeNextTime) {
    makeFolder("Documents");
    makeFolder("other");
    {
        // This answerer has its own block, so it is destroyed and checked before the second one is
        // armed.
        ModalAnswerer answerer({[](QWidget& dialog) {
            auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            // Down moves the file type box to the second filter, "*.doc", which the design then
            // remembers as index 2.
            QTest::keyClick(types, Qt::Key_Down);
            // QDir::home() reads the HOME that the fixture set, so this is the "other" folder of
            // the temporary home.
            saveAs(QDir::home().filePath("other/отчёт"))(dialog);
        }});
        ASSERT_EQ(prompts_.chooseSaveFile(design_), inHome("other/отчёт").toStdString());
        EXPECT_EQ(design_.filterIndex, 2);
    }
    // The second opening starts from the remembered choice: its folder, its bare name and its
    // filter.
    ModalAnswerer answerer({[&](QWidget& dialog) {
        QFileDialog& box = fileDialog(dialog);
        EXPECT_EQ(box.directory().absolutePath(), inHome("other"));
        EXPECT_EQ(nameField(box).text(), "отчёт");
        EXPECT_EQ(box.selectedNameFilter(), "*.doc");
        cancel(box);
    }});
    EXPECT_EQ(prompts_.chooseSaveFile(design_), std::nullopt);
    EXPECT_EQ(design_.fileName, inHome("other/отчёт").toStdString());
    EXPECT_EQ(design_.filterIndex, 2);
}

TEST_F(SaveDialogTest, OffersALastNameWhoseFolderIsGoneInTheDocumentsFolder) {
    makeFolder("Documents");
    // A remembered path whose folder does not exist: the dialog falls back to Documents but keeps
    // the name.
    design_.fileName = inHome("gone/отчёт.doc").toStdString();
    ModalAnswerer answerer({[&](QWidget& dialog) {
        EXPECT_EQ(fileDialog(dialog).directory().absolutePath(), inHome("Documents"));
        EXPECT_EQ(nameField(dialog).text(), "отчёт.doc");
        cancel(dialog);
    }});
    EXPECT_EQ(prompts_.chooseSaveFile(design_), std::nullopt);
}

}  // namespace
