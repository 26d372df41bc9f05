#include "lesson_suite/LauncherWindow.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    // The largest window (the launcher with its frame) decides whether the interface is scaled to fit the screen.
    kit::Application app(argc, argv, QSize(608, 594));
    lesson_suite::LauncherWindow window;
    window.show();
    return app.exec();
}
