// Saves pictures of the main states of the window: figure_area_screenshots <folder>.
#include "figure_area/Program.h"
#include "ui_kit/Kit.h"

#include <QDir>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1"); // pictures at the window's own size
    kit::Application app(argc, argv);
    kit::setPauseScale(0);
    kit::setMessageSink([](const QString&) {});
    const QDir out(argc > 1 ? argv[1] : ".");
    figure_area::Program program;
    program.show();
    QCoreApplication::processEvents();
    program.form1()->grab().save(out.filePath("figure_area-start.png"));
    return 0;
}
