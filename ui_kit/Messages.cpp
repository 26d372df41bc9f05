/*
 * Shows a modal box and returns once it is dismissed, or hands the text to the installed sink and
 * returns without any dialog.
 */
#include "ui_kit/Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace kit {

namespace {
// The static is constructed on first use, so a sink can be set during start-up of other globals.
std::function<void(const QString&)>& sink() {
    static std::function<void(const QString&)> s;
    return s;
}

QString programTitle() {
    return QApplication::applicationDisplayName();
}
} // namespace

void setMessageSink(std::function<void(const QString&)> fn) {
    sink() = std::move(fn);
}

void showMessage(const QString& text) {
    if (sink()) {
        sink()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, programTitle(), text, QMessageBox::Ok);
    box.exec();
}

void showError(const QString& text) {
    if (sink()) {
        sink()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, programTitle(), text, QMessageBox::Ok);
    box.exec();
}

} // namespace kit
