// Starts a kit application and prints the interface scale and a window's size on screen:
// run offscreen with a small screen to see the interface shrink to fit.
#include "ui_kit/Kit.h"

#include <cstdio>

int main(int argc, char** argv) {
    kit::Application app(argc, argv, QSize(1025, 802));
    kit::Form form("Form1", kit::Form::clientFromOuter(QSize(1025, 802)));
    form.show();
    QCoreApplication::processEvents();
    const QSize onScreen = form.size() * form.devicePixelRatioF();
    std::printf("scale %.2f window %dx%d\n", kit::Application::interfaceScale(), onScreen.width(),
                onScreen.height());
    return 0;
}
