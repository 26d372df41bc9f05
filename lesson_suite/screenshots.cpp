// Renders the launcher into a PNG file: screenshots <folder>.
#include "lesson_suite/LauncherWindow.h"
#include "ui_kit/Kit.h"

#include <QDir>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    kit::Application app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(".");
    QDir().mkpath(out);
    lesson_suite::LauncherWindow window;
    window.show();
    QCoreApplication::processEvents();
    window.grab().save(out + "/lesson_suite-launcher.png");
    return 0;
}
