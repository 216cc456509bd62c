#pragma once

#include "platform/form.h"
#include "testing/run_state.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit4.h"
#include "ui/unit5.h"
#include "ui/unit6.h"

namespace app {

/// The program's objects, created in this order: the run state, then the welcome window (the main
/// window, shown at once), the test window with its pictures, the details window, and the review
/// window and the practice window over the details window's answer sheet.
struct Program {
    explicit Program(platform::Toolkit& toolkit);

    exam::RunState state;
    ui::TForm2 Form2;
    ui::TForm1 Form1;
    ui::TForm4 Form4;
    ui::TForm5 Form5;
    ui::TForm6 Form6;
};

/// Runs the program until its main window closes; returns the exit status.
int Project1(platform::Toolkit& toolkit);

}  // namespace app
