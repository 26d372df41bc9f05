/*
 * Finds a path for a file to save and writes bytes there in one piece. chooseSavePath builds a
 * suggestion from a start folder and a stamped name, passes it to the installed chooser or else
 * the desktop dialog, and remembers the folder of the answer for the next request. writeWholeFile
 * does not depend on that memory; when it fails, it inspects the path afterwards to word the
 * reason.
 */
#include "ui_kit/SavedFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

namespace kit {

namespace {
QString lastFolder; // for this run only: the programs keep nothing between runs

std::function<QString(const QString&)>& chooser() {
    static std::function<QString(const QString&)> c;
    return c;
}

QString startFolder(const SaveRequest& request) {
    // The remembered folder may have vanished since the last save, so it is checked again before
    // the request's standard folder and finally the home folder are tried.
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir()) return lastFolder;
    const QString wanted = QStandardPaths::writableLocation(request.firstFolder);
    return !wanted.isEmpty() && QFileInfo(wanted).isDir() ? wanted : QDir::homePath();
}

// Why a file could not be written, as far as the file system tells.
QString failureReason(const QString& path) {
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    const QFileInfo dir(folder);
    // The order matters: the folder is judged before the file, and the last return is only a guess
    // for when no check explains the failure.
    if (!dir.exists()) return QString("папки «%1» нет").arg(QDir::toNativeSeparators(folder));
    if (!dir.isDir()) return QString("«%1» — не папка").arg(QDir::toNativeSeparators(folder));
    if (file.isDir()) return "это имя папки";
    if (file.exists() && !file.isWritable()) return "файл защищён от записи";
    if (!dir.isWritable())
        return QString("нет права записи в папку «%1»").arg(QDir::toNativeSeparators(folder));
    return "данные не записались (возможно, диск заполнен)";
}
} // namespace

QString suggestedFileName(const SaveRequest& request) {
    QString base = request.baseName.trimmed();
    // A file name holds no folder separators; colons trouble some file systems.
    for (QChar c : {QChar('/'), QChar('\\'), QChar(':')})
        base.replace(c, '-');
    // The stamp joins after the replacement above, so its own format must stay free of colons.
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd HH-mm-ss");
    return base + ' ' + stamp + '.' + request.suffix;
}

QString chooseSavePath(QWidget* parent, const SaveRequest& request) {
    const QString suggested = QDir(startFolder(request)).filePath(suggestedFileName(request));
    QString path = chooser() ? chooser()(suggested)
                             : QFileDialog::getSaveFileName(parent, request.caption, suggested,
                                                            request.filter);
    if (path.isEmpty()) return {};
    // Case is ignored: "a.PNG" stays as it is, while "a.txt" becomes "a.txt.png".
    if (QFileInfo(path).suffix().compare(request.suffix, Qt::CaseInsensitive) != 0)
        path += '.' + request.suffix;
    lastFolder = QFileInfo(path).absolutePath();
    return path;
}

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return failureReason(path);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return failureReason(path);
    }
    // The bytes replace the target only here; every earlier return leaves an existing file
    // untouched.
    if (!file.commit()) return failureReason(path);
    return {};
}

void setSavePathChooser(std::function<QString(const QString&)> c) {
    chooser() = std::move(c);
}

} // namespace kit
