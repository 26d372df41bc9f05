#pragma once
// Tools that run a program without a screen (screenshot walks, benchmarks): the offscreen
// platform at the layout's own scale, no pauses, a fixed random seed, a text cursor that does
// not blink, and messages written to standard error instead of dialogs that nobody could close.
#include "ui_kit/Application.h"

#include <QString>

namespace kit {

class OffscreenTool {
public:
    OffscreenTool(int& argc, char** argv);

    // The folder named by the first argument (made when missing), "." without one.
    QString outputFolder() const { return folder_; }

    // Runs what is pending (repaints, clears of the drawings, layout) before a picture is taken.
    static void settle();

private:
    static int& prepareEnvironment(int& argc);

    Application app_;
    QString folder_;
};

} // namespace kit
