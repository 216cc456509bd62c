/*
 * Builds the whole app::Program over a QtToolkit whose dialogs come from ScriptedPrompts, for
 * tests of real Qt windows. The toolkit gets the prompts before the program is made over it, and
 * the destructor drops the program first. window() and child() find a form's top-level widget and
 * a named widget inside it.
 */
#pragma once

#include <QWidget>
#include <memory>

#include "app/project1.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_toolkit.h"
#include "tests/support/scripted_prompts.h"

namespace testsupport {

/// The whole program over the Qt backend, its dialogs scripted.
class QtProgram {
  public:
    QtProgram() {
        toolkit.setPrompts(prompts);
        program = std::make_unique<app::Program>(toolkit);
    }
    ~QtProgram() { program.reset(); }

    static QWidget* window(platform::Form& form) {
        // The reference cast throws std::bad_cast if the form is not a QtForm.
        return dynamic_cast<platform::qt::QtForm&>(form).window();
    }
    QWidget* form1() const { return window(program->Form1.form()); }
    QWidget* form2() const { return window(program->Form2.form()); }
    QWidget* form4() const { return window(program->Form4.form()); }

    template <typename Widget = QWidget>
    static Widget* child(QWidget* window, const char* name) {
        return window->findChild<Widget*>(QString::fromLatin1(name));
    }

    // These are declared before the toolkit, so they exist when it is built from them; argv ends
    // with a null pointer.
    int argc = 1;
    char programName[12] = "ege-physics";
    char* argv[2] = {programName, nullptr};
    platform::qt::QtToolkit toolkit{argc, argv};
    ScriptedPrompts prompts;
    std::unique_ptr<app::Program> program;
};

}  // namespace testsupport
