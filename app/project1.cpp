/*
 * Builds the program's windows in the order Program declares them, links them together, and runs
 * the toolkit's event loop while they exist.
 */
#include "app/project1.h"

namespace app {

Program::Program(platform::Toolkit& toolkit)
    : Form2(toolkit),
      Form1(toolkit, state),
      Form4(toolkit),
      Form5(toolkit, Form4),
      Form6(toolkit, Form4) {
    Form2.leadTo(Form1.form());
    Form1.attach({Form4, Form5, Form6, Form2.form()});
}

int Project1(platform::Toolkit& toolkit) {
    Program program(toolkit);
    return toolkit.run();
}

}  // namespace app
