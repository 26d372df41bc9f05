#include "ui_kit/Form.h"

#include "ui_kit/Application.h"
#include "ui_kit/FitHost.h"
#include "ui_kit/FitScale.h"
#include "ui_kit/Overlay.h"
#include "ui_kit/Pause.h"
#include "ui_kit/Picture.h"
#include "ui_kit/ProgramIdentity.h"
#include "ui_kit/Shape.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <utility>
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

int clearHolds = 0;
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
    if (FitHost* host = std::exchange(host_, nullptr)) {
        host->release();
        delete host;
    }
}

Form* Form::of(const QWidget* w) {
    return w ? qobject_cast<Form*>(w->window()) : nullptr;
}

Canvas& Form::canvas() {
    if (canvas_.isNull()) canvas_.resize(size(), Qt::transparent);
    return canvas_;
}

bool Form::isMainForm() const {
    return !forms().empty() && forms().front() == this;
}

void Form::setFontColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
}

void Form::setColor(const QColor& c) {
    color_ = c;
    if (host_) host_->setBackgroundBrush(c);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
    setAutoFillBackground(true);
    invalidateAll();
}

void Form::setBorder(Border b) {
    border_ = b;
    if (host_) {
        host_->setBordered(b != Border::None);
        return;
    }
    setTopLevelBorder(this, b != Border::None);
}

void Form::placeCentred() {
    placedAt_.reset();
    if (host_) {
        host_->placeCentred();
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = size() + QSize(8, 34);
    // On a screen smaller than the window the caption stays on screen, so the window can
    // still be moved; what does not fit goes past the right and bottom edges.
    move(keptOnScreen(QPoint(area.x() + (area.width() - outer.width()) / 2,
                             area.y() + (area.height() - outer.height()) / 2)));
}

void Form::placeAt(int left, int top) {
    placedAt_ = QPoint(left, top);
    // Wholly on the free area: a window past its edge may have no caption to drag it back by.
    if (host_)
        host_->placeAt(*placedAt_);
    else
        move(keptOnScreen(*placedAt_));
}

namespace {
bool onRealScreen() {
    // An offscreen screen describes no real display: tests and tools keep the layout's size
    // (or the forced scale, whatever it is).
    return QGuiApplication::platformName() != QLatin1String("offscreen") &&
           QGuiApplication::primaryScreen();
}
} // namespace

std::optional<double> Form::wantedScale() const {
    const std::optional<double> forced = forcedScale();
    double s = forced.value_or(1.0);
    if (onRealScreen()) {
        const QSize free = QGuiApplication::primaryScreen()->availableGeometry().size();
        const QSize frame = frameOf(border_ != Border::None);
        s = forced ? forcedScaleWithin(*forced, fitScale(size(), frame, free, 4.0))
                   : fitScale(size(), frame, free);
    }
    if (s == 1.0) return std::nullopt;
    return s;
}

QPoint Form::keptOnScreen(const QPoint& topLeft) const {
    if (!onRealScreen()) return topLeft;
    return keptOnArea(topLeft, size() + frameOf(border_ != Border::None),
                      QGuiApplication::primaryScreen()->availableGeometry());
}

void Form::embed(double scale) {
    // The form becomes the host's content; it keeps its size, controls and drawings.
    const bool wasVisible = isVisible();
    // By its client area: the new host has no frame yet to be placed by.
    const QPoint wasAt = geometry().topLeft();
    embedding_ = true;
    // Explicitly hidden, the form is not shown by the embedding itself (the toolkit shows an
    // embedded widget that was never hidden explicitly).
    QWidget::setVisible(false);
    host_ = new FitHost(this, scale);
    host_->setBordered(border_ != Border::None);
    resolutionChanged();
    if (wasVisible) {
        QWidget::setVisible(true);
        host_->setGeometry(QRect(wasAt, host_->size()));
    } else if (placedAt_) {
        host_->placeAt(*placedAt_);
    } else {
        host_->placeCentred();
    }
    embedding_ = false;
}

void Form::setVisible(bool visible) {
    if (embedding_) {
        QWidget::setVisible(visible);
        return;
    }
    if (visible && !host_)
        if (const std::optional<double> s = wantedScale()) embed(*s);
    QWidget::setVisible(visible);
    if (!host_) return;
    if (visible) {
        // Showing the view focuses its proxy, which would move the focus to the form itself:
        // the control the window's show handler focused keeps it.
        const QPointer<QWidget> focused = focusWidget();
        host_->show();
        if (focused && focusWidget() != focused) focused->setFocus();
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            host_->raise();
            host_->activateWindow();
        }
    } else {
        host_->hide();
    }
}

void Form::toggleFullScreen() {
    if (!host_) embed(1.0);
    host_->toggleFullScreen();
}

bool Form::isFullScreenShown() const {
    return host_ && host_->isFullScreenShown();
}

void Form::resolutionChanged() {
    // Only the pictures render anew: what the pupil drew on the window stays.
    for (Picture* p : findChildren<Picture*>())
        p->resolutionChanged();
    for (Shape* s : findChildren<Shape*>())
        s->resolutionChanged();
}

void Form::forceRepaint() {
    invalidateAll();
    update();
}

void Form::processMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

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
    if (!isVisible()) return;
    if (host_) {
        // Hosted, the form paints only through the view: mark the proxy and repaint the
        // view's part at once, with the controls changed since the last turn of the loop.
        host_->repaintLogical(r | pendingClear_.boundingRect(), pauseScale() > 0);
    } else {
        overlay_->repaint(r);
    }
}

void Form::flushAllOverlays() {
    for (Form* f : forms())
        f->flushOverlay();
}

void Form::holdClears(bool held) {
    clearHolds += held ? 1 : -1;
    if (clearHolds > 0) return;
    clearHolds = 0;
    for (Form* f : forms())
        if (std::exchange(f->clearHeld_, false))
            QCoreApplication::postEvent(f, new QEvent(ClearEvent));
}

bool Form::event(QEvent* e) {
    // Before the first show: a window whose own code gave it no caption shows the program's
    // name, in the taskbar and wherever the title is copied from.
    if (e->type() == QEvent::Polish && windowTitle().isEmpty()) setWindowTitle(programName());
    if (e->type() == ClearEvent) {
        if (clearHolds > 0)
            clearHeld_ = true;
        else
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
            if (host_)
                host_->repaintLogical(dirty_, false);
            else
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
    // Moving into a host shows the form again: its drawings stay and its handler does not run.
    if (embedding_) return;
    overlay_->raise();
    invalidateAll();
    if (onShow) guarded(onShow);
}

void Form::closeEvent(QCloseEvent* e) {
    e->accept();
    closing_ = true;
    if (onClose) guarded(onClose);
    if (isMainForm()) Application::requestQuit();
    closing_ = false;
}

void Form::childEvent(QChildEvent* e) {
    QWidget::childEvent(e);
    if ((e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildPolished) && overlay_ &&
        e->child() != overlay_ && e->child()->isWidgetType())
        overlay_->raise();
}

bool Form::focusNextPrevChild(bool next) {
    if (!host_) return QWidget::focusNextPrevChild(next);
    // Hosted, the toolkit would hand the focus on to the next item of the view's scene (there
    // is none) instead of wrapping round: Tab past the last control goes back to the first.
    QWidget* from = focusWidget() ? focusWidget() : this;
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain();
         w && w != from; w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w != this && w->window() == this && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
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
