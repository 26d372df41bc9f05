#pragma once
// Test support for window tests: an offscreen application with pauses off, captured
// messages and a fixed random seed, and helpers that act on controls by name as a pupil
// would (through the window, at the control's place).
#include "ui_kit/Kit.h"

#include <QStringList>
#include <QTest>
#include <limits>

namespace kit::testing {

// Messages and error boxes shown since the last clear.
QStringList& messages();
QString lastMessage();
void clearMessages();

// Runs pending events (clears, repaints, timers that are due).
void settle();

// Finds a control by objectName anywhere in the window (nullptr when there is none).
template <class T = QWidget> T* find(QWidget* window, const QString& name) {
    if (!window) return nullptr;
    if (window->objectName() == name) return qobject_cast<T*>(window);
    return window->findChild<T*>(name);
}

// The default point of the pointer actions: the control's centre. Any other point, negative
// ones included, is taken in the control's own coordinates.
inline const QPoint Centre{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};

// Pointer actions at a point inside the control (default: its centre), delivered through the
// window so the control under the pointer gets them. They return false (and do nothing)
// when the control is hidden, disabled or its window is not shown. Moves carry the buttons
// pressed by `press`; `held` is kept for callers and is implied by the press.
bool click(QWidget* control, QPoint at = Centre);
bool rightClick(QWidget* control, QPoint at = Centre);
bool press(QWidget* control, QPoint at = Centre, Qt::MouseButton b = Qt::LeftButton);
bool moveTo(QWidget* control, QPoint at, Qt::MouseButtons held = Qt::LeftButton);
bool release(QWidget* control, QPoint at = Centre, Qt::MouseButton b = Qt::LeftButton);
bool click(QWidget* window, const QString& name);
// Where the pointer goes for a point of a control: the window that gets it (the host's when
// the form is scaled) and the point in that window's coordinates.
QWindow* windowHandleOf(QWidget* control);
QPoint windowPoint(QWidget* control, QPoint at = Centre);

// A key as the keyboard sends it: to the control of the window that has the focus (the
// window itself when none has it). `keyDown`/`keyUp` press and release it apart.
void key(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
void keyDown(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
void keyUp(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Presses Tab until `control` has the focus of its window; false when a full round of the
// window's Tab order passes without reaching it.
bool tabTo(QWidget* control);
// Types text as the keyboard does: each character to the control that has the focus.
void typeText(QWidget* window, const QString& text);
// Presses Tab until `control` has the focus: the number of presses, or -1 when a full round
// of the window's Tab order passes without reaching it.
int tabsTo(QWidget* control);
// Whether the focus ring is shown round the control that has the keyboard focus of `window`.
bool ringOnFocus(QWidget* window);
// A lesson walked by keys. `stepByKeys` tabs to a step (at most `tabs` presses, the focus ring
// round it) and presses Space; `entryByKeys` does so on a prompt, which must put the focus into
// its entry with nothing selected, and types the text there. What went wrong, or empty.
QString stepByKeys(QWidget* control, int tabs);
QString entryByKeys(QWidget* prompt, QWidget* edit, const QString& text, int tabs);
// The same on a window's controls by objectName.
QString stepByKeys(QWidget* window, const QString& name, int tabs);
QString entryByKeys(QWidget* window, const QString& prompt, const QString& edit,
                    const QString& text, int tabs);
// The rows "at full size" and "scaled to 0.8" of a road walked at both scales (column
// "scale"); while a RowScale lives, LESSON_SCALE holds the running row's scale, so a program
// made meanwhile is shown through the kit's fit host.
void addScaleRows();
class RowScale {
public:
    RowScale();
    ~RowScale();
    RowScale(const RowScale&) = delete;
    RowScale& operator=(const RowScale&) = delete;
};
// The objectName of the control with the keyboard focus in the window of `w`.
QString focusName(QWidget* w);
// Tabs to a control and presses Space on it.
bool pressByKeyboard(QWidget* control);
// Tabs to an edit and replaces its text by typing (Ctrl+A, the characters).
bool typeByKeyboard(QWidget* edit, const QString& text);
// Controls shown in the window (or shown once it is) with a click handler that assistive technology
// would not read as a named push button (or a named slider), by objectName.
QStringList unnamedButtons(QWidget* window);

// The guide's page text once F1 opened it (empty when no guide window is shown), and the
// pictures it names that cannot be loaded.
QString guideText();
QStringList guideMissingPictures();
// F1 in the window opens the lesson's guide with its steps, its keys and every picture it
// names; Escape closes it again. What went wrong, or empty when all did as it should.
QString guideRoadFault(QWidget* window);

// The texts the open guide quotes in «…» (those with a letter) that no control of `windows`
// shows: its caption, list items, prompt text or hint, or for a picture its name. A quote
// ending in "…" stands for the beginning of a caption.
QStringList guideQuotesNotShown(const QList<QWidget*>& windows);

// F1 in `window` opens a guide that lies wholly on the screen's free area and quotes only
// captions the program's `forms` show (Escape closes it again). What went wrong, or empty.
QString guideCaptionsFault(QWidget* window, const QList<QWidget*>& forms);

// Replaces an edit's text as typing would (select all, type the characters).
bool typeInto(QWidget* edit, const QString& text);

QString textOf(QWidget* control); // label, static text, edit, button, combo box
QStringList linesOf(QWidget* listBox);
bool isShown(QWidget* control); // not hidden itself and its window shown

// A pixel of the window as the pupil sees it (controls and overlay together).
QColor windowPixel(QWidget* window, int x, int y);
// A pixel of the form's overlay only (transparent where nothing is drawn).
QColor overlayPixel(Form* form, int x, int y);

// Prepares the process: call once from main before the tests run.
void setUpProcess();

} // namespace kit::testing

// A test main: offscreen kit application, pauses off, messages captured, fixed seed. Inside
// scripts/a11y-session the platform is the session's, so the accessibility bridge is on.
#define KIT_TEST_MAIN(TestClass)                                                                   \
    int main(int argc, char** argv) {                                                              \
        if (!qEnvironmentVariableIsSet("LESSON_A11Y_SESSION"))                                     \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        kit::Application app(argc, argv);                                                          \
        kit::testing::setUpProcess();                                                              \
        TestClass tc;                                                                              \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
