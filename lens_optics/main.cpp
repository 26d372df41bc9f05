#include "lens_optics/Program.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    // The largest window (the laboratory window) decides whether the interface is scaled to fit the screen.
    kit::Application app(argc, argv, QSize(1025, 802));
    lens_optics::Program program;
    program.show();
    return app.exec();
}
