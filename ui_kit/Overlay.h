#pragma once
// The widget that shows a form's canvas above all its controls; the mouse passes through.
#include <QWidget>

namespace kit {

class Form;

class Overlay : public QWidget {
public:
    explicit Overlay(Form* form);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Form* form_;
};

} // namespace kit
