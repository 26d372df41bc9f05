#pragma once
// The program's application object: fonts that match the layouts, and the rule that an
// error leaving a handler shows the standard error box while the program goes on.
#include <QApplication>
#include <functional>

namespace kit {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // Ends the event loop (closing the main window); remembered for tests.
    static void requestQuit();
    static bool quitRequested();
    static void resetQuitRequest();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Runs a handler; an error that leaves it is shown in the error box and swallowed, so it
// never crosses the toolkit's own code.
void guarded(const std::function<void()>& handler);
void reportError(const char* message);

} // namespace kit
