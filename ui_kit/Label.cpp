/*
 * Keeps a caption's colours in the widget palette and its geometry in the control's bounds.
 * Caption and font setters first refit the bounds when auto-size is on, then invalidate the label,
 * so the repaint request follows the new size.
 */
#include "ui_kit/Label.h"

#include "ui_kit/Accessibility.h"

namespace kit {

Label::Label(QWidget* parent, const QString& name, int left, int top, int width, int height,
             const QString& caption)
    : QLabel(parent), Control(this) {
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel::setText(caption);
    // Plain text shows a caption such as "<b>x</b>" literally; QLabel would otherwise detect it as
    // rich text.
    setTextFormat(Qt::PlainText);
    SetBounds(left, top, width, height);
}

void Label::setCaption(const QString& caption) {
    if (caption == text()) return;
    QLabel::setText(caption);
    if (autoSize_) fitCaption();
    Invalidate();
    // The label tells assistive technology itself unless the program named it.
    if (!accessibleName().isEmpty()) announceTextChange(this);
}

void Label::setColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
    setAutoFillBackground(true);
    Invalidate();
}

// Only the ground's filling is switched: the colour stays in the palette and returns with
// setTransparent(false).
void Label::setTransparent(bool v) {
    setAutoFillBackground(!v);
    Invalidate();
}

void Label::setFontColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
    Invalidate();
}

void Label::setLabelFont(const QFont& f) {
    setFont(f);
    if (autoSize_) fitCaption();
    Invalidate();
}

void Label::setAutoSize(bool v) {
    autoSize_ = v;
    if (v) fitCaption();
}

void Label::fitCaption() {
    const QSize hint = sizeHint();
    // Wrapped text keeps its width and takes the height it needs; unwrapped text takes both from
    // the size hint.
    if (wordWrap())
        SetBounds(Left(), Top(), Width(), heightForWidth(std::abs(Width())));
    else
        SetBounds(Left(), Top(), hint.width(), hint.height());
}

void StaticText::setSunken(bool v) {
    setFrameStyle(v ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setIndent(0); // the frame is drawn around the text; the text itself keeps its place
    Invalidate();
}

// Call this after setColor and setFontColor, which write their colour into every palette group,
// the disabled one included.
void Label::setDisabledColors(const QColor& ground, const QColor& caption) {
    QPalette pal = palette();
    pal.setColor(QPalette::Disabled, QPalette::Window, ground);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, caption);
    setPalette(pal);
}

} // namespace kit
