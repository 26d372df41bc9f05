/*
 * Paints a bevelled frame with a centred, word-wrapped caption. Colours live in the widget's
 * palette and the bevel in the frame style, so the setters change that state and invalidate, and
 * painting reads it back.
 */
#include "ui_kit/Panel.h"

#include <QPainter>

namespace kit {

Panel::Panel(QWidget* parent, const QString& name, int left, int top, int width, int height,
             const QString& caption)
    : QFrame(parent), Control(this), caption_(caption) {
    setObjectName(name);
    // Without this the Window colour that setColor puts into the palette would not be filled in
    // behind the caption.
    setAutoFillBackground(true);
    setBevel(Bevel::Raised);
    SetBounds(left, top, width, height);
}

void Panel::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    Invalidate();
}

void Panel::setColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
    Invalidate();
}

void Panel::setFontColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
    Invalidate();
}

void Panel::setBevel(Bevel b) {
    switch (b) {
    case Bevel::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Bevel::Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Bevel::Lowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
    setLineWidth(1);
    Invalidate();
}

void Panel::paintEvent(QPaintEvent* e) {
    // The frame is painted first, so the caption lies over it.
    QFrame::paintEvent(e);
    if (caption_.isEmpty()) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, caption_);
}

} // namespace kit
