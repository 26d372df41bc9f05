#include "ui_kit/OffscreenTool.h"

#include "runtime/Random.h"
#include "ui_kit/Messages.h"
#include "ui_kit/Pause.h"

#include <QDir>
#include <cstdio>

namespace kit {

int& OffscreenTool::prepareEnvironment(int& argc) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

OffscreenTool::OffscreenTool(int& argc, char** argv) : app_(prepareEnvironment(argc), argv) {
    setPauseScale(0);
    // Random sources give the same stream every run, so a tool's pictures can be compared.
    runtime::Random::fixSeed(20261221);
    // A focused entry's text cursor stays on instead of blinking by the clock.
    QApplication::setCursorFlashTime(0);
    setMessageSink(
        [](const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); });
    folder_ = argc > 1 && argv[1][0] != '-' ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder_);
}

void OffscreenTool::settle() {
    for (int i = 0; i < 2; ++i)
        QCoreApplication::processEvents();
}

} // namespace kit
