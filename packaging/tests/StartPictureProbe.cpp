// Preloaded into the unpacked lens program: once the main menu is on screen it presses the
// start area and reports whether the start picture appeared, then ends the program.
// Exit 0: the picture's sky-blue ground is where the start area lies and no box came up.
// Exit 1: an error box came up (its text is printed) or the picture is not there.
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {
QWidget* mainMenu() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form1") && w->isVisible()) return w;
    return nullptr;
}

void finish(int code, const QString& text) {
    std::fprintf(code == 0 ? stdout : stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(nullptr);
    std::_Exit(code);
}

void check() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        finish(1, "error box: " + box->text());
    QWidget* menu = mainMenu();
    if (!menu) finish(1, "the main menu is gone");
    const QColor at = menu->grab().toImage().pixelColor(2, 150);
    if (at == QColor(159, 208, 245)) finish(0, "start picture loaded");
    finish(1, "no start picture: " + at.name());
}

void press() {
    QWidget* menu = mainMenu();
    if (!menu || !menu->windowHandle()) {
        QTimer::singleShot(50, press);
        return;
    }
    // The check runs from the error box's own event loop too, should one come up.
    QTimer::singleShot(500, check);
    QTest::mousePress(menu->windowHandle(), Qt::LeftButton, {}, QPoint(100, 300));
}

void start() {
    QTimer::singleShot(0, press);
    QTimer::singleShot(20000, [] { finish(1, "time out"); });
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
