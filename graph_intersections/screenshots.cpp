// Saves pictures of the main states of the window: graph_intersections_screenshots <folder>.
#include "graph_intersections/Program.h"
#include "ui_kit/Kit.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

void save(QWidget* window, const QString& folder, const char* state) {
    settle();
    kit::Form::flushAllOverlays();
    const QString path = QDir(folder).filePath(QString("graph_intersections-%1.png").arg(state));
    if (!window->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    kit::Application app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    kit::setPauseScale(0);
    kit::setMessageSink([](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });

    graph_intersections::Program program;
    program.show();
    graph_intersections::TForm1& f = *program.form1();
    save(&f, folder, "start");

    // The equation on the keypad: sin(x)=x/2.
    f.Label7Click();
    for (const char* key : {"sin", "(", "x", ")", "=", "x", "/", "2"}) f.KeyClick(key, false);
    f.Label28Click();
    f.Label1Click();
    for (const char* key : {"-", "5"}) f.KeyClick(key, true);
    f.Label2Click();
    f.KeyClick("5", true);
    f.Label21Click();
    for (const char* key : {"-", "5"}) f.KeyClick(key, true);
    f.Label22Click();
    f.KeyClick("5", true);
    save(&f, folder, "entry");

    f.SpeedButton2Click();
    save(&f, folder, "tables");
    f.SpeedButton1Click();
    save(&f, folder, "graphs");
    f.SpeedButton6Click();
    f.Label6Click(); // bigger points for the picture
    f.Label6Click();
    save(&f, folder, "points");

    // A second equation with an entered tolerance, then the first graph moved by its marker.
    f.StaticText17Click();
    f.Label8Click();
    for (const char* key : {"0", ",", "0", "2"}) f.KeyClick(key, true);
    f.SpeedButton4Click();
    save(&f, folder, "tolerance");
    return 0;
}
