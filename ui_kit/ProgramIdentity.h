#pragma once
// What a program is called on the desktop: its icon on every window, its Russian name on a
// window without a caption, and the answers to --help and --version.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

namespace kit {

struct ProgramIdentity {
    QString id;      // executable, desktop entry and icon name, e.g. "lens_optics"
    QString name;    // the Russian name, e.g. "Линзы"
    QString summary; // one line for --help
};

// What the command line asks for: run the program, or print a text and end with a code.
struct CommandLineAnswer {
    bool run = true;
    int exitCode = 0;
    QString out; // for standard output
    QString err; // for standard error
};
CommandLineAnswer answerCommandLine(const QStringList& arguments, const ProgramIdentity& program);

// Before the Application is made: a command line that only asks for help or the version needs
// no screen, so it is answered on the offscreen platform (from a terminal without a display).
int& prepareCommandLine(int& argc, char** argv);

// Called right after the Application: gives every window the program's icon and name and
// answers the command line. Returns the exit code when the program is to end at once.
std::optional<int> startProgram(const ProgramIdentity& program,
                                const QStringList& arguments = QCoreApplication::arguments());

// The name a window without a caption shows (empty before startProgram).
QString programName();

} // namespace kit
