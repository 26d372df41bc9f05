/*
 * Builds a row for each catalogue entry and starts the matching program when the row or one of its
 * parts is clicked. A click carries only the entry's index; `start` looks the entry up again,
 * searches for its executable and working folder, and hands both to `startProcess`. The outcome,
 * good or bad, goes to the status line. The window's height and the rows' places both follow from
 * the size of the catalogue.
 */
#include "lesson_suite/LauncherWindow.h"

#include "lesson_suite/Catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace lesson_suite {

namespace {
// The distance from one row's top to the next; the panel itself is 8 pixels shorter, which leaves
// the gap between rows.
constexpr int RowHeight = 84;
constexpr int RowTop = 70;

// The rows, the status line under them and a margin: 560 pixels high for five programs.
int statusTop() {
    // For five programs this is 70 + 5 * 84 + 4 = 494; the constructor adds 66 for the status line
    // and margin, making 560.
    return RowTop + static_cast<int>(catalogue().size()) * RowHeight + 4;
}
} // namespace

LauncherWindow::LauncherWindow() : kit::Form("LauncherForm", QSize(600, statusTop() + 66)) {
    setCaption("Уроки физики и математики");
    setColor(QColor(255, 248, 234));
    setBorder(kit::Border::Single);
    placeCentred();

    auto* title = new kit::Label(this, "Title", 20, 14, 560, 40, "Выберите урок");
    title->setLabelFont(kit::font("Times New Roman", 28, kit::Bold));
    title->setFontColor(QColor(29, 63, 143));
    title->setAlignment(Qt::AlignCenter);

    const auto& programs = catalogue();
    for (int i = 0; i < static_cast<int>(programs.size()); ++i) {
        const LessonProgram& p = programs[static_cast<std::size_t>(i)];
        const QString id = QString::fromStdString(p.id);
        const int top = RowTop + i * RowHeight;
        auto* row = new kit::Panel(this, "Row_" + id, 20, top, 560, RowHeight - 8);
        row->setColor(Qt::white);
        row->SetHandCursor(true);
        auto* icon = new kit::Picture(row, "Icon_" + id, 10, 6, 64, 64);
        icon->loadSvg(":/icons/" + id + ".svg");
        auto* name =
            new kit::Label(row, "Name_" + id, 88, 8, 460, 26, QString::fromStdString(p.title));
        name->setLabelFont(kit::font("Arial", 19, kit::Bold));
        name->setFontColor(QColor(128, 0, 0));
        auto* about = new kit::Label(row, "About_" + id, 88, 36, 460, 36,
                                     QString::fromStdString(p.description));
        about->setLabelFont(kit::font("Arial", 13));
        about->setWordWrap(true);
        // The row is one button to the keyboard and the screen reader.
        row->setAccessibleName(name->text() + ". " + about->text());
        // The icon and labels cover much of the row, so each gets the same handler and a click on
        // any of them starts the program.
        for (kit::Control* c : std::initializer_list<kit::Control*>{row, icon, name, about}) {
            c->SetHandCursor(true);
            // The index is captured by value, because the loop variable is gone by the time a
            // click comes.
            c->onClick = [this, i] { start(i); };
        }
    }
    Status = new kit::Label(this, "Status", 20, statusTop(), 560, 40);
    Status->setLabelFont(kit::font("Arial", 13));
    Status->setWordWrap(true);
    Status->setAccessibleDescription("Строка состояния"); // its changes are read out

    launcherDir = QCoreApplication::applicationDirPath();
    startProcess = [](const QString& exe, const QString& dir) {
        // Fixed executable and no arguments: nothing from outside shapes the command.
        return QProcess::startDetached(exe, {}, dir);
    };
}

QString LauncherWindow::findExecutable(const QString& id) const {
    const std::string here = launcherDir.toStdString();
    // The first candidate that is an executable file wins. The canonical path drops the \"..\" of
    // the build-tree candidate; an empty result means that none fitted.
    for (const std::string& c : executableCandidates(here, id.toStdString())) {
        const QFileInfo f(QString::fromStdString(c));
        if (f.isFile() && f.isExecutable()) return f.canonicalFilePath();
    }
    return {};
}

QString LauncherWindow::findWorkingDir(const QString& id) const {
    const std::string here = launcherDir.toStdString();
    for (const std::string& c : workingDirCandidates(here, id.toStdString())) {
        const QFileInfo f(QString::fromStdString(c));
        if (f.isDir()) return f.canonicalFilePath();
    }
    // With no candidate folder present the program still gets a valid place to start in, so a
    // missing folder alone doesn't stop the launch.
    return QDir::homePath();
}

void LauncherWindow::start(int index) {
    // `at` throws for an index outside the catalogue, a negative one included, as the cast turns
    // it into a huge number.
    const LessonProgram& p = catalogue().at(static_cast<std::size_t>(index));
    const QString id = QString::fromStdString(p.id);
    const QString title = QString::fromStdString(p.title);
    // Searched on each start, so a program put in place while the launcher is open is found at the
    // next click.
    const QString exe = findExecutable(id);
    if (exe.isEmpty()) {
        Status->setCaption("Программа «" + title + "» не найдена рядом с этим окном.");
        return;
    }
    // True tells only that the process was started; how it fares afterwards is not followed.
    if (startProcess(exe, findWorkingDir(id)))
        Status->setCaption("Запущена программа «" + title + "».");
    else
        Status->setCaption("Не удалось запустить программу «" + title + "».");
}

} // namespace lesson_suite
