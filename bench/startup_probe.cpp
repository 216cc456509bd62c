// The program as it starts (the same objects in the same order as ege-physics), reporting when
// its welcome window has first been painted, when the details window begins to be created (the
// test window with its pictures made in between) and when all its windows have been created.
#include "app/project1.h"
#include "bench/first_paint.h"
#include "data/bank.h"
#include "platform/application_title.h"
#include "platform/jpeg_decoder.h"
#include "platform/qt/qt_prompts.h"
#include "platform/qt/qt_toolkit.h"

int main(int argc, char** argv) {
    bench::markStep("main");
    platform::decodeJpegAhead(bank::titleJpeg());
    platform::qt::QtToolkit toolkit(argc, argv);
    platform::qt::QtPrompts prompts(platform::applicationTitle(argv[0]));
    toolkit.setPrompts(prompts);
    bench::markStep("qt");
    bench::reportFirstPaint("Form2");
    bench::markWindowCreation("Form4", "form4");
    app::Program program(toolkit);
    bench::markStep("windows");
    if (!bench::firstPaintReported()) {
        toolkit.run();
    }
    bench::printSteps();
    return 0;
}
