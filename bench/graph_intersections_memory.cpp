// Resident memory after start: `empty` shows a plain Qt window of the program's size,
// anything else starts the equations program; both print VmRSS in kB.
#include "graph_intersections/Program.h"

#include <QWidget>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

void settle() {
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool empty = argc > 1 && std::strcmp(argv[1], "empty") == 0;
    kit::Application app(argc, argv);
    if (empty) {
        QWidget window;
        window.resize(1077, 854);
        window.show();
        settle();
        std::printf("empty window: %ld kB\n", residentKb());
    } else {
        graph_intersections::Program program;
        program.show();
        settle();
        std::printf("graph_intersections: %ld kB\n", residentKb());
    }
    return 0;
}
