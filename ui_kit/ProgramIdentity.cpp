#include "ui_kit/ProgramIdentity.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>

#ifndef LESSON_VERSION
#define LESSON_VERSION "0"
#endif
#ifndef LESSON_DESKTOP_PREFIX
#define LESSON_DESKTOP_PREFIX "org.lessonsuite"
#endif

namespace kit {

namespace {
QString& nameStore() {
    static QString name;
    return name;
}

// Set when the command line was taken to the offscreen platform because no display is there:
// the program may then only answer, never open its windows.
bool answerOnly = false;
// Set while the toolkit's notes are dropped.
bool silenced = false;

bool displayPresent() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// While a command line is only answered, the toolkit's own notes (a missing runtime folder,
// fonts) are not the answer: they stay off the terminal.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

void print(std::FILE* stream, const QString& text) {
    if (text.isEmpty()) return;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
} // namespace

int& prepareCommandLine(int& argc, char** argv) {
    bool asksOnly = false;
    bool namesPlatform = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        asksOnly = asksOnly || a == "-h" || a == "--help" || a == "-v" || a == "--version";
        namesPlatform = namesPlatform || a == "-platform";
    }
    // Without a display every other argument is answered too (a mistake gets the usage text),
    // and a program asked to run says that it has no screen instead of aborting.
    const bool noScreen = argc > 1 && !namesPlatform && !displayPresent() &&
                          qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (asksOnly || noScreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(dropMessage);
        silenced = true;
    }
    answerOnly = noScreen;
    return argc;
}

CommandLineAnswer answerCommandLine(const QStringList& arguments, const ProgramIdentity& program) {
    QCommandLineParser parser;
    parser.setApplicationDescription(program.name + " — " + program.summary);
    const QCommandLineOption help(QStringList{"h", "help"}, "Показать эту справку и выйти.");
    const QCommandLineOption version(QStringList{"v", "version"}, "Показать версию и выйти.");
    parser.addOption(help);
    parser.addOption(version);

    CommandLineAnswer a;
    if (!parser.parse(arguments)) {
        a = {false, 2, {}, parser.errorText() + "\n" + parser.helpText()};
    } else if (parser.isSet(help)) {
        a = {false, 0, parser.helpText(), {}};
    } else if (parser.isSet(version)) {
        a = {false, 0, program.id + " " + LESSON_VERSION + "\n", {}};
    } else if (!parser.positionalArguments().isEmpty()) {
        // The programs open no files: a stray argument is a mistake worth telling.
        a = {false,
             2,
             {},
             "Лишний аргумент: " + parser.positionalArguments().front() + "\n" + parser.helpText()};
    }
    return a;
}

std::optional<int> startProgram(const ProgramIdentity& program, const QStringList& arguments) {
    QCoreApplication::setApplicationVersion(LESSON_VERSION);
    const CommandLineAnswer a = answerCommandLine(arguments, program);
    print(stdout, a.out);
    print(stderr, a.err);
    if (!a.run) return a.exitCode;
    if (answerOnly) {
        print(stderr, program.id + ": нет дисплея, окна программы показать негде.\n");
        return 1;
    }
    if (silenced) qInstallMessageHandler(nullptr);
    silenced = false;

    nameStore() = program.name;
    // The program's desktop entry (<prefix>.<program>.desktop): lets the desktop match windows
    // to their menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(LESSON_DESKTOP_PREFIX ".") + program.id);
    const QString icon = ":/icons/" + program.id + ".svg";
    if (QFile::exists(icon)) QGuiApplication::setWindowIcon(QIcon(icon));
    return std::nullopt;
}

QString programName() {
    return nameStore();
}

} // namespace kit
