/*
 * The application object comes before any window, as Qt requires, and startProgram can end the run
 * with an exit code before the window is made.
 */
#include "function_roots/Program.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    kit::Application app(argc, argv);
    if (const auto exitCode =
            kit::startProgram({"function_roots", "Корни функции",
                               "вид функции из школьного курса, её график и корни."}))
        return *exitCode;
    function_roots::Program program;
    program.show();
    return app.exec();
}
