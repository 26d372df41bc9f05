#include "ui_kit/Keyboard.h"

#include "ui_kit/Application.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/ExportKeys.h"
#include "ui_kit/FitHost.h"
#include "ui_kit/FocusRing.h"
#include "ui_kit/Form.h"
#include "ui_kit/Guide.h"
#include "ui_kit/Label.h"
#include "ui_kit/Panel.h"
#include "ui_kit/Picture.h"
#include "ui_kit/Shape.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace kit {

namespace {

QPointer<QWidget> exitControl_;
constexpr const char* LastTabStop = "kitLastTabStop";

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

// The first Tab stop after `from` in its window's order, wrapping round.
QWidget* nextTabStop(QWidget* from) {
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
        if (w->window() == from->window() && !w->isWindow() && takesTab(w)) return w;
    return nullptr;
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
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void controlShown(QWidget* w);
    void formShown(Form* f);
    bool keyPress(QWidget* w, QKeyEvent* e);
    bool keyRelease(QWidget* w, QKeyEvent* e);
    void clickByKey(QWidget* w);
    void dragBy(QWidget* w, QPoint step);
    void endDrag();
    void updateRing();

    KeyDrag drag_;
    bool keyboardUsed_ = false;
    bool clicking_ = false;
    bool focusSetByHandler_ = false;
};

void KeyboardAccess::controlShown(QWidget* w) {
    if (graphicControl(w)) w->setFocusPolicy(isInteractive(w) ? Qt::TabFocus : Qt::NoFocus);
}

void KeyboardAccess::formShown(Form* f) {
    // Hidden controls get their policy too, so their place in the Tab order is kept.
    for (QWidget* w : f->findChildren<QWidget*>())
        controlShown(w);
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
    QWidget* w = QApplication::focusWidget();
    const bool ringed = w && keyboardUsed_ && Form::of(w) && w != w->window() &&
                        (graphicControl(w) || qobject_cast<PushButton*>(w));
    FocusRing::follow(ringed ? w : nullptr);
}

void KeyboardAccess::clickByKey(QWidget* w) {
    QPointer<QWidget> control = w;
    clicking_ = true;
    focusSetByHandler_ = false;
    activate(w);
    clicking_ = false;
    // A step button usually hides itself and shows the next step: unless the handler put
    // the focus somewhere, it goes on along the window's order to the first control that can
    // take it now.
    if (control && control->window()->isVisible() && !takesTab(control) && !focusSetByHandler_) {
        if (QWidget* next = nextTabStop(control)) next->setFocus(Qt::TabFocusReason);
    }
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

void KeyboardAccess::endDrag() {
    QWidget* w = drag_.control;
    drag_.control = nullptr;
    Control* c = w ? graphicControl(w) : nullptr;
    if (!c || !c->onMouseUp) return;
    const QPoint at = w->mapFrom(w->window(), drag_.pointer);
    guarded([&] { c->onMouseUp(MouseButton::Left, at.x(), at.y()); });
}

bool KeyboardAccess::keyPress(QWidget* w, QKeyEvent* e) {
    const int key = e->key();
    Form* form = formOfWindow(w);
    if (isNavigationKey(key)) keyboardUsed_ = true;
    if (key == Qt::Key_F1) {
        showGuide();
        return true;
    }
    if (!form) return false;
    if (handleExportKey(form, w, e)) return true;
    if (key == Qt::Key_Q && (e->modifiers() & Qt::ControlModifier)) {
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
    const bool isPushButton = qobject_cast<PushButton*>(w) != nullptr;
    if (isPushButton && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        if (!e->isAutoRepeat()) clickByKey(w);
        return true;
    }
    if (!graphicControl(w) || w == w->window() || !isInteractive(w)) {
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) updateRing();
        return false;
    }
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!e->isAutoRepeat()) clickByKey(w);
        return true;
    }
    const QPoint step = arrowStep(key, e->modifiers());
    if (!step.isNull() && isDraggable(w)) {
        dragBy(w, step);
        updateRing();
        return true;
    }
    return false;
}

bool KeyboardAccess::keyRelease(QWidget*, QKeyEvent* e) {
    if (!drag_.control || e->isAutoRepeat() || arrowStep(e->key(), {}).isNull()) return false;
    endDrag();
    updateRing();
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
        if (clicking_ && static_cast<QFocusEvent*>(event)->reason() == Qt::OtherFocusReason)
            focusSetByHandler_ = true;
        [[fallthrough]];
    case QEvent::FocusOut:
        if (w == QApplication::focusWidget() || w == FocusRing::target()) updateRing();
        break;
    case QEvent::MouseButtonPress:
        if (keyboardUsed_) {
            keyboardUsed_ = false;
            updateRing();
        }
        break;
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
    return c && (c->onClick || c->onMouseDown || c->onMouseUp || c->onDblClick);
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

void setExitControl(QWidget* w) {
    exitControl_ = w;
}
QWidget* exitControl() {
    return exitControl_;
}
void placeLastInTabOrder(QWidget* w) {
    if (w) w->setProperty(LastTabStop, true);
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
}

} // namespace kit
