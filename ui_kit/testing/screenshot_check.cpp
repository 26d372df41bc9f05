// Runs a program's screenshot tool into a fresh folder and compares every picture it writes
// with the committed reference of the same name, exactly.
// Usage: screenshot_check <tool> <reference folder> <work folder>
// The work folder keeps the rendered pictures (rendered/) and, for each one that differs, a
// picture of where (diff/<name>). Exit code 0 when all match, 1 otherwise.
#include "ui_kit/testing/PictureCompare.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>

namespace {

void say(const QString& text) {
    std::printf("%s\n", qPrintable(text));
}

bool runTool(const QString& tool, const QString& rendered) {
    QProcess p;
    p.setWorkingDirectory(QFileInfo(tool).absolutePath()); // where the tools find their files
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(tool, {rendered});
    if (!p.waitForFinished(300000)) {
        say("FAIL: " + tool + " did not finish: " + p.errorString());
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        say(QString("FAIL: %1 ended with code %2").arg(tool).arg(p.exitCode()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        say("usage: screenshot_check <tool> <reference folder> <work folder>");
        return 2;
    }
    const QString tool = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QDir references(QString::fromLocal8Bit(argv[2]));
    QDir work(QString::fromLocal8Bit(argv[3]));
    work.removeRecursively();
    work.mkpath("rendered");
    work.mkpath("diff");
    const QDir rendered(work.filePath("rendered"));
    if (!runTool(tool, rendered.absolutePath())) return 1;

    const QStringList names = rendered.entryList({"*.png"}, QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        say("FAIL: " + tool + " wrote no picture");
        return 1;
    }
    int failed = 0;
    for (const QString& name : names) {
        const QImage picture(rendered.filePath(name));
        const QImage reference(references.filePath(name));
        if (reference.isNull()) {
            say("FAIL: " + name + ": no reference in " + references.path());
            ++failed;
            continue;
        }
        const kit::testing::PictureDifference d = kit::testing::comparePictures(picture, reference);
        if (d.sizesDiffer) {
            say(QString("FAIL: %1: %2 x %3 pixels, the reference %4 x %5")
                    .arg(name)
                    .arg(picture.width())
                    .arg(picture.height())
                    .arg(reference.width())
                    .arg(reference.height()));
        } else if (d.pixels > 0) {
            say(QString("FAIL: %1: %2 pixels differ, within x %3..%4, y %5..%6")
                    .arg(name)
                    .arg(d.pixels)
                    .arg(d.box.left())
                    .arg(d.box.right())
                    .arg(d.box.top())
                    .arg(d.box.bottom()));
        } else {
            continue;
        }
        kit::testing::differenceImage(picture, reference).save(work.filePath("diff/" + name));
        ++failed;
    }
    // References of this program the tool no longer renders are left as they are.
    const QString program = QFileInfo(tool).fileName().remove("_screenshots");
    for (const QString& name : references.entryList({program + "-*.png"}, QDir::Files))
        if (!names.contains(name)) say("note: " + name + " is not rendered by the tool");

    say(QString("%1 pictures compared, %2 differ").arg(names.size()).arg(failed));
    if (failed > 0)
        say("The pictures are kept in " + work.absolutePath() +
            " (rendered/, diff/). A change meant to be seen: bash scripts/screenshots and "
            "commit the refreshed references with it.");
    return failed > 0 ? 1 : 0;
}
