#pragma once
// A panel: a raised or flat area with an optional centred caption; other controls may sit on it.
#include "ui_kit/Control.h"

#include <QFrame>

namespace kit {

enum class Bevel { None, Raised, Lowered };

class Panel : public QFrame, public Control {
    Q_OBJECT
    KIT_CONTROL_MOUSE_EVENTS(QFrame)
public:
    Panel(QWidget* parent, const QString& name, int left, int top, int width, int height,
          const QString& caption = QString());

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setColor(const QColor& c);
    void setFontColor(const QColor& c);
    void setBevel(Bevel b);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
};

} // namespace kit
