/*
 * Table-driven checks of two text functions with no window involved: applicationTitle derives a
 * title from an executable path, and errorBoxText gives a message its closing full stop. Each
 * row's behaviour is printed with any mismatch, so a failing row names itself.
 */
#include "platform/application_title.h"
#include "platform/message_boxes.h"

#include <gtest/gtest.h>

namespace {

struct TitleRow {
    const char* behaviour;
    const char* executablePath;
    const char* title;
};

// For example "/opt/EGE/PROJECT1.EXE" loses its folders and its last extension, which leaves
// "PROJECT1", and its letters after the first become small: "Project1".
TEST(ApplicationTitle, IsTheFileNameWithEveryLetterAfterTheFirstInLowerCase) {
    const TitleRow rows[] = {
        {"the program's own name", "/usr/bin/ege-physics", "ege-physics"},
        {"a name without folder", "ege-physics", "ege-physics"},
        {"the Windows executable's extension goes", "ege-physics.exe", "ege-physics"},
        {"later capitals become small, the first stays", "/opt/EGE/PROJECT1.EXE", "Project1"},
        {"only the last extension goes", "/opt/ege.physics.bin", "ege.physics"},
        {"a dot in a folder is no extension", "/opt/v1.2/ege", "ege"},
        {"Cyrillic letters change case", "/opt/ТЕСТ ПО физике", "Тест по физике"},
        {"Ё and ё change case too, the first as it is", "/opt/ёЛКА-Ё", "ёлка-ё"},
        {"a first character that is no letter stays", "/opt/1ЕГЭ", "1егэ"},
        {"a hidden file's name is all name", "/opt/.Ege", ".ege"},
        {"no path, no title", "", ""},
    };
    for (const TitleRow& row : rows) {
        EXPECT_EQ(platform::applicationTitle(row.executablePath), row.title) << row.behaviour;
    }
}

struct TextRow {
    const char* behaviour;
    const char* text;
    const char* shown;
};

// Only a final full stop counts as one: "Ошибка!" still gets one, and a trailing space stays
// before the added stop.
TEST(ErrorBoxText, EndsWithAFullStop) {
    const TextRow rows[] = {
        {"a full stop is added", "Disk full", "Disk full."},
        {"after a number too", "I/O error 112", "I/O error 112."},
        {"a text with a full stop keeps its one", "File access denied.", "File access denied."},
        {"an ellipsis stays", "Wait...", "Wait..."},
        {"other punctuation is no full stop", "Ошибка!", "Ошибка!."},
        {"a trailing space is kept before it", "Invalid filename ", "Invalid filename ."},
        {"an empty text gets one", "", "."},
    };
    for (const TextRow& row : rows) {
        EXPECT_EQ(platform::errorBoxText(row.text), row.shown) << row.behaviour;
    }
}

}  // namespace
