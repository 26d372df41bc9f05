#include "ui_kit/Touch.h"

#include "ui_kit/Edit.h"
#include "ui_kit/FitHost.h"
#include "ui_kit/Form.h"
#include "ui_kit/NumberPad.h"
#include "ui_kit/TouchRing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <cmath>

namespace kit {

namespace {

constexpr const char* OwnKeypad = "kitOwnKeypad";

// The kit's pointer handlers of a control, when it answers a right click.
MouseHandlers* contextHandlers(QWidget* w) {
    auto* h = dynamic_cast<MouseHandlers*>(w);
    return h && h->onContextPopup ? h : nullptr;
}

bool takesNumberPad(QWidget* w) {
    auto* edit = qobject_cast<Edit*>(w);
    return edit && edit->isEnabled() && !edit->isReadOnly() && !edit->property(OwnKeypad).toBool();
}

bool inside(const QWidget* w, const QWidget* container) {
    return container && (w == container || container->isAncestorOf(w));
}

// A press held back until the finger shows what it means: lifted soon (a tap), moved (a
// drag) or held still (the right click).
struct HeldPress {
    QPointer<QWidget> target;
    QEvent::Type type = QEvent::MouseButtonPress;
    QPointF at, scenePos, globalPos;
    Qt::MouseButton button = Qt::LeftButton;
    Qt::MouseButtons buttons = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers;
    const QPointingDevice* device = nullptr;
};

class TouchAccess : public QObject {
public:
    explicit TouchAccess(QObject* parent) : QObject(parent) {
        hold_.setSingleShot(true);
        hold_.setInterval(LongPressMs);
        connect(&hold_, &QTimer::timeout, this, [this] { longPress(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pointer(QWidget* w, QMouseEvent* e);
    bool key(QWidget* w, QKeyEvent* e);
    void holdBack(QWidget* w, QMouseEvent* e);
    void letGo();
    void replayPress();
    void longPress();
    void send(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons);
    QPointF inTarget(QWidget* w, const QPointF& p) const;

    HeldPress held_;
    bool holding_ = false;
    // After the right click of a long press, the rest of the touch is swallowed.
    bool spent_ = false;
    bool replaying_ = false;
    QTimer hold_;
};

QPointF TouchAccess::inTarget(QWidget* w, const QPointF& p) const {
    QWidget* target = held_.target;
    if (!target || w == target) return p;
    QWidget* window = target->window();
    return target->mapFrom(window, w->mapTo(window, p.toPoint()));
}

void TouchAccess::holdBack(QWidget* w, QMouseEvent* e) {
    held_ = {w,           e->type(),    e->position(),  e->scenePosition(), e->globalPosition(),
             e->button(), e->buttons(), e->modifiers(), e->pointingDevice()};
    holding_ = true;
    hold_.start();
    TouchRing::start(w->window(), w->mapTo(w->window(), e->position().toPoint()), LongPressMs);
}

void TouchAccess::letGo() {
    holding_ = false;
    hold_.stop();
    TouchRing::stop();
}

void TouchAccess::send(QWidget* w, QEvent::Type type, Qt::MouseButton button,
                       Qt::MouseButtons buttons) {
    QMouseEvent e(type, held_.at, held_.scenePos, held_.globalPos, button, buttons, held_.modifiers,
                  held_.device ? held_.device : QPointingDevice::primaryPointingDevice());
    replaying_ = true;
    QCoreApplication::sendEvent(w, &e);
    replaying_ = false;
}

void TouchAccess::replayPress() {
    letGo();
    if (QWidget* w = held_.target; w && w->isVisible() && w->isEnabled())
        send(w, held_.type, held_.button, held_.buttons);
}

void TouchAccess::longPress() {
    if (!holding_) return;
    letGo();
    QPointer<QWidget> w = held_.target;
    spent_ = true;
    if (!w || !w->isVisible() || !w->isEnabled()) return;
    // Exactly what a right click there does: press, release, then the context request.
    send(w, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    if (w) send(w, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
}

bool TouchAccess::pointer(QWidget* w, QMouseEvent* e) {
    const QEvent::Type t = e->type();
    const bool pressing = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick;
    // Only the controls of the kit's windows, not the view a scaled window is shown in (it
    // hands the pointer on to them).
    if (!Form::of(w)) return false;
    // Any press away from the pad and its field puts the pad away.
    if (pressing)
        if (NumberPad* pad = NumberPad::shown(); pad && !inside(w, pad) && w != pad->field())
            NumberPad::close();
    if (!isTouchPointer(e)) return false;

    if (t == QEvent::MouseButtonDblClick && (holding_ || spent_)) {
        // The second press of a double tap on a held control comes as a press, then this.
        if (holding_ && w == held_.target) held_.type = t;
        e->accept();
        return true;
    }
    if (pressing) {
        // A new touch: whatever the last one left (a window gone under the finger) is over.
        letGo();
        spent_ = false;
        if (e->button() == Qt::LeftButton && contextHandlers(w) && w->isEnabled()) {
            holdBack(w, e);
            e->accept();
            return true;
        }
        if (takesNumberPad(w)) NumberPad::open(static_cast<QLineEdit*>(w));
        return false;
    }
    if (t == QEvent::MouseMove) {
        if (spent_) {
            e->accept();
            return true;
        }
        if (!holding_) return false;
        const QPointF moved = inTarget(w, e->position()) - held_.at;
        const double screenPixels = std::hypot(moved.x(), moved.y()) * shownScale(held_.target);
        if (screenPixels <= LongPressSlop) {
            e->accept();
            return true;
        }
        // A drag: the press goes first, where the finger came down, then this move.
        replayPress();
        return false;
    }
    if (t == QEvent::MouseButtonRelease) {
        if (spent_) {
            if (!e->buttons()) spent_ = false;
            e->accept();
            return true;
        }
        // A tap: the press, then the release with its click.
        if (holding_) replayPress();
        return false;
    }
    return false;
}

bool TouchAccess::key(QWidget* w, QKeyEvent* e) {
    NumberPad* pad = NumberPad::shown();
    if (!pad || w->window() != pad->window()) return false;
    if (e->key() == Qt::Key_Escape) {
        NumberPad::close();
        return true; // the window stays: Escape only put the pad away
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && w == pad->field())
        NumberPad::close();
    return false;
}

bool TouchAccess::eventFilter(QObject* watched, QEvent* event) {
    if (replaying_ || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return pointer(w, static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
        return key(w, static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

} // namespace

bool isTouchPointer(const QMouseEvent* e) {
    if (e->source() == Qt::MouseEventSynthesizedByQt) return true;
    const QPointingDevice* d = e->pointingDevice();
    return d && d->type() == QInputDevice::DeviceType::TouchScreen;
}

void useOwnKeypad(QWidget* edit) {
    if (edit) edit->setProperty(OwnKeypad, true);
}

void installTouchAccess() {
    static bool installed = false;
    if (installed || !qApp) return;
    installed = true;
    qApp->installEventFilter(new TouchAccess(qApp));
}

} // namespace kit
