// Renders the launcher into a PNG file: screenshots <folder>.
#include "lesson_suite/LauncherWindow.h"
#include "ui_kit/Kit.h"
#include "ui_kit/OffscreenTool.h"

#include <QDir>

int main(int argc, char** argv) {
    kit::OffscreenTool tool(argc, argv);
    const QString out = tool.outputFolder();
    lesson_suite::LauncherWindow window;
    window.show();
    kit::OffscreenTool::settle();
    window.grab().save(out + "/lesson_suite-launcher.png");
    return 0;
}
