#include "function_roots/Program.h"

int main(int argc, char** argv) {
    // The largest window (the borderless main window) decides whether the interface is scaled to fit the screen.
    kit::Application app(argc, argv, QSize(1079, 854));
    function_roots::Program program;
    program.show();
    return app.exec();
}
