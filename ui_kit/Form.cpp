#include "ui_kit/Form.h"

#include "ui_kit/Application.h"
#include "ui_kit/Overlay.h"
#include "ui_kit/ProgramIdentity.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <vector>

namespace kit {

namespace {
const QEvent::Type ClearEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type FlushEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
constexpr int FlushIntervalMs = 16;

std::vector<Form*>& forms() {
    static std::vector<Form*> all;
    return all;
}
} // namespace

Form::Form(const QString& objectName, const QSize& clientSize)
    : QWidget(nullptr), canvas_([this](const QRect& r) { canvasChanged(r); }) {
    setObjectName(objectName);
    setFixedSize(clientSize);
    setMouseTracking(true);
    setAttribute(Qt::WA_QuitOnClose, false);
    overlay_ = new Overlay(this);
    overlay_->setGeometry(rect());
    setColor(QColor(240, 240, 240));
    setBorder(Border::Sizeable);
    forms().push_back(this);
    sinceFlush_.start();
}

Form::~Form() {
    // The window's own handlers refer to the derived window, which is gone by now.
    onClose = nullptr;
    onShow = nullptr;
    onKeyPress = nullptr;
    std::erase(forms(), this);
}

Form* Form::of(const QWidget* w) {
    return w ? qobject_cast<Form*>(w->window()) : nullptr;
}

Canvas& Form::canvas() {
    if (canvas_.isNull()) canvas_.resize(size(), Qt::transparent);
    return canvas_;
}

bool Form::isMainForm() const { return !forms().empty() && forms().front() == this; }

void Form::setColor(const QColor& c) {
    color_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
    setAutoFillBackground(true);
    invalidateAll();
}

void Form::setBorder(Border b) {
    Qt::WindowFlags flags = Qt::Window;
    if (b == Border::None)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint;
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible) show();
}

void Form::placeCentred() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = size() + QSize(8, 34);
    // On a screen smaller than the window the caption stays on screen, so the window can
    // still be moved; what does not fit goes past the right and bottom edges.
    move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
         area.y() + std::max(0, (area.height() - outer.height()) / 2));
}

void Form::placeAt(int left, int top) { move(left, top); }

void Form::forceRepaint() {
    invalidateAll();
    update();
}

void Form::processMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void Form::invalidate(const QRect& r) {
    const QRect clipped = r.intersected(rect());
    if (clipped.isEmpty()) return;
    pendingClear_ += clipped;
    if (!clearPosted_) {
        clearPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(ClearEvent));
    }
}

void Form::invalidate(const QWidget* child) {
    if (!child || child == this) {
        invalidateAll();
        return;
    }
    const QWidget* parent = child->parentWidget();
    if (!parent) return;
    invalidate(QRect(parent->mapTo(this, child->pos()), child->size()));
}

void Form::applyPendingClear() {
    clearPosted_ = false;
    if (pendingClear_.isEmpty()) return;
    canvas_.clear(pendingClear_);
    overlay_->update(pendingClear_);
    pendingClear_ = QRegion();
}

void Form::canvasChanged(const QRect& r) {
    dirty_ |= r.intersected(rect());
    if (sinceFlush_.elapsed() >= FlushIntervalMs) {
        flushOverlay();
    } else if (!flushPosted_) {
        flushPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(FlushEvent));
    }
}

void Form::flushOverlay() {
    sinceFlush_.restart();
    if (dirty_.isEmpty()) return;
    const QRect r = dirty_;
    dirty_ = QRect();
    if (isVisible()) overlay_->repaint(r);
}

void Form::flushAllOverlays() {
    for (Form* f : forms()) f->flushOverlay();
}

bool Form::event(QEvent* e) {
    // Before the first show: a window whose own code gave it no caption shows the program's
    // name, in the taskbar and wherever the title is copied from.
    if (e->type() == QEvent::Polish && windowTitle().isEmpty()) setWindowTitle(programName());
    if (e->type() == ClearEvent) {
        applyPendingClear();
        return true;
    }
    if (e->type() == FlushEvent) {
        // A loop that runs events after every stroke must not repaint per stroke: within the
        // display interval the flush waits for the rest of it.
        const qint64 elapsed = sinceFlush_.elapsed();
        if (elapsed < FlushIntervalMs) {
            QTimer::singleShot(int(FlushIntervalMs - elapsed), this, [this] {
                QCoreApplication::postEvent(this, new QEvent(FlushEvent));
            });
            return true;
        }
        flushPosted_ = false;
        if (!dirty_.isEmpty()) {
            overlay_->update(dirty_);
            dirty_ = QRect();
        }
        sinceFlush_.restart();
        return true;
    }
    return QWidget::event(e);
}

void Form::paintEvent(QPaintEvent*) {}

void Form::showEvent(QShowEvent*) {
    overlay_->raise();
    invalidateAll();
    if (onShow) guarded(onShow);
}

void Form::closeEvent(QCloseEvent* e) {
    e->accept();
    if (onClose) guarded(onClose);
    if (isMainForm()) Application::requestQuit();
}

void Form::childEvent(QChildEvent* e) {
    QWidget::childEvent(e);
    if ((e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildPolished) && overlay_ &&
        e->child() != overlay_ && e->child()->isWidgetType())
        overlay_->raise();
}

void Form::keyPressEvent(QKeyEvent* e) {
    if (onKeyPress) {
        const int key = e->key();
        guarded([&] { onKeyPress(key); });
    } else {
        QWidget::keyPressEvent(e);
    }
}

} // namespace kit
