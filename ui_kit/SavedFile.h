#pragma once
// Saving a file the pupil names: the desktop's save dialog (or a test's answer), the last
// folder remembered for the run, the file written whole or not at all, and the reason of a
// failure in Russian.
#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <functional>

class QWidget;

namespace kit {

struct SaveRequest {
    QString caption;  // the dialog's title
    QString baseName; // the suggested name before the date and time, e.g. "Линзы"
    QString filter;   // "Изображение PNG (*.png)"
    QString suffix;   // "png": added when the chosen name does not end with it
    QStandardPaths::StandardLocation firstFolder = QStandardPaths::PicturesLocation;
};

// The suggested file name: the base name, the date and the time, the suffix
// ("Линзы 2026-12-21 16-32-05.png").
QString suggestedFileName(const SaveRequest& request);

// The path the pupil chose, ending with the request's suffix; empty when the dialog was
// cancelled.
QString chooseSavePath(QWidget* parent, const SaveRequest& request);

// Writes the bytes to path through a temporary file, so a failed write leaves an older file
// whole. Empty on success, else the reason in Russian.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

// Test hook: answers the save dialog (it receives the suggested path: the last folder and the
// suggested name; an empty answer cancels). An empty function restores the dialog.
void setSavePathChooser(std::function<QString(const QString& suggestedPath)> chooser);

} // namespace kit
