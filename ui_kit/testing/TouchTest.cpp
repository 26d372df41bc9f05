/*
 * Sends finger 0 of one shared touch device to the window that shows a control, and builds the
 * longer gestures from touchDown, touchMove and touchUp. A gesture must go down before it moves or
 * lifts. The lift also runs pending events, so its effects can be read on return. Failures come
 * back as false or as a text, and the calling test decides what they mean.
 */
#include "ui_kit/testing/TouchTest.h"

#include "ui_kit/FitHost.h"
#include "ui_kit/NumberPad.h"
#include "ui_kit/Touch.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QLineEdit>

namespace kit::testing {

namespace {
bool reachable(QWidget* c) {
    return c && c->window()->isVisible() && c->isVisible();
}

// Points of a control in its window, fixed when the finger comes down.
QPoint inWindow(QWidget* c, QPoint at) {
    return c->mapTo(c->window(), at == Centre ? c->rect().center() : at);
}
} // namespace

void plainAndScaled() {
    QTest::addColumn<QByteArray>("scale");
    QTest::newRow("plain") << QByteArray();
    QTest::newRow("scaled 0.8") << QByteArray("0.8");
}

QPointingDevice* touchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

bool touchDown(QWidget* c, QPoint at) {
    if (!reachable(c)) return false;
    QTest::touchEvent(windowHandleOf(c), touchScreen()).press(0, windowPoint(c, at));
    return true;
}

bool touchMove(QWidget* c, QPoint at) {
    if (!reachable(c)) return false;
    QTest::touchEvent(windowHandleOf(c), touchScreen()).move(0, windowPoint(c, at));
    return true;
}

bool touchUp(QWidget* c, QPoint at) {
    // Only the window has to be visible: a control that hid itself under the finger still gets its
    // release, so the touch does not stay down.
    if (!c || !c->window()->isVisible()) return false;
    QTest::touchEvent(windowHandleOf(c), touchScreen()).release(0, windowPoint(c, at));
    settle();
    return true;
}

bool tap(QWidget* c, QPoint at) {
    if (!touchDown(c, at)) return false;
    return touchUp(c, at);
}

QString tapEach(QWidget* window, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (!tap(find(window, QLatin1String(name)))) return QLatin1String(name);
    return {};
}

bool longPress(QWidget* c, QPoint at) {
    if (!touchDown(c, at)) return false;
    // qWait keeps events and timers running while the finger rests.
    QTest::qWait(LongPressMs + 150);
    return touchUp(c->window(), inWindow(c, at));
}

bool touchDrag(QWidget* c, QPoint from, QPoint to, int steps) {
    QWidget* window = c ? c->window() : nullptr;
    if (!window || !touchDown(c, from)) return false;
    const QPoint a = inWindow(c, from), b = inWindow(c, to);
    for (int i = 1; i <= steps; ++i)
        touchMove(window, a + (b - a) * i / steps);
    return touchUp(window, b);
}

bool tapComboItem(QComboBox* box, int row) {
    // At its arrow: an editable list takes a touch on its text as a touch on an entry.
    if (!tap(box, QPoint(box->width() - 8, box->height() / 2))) return false;
    QAbstractItemView* items = box->view();
    QWidget* popup = items->window();
    if (!popup->isVisible() || row < 0 || row >= box->count()) return false;
    // The row's rectangle is in viewport coordinates, so its centre is mapped to the popup first.
    const QPoint inPopup =
        items->viewport()->mapTo(popup, items->visualRect(items->model()->index(row, 0)).center());
    QWindow* window = popup->windowHandle();
    QPoint at = inPopup;
    // In a scaled window the popup lies in the host's scene: the point goes from popup to scene to
    // host window, and the host's window gets the touch.
    if (QGraphicsProxyWidget* proxy = popup->graphicsProxyWidget()) {
        FitHost* host = Form::of(box)->fitHost();
        window = host->windowHandle();
        at = host->windowPointOf(proxy->mapToScene(QPointF(inPopup))).toPoint();
    }
    QTest::touchEvent(window, touchScreen()).press(0, at);
    QTest::touchEvent(window, touchScreen()).release(0, at);
    settle();
    return box->currentIndex() == row;
}

QWidget* shownNumberPad() {
    return NumberPad::shown();
}

bool tapPadKey(const QString& caption) {
    QWidget* pad = NumberPad::shown();
    if (!pad) return false;
    for (auto* key : pad->findChildren<QAbstractButton*>())
        if (key->text() == caption) return tap(key);
    return false;
}

QString typeOnNumberPad(QLineEdit* field, const QString& text) {
    if (!tap(field)) return "the field cannot be touched";
    QWidget* pad = NumberPad::shown();
    if (!pad) return "no pad";
    if (pad->geometry().intersects(field->geometry())) return "the pad covers the field";
    if (!field->window()->rect().contains(pad->geometry())) return "the pad is off the window";
    // The length is read once, before the taps shorten the text: a field holding "12,5" gets four
    // backspaces.
    for (int i = field->text().size(); i > 0; --i)
        if (!tapPadKey("⌫")) return "no backspace";
    if (!tapPadKeys(text)) return "a key is missing";
    if (field->text() != text) return "the field reads " + field->text();
    if (!tapPadKey("Ввод")) return "no Enter";
    if (NumberPad::shown()) return "the pad stays after Enter";
    return {};
}

bool tapPadKeys(const QString& text) {
    // "-2" taps "−", then "2". The first missing key ends the typing, with the characters before
    // it already entered.
    for (const QChar ch : text)
        if (!tapPadKey(ch == '-' ? QStringLiteral("−") : QString(ch))) return false;
    return true;
}

} // namespace kit::testing
