/*
 * Opens the launcher and runs its event loop, unless `kit::startProgram` returns an exit code,
 * which ends the program first.
 */
#include "lesson_suite/LauncherWindow.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    kit::Application app(argc, argv);
    if (const auto exitCode = kit::startProgram(
            {"lesson_suite", "Уроки физики и математики", "выбор урока из пяти программ."}))
        return *exitCode;
    lesson_suite::LauncherWindow window;
    window.show();
    return app.exec();
}
