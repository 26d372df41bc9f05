#include "ui_kit/Keyboard.h"

#include "ui_kit/Application.h"
#include "ui_kit/ArrowGroup.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Edit.h"
#include "ui_kit/ExportKeys.h"
#include "ui_kit/FitHost.h"
#include "ui_kit/FocusRing.h"
#include "ui_kit/Form.h"
#include "ui_kit/Guide.h"
#include "ui_kit/Label.h"
#include "ui_kit/Panel.h"
#include "ui_kit/Pause.h"
#include "ui_kit/Picture.h"
#include "ui_kit/Shape.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <vector>

namespace kit {

namespace {

QPointer<QWidget> exitControl_;
InputKind lastInput_ = InputKind::Mouse;
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> inputWatchers_;

void inputUsed(InputKind kind) {
    if (kind == lastInput_) return;
    lastInput_ = kind;
    std::erase_if(inputWatchers_, [](const auto& w) { return w.first.isNull(); });
    const auto watchers = inputWatchers_;
    for (const auto& [context, changed] : watchers)
        if (context) guarded(changed);
}
constexpr const char* LastTabStop = "kitLastTabStop";
constexpr const char* Undoing = "kitUndoing";
constexpr const char* TabChains = "kitTabChains";

// What a key-driven click or context request showed, and whether its handler placed the
// focus itself.
struct StepRecord {
    bool active = false;
    bool focusPlaced = false;
    QList<QPointer<QWidget>> shown;
};
StepRecord step_;
// A key drag ends (the pointer is released) once the arrows have rested this long, so quick
// taps make one drag and one release, as one mouse drag does.
constexpr int ArrowRestMs = 300;

bool runClick(QWidget* w);

QWidget* mainForm() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form*>(w); f && f->isMainForm()) return f;
    return nullptr;
}

// Runs a handler as `guarded` does and tells whether it finished.
bool runGuarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        reportError(e.what());
    } catch (...) {
        reportError("Unknown error");
    }
    return false;
}

bool isNavigationKey(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

QPoint arrowStep(int key, Qt::KeyboardModifiers mods) {
    const int step = (mods & Qt::ShiftModifier) ? 10 : 1;
    switch (key) {
    case Qt::Key_Left:
        return {-step, 0};
    case Qt::Key_Right:
        return {step, 0};
    case Qt::Key_Up:
        return {0, -step};
    case Qt::Key_Down:
        return {0, step};
    default:
        return {};
    }
}

bool takesTab(const QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// The control Tab (or Backtab) moves to from `from`, wrapping round its window; a group of
// controls is one stop, entered at the member used last.
QWidget* tabStop(QWidget* from, bool forward) {
    QWidget* window = from->window();
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
         w && w != from; w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->window() != window || w->isWindow() || !takesTab(w)) continue;
        if (groups::together(w, from)) continue;
        if (!forward && groups::grouped(w)) {
            // Backwards a group is entered from its end: it is one stop all the same.
            QWidget* first = w;
            for (QWidget* p = w->previousInFocusChain(); p && p != from && groups::together(p, w);
                 p = p->previousInFocusChain())
                if (takesTab(p)) first = p;
            return groups::entry(first);
        }
        return groups::entry(w);
    }
    return nullptr;
}

QWidget* nextTabStop(QWidget* from) {
    return tabStop(from, true);
}

// A control the focus must not be handed on to after a step: one that undoes the lesson's
// work, or a way back or out.
bool avoided(const QWidget* w) {
    return w->property(Undoing).toBool() || w->property(LastTabStop).toBool() || w == exitControl_;
}

// A step of the lesson: a control that acts when clicked (not an entry, list or drop-down).
bool isStep(QWidget* w) {
    return isInteractive(w) || qobject_cast<QAbstractButton*>(w);
}

bool wasShown(QWidget* stop) {
    for (const QPointer<QWidget>& w : step_.shown)
        if (w && (w == stop || w->isAncestorOf(stop) || groups::together(w, stop))) return true;
    return false;
}

// The stops of a window in Tab order from `from` (not including it), each once.
QList<QWidget*> stopsAfter(QWidget* from) {
    QList<QWidget*> stops;
    for (QWidget* w = nextTabStop(from); w && w != from && !stops.contains(w); w = nextTabStop(w))
        stops << w;
    return stops;
}

// Where the focus goes after a step from `control`: the first step it showed, in Tab order
// after it; when it showed none and cannot keep the focus itself, the next stop; after a
// control that undoes the work, the window's first stop. Never one that undoes or leaves.
QWidget* stepAfter(QWidget* control, bool keepsFocus) {
    if (control->property(Undoing).toBool()) {
        // The work is undone: the lesson starts again at its first step.
        for (QWidget* w : stopsAfter(control->window()))
            if (!avoided(w)) return w;
        return nullptr;
    }
    const QList<QWidget*> stops = stopsAfter(control);
    for (QWidget* w : stops)
        if (wasShown(w) && isStep(w) && !avoided(w)) return w;
    if (keepsFocus) return nullptr;
    for (QWidget* w : stops)
        if (!avoided(w)) return w;
    return nullptr;
}

bool isContextKey(const QKeyEvent* e) {
    return e->key() == Qt::Key_Menu || e->key() == Qt::Key_Delete ||
           (e->key() == Qt::Key_F10 && (e->modifiers() & Qt::ShiftModifier));
}

// A pointer drag driven by the arrow keys: the pointer is kept in window coordinates, as a
// real pointer stays put while the control moves under it.
struct KeyDrag {
    QPointer<QWidget> control;
    QPoint pointer;
    QPoint local() const {
        return control ? control->mapFrom(control->window(), pointer) : pointer;
    }
};

class KeyboardAccess : public QObject {
public:
    explicit KeyboardAccess(QObject* parent) : QObject(parent) {
        rest_.setSingleShot(true);
        connect(&rest_, &QTimer::timeout, this, [this] {
            endDrag();
            updateRing();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void controlShown(QWidget* w);
    void formShown(Form* f);
    bool keyPress(QWidget* w, QKeyEvent* e);
    bool windowKey(Form* form, QWidget* w, QKeyEvent* e);
    bool arrowInGroup(QWidget* w, int key);
    bool controlKey(QWidget* w, QKeyEvent* e);
    bool keyRelease(QWidget* w, QKeyEvent* e);
    void clickByKey(QWidget* w);
    bool contextByKey(QWidget* w);
    bool tabByKey(Form* form, QWidget* w, bool forward);
    void dragBy(QWidget* w, QPoint step);
    void endDrag();
    // Ends a drag whose arrows were let go before anything else happens.
    void endRestingDrag();
    void updateRing();

    KeyDrag drag_;
    QTimer rest_;
    bool keyboardUsed_ = false;
};

// The control with the keyboard focus, inside a scaled window's form too (the toolkit names
// the host's view there).
QWidget* keyboardFocus() {
    QWidget* w = QApplication::focusWidget();
    if (auto* host = w ? qobject_cast<FitHost*>(w->window()) : nullptr)
        return host->form() ? host->form()->focusWidget() : nullptr;
    return w;
}

void KeyboardAccess::controlShown(QWidget* w) {
    if (graphicControl(w)) w->setFocusPolicy(isInteractive(w) ? Qt::TabFocus : Qt::NoFocus);
}

void KeyboardAccess::formShown(Form* f) {
    // Hidden controls get their policy too, so their place in the Tab order is kept.
    for (QWidget* w : f->findChildren<QWidget*>())
        controlShown(w);
    for (const QVariant& chain : f->property(TabChains).toList()) {
        const QList<QPointer<QWidget>> order = chain.value<QList<QPointer<QWidget>>>();
        for (qsizetype i = 1; i < order.size(); ++i)
            if (order[i - 1] && order[i]) QWidget::setTabOrder(order[i - 1], order[i]);
    }
    // The ways out come last, so Tab reaches the lesson's steps first. Each is moved past
    // every later Tab stop in turn (the toolkit does not move a widget past several at once
    // before the window is on screen).
    for (QWidget* exit : f->findChildren<QWidget*>()) {
        if (!exit->property(LastTabStop).toBool() && exit != exitControl_) continue;
        QList<QWidget*> later;
        for (QWidget* w = exit->nextInFocusChain(); w && w != f; w = w->nextInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus && !w->property(LastTabStop).toBool() &&
                w != exitControl_)
                later << w;
        for (QWidget* w : later)
            QWidget::setTabOrder(w, exit);
    }
    // The window itself holds the focus until the pupil presses Tab: Enter on a fresh
    // window clicks nothing.
    if (!f->focusWidget()) f->setFocus(Qt::OtherFocusReason);
}

void KeyboardAccess::updateRing() {
    QWidget* w = keyboardFocus();
    const bool ringed = w && keyboardUsed_ && Form::of(w) && w != w->window() &&
                        (graphicControl(w) || qobject_cast<PushButton*>(w));
    FocusRing::follow(ringed ? w : nullptr);
}

void KeyboardAccess::clickByKey(QWidget* w) {
    QPointer<QWidget> control = w;
    step_ = {true, false, {}};
    activate(w);
    step_.active = false;
    // A step usually shows the next one (and often hides itself): unless the handler put the
    // focus somewhere, it goes on to that step. A key of a keypad keeps it for the next key.
    if (!control || !control->window()->isVisible() || step_.focusPlaced) return;
    const bool keepsFocus = takesTab(control);
    if (keepsFocus && groups::grouped(control)) return;
    if (QWidget* next = stepAfter(control, keepsFocus)) next->setFocus(Qt::TabFocusReason);
}

bool KeyboardAccess::contextByKey(QWidget* w) {
    Control* c = graphicControl(w);
    if (!c || !c->onContextPopup || !w->isVisible() || !w->isEnabled()) return false;
    QPointer<QWidget> control = w;
    step_ = {true, false, {}};
    const QPoint at = w->rect().center();
    guarded([&] { c->onContextPopup(at.x(), at.y()); });
    step_.active = false;
    if (!control || step_.focusPlaced) return true;
    // The command the request offers (a delete label) takes the focus.
    for (const QPointer<QWidget>& shown : step_.shown)
        if (shown && takesTab(shown) && isStep(shown)) {
            shown->setFocus(Qt::TabFocusReason);
            break;
        }
    return true;
}

bool KeyboardAccess::tabByKey(Form* form, QWidget* w, bool forward) {
    // In a scaled window the host's view gets the key first; the form knows its focus.
    QWidget* from = w->window() == form ? w : form->focusWidget();
    if (!from) from = form;
    QWidget* to = tabStop(from, forward);
    if (!to) return true;
    to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    updateRing();
    return true;
}

void KeyboardAccess::dragBy(QWidget* w, QPoint step) {
    Control* c = graphicControl(w);
    if (drag_.control != w) {
        endDrag();
        drag_.control = w;
        drag_.pointer = w->mapTo(w->window(), w->rect().center());
        const QPoint at = drag_.local();
        if (c->onMouseDown &&
            !runGuarded([&] { c->onMouseDown(MouseButton::Left, at.x(), at.y()); })) {
            drag_.control = nullptr;
            return;
        }
    }
    drag_.pointer += step;
    const QPoint at = drag_.local();
    if (c->onMouseMove) guarded([&] { c->onMouseMove(Qt::LeftButton, at.x(), at.y()); });
}

void KeyboardAccess::endRestingDrag() {
    if (!rest_.isActive()) return;
    rest_.stop();
    endDrag();
}

void KeyboardAccess::endDrag() {
    rest_.stop();
    QWidget* w = drag_.control;
    drag_.control = nullptr;
    Control* c = w ? graphicControl(w) : nullptr;
    if (!c || !c->onMouseUp) return;
    const QPoint at = w->mapFrom(w->window(), drag_.pointer);
    guarded([&] { c->onMouseUp(MouseButton::Left, at.x(), at.y()); });
}

bool KeyboardAccess::keyPress(QWidget* w, QKeyEvent* e) {
    const int key = e->key();
    if (isNavigationKey(key)) {
        keyboardUsed_ = true;
        inputUsed(InputKind::Keys);
    }
    // Another arrow on the dragged control goes on with its drag; any other key but a
    // modifier ends it first.
    const bool modifier =
        key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
    if (!modifier && (arrowStep(key, {}).isNull() || w != drag_.control)) endRestingDrag();
    if (key == Qt::Key_F1) {
        showGuide();
        return true;
    }
    Form* form = formOfWindow(w);
    if (!form) return false;
    if (windowKey(form, w, e)) return true;
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return tabByKey(form, w, key == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
    return arrowInGroup(w, key) || controlKey(w, e);
}

// The keys of every window: export, the way out, full screen, Escape.
bool KeyboardAccess::windowKey(Form* form, QWidget* w, QKeyEvent* e) {
    const int key = e->key();
    if (handleExportKey(form, w, e)) return true;
    if (isQuitKey(e)) {
        if (exitControl_)
            runClick(exitControl_);
        else if (QWidget* main = mainForm())
            main->close();
        return true;
    }
    if (key == Qt::Key_F11) {
        form->toggleFullScreen();
        return true;
    }
    if (key == Qt::Key_Escape) {
        escapePressed(form);
        return true;
    }
    return false;
}

// Arrows inside a group of like controls move the focus to the neighbour.
bool KeyboardAccess::arrowInGroup(QWidget* w, int key) {
    if (!groups::grouped(w)) return false;
    QWidget* to = groups::neighbour(w, key);
    if (!to) return false;
    to->setFocus(Qt::TabFocusReason);
    updateRing();
    return true;
}

// The focused control's own keys: the context key, Space and Enter click, its own key
// handler, arrows drag.
bool KeyboardAccess::controlKey(QWidget* w, QKeyEvent* e) {
    const int key = e->key();
    const bool clickKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (isContextKey(e) && contextByKey(w)) return true;
    if (qobject_cast<PushButton*>(w) && clickKey) {
        if (!e->isAutoRepeat()) clickByKey(w);
        return true;
    }
    if (!graphicControl(w) || w == w->window() || !isInteractive(w)) {
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) updateRing();
        return false;
    }
    if (Control* c = graphicControl(w); c->onKey) {
        bool taken = false;
        runGuarded([&] { taken = c->onKey(key, e->modifiers()); });
        if (taken) return true;
    }
    if (clickKey) {
        if (!e->isAutoRepeat()) clickByKey(w);
        return true;
    }
    const QPoint step = arrowStep(key, e->modifiers());
    if (!step.isNull() && isDraggable(w)) {
        rest_.stop();
        dragBy(w, step);
        updateRing();
        return true;
    }
    return false;
}

bool KeyboardAccess::keyRelease(QWidget*, QKeyEvent* e) {
    if (!drag_.control || e->isAutoRepeat() || arrowStep(e->key(), {}).isNull()) return false;
    rest_.start(int(std::lround(ArrowRestMs * pauseScale())));
    return true;
}

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Show:
        if (auto* f = qobject_cast<Form*>(w))
            formShown(f);
        else
            controlShown(w);
        if (w == FocusRing::target()) updateRing();
        break;
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        if (w == FocusRing::target()) updateRing();
        break;
    case QEvent::FocusIn:
        groups::focused(w);
        if (step_.active && static_cast<QFocusEvent*>(event)->reason() == Qt::OtherFocusReason)
            step_.focusPlaced = true;
        [[fallthrough]];
    case QEvent::FocusOut:
        if (w == keyboardFocus() || w == FocusRing::target()) updateRing();
        break;
    case QEvent::TouchBegin:
        inputUsed(InputKind::Touch);
        break;
    case QEvent::MouseButtonPress: {
        const auto* m = static_cast<QMouseEvent*>(event);
        const bool fromTouch = m->pointingDevice() &&
                               m->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
        inputUsed(fromTouch ? InputKind::Touch : InputKind::Mouse);
        endRestingDrag();
        if (keyboardUsed_) {
            keyboardUsed_ = false;
            updateRing();
        }
        break;
    }
    case QEvent::KeyPress:
        return keyPress(w, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        return keyRelease(w, static_cast<QKeyEvent*>(event));
    default:
        break;
    }
    return false;
}

} // namespace

Control* graphicControl(QWidget* w) {
    if (!w) return nullptr;
    if (auto* p = qobject_cast<Picture*>(w)) return p;
    if (auto* s = qobject_cast<Shape*>(w)) return s;
    if (auto* l = qobject_cast<Label*>(w)) return l;
    if (auto* p = qobject_cast<Panel*>(w)) return p;
    return nullptr;
}

namespace {
bool hasPointerHandlers(const QWidget* w) {
    const Control* c = graphicControl(const_cast<QWidget*>(w));
    return c &&
           (c->onClick || c->onMouseDown || c->onMouseUp || c->onDblClick || c->onContextPopup);
}
} // namespace

bool isInteractive(const QWidget* w) {
    // A control inside a clickable control is part of that button.
    return hasPointerHandlers(w) && !hasPointerHandlers(w->parentWidget());
}

bool isDraggable(const QWidget* w) {
    const Control* c = graphicControl(const_cast<QWidget*>(w));
    return c && c->onMouseMove && (c->onMouseDown || c->onMouseUp);
}

namespace {
// The click itself, wherever the control is (the exit control's window may be hidden).
bool runClick(QWidget* w) {
    if (!w || !w->isEnabled()) return false;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->click();
        return true;
    }
    Control* c = graphicControl(w);
    if (!c) return false;
    const QPoint at = w->rect().center();
    // As with the pointer, an error in the press stops the click that would follow it.
    if (c->onMouseDown && !runGuarded([&] { c->onMouseDown(MouseButton::Left, at.x(), at.y()); }))
        return true;
    if (c->onClick) guarded(c->onClick);
    if (c->onMouseUp) guarded([&] { c->onMouseUp(MouseButton::Left, at.x(), at.y()); });
    return true;
}
} // namespace

bool activate(QWidget* w) {
    return w && w->isVisible() && runClick(w);
}

InputKind lastInput() {
    return lastInput_;
}

void watchInput(QObject* context, std::function<void()> changed) {
    inputWatchers_.emplace_back(context, std::move(changed));
}

bool isQuitKey(const QKeyEvent* e) {
    return latinKey(e->key()) == Qt::Key_Q && (e->modifiers() & Qt::ControlModifier);
}

void setExitControl(QWidget* w) {
    exitControl_ = w;
}
QWidget* exitControl() {
    return exitControl_;
}
void placeLastInTabOrder(QWidget* w) {
    if (w) w->setProperty(LastTabStop, true);
}

void focusEntry(QWidget* edit) {
    auto* e = qobject_cast<QLineEdit*>(edit);
    if (!e) return;
    if (step_.active) step_.focusPlaced = true;
    e->setFocus(Qt::OtherFocusReason);
    e->deselect();
    e->end(false);
}

void tabChain(const QList<QWidget*>& order) {
    if (order.isEmpty()) return;
    QWidget* window = order.front()->window();
    QList<QPointer<QWidget>> kept(order.begin(), order.end());
    QVariantList chains = window->property(TabChains).toList();
    chains << QVariant::fromValue(kept);
    window->setProperty(TabChains, chains);
}

void markUndoing(QWidget* w) {
    if (w) w->setProperty(Undoing, true);
}

void escapePressed(Form* form) {
    if (!form) return;
    // Full screen is left first; only then does Escape close a sub-window.
    if (form->isFullScreenShown())
        form->toggleFullScreen();
    else if (!form->isMainForm())
        form->close();
}

void installKeyboardAccess() {
    static bool installed = false;
    if (installed || !qApp) return;
    installed = true;
    qApp->installEventFilter(new KeyboardAccess(qApp));
    Control::onShown = [](QWidget* w) {
        if (step_.active) step_.shown << w;
    };
}

} // namespace kit
