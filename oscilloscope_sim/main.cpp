/*
 * Starts the application, leaves early if the start step returns an exit code, and otherwise shows
 * the bench and runs the event loop.
 */
#include "oscilloscope_sim/Program.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    kit::Application app(argc, argv);
    if (const auto exitCode = kit::startProgram(
            {"oscilloscope_sim", "Осциллограф",
             "стенд с осциллографом: цепь с лампой, генератор, диоды и мост, осциллограммы."}))
        return *exitCode;
    oscilloscope_sim::Program program;
    program.show();
    return app.exec();
}
