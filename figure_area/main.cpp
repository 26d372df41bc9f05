/*
 * Lets kit::startProgram decide first: an exit code from it ends the process before the window is
 * made.
 */
#include "figure_area/Program.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    kit::Application app(argc, argv);
    if (const auto exitCode = kit::startProgram(
            {"figure_area", "Площадь фигуры",
             "площадь между двумя графиками методом Монте-Карло и заливкой, фигура от руки."}))
        return *exitCode;
    figure_area::Program program;
    program.show();
    return app.exec();
}
