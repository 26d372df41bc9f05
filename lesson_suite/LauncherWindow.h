#pragma once
// The launcher: one row per lesson program (icon, title, what it does); a click starts the
// program as a process of its own, which keeps running when the launcher closes.
#include "ui_kit/Kit.h"

#include <functional>

namespace lesson_suite {

class LauncherWindow : public kit::Form {
    Q_OBJECT
public:
    LauncherWindow();

    // Starts a program by its id; replaced in tests. Returns false when it could not start.
    std::function<bool(const QString& executable, const QString& workingDir)> startProcess;

    void start(int index);
    kit::Label* Status;
    // Where the programs are looked for: the launcher's own folder (changed in tests).
    QString launcherDir;

private:
    QString findExecutable(const QString& id) const;
    QString findWorkingDir(const QString& id) const;
};

} // namespace lesson_suite
