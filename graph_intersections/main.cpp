/*
 * Starts the application and shows the window, unless startProgram returns an exit code; that code
 * then ends the process before Program is built.
 */
#include "graph_intersections/Program.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    kit::Application app(argc, argv);
    if (const auto exitCode = kit::startProgram(
            {"graph_intersections", "Точки пересечения графиков",
             "решение уравнения f1(x) = f2(x) с помощью таблиц, графиков и точек пересечения."}))
        return *exitCode;
    graph_intersections::Program program;
    program.show();
    return app.exec();
}
