#pragma once
// Keyboard access for every kit window. Pictures, shapes, labels and panels with pointer
// handlers are buttons to the keyboard: Tab reaches them, Space or Enter clicks them, and
// draggable ones move with the arrow keys at once; the release runs once the arrows have
// rested (300 ms times the pause scale), so quick taps make one drag with one release.
// Ctrl+Q runs the program's exit control, Escape closes a sub-window, F1 opens the guide.
// After a step the focus goes on to the step it showed. The context-menu key, Shift+F10 and
// Delete on a control with a context request make that request and focus what it shows.
// Keypads and tool panels are one Tab stop each (ui_kit/ArrowGroup.h).
// Ctrl+S, Ctrl+C, Ctrl+P and Ctrl+Shift+S take the window's picture or table out (ExportKeys).
#include <QString>
#include <functional>

class QKeyEvent;
class QObject;
class QWidget;

namespace kit {

class Control;
class Form;

// The kit's graphic control behind a widget (picture, shape, label, panel), else nullptr.
Control* graphicControl(QWidget* w);
// A control with a click, press, release or context handler (not inside such a control:
// there it is part of that button).
bool isInteractive(const QWidget* w);
// An interactive control that follows the pointer while pressed.
bool isDraggable(const QWidget* w);
// Clicks a control as the pupil's click at its centre would: press, click, release. A push
// button is clicked. Returns false when the control is hidden or disabled.
bool activate(QWidget* w);

// The program's exit control: the last Tab stop of its window; Ctrl+Q anywhere clicks it.
void setExitControl(QWidget* w);
QWidget* exitControl();
// Ctrl+Q, with the Russian layout on too (Ctrl+Й): the program's way out.
bool isQuitKey(const QKeyEvent* e);
// A window's way back (or out): the last Tab stop of its window, after the lesson's steps.
void placeLastInTabOrder(QWidget* w);

// Places the controls one after the other in their window's Tab order, in the lesson's order
// (a prompt, the entry it opens, the step that follows), once the window is shown and its
// controls have their Tab stops. Later chains go after earlier ones.
void tabChain(const QList<QWidget*>& order);
// Puts the focus into an entry a step opened: the caret at the end, nothing selected, so the
// pupil's first key goes into it.
void focusEntry(QWidget* edit);
// A control that undoes the lesson's work (clears the graphs, deletes a function): after a
// step the focus never moves on to it, nor to a way out; the pupil tabs there on purpose.
void markUndoing(QWidget* w);

// Escape in a window: a sub-window closes as through its close box; the main window stays.
void escapePressed(Form* form);

// The kind of input the pupil used last: the mouse until a navigation key or a touch comes,
// so a hint can name the input in use.
enum class InputKind { Mouse, Keys, Touch };
InputKind lastInput();
// Runs `changed` whenever the kind changes, as long as `context` lives.
void watchInput(QObject* context, std::function<void()> changed);

// Installed once by the application.
void installKeyboardAccess();

} // namespace kit
