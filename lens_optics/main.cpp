/*
 * Starts the program and runs its event loop; when startProgram returns an exit code, the process
 * ends with it before any window is created.
 */
#include "lens_optics/Program.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    kit::Application app(argc, argv);
    if (const auto exitCode = kit::startProgram({"lens_optics", "Линзы",
                                                 "собирающая и рассеивающая линзы, построение "
                                                 "изображений лучами, лабораторная работа."}))
        return *exitCode;
    lens_optics::Program program;
    program.show();
    return app.exec();
}
