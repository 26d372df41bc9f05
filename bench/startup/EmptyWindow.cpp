// The reference of startup_frames.sh: a process that shows one empty window of the given
// client size (width height) and runs the event loop.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(argc > 2 ? std::atoi(argv[1]) : 1024, argc > 2 ? std::atoi(argv[2]) : 740);
    window.show();
    return app.exec();
}
