// ege-physics.exe: practice for the physics part A of the school-leaving exam.
#include "app/project1.h"
#include "platform/error_box.h"
#include "platform/win32/win32_prompts.h"
#include "platform/win32/win32_toolkit.h"

int main(int, char** argv) {
    platform::win32::Win32Toolkit toolkit;
    platform::win32::Win32Prompts prompts(platform::applicationTitle(argv[0]));
    toolkit.setPrompts(prompts);
    return app::Project1(toolkit);
}
