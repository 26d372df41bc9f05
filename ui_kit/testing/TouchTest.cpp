#include "ui_kit/testing/TouchTest.h"

#include "ui_kit/FitHost.h"
#include "ui_kit/NumberPad.h"
#include "ui_kit/Touch.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsProxyWidget>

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
    if (!c || !c->window()->isVisible()) return false;
    QTest::touchEvent(windowHandleOf(c), touchScreen()).release(0, windowPoint(c, at));
    settle();
    return true;
}

bool tap(QWidget* c, QPoint at) {
    if (!touchDown(c, at)) return false;
    return touchUp(c, at);
}

bool longPress(QWidget* c, QPoint at) {
    if (!touchDown(c, at)) return false;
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
    const QPoint inPopup =
        items->viewport()->mapTo(popup, items->visualRect(items->model()->index(row, 0)).center());
    QWindow* window = popup->windowHandle();
    QPoint at = inPopup;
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

bool tapPadKeys(const QString& text) {
    for (const QChar ch : text)
        if (!tapPadKey(ch == '-' ? QStringLiteral("−") : QString(ch))) return false;
    return true;
}

} // namespace kit::testing
