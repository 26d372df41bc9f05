/*
 * Offers one on-screen keypad that is shared by all number fields and moves between windows as
 * needed. Opening it attaches it to a field, places it beside that field and shows it; each tap
 * sends the field a key press and release as a keyboard would. While attached, it filters events
 * of the field and its window, to move along with the field and to close when the field is hidden
 * or disabled or the window is hidden.
 */
#include "ui_kit/NumberPad.h"

#include "ui_kit/Chrome.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <climits>

namespace kit {

namespace {
// The pad is a child of the window it was last opened in and is destroyed with it; this pointer
// then turns null and open() builds a new one.
QPointer<NumberPad> pad;

constexpr int KeyWidth = 52, KeyHeight = 46, KeyGap = 4, Margin = 6;

struct PadKey {
    const char* name;
    const char* caption;
    const char* spoken;
    int key;
    const char* text;
    int row, column, span;
};

const PadKey Keys[] = {
    {"kitPadKey7", "7", "7", Qt::Key_7, "7", 0, 0, 1},
    {"kitPadKey8", "8", "8", Qt::Key_8, "8", 0, 1, 1},
    {"kitPadKey9", "9", "9", Qt::Key_9, "9", 0, 2, 1},
    {"kitPadKeyBackspace", "⌫", "Стереть", Qt::Key_Backspace, "", 0, 3, 1},
    {"kitPadKey4", "4", "4", Qt::Key_4, "4", 1, 0, 1},
    {"kitPadKey5", "5", "5", Qt::Key_5, "5", 1, 1, 1},
    {"kitPadKey6", "6", "6", Qt::Key_6, "6", 1, 2, 1},
    {"kitPadKeyMinus", "−", "Минус", Qt::Key_Minus, "-", 1, 3, 1},
    {"kitPadKey1", "1", "1", Qt::Key_1, "1", 2, 0, 1},
    {"kitPadKey2", "2", "2", Qt::Key_2, "2", 2, 1, 1},
    {"kitPadKey3", "3", "3", Qt::Key_3, "3", 2, 2, 1},
    {"kitPadKeyComma", ",", "Запятая", Qt::Key_Comma, ",", 2, 3, 1},
    {"kitPadKey0", "0", "0", Qt::Key_0, "0", 3, 0, 2},
    {"kitPadKeyEnter", "Ввод", "Ввод", Qt::Key_Return, "\r", 3, 2, 2},
};

// Four columns and four rows with three gaps between them: 12 + 208 + 12 = 232 wide and 12 + 184 +
// 12 = 208 high.
QSize padSize() {
    return QSize(2 * Margin + 4 * KeyWidth + 3 * KeyGap, 2 * Margin + 4 * KeyHeight + 3 * KeyGap);
}

// The part of `r` moved by the least distance to lie inside `area` (when it can).
QRect keptInside(QRect r, const QRect& area) {
    // QRect's right() is left + width - 1, hence the + 1. The max keeps the clamp's limits in
    // order when the rectangle is wider than the area, which then aligns it to the left edge.
    r.moveLeft(
        std::clamp(r.left(), area.left(), std::max(area.left(), area.right() + 1 - r.width())));
    r.moveTop(
        std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() + 1 - r.height())));
    return r;
}

int covered(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : both.width() * both.height();
}
} // namespace

// Tries below, above, right and left, and takes the first place that fits without touching the
// field. In an 800 by 600 area with gap 4, a 232 by 208 pad for a field at (100, 500) sized 120 by
// 30 would start at 534 below; kept inside, it slides up to 392 and covers the field. Above, it
// spans 288 to 495 and is taken.
QRect numberPadPlace(const QRect& field, const QSize& size, const QRect& area, int gap) {
    const QRect candidates[] = {
        keptInside(QRect(QPoint(field.left(), field.bottom() + 1 + gap), size), area),
        keptInside(QRect(QPoint(field.left(), field.top() - gap - size.height()), size), area),
        keptInside(QRect(QPoint(field.right() + 1 + gap, field.top()), size), area),
        keptInside(QRect(QPoint(field.left() - gap - size.width(), field.top()), size), area),
    };
    // Kept inside the area, a place may slide over the field: another side is taken then.
    QRect best = candidates[0];
    int least = INT_MAX;
    for (const QRect& c : candidates) {
        if (area.contains(c) && !c.intersects(field)) return c;
        // When no side is free, the place hiding the least of the field wins; on a tie the earlier
        // side stays.
        if (covered(c, field) < least) least = covered(c, field), best = c;
    }
    return best;
}

NumberPad::NumberPad(QWidget* window) : QFrame(window) {
    setObjectName(Name);
    markAsChrome(this);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(padSize());
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral(
        "#kitNumberPad { background: #e4eaf3; border: 1px solid #6d7b91; border-radius: 6px; }"
        "QPushButton { background: white; color: #14243c; border: 1px solid #8e9bb0;"
        " border-radius: 5px; font-family: 'DejaVu Sans'; font-size: 22px; font-weight: bold; }"
        "QPushButton:pressed { background: #c9dbff; }"
        "#kitPadKeyEnter { background: #2f7d35; color: white; font-size: 18px; }"
        "#kitPadKeyEnter:pressed { background: #225c27; }"));
    for (const PadKey& k : Keys) {
        auto* b = new QPushButton(QString::fromUtf8(k.caption), this);
        b->setObjectName(QLatin1String(k.name));
        b->setAccessibleName(QString::fromUtf8(k.spoken));
        // The field keeps the focus (and its cursor) while the keys are touched.
        b->setFocusPolicy(Qt::NoFocus);
        // A key spanning two columns also takes the gap between them: 2 * 52 + 4 = 108.
        b->setGeometry(Margin + k.column * (KeyWidth + KeyGap),
                       Margin + k.row * (KeyHeight + KeyGap),
                       k.span * KeyWidth + (k.span - 1) * KeyGap, KeyHeight);
        const int key = k.key;
        const QString text = QString::fromUtf8(k.text);
        connect(b, &QPushButton::clicked, this, [this, key, text] { type(key, text); });
    }
    hide();
}

NumberPad* NumberPad::shown() {
    return pad && !pad->isHidden() && pad->field_ ? pad.data() : nullptr;
}

void NumberPad::open(QLineEdit* field) {
    if (!field) return;
    QWidget* window = field->window();
    if (!pad)
        pad = new NumberPad(window);
    else if (pad->parentWidget() != window)
        pad->setParent(window);
    // The field must be followed before placing, since place() reads it; show() comes last because
    // setParent() hides a widget.
    pad->follow(field);
    pad->place();
    pad->show();
    pad->raise(); // above the window's drawings
}

void NumberPad::close() {
    if (!pad) return;
    pad->hide();
    pad->follow(nullptr);
}

// Filters come off the old field and its window before the pointer changes, so at most one field
// is watched; null just detaches.
void NumberPad::follow(QLineEdit* field) {
    if (field_ == field) return;
    if (field_) {
        field_->removeEventFilter(this);
        field_->window()->removeEventFilter(this);
    }
    field_ = field;
    if (field_) {
        field_->installEventFilter(this);
        field_->window()->installEventFilter(this);
    }
}

void NumberPad::place() {
    QWidget* window = parentWidget();
    if (!field_ || !window) return;
    // The field may be nested deeply, so its corner is mapped to the window, the pad's parent.
    const QRect at(field_->mapTo(window, QPoint(0, 0)), field_->size());
    setGeometry(numberPadPlace(at, size(), window->rect()));
}

// A key handler may destroy the field or the pad, so both are held by guarded pointers and checked
// again after each event.
void NumberPad::type(int key, const QString& text) {
    QPointer<NumberPad> self = this;
    if (QPointer<QLineEdit> field = field_) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(field, &press);
        if (field) {
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(field, &up);
        }
    }
    // Enter closes the pad only after the field has received the key.
    if (self && key == Qt::Key_Return) close();
}

bool NumberPad::eventFilter(QObject* watched, QEvent* e) {
    if (!field_) return false;
    if (watched == field_) {
        switch (e->type()) {
        case QEvent::Hide:
            close();
            break;
        case QEvent::EnabledChange:
            if (!field_->isEnabled()) close();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
    } else if (watched == field_->window() && e->type() == QEvent::Hide) {
        close();
    }
    // Events are only observed, so the field and window still handle them all.
    return false;
}

} // namespace kit
