#pragma once
// The on-screen number pad of an entry field touched at a panel: digits, the decimal comma,
// minus, backspace and Enter. It stands next to the field, never over it, inside the window;
// its keys type into the field as the keyboard would, and it goes on Enter, Escape, a touch
// elsewhere, or when the field goes.
#include <QFrame>
#include <QPointer>

class QLineEdit;

namespace kit {

// Where a pad of `pad` size goes beside `field` inside `area`, `gap` pixels off it: below,
// else above, else right, else left; shifted along the field's edge to stay inside the area.
// When none of these fits, the place inside the area that covers least of the field.
QRect numberPadPlace(const QRect& field, const QSize& pad, const QRect& area, int gap = 4);

class NumberPad : public QFrame {
public:
    static constexpr const char* Name = "kitNumberPad";

    // Opens the pad for a field (moving it from any other field).
    static void open(QLineEdit* field);
    static void close();
    // The open pad, or nullptr.
    static NumberPad* shown();
    QLineEdit* field() const { return field_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit NumberPad(QWidget* window);
    void type(int key, const QString& text);
    void place();
    void follow(QLineEdit* field);

    QPointer<QLineEdit> field_;
};

} // namespace kit
