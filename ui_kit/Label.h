#pragma once
// Labels and static texts: a caption, transparent or on a colour, clickable.
#include "ui_kit/Control.h"

#include <QLabel>

namespace kit {

class Label : public QLabel, public Control {
    Q_OBJECT
    KIT_CONTROL_MOUSE_EVENTS(QLabel)
    KIT_GRAPHIC_CONTROL_ENABLING(QLabel)
public:
    Label(QWidget* parent, const QString& name, int left, int top, int width, int height,
          const QString& caption = QString());

    QString caption() const { return text(); }
    // Changing the caption repaints the label's area (the overlay goes there).
    void setCaption(const QString& caption);
    void setText(const QString& caption) { setCaption(caption); }
    void setColor(const QColor& c);
    void setTransparent(bool v);
    void setFontColor(const QColor& c);
    void setLabelFont(const QFont& f);
    // Width (and height with word wrap) follow the caption.
    void setAutoSize(bool v);
    // The ground and the caption's colour while the label is disabled.
    void setDisabledColors(const QColor& ground, const QColor& caption);

private:
    void fitCaption();
    bool autoSize_ = false;
};

// A static text: a label that can carry a sunken border.
class StaticText : public Label {
    Q_OBJECT
public:
    using Label::Label;
    void setSunken(bool v);
};

} // namespace kit
