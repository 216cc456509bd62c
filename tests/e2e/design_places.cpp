// Prints where every control and menu item of the windows lies, laid out by the real widget
// library, so the scripts that drive the program through its window click where the student would.
// Each line: window name, item name, x y w h in window coordinates (menu bar included).
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <cstdio>

#include "app/project1.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_toolkit.h"
#include "tests/support/scripted_prompts.h"

namespace {

void print(const QString& window, const QString& item, const QRect& place) {
    std::printf("%s %s %d %d %d %d\n", qPrintable(window), qPrintable(item), place.x(), place.y(),
                place.width(), place.height());
}

void printMenu(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    for (QAction* action : bar->actions()) {
        const QRect item = bar->actionGeometry(action).translated(bar->pos());
        print(window->objectName(), action->objectName(), item);
        if (QMenu* submenu = action->menu()) {
            // A submenu opens just below its item of the menu bar.
            submenu->ensurePolished();
            submenu->adjustSize();
            for (QAction* entry : submenu->actions()) {
                print(window->objectName(), entry->objectName(),
                      submenu->actionGeometry(entry).translated(item.bottomLeft() + QPoint(0, 1)));
            }
        }
    }
}

void printForm(platform::Form& form) {
    auto* window = dynamic_cast<platform::qt::QtForm&>(form).window();
    window->layout()->activate();  // places the menu bar and the client area as showing would
    print(window->objectName(), "window", QRect(QPoint(0, 0), window->designSize()));
    QWidget* client = window->findChild<QWidget*>(QStringLiteral("client"));
    print(window->objectName(), "client",
          QRect(client->mapTo(window, QPoint(0, 0)), client->size()));
    if (!window->menuBar()->actions().isEmpty()) {
        printMenu(window);
    }
    for (QWidget* control : client->findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty()) {
            print(window->objectName(), control->objectName(),
                  QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::qt::QtToolkit toolkit(argc, argv);
    testsupport::ScriptedPrompts prompts;
    toolkit.setPrompts(prompts);
    app::Program program(toolkit);
    program.Form1.form().setMenuItemVisible("N2", true);
    for (platform::Form* form :
         {&program.Form2.form(), &program.Form1.form(), &program.Form4.form(),
          &program.Form5.form(), &program.Form6.form()}) {
        printForm(*form);
    }
    // The breadth of a scroll bar, for windows whose client area scrolls on a small screen.
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    print(QStringLiteral("Screen"), QStringLiteral("scrollbar"), QRect(0, 0, bar, bar));
    return 0;
}
