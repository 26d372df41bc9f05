#pragma once
// Push buttons (word-wrapped caption, coloured font) and flat speed buttons.
#include "ui_kit/Control.h"

#include <QPushButton>

namespace kit {

class PushButton : public QPushButton, public Control {
    Q_OBJECT
public:
    PushButton(QWidget* parent, const QString& name, int left, int top, int width, int height,
               const QString& caption = QString());

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    void setFontColor(const QColor& c);
    void setButtonFont(const QFont& f);
    void setWordWrap(bool v);
    void setColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool wordWrap_ = true;
};

// A flat button that shows its caption (and glyph) on the panel colour.
class SpeedButton : public PushButton {
    Q_OBJECT
public:
    SpeedButton(QWidget* parent, const QString& name, int left, int top, int width, int height,
                const QString& caption = QString());
    void setGlyphSvg(const QString& path);
};

} // namespace kit
