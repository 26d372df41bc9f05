/*
 * Paints the caption by hand over the style's button frame, so that it can wrap and take its own
 * colour. Clicks, presses and releases go first through the toolkit's button and then to the
 * handlers, each run inside `guarded`. The flat variant inherits all of this and changes the frame
 * and the focus policy, and it can carry a picture.
 */
#include "ui_kit/Buttons.h"

#include "ui_kit/Application.h"
#include "ui_kit/Picture.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kit {

PushButton::PushButton(QWidget* parent, const QString& name, int left, int top, int width,
                       int height, const QString& caption)
    : QPushButton(caption, parent), Control(this) {
    setObjectName(name);
    SetBounds(left, top, width, height);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] {
        // The handler is looked up at each click, so it can be assigned or replaced after
        // construction.
        if (onClick) guarded(onClick);
    });
}

void PushButton::setCaption(const QString& caption) {
    if (caption == text()) return;
    setText(caption);
    Invalidate();
}

void PushButton::setFontColor(const QColor& c) {
    // A disabled button keeps the style's grey caption, so it looks disabled.
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::ButtonText, c);
    pal.setColor(QPalette::Inactive, QPalette::ButtonText, c);
    setPalette(pal);
    Invalidate();
}

void PushButton::setButtonFont(const QFont& f) {
    setFont(f);
    Invalidate();
}

void PushButton::setWordWrap(bool v) {
    wordWrap_ = v;
    Invalidate();
}

void PushButton::setColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Button, c);
    setPalette(pal);
    Invalidate();
}

void PushButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the frame and any icon from this option; with its text left in, the caption
    // would appear twice.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    if (!option.icon.isNull()) return;
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // A pressed caption moves one pixel right and down without changing size: on an 80 by 24
    // button the box is 72 by 20, at (4, 2) when up and (5, 3) when down.
    const int shift = isDown() ? 1 : 0;
    const QRect box = rect().adjusted(4 + shift, 2 + shift, -4 + shift, -2 + shift);
    p.drawText(box, Qt::AlignCenter | (wordWrap_ ? Qt::TextWordWrap : 0), caption);
}

// Click handling stays with the button itself; the pointer handlers see press and release.
void PushButton::mousePressEvent(QMouseEvent* e) {
    // The base class runs first, so the button is already in its pressed state when the handler is
    // called.
    QPushButton::mousePressEvent(e);
    if (onMouseDown) {
        const QPoint pt = e->position().toPoint();
        const MouseButton b =
            e->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
        guarded([&] { onMouseDown(b, pt.x(), pt.y()); });
    }
}

void PushButton::mouseReleaseEvent(QMouseEvent* e) {
    // The base class emits the click from here, so `onClick` runs before `onMouseUp`.
    QPushButton::mouseReleaseEvent(e);
    if (onMouseUp) {
        const QPoint pt = e->position().toPoint();
        const MouseButton b =
            e->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
        guarded([&] { onMouseUp(b, pt.x(), pt.y()); });
    }
}

SpeedButton::SpeedButton(QWidget* parent, const QString& name, int left, int top, int width,
                         int height, const QString& caption)
    : PushButton(parent, name, left, top, width, height, caption) {
    setFlat(true);
    // Reached by Tab, not taken by a click: the pointer leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void SpeedButton::setGlyphSvg(const QString& path) {
    // The picture is rendered for the size the button has at this call, less two pixels on each
    // side: 32 by 32 gives 28 by 28.
    const QSize s(std::abs(Width()) - 4, std::abs(Height()) - 4);
    setIcon(QIcon(QPixmap::fromImage(renderSvg(path, s))));
    setIconSize(s);
    Invalidate();
}

} // namespace kit
