#include "lesson_suite/LauncherWindow.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    kit::Application app(argc, argv);
    lesson_suite::LauncherWindow window;
    window.show();
    return app.exec();
}
