// Renders the program's windows, without a display, into PNG files: the welcome window, the test
// window at its questions, the result, the details window and the review window; then test 2's
// question 3 with its drawing and the results of both tests.
// Usage: window_shots OUTPUT_FOLDER [all]   ("all": every one of the 25 questions)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <set>
#include <string>

#include "app/project1.h"
#include "data/tests.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_toolkit.h"
#include "testing/answer_key.h"

namespace {

// Dialogs answered the way a student would for the pictures: a registration, confirmed; no file.
class StudentPrompts : public platform::Prompts {
  public:
    void inform(const std::string&) override {}
    void warn(const std::string&) override {}
    bool askYesNo(const std::string&) override { return true; }
    std::string inputText(const std::string&, const std::string& prompt,
                          const std::string&) override {
        return prompt == "Введите Фамилию"    ? "Иванова"
               : prompt == "Введите Имя"      ? "Мария"
               : prompt == "Введите Отчество" ? "Петровна"
                                              : "11А";
    }
    std::optional<std::string> chooseSaveFile(platform::SaveDialog&) override { return {}; }
    void showError(const std::string&) override {}
    void showEnlarged(const platform::EnlargedPictures&) override {}
};

void shoot(platform::Form& form, const QString& path) {
    QWidget* window = dynamic_cast<platform::qt::QtForm&>(form).window();
    // Laid out as shown: a window not laid out yet would show its client area's scroll bars.
    QCoreApplication::processEvents();
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [all]\n", argv[0]);
        return 2;
    }
    // A screen of a school's monitor, so that no window is fitted to a smaller one and scrolls.
    const QTemporaryDir settings;
    const QString screen = settings.filePath("screen.json");
    QFile file(screen);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280,)"
                   R"( "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})") <
            0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(screen));
        return 1;
    }
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).toLocal8Bit());
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const bool everyQuestion = argc > 2 && std::string(argv[2]) == "all";
    platform::qt::QtToolkit toolkit(argc, argv);
    StudentPrompts prompts;
    toolkit.setPrompts(prompts);
    app::Program program(toolkit);
    auto& form1 = program.Form1;
    const exam::Test& test1 = bank::firstTest();

    shoot(program.Form2.form(), out.filePath("welcome.png"));
    program.Form2.Button1Click();
    form1.N1Click();
    form1.N3Click();
    const std::set<int> shown = {1, 7, 9};
    for (int question = 1; question <= test1.questionCount(); ++question) {
        if (everyQuestion || shown.count(question) != 0) {
            shoot(form1.form(),
                  out.filePath(QString("question-%1.png").arg(question, 2, 10, QChar('0'))));
        }
        // Mostly right, a few wrong: the result and the details window then show both.
        const int option = question % 6 == 0 ? test1.correctOption(question) % 4 + 1
                                             : test1.correctOption(question);
        form1.form()
            .control("RadioButton" + std::to_string(4 * (question - 1) + option))
            .setChecked(true);
        form1.RadioButtonClick(question, option);
    }
    shoot(form1.form(), out.filePath("result.png"));
    form1.Button1Click();
    shoot(program.Form4.form(), out.filePath("details.png"));

    // The review at a wrong answer and, with "all", at one left empty in the details window and
    // at a right one with its figure.
    auto& review = program.Form5;
    program.Form4.setChosen(test1.questionCount(), "");
    form1.Button4Click();
    shoot(review.form(), out.filePath("review.png"));
    if (everyQuestion) {
        review.Button1Click();
        shoot(review.form(), out.filePath("review-unanswered.png"));
        review.form().control(ui::form5::MistakesOnlyBox).setChecked(false);
        review.CheckBox1Click();
        while (review.form().control(ui::form5::Counter).text() != exam::reviewCounter(test1, 7)) {
            review.Button2Click();
        }
        shoot(review.form(), out.filePath("review-right.png"));
    }

    // Test 2 after test 1: its question 3 with its drawing in the picture, then both results.
    review.form().hide();
    program.Form4.form().hide();
    const exam::Test& test2 = *bank::findTest(2);
    form1.N4Click();
    for (int question = 1; question <= test2.questionCount(); ++question) {
        if (question == 3) {
            shoot(form1.form(), out.filePath("test2-question-03.png"));
        }
        const int option = question % 5 == 0 ? test2.correctOption(question) % 4 + 1
                                             : test2.correctOption(question);
        form1.form()
            .control("RadioButton" + std::to_string(4 * (question - 1) + option))
            .setChecked(true);
        form1.RadioButtonClick(question, option);
    }
    shoot(form1.form(), out.filePath("results.png"));
    return 0;
}
