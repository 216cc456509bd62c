// The program's costly moments over the real Qt widgets, without a display: creating the test
// window with all its pictures, one answer with the repaint of the question area, opening the
// review and the practice and one step of each with its repaint, and the report.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "app/project1.h"
#include "data/question_table.h"
#include "data/tests.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_toolkit.h"
#include "report/report.h"
#include "tests/support/scripted_prompts.h"

namespace {

platform::qt::QtToolkit* toolkit = nullptr;

QWidget* windowOf(platform::Form& form) {
    return dynamic_cast<platform::qt::QtForm&>(form).window();
}

// Counts paint events of the picture views, to show that the repaint really draws the question.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName().startsWith("Image")) {
            ++paints;
        }
        return false;
    }
};

// The test window shown with test 1 started, as the student sees it after "Тест 1".
struct RunningTest {
    RunningTest() : program(*toolkit) {
        program.Form2.Button1Click();
        program.Form1.N3Click();
        // The display reports the shown window as exposed; only then does it paint.
        QCoreApplication::processEvents();
        window = windowOf(program.Form1.form());
        client = window->findChild<QWidget*>("client");
        area = window->findChild<QWidget*>("Panel1")->geometry().united(
            window->findChild<QWidget*>("RadioGroup1")->geometry());
        for (int question = 1; question <= bank::mostQuestions(); ++question) {
            for (const std::string& name : bank::questionRow(question).optionButtons) {
                buttons.push_back(window->findChild<QRadioButton*>(QString::fromStdString(name)));
            }
        }
    }

    // Clicks option `option` of `question` and repaints the question area with its options.
    void answer(int question, int option) {
        buttons[static_cast<std::size_t>(4 * (question - 1) + option - 1)]->click();
        client->repaint(area);
    }

    app::Program program;
    QWidget* window = nullptr;
    QWidget* client = nullptr;
    QRect area;  ///< The question area and the frame of the options, in the client's coordinates.
    std::vector<QRadioButton*> buttons;
};

double percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

void BM_CreateForm1(benchmark::State& state) {
    exam::RunState run;
    std::optional<ui::TForm1> form;
    for (auto _ : state) {
        form.emplace(*toolkit, run);
        benchmark::DoNotOptimize(&*form);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateForm1)->Unit(benchmark::kMillisecond);

// The welcome window created, shown and painted for the first time: its title picture, a JPEG,
// is decoded then.
void BM_WelcomeFirstPaint(benchmark::State& state) {
    std::optional<ui::TForm2> form;
    for (auto _ : state) {
        form.emplace(*toolkit);
        QCoreApplication::processEvents();  // the window is exposed, and painted
        windowOf(form->form())->repaint();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WelcomeFirstPaint)->Unit(benchmark::kMillisecond);

// Each iteration is one answer, from question k to k+1 (k = 1 to 24 in turn, a mix of right and
// wrong options); the 25th answer and the restart of the test are not timed.
void BM_Answer(benchmark::State& state) {
    RunningTest test;
    PaintCounter counter;
    test.window->repaint();
    int question = 1;
    std::vector<double> samples;
    for (auto _ : state) {
        const int option = question % 3 == 0 ? 1 : bank::firstTest().correctOption(question);
        qApp->installEventFilter(&counter);
        const auto start = std::chrono::steady_clock::now();
        test.answer(question, option);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        qApp->removeEventFilter(&counter);
        state.SetIterationTime(took.count());
        samples.push_back(took.count() * 1e3);
        if (++question == bank::firstTest().questionCount()) {
            test.answer(question, 1);
            test.program.Form1.N3Click();
            question = 1;
        }
    }
    state.counters["median_ms"] = percentile(samples, 0.5);
    state.counters["p90_ms"] = percentile(samples, 0.9);
    state.counters["max_ms"] = percentile(samples, 1.0);
    state.counters["paints_per_answer"] =
        static_cast<double>(counter.paints) / static_cast<double>(samples.size());
}
BENCHMARK(BM_Answer)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each iteration starts the next test (2, 3, 4, 5, 1, 2 …) with the repaint of the question area
// and its options: the test's pictures are made ready, the last test's let go.
void BM_StartTest(benchmark::State& state) {
    RunningTest test;
    test.window->repaint();
    ui::TForm1& form1 = test.program.Form1;
    void (ui::TForm1::*const starts[])() = {&ui::TForm1::N4Click, &ui::TForm1::N5Click,
                                            &ui::TForm1::N6Click, &ui::TForm1::N51Click,
                                            &ui::TForm1::N3Click};
    std::size_t next = 0;
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        (form1.*starts[next])();
        test.client->repaint(test.area);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        samples.push_back(took.count() * 1e3);
        next = (next + 1) % std::size(starts);
    }
    state.counters["median_ms"] = percentile(samples, 0.5);
    state.counters["p90_ms"] = percentile(samples, 0.9);
    state.counters["max_ms"] = percentile(samples, 1.0);
}
BENCHMARK(BM_StartTest)->UseManualTime()->Unit(benchmark::kMillisecond);

// A completed test with a registered student, for the report.
struct CompletedTest : RunningTest {
    CompletedTest() {
        program.state.Surname = "Ёлкина ";
        program.state.FirstName = "Анна";
        program.state.Patronymic = "Сергеевна";
        program.state.SchoolClass = "10Б";
        for (int question = 1; question <= bank::firstTest().questionCount(); ++question) {
            answer(question, question % 4 + 1);
        }
    }
};

// Runs `step` once an iteration, after an untimed `prepare`, and then repaints `form`'s window,
// timing the step and the repaint; reports the median, 90th percentile and largest time, and how
// many pictures each repaint drew.
template <typename Prepare, typename Step>
void timeSteps(benchmark::State& state, platform::Form& form, Prepare prepare, Step step) {
    QWidget* window = windowOf(form);
    PaintCounter counter;
    std::vector<double> samples;
    for (auto _ : state) {
        prepare();
        qApp->installEventFilter(&counter);
        const auto start = std::chrono::steady_clock::now();
        step();
        window->repaint();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        qApp->removeEventFilter(&counter);
        state.SetIterationTime(took.count());
        samples.push_back(took.count() * 1e3);
    }
    state.counters["median_ms"] = percentile(samples, 0.5);
    state.counters["p90_ms"] = percentile(samples, 0.9);
    state.counters["max_ms"] = percentile(samples, 1.0);
    state.counters["pictures_per_step"] =
        static_cast<double>(counter.paints) / static_cast<double>(samples.size());
}

// A window opened by `open`, shown and painted; hidden again between the iterations, untimed.
template <typename Open>
void timeOpening(benchmark::State& state, platform::Form& form, Open open) {
    timeSteps(
        state, form,
        [&] {
            form.hide();
            QCoreApplication::processEvents();
        },
        [&] {
            open();
            QCoreApplication::processEvents();  // the window is exposed again
        });
}

// "Разбор ошибок" opened over a completed test.
void BM_OpenReview(benchmark::State& state) {
    CompletedTest test;
    timeOpening(state, test.program.Form5.form(), [&] { test.program.Form1.Button4Click(); });
}
BENCHMARK(BM_OpenReview)->UseManualTime()->Unit(benchmark::kMillisecond);

// One step of the review on, through all 25 questions ("Только ошибки" off): each step hides
// one question's pictures, shows the next one's (its solution and, for a wrong answer, its
// mistake, each made ready as it shows) and repaints the window.
void BM_ReviewStep(benchmark::State& state) {
    CompletedTest test;
    ui::TForm5& review = test.program.Form5;
    test.program.Form1.Button4Click();
    QCoreApplication::processEvents();
    review.form().control(ui::form5::MistakesOnlyBox).setChecked(false);
    review.CheckBox1Click();
    windowOf(review.form())->repaint();
    timeSteps(
        state, review.form(), [] {}, [&] { review.Button2Click(); });
}
BENCHMARK(BM_ReviewStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Работа над ошибками" opened over a completed test with 19 topics missed, at the first topic's
// question.
void BM_OpenPractice(benchmark::State& state) {
    CompletedTest test;
    timeOpening(state, test.program.Form6.form(), [&] { test.program.Form1.Button5Click(); });
}
BENCHMARK(BM_OpenPractice)->UseManualTime()->Unit(benchmark::kMillisecond);

// One step of the practice with the repaint of its window, answers and «Дальше» in turn: an
// answer shows its verdict, solution and, for a wrong one, mistake (each made ready as it shows);
// «Дальше» hides them and shows the next variant's or topic's question, and at the end the
// summary, after which the practice opens again, untimed. The answers are options 1 and 2 in
// turn, a mix of right and wrong ones.
void BM_PracticeStep(benchmark::State& state) {
    CompletedTest test;
    ui::TForm6& practice = test.program.Form6;
    test.program.Form1.Button5Click();
    QCoreApplication::processEvents();
    platform::Form& form = practice.form();
    int option = 1;
    timeSteps(
        state, form,
        [&] {
            if (form.control(ui::form6::CloseButton).isVisible()) {
                test.program.Form1.Button5Click();
                QCoreApplication::processEvents();
            }
        },
        [&] {
            if (form.control(ui::form6::NextButton).isVisible()) {
                practice.Button1Click();
                return;
            }
            practice.RadioButtonClick(option);
            option = 3 - option;
        });
}
BENCHMARK(BM_PracticeStep)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BuildReport(benchmark::State& state) {
    CompletedTest test;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            report::buildReport(test.program.state, test.program.Form4, bank::firstTest()));
    }
}
BENCHMARK(BM_BuildReport)->Unit(benchmark::kMicrosecond);

void BM_WriteReport(benchmark::State& state) {
    CompletedTest test;
    QTemporaryDir folder;
    const std::string path = folder.filePath("Отчёт.doc").toStdString();
    for (auto _ : state) {
        report::writeReport(path, test.program.state, test.program.Form4, bank::firstTest());
    }
}
BENCHMARK(BM_WriteReport)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    platform::qt::QtToolkit qt(argc, argv);
    testsupport::ScriptedPrompts prompts;  // no measured step shows a dialog: any would be reported
    qt.setPrompts(prompts);
    toolkit = &qt;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
