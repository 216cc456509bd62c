// ege-physics: practice for the physics part A of the school-leaving exam.
#include "app/project1.h"
#include "data/bank.h"
#include "platform/application_title.h"
#include "platform/jpeg_decoder.h"
#include "platform/qt/qt_prompts.h"
#include "platform/qt/qt_toolkit.h"

int main(int argc, char** argv) {
    platform::qt::QtToolkit::keepTerminationRequestsForEventLoop();
    // The title picture is decoded while Qt starts, ready before the welcome window draws it.
    platform::decodeJpegAhead(bank::titleJpeg());
    platform::qt::QtToolkit toolkit(argc, argv);
    platform::qt::QtPrompts prompts(platform::applicationTitle(argv[0]));
    toolkit.setPrompts(prompts);
    return app::Project1(toolkit);
}
