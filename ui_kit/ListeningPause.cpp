#include "ui_kit/ListeningPause.h"

#include "ui_kit/FitHost.h"
#include "ui_kit/Form.h"
#include "ui_kit/Keyboard.h"
#include "ui_kit/Pause.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace kit {

namespace {

constexpr auto Slice = std::chrono::milliseconds(5);

// The top-level widget a window-system window shows, or nullptr.
QWidget* widgetOfWindow(const QWindow* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return w;
    return nullptr;
}

bool isExitWidget(const QWidget* w) {
    const QWidget* exit = exitControl();
    return w && exit && (w == exit || exit->isAncestorOf(w));
}

// The control of a form a window point lies on (the form's own host maps scaled points).
QWidget* controlAt(QWidget* top, const QPointF& windowPoint) {
    if (auto* host = qobject_cast<FitHost*>(top)) {
        Form* form = host->form();
        return form ? form->childAt(host->logicalPointOf(windowPoint.toPoint()).toPoint())
                    : nullptr;
    }
    return top->childAt(windowPoint.toPoint());
}

// An event to send again later, made only then: the toolkit's pointer events share one point
// per device, which every new pointer event overwrites, so a held one keeps its values and
// becomes an event just before it is sent.
using LaterEvent = std::function<std::unique_ptr<QEvent>()>;

const QPointingDevice* deviceOr(const QPointer<const QPointingDevice>& device) {
    return device ? device.data() : QPointingDevice::primaryPointingDevice();
}

LaterEvent later(const QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto* m = static_cast<const QMouseEvent*>(e);
        return [type = m->type(), pos = m->position(), global = m->globalPosition(),
                button = m->button(), buttons = m->buttons(), mods = m->modifiers(),
                source = m->source(), device = QPointer<const QPointingDevice>(m->pointingDevice()),
                time = m->timestamp()] {
            auto event = std::make_unique<QMouseEvent>(type, pos, pos, global, button, buttons,
                                                       mods, source, deviceOr(device));
            event->setTimestamp(time);
            return std::unique_ptr<QEvent>(std::move(event));
        };
    }
    case QEvent::Wheel: {
        const auto* w = static_cast<const QWheelEvent*>(e);
        return [pos = w->position(), global = w->globalPosition(), pixels = w->pixelDelta(),
                angle = w->angleDelta(), buttons = w->buttons(), mods = w->modifiers(),
                phase = w->phase(), inverted = w->inverted(), source = w->source(),
                device = QPointer<const QPointingDevice>(w->pointingDevice()),
                time = w->timestamp()] {
            auto event = std::make_unique<QWheelEvent>(pos, global, pixels, angle, buttons, mods,
                                                       phase, inverted, source, deviceOr(device));
            event->setTimestamp(time);
            return std::unique_ptr<QEvent>(std::move(event));
        };
    }
    default: {
        std::shared_ptr<const QEvent> copy(e->clone());
        return [copy] { return std::unique_ptr<QEvent>(copy->clone()); };
    }
    }
}

// Holds the pupil's input to the forms' windows while the pause runs the event loop, and lets
// the way out through.
class InputHold : public QObject {
public:
    InputHold() {
        qApp->installEventFilter(this); // the last filter installed sees the events first
        Form::holdClears(true);
    }
    ~InputHold() override {
        qApp->removeEventFilter(this);
        Form::holdClears(false);
        if (held_.empty()) return;
        // When the event loop next runs, one after another in their order; an event whose
        // handler pauses again holds the next ones behind it, as the window system would.
        QMetaObject::invokeMethod(
            qApp,
            [held = std::move(held_)] {
                for (const auto& [window, make] : held)
                    if (window) {
                        const std::unique_ptr<QEvent> event = make();
                        QCoreApplication::sendEvent(window, event.get());
                    }
            },
            Qt::QueuedConnection);
    }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    void drop() { held_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!isHeldType(e->type()) || !watched->isWindowType()) return false;
        auto* window = static_cast<QWindow*>(watched);
        QWidget* top = widgetOfWindow(window);
        if (!top || !formOfWindow(top)) return false;
        if (isExitKey(e)) return false;
        if (!exitClick(top, e)) hold(window, e);
        return true;
    }

private:
    static bool isHeldType(QEvent::Type t) {
        switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            return false;
        }
    }

    // Ctrl+Q, or a key that clicks the exit control when it has the focus: it goes on to the
    // keyboard's own handling (its release too).
    bool isExitKey(QEvent* e) {
        if (e->type() == QEvent::KeyRelease)
            return keysThrough_.remove(static_cast<QKeyEvent*>(e)->key());
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const int key = k->key();
        const bool exitKey =
            isQuitKey(k) ||
            ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
             isExitWidget(QApplication::focusWidget()));
        if (exitKey) keysThrough_.insert(key);
        return exitKey;
    }

    // A press on the exit control and the rest of it: released over the control, it clicks
    // it here. (Sent on, the press would reach the control that took the press still being
    // handled, as a scaled window's view routes it.)
    bool exitClick(QWidget* top, QEvent* e) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (isExitWidget(controlAt(top, static_cast<QMouseEvent*>(e)->position())))
                exitPressed_ = true;
            return exitPressed_;
        case QEvent::MouseMove:
            return exitPressed_;
        case QEvent::MouseButtonRelease: {
            const auto* m = static_cast<QMouseEvent*>(e);
            if (!exitPressed_) return false;
            if (m->buttons() == Qt::NoButton) {
                exitPressed_ = false;
                if (isExitWidget(controlAt(top, m->position()))) activate(exitControl());
            }
            return true;
        }
        default:
            return false;
        }
    }

    void hold(QWindow* window, const QEvent* e) {
        // Pointer movements in a row collapse into the last, as the window system does.
        const bool move = e->type() == QEvent::MouseMove;
        const Qt::MouseButtons buttons =
            move ? static_cast<const QMouseEvent*>(e)->buttons() : Qt::MouseButtons();
        if (move && lastIsMove_ && lastButtons_ == buttons && held_.back().first == window) {
            held_.back().second = later(e);
            return;
        }
        lastIsMove_ = move;
        lastButtons_ = buttons;
        held_.emplace_back(window, later(e));
    }

    std::vector<std::pair<QPointer<QWindow>, LaterEvent>> held_;
    bool lastIsMove_ = false;
    Qt::MouseButtons lastButtons_;
    bool exitPressed_ = false;
    QSet<int> keysThrough_;
};

} // namespace

bool pauseHearingClose(Form& form, int ms) {
    Form::flushAllOverlays();
    const auto wait = std::chrono::duration<double, std::milli>(ms * pauseScale());
    if (wait.count() <= 0) return true;
    const bool wasShown = form.isVisible();
    InputHold hold;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (wasShown && !form.isVisible()) {
            hold.drop();
            return false;
        }
        const auto left = wait - std::chrono::nanoseconds(clock.nsecsElapsed());
        if (left.count() <= 0) return true;
        std::this_thread::sleep_for(std::min<std::chrono::duration<double, std::milli>>(
            left, std::chrono::duration<double, std::milli>(Slice)));
    }
}

} // namespace kit
