#include "oscilloscope_sim/Program.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    // The largest window (the bench window with its frame) decides whether the interface is scaled to fit the screen.
    kit::Application app(argc, argv, QSize(1234, 846));
    oscilloscope_sim::Program program;
    program.show();
    return app.exec();
}
