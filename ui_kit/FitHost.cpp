#include "ui_kit/FitHost.h"

#include "ui_kit/FitScale.h"
#include "ui_kit/Form.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace kit {

namespace {
int scaled(int logical, double s) {
    return int(std::ceil(logical * s - 1e-6));
}
} // namespace

FitHost::FitHost(Form* form, double scale)
    : QGraphicsView(static_cast<QWidget*>(nullptr)), form_(form) {
    setObjectName(form->objectName() + QStringLiteral("Host"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Pictures and the window canvas are images: a smooth scale keeps 1-pixel lines visible.
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundBrush(form->color());

    auto* scene = new QGraphicsScene(this);
    setScene(scene);
    proxy_ = scene->addWidget(form, Qt::Widget);
    proxy_->setWindowFlags(Qt::Widget);
    proxy_->setPos(0, 0);
    // No item cache: the form paints straight through the scaled painter, so small text is
    // drawn at the view's resolution (crisp), and repaints cost what they cost unscaled.
    proxy_->setCacheMode(QGraphicsItem::NoCache);
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(form->size())));

    setWindowTitle(form->windowTitle());
    setWindowIcon(form->windowIcon());
    form->installEventFilter(this);
    applyScale(scale);
    fitScale_ = scale;
}

FitHost::~FitHost() {
    release();
}

void FitHost::release() {
    if (!proxy_) return;
    QGraphicsProxyWidget* proxy = proxy_;
    proxy_ = nullptr;
    if (form_) {
        form_->removeEventFilter(this);
        proxy->setWidget(nullptr);
    }
}

void FitHost::applyScale(double s) {
    scale_ = s;
    setTransform(QTransform::fromScale(s, s));
    if (!fullScreen_ && form_) setFixedSize(scaled(form_->width(), s), scaled(form_->height(), s));
}

void FitHost::setBordered(bool bordered) {
    bordered_ = bordered;
    setTopLevelBorder(this, bordered);
}

void setTopLevelBorder(QWidget* window, bool bordered) {
    Qt::WindowFlags flags = Qt::Window;
    if (!bordered)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint;
    const bool wasVisible = window->isVisible();
    window->setWindowFlags(flags);
    if (wasVisible) window->show();
}

QSize FitHost::outerSize() const {
    if (!form_) return size();
    return QSize(scaled(form_->width(), fitScale_), scaled(form_->height(), fitScale_)) +
           frameOf(bordered_);
}

QRect FitHost::keptOnScreen(QPoint topLeft) const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize outer = outerSize();
    if (!s) return QRect(topLeft, outer);
    return QRect(keptOnArea(topLeft, outer, s->availableGeometry()), outer);
}

void FitHost::placeAt(const QPoint& topLeft) {
    const QRect r = keptOnScreen(topLeft);
    if (fullScreen_)
        normalGeometry_.moveTopLeft(r.topLeft());
    else
        move(r.topLeft());
}

void FitHost::placeCentred() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    const QSize outer = outerSize();
    placeAt(QPoint(area.x() + (area.width() - outer.width()) / 2,
                   area.y() + (area.height() - outer.height()) / 2));
}

void FitHost::repaintLogical(const QRect& logical, bool now) {
    if (!proxy_ || logical.isEmpty()) return;
    proxy_->update(QRectF(logical));
    if (!now || !isVisible()) return;
    const QRect shown =
        viewportTransform().mapRect(QRectF(logical)).toAlignedRect().adjusted(-1, -1, 1, 1);
    viewport()->repaint(shown);
}

QPointF FitHost::windowPointOf(const QPointF& logical) const {
    return viewportTransform().map(logical) + QPointF(viewport()->pos());
}

QPointF FitHost::logicalPointOf(const QPoint& windowPoint) const {
    return viewportTransform().inverted().map(QPointF(windowPoint - viewport()->pos()));
}

void FitHost::toggleFullScreen() {
    if (!form_) return;
    if (!fullScreen_) {
        normalGeometry_ = QRect(pos(), size());
        frameOffset_ = geometry().topLeft() - pos();
        fullScreen_ = true;
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setAlignment(Qt::AlignCenter);
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        const QRect area = s ? s->geometry() : QRect(QPoint(0, 0), form_->size());
        applyScale(fillScale(form_->size(), area.size()));
        // The whole screen first (without a window manager nobody else gives it), then the
        // desktop's full-screen state, which puts the window above every panel. Set the other
        // way round, the geometry would take the state away again.
        setGeometry(area);
        showFullScreen();
    } else {
        fullScreen_ = false;
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        applyScale(fitScale_);
        showNormal();
        // Placed by its client area: the frame the window manager gives back is not known yet,
        // and a move by the frame's corner would shift the window by the frame each time.
        setGeometry(QRect(normalGeometry_.topLeft() + frameOffset_, size()));
    }
    form_->resolutionChanged();
    repaintLogical(form_->rect(), false);
}

void FitHost::closeEvent(QCloseEvent* e) {
    // Closing the host closes the form (its close handler runs); while the form closes
    // itself, or when it is already hidden, the host simply goes.
    if (!form_ || form_->isClosing() || form_->isHidden() || form_->close())
        e->accept();
    else
        e->ignore();
}

bool FitHost::eventFilter(QObject* watched, QEvent* e) {
    if (watched == form_) {
        if (e->type() == QEvent::WindowTitleChange)
            setWindowTitle(form_->windowTitle());
        else if (e->type() == QEvent::WindowIconChange)
            setWindowIcon(form_->windowIcon());
    }
    return QGraphicsView::eventFilter(watched, e);
}

Form* formOfWindow(const QWidget* w) {
    if (!w) return nullptr;
    if (auto* host = qobject_cast<FitHost*>(w->window())) return host->form();
    return Form::of(w);
}

double shownScale(const QWidget* w) {
    const Form* f = Form::of(w);
    return f && f->fitHost() ? f->fitHost()->scale() : 1.0;
}

bool isScaledPainter(const QPainter& p) {
    const QTransform t = p.deviceTransform();
    return std::abs(std::abs(t.m11()) - 1.0) > 1e-9 || std::abs(std::abs(t.m22()) - 1.0) > 1e-9;
}

} // namespace kit
