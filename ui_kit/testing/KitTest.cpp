/*
 * Drives the program's windows from tests as a pupil would, with pointer and keys, and reads back
 * what they show. Pointer helpers translate a control's point into its real window, which for a
 * scaled form is the host's, and send the event there; key helpers send to the window's focus
 * widget. Helpers for complete actions let the event queue settle before returning, so a test can
 * check the result at once. Those that return a text give the first fault found, or an empty
 * string on success. setUpProcess has to run before messages can be collected.
 */
#include "ui_kit/testing/KitTest.h"

#include "runtime/Random.h"
#include "ui_kit/FitHost.h"
#include "ui_kit/FocusRing.h"
#include "ui_kit/Keyboard.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>

namespace kit::testing {

// The list is created on first use and handed out by reference, so the sink, lastMessage and
// clearMessages all work on the same one.
QStringList& messages() {
    static QStringList list;
    return list;
}

QString lastMessage() {
    return messages().isEmpty() ? QString() : messages().back();
}
void clearMessages() {
    messages().clear();
}

// An event handler may post further events, so one pass may not be enough. This is a fixed number
// of passes, not a wait: a timer due later does not fire here.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Makes runs repeatable: pauses are scaled to nothing, messages land in the list, and the random
// numbers start from a fixed seed.
void setUpProcess() {
    setPauseScale(0);
    setMessageSink([](const QString& text) { messages() << text; });
    runtime::Random::fixSeed(20261221);
}

namespace {

// Tests the control as a user could act on it: isVisible also demands that its parents show, and
// isEnabled that they are enabled.
bool reachable(QWidget* c) {
    return c && c->window()->isVisible() && c->isVisible() && c->isEnabled();
}

// A form shown scaled gets the pointer through its host, at the host's point of the place.
FitHost* hostOf(QWidget* c) {
    const Form* f = Form::of(c);
    return f ? f->fitHost() : nullptr;
}

} // namespace

QPoint windowPoint(QWidget* c, QPoint at) {
    // Centre is a marker, not a place. The real centre is worked out in whole pixels: a control of
    // 100 by 40 gives (49, 19).
    if (at == Centre) at = c->rect().center();
    const QPoint inWindow = c->mapTo(c->window(), at);
    FitHost* host = hostOf(c);
    if (!host) return inWindow;
    // Of the window pixels around the scaled point, the one that reaches the logical point
    // itself (a scaled window cannot reach every logical point; then the nearest one).
    const QPointF exact = host->windowPointOf(QPointF(inWindow));
    QPoint best = exact.toPoint();
    // Tries the nine pixels around the rounded point and keeps the one whose way back misses
    // least. With a plain factor of 0.8, logical x 101 lies at 80.8: pixel 80 leads back to 100,
    // 81 to 101.25, which rounds to 101, and 82 to 102.5. So 81 wins with a miss of 0. On a tie
    // the first one tried stays.
    int bestMiss = std::numeric_limits<int>::max();
    for (int dx : {-1, 0, 1})
        for (int dy : {-1, 0, 1}) {
            const QPoint candidate = exact.toPoint() + QPoint(dx, dy);
            const int miss =
                (host->logicalPointOf(candidate).toPoint() - inWindow).manhattanLength();
            if (miss < bestMiss) bestMiss = miss, best = candidate;
        }
    return best;
}

// Must choose the host in the same cases as windowPoint does, or the point would be sent to a
// window it was not computed for.
QWindow* windowHandleOf(QWidget* c) {
    if (FitHost* host = hostOf(c)) return host->windowHandle();
    return c->window()->windowHandle();
}

bool press(QWidget* c, QPoint at, Qt::MouseButton b) {
    if (!reachable(c)) return false;
    QTest::mousePress(windowHandleOf(c), b, Qt::NoModifier, windowPoint(c, at));
    return true;
}

// Asks less than press: the control may have been disabled or hidden by the press itself, and the
// button still has to come up.
bool release(QWidget* c, QPoint at, Qt::MouseButton b) {
    if (!c || !c->window()->isVisible()) return false;
    QTest::mouseRelease(windowHandleOf(c), b, Qt::NoModifier, windowPoint(c, at));
    return true;
}

bool moveTo(QWidget* c, QPoint at, Qt::MouseButtons) {
    if (!c || !c->window()->isVisible()) return false;
    // Through the window system's own path, so the pointer position Qt keeps is current
    // and a later release at the same point brings no extra move.
    QTest::mouseMove(windowHandleOf(c), windowPoint(c, at));
    return true;
}

// The result tells whether the press was sent. A failed release does not change it, since the
// press may already have closed the window.
bool click(QWidget* c, QPoint at) {
    if (!press(c, at)) return false;
    release(c, at);
    settle();
    return true;
}

bool rightClick(QWidget* c, QPoint at) {
    if (!press(c, at, Qt::RightButton)) return false;
    release(c, at, Qt::RightButton);
    settle();
    return true;
}

bool click(QWidget* window, const QString& name) {
    return click(find(window, name));
}

namespace {
// Keys go to the widget that holds the window's focus, as real typing would; with no focus inside,
// the window itself gets them.
QWidget* keyTarget(QWidget* window) {
    QWidget* w = window->window()->focusWidget();
    return w ? w : window->window();
}
} // namespace

void key(QWidget* window, int k, Qt::KeyboardModifiers mods) {
    QTest::keyClick(keyTarget(window), Qt::Key(k), mods);
    settle();
}

void keyDown(QWidget* window, int k, Qt::KeyboardModifiers mods) {
    QTest::keyPress(keyTarget(window), Qt::Key(k), mods);
    settle();
}

void keyUp(QWidget* window, int k, Qt::KeyboardModifiers mods) {
    QTest::keyRelease(keyTarget(window), Qt::Key(k), mods);
    settle();
}

void typeText(QWidget* window, const QString& text) {
    QTest::keyClicks(keyTarget(window), text);
    settle();
}

// Really moves the focus, and returns the number of Tab presses it took or -1 if the control was
// not reached. A control that already has the focus gives 0.
int tabsTo(QWidget* control) {
    if (!control) return -1;
    QWidget* window = control->window();
    // The focus chain also holds widgets Tab skips, so its length is an upper bound that ends the
    // search when the control cannot be reached.
    int stops = 1;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        ++stops;
    for (int i = 0; i <= stops; ++i) {
        if (window->focusWidget() == control) return i;
        key(window, Qt::Key_Tab);
    }
    // The loop sends a last Tab after its last test, so one more look is needed. With two widgets
    // in the chain stops is 3, the loop presses Tab four times, and the result here is 4.
    return window->focusWidget() == control ? stops + 1 : -1;
}

bool tabTo(QWidget* control) {
    return tabsTo(control) >= 0;
}

// A visible ring is not enough: it has to be aimed at the focused widget and to enclose it.
bool ringOnFocus(QWidget* window) {
    QWidget* focused = window->window()->focusWidget();
    const FocusRing* ring = FocusRing::instance();
    return focused && ring && ring->isVisible() && FocusRing::target() == focused &&
           ring->geometry().contains(focused->geometry());
}

// Presses Space only when the control was reached within the allowed number of Tabs and wears the
// ring. With tabs = 2, a control three presses away is a fault, and so is an unreachable one,
// reported as -1.
QString stepByKeys(QWidget* control, int tabs) {
    if (!control) return "no such control";
    const int n = tabsTo(control);
    if (n < 0 || n > tabs)
        return QString("%1 is %2 Tab presses away").arg(control->objectName()).arg(n);
    if (!ringOnFocus(control)) return "no focus ring round " + control->objectName();
    key(control->window(), Qt::Key_Space);
    return QString();
}

// The prompt has to move the focus to the edit by itself, because the text is typed at whatever
// holds the focus.
QString entryByKeys(QWidget* prompt, QWidget* edit, const QString& text, int tabs) {
    if (QString fault = stepByKeys(prompt, tabs); !fault.isEmpty()) return fault;
    auto* e = qobject_cast<QLineEdit*>(edit);
    if (!e || prompt->window()->focusWidget() != e)
        return prompt->objectName() + " left the focus on " + focusName(prompt);
    // Typing would replace a selection, so an edit that opens with its text selected would lose
    // that text at the first key.
    if (e->hasSelectedText()) return edit->objectName() + " opened with its text selected";
    typeText(e->window(), text);
    if (e->text() != text) return edit->objectName() + " reads " + e->text();
    return QString();
}

QString stepByKeys(QWidget* window, const QString& name, int tabs) {
    return stepByKeys(find(window, name), tabs);
}

QString entryByKeys(QWidget* window, const QString& prompt, const QString& edit,
                    const QString& text, int tabs) {
    return entryByKeys(find(window, prompt), find(window, edit), text, tabs);
}

void addScaleRows() {
    QTest::addColumn<QByteArray>("scale");
    QTest::newRow("at full size") << QByteArray("1");
    QTest::newRow("scaled to 0.8") << QByteArray("0.8");
}

// Works only in a test whose data function called addScaleRows: the value is looked up by that
// column's name and read as the QByteArray it was declared with. The variable is set while this
// object lives, so it belongs before the code that reads the scale.
RowScale::RowScale() {
    qputenv("LESSON_SCALE",
            *static_cast<QByteArray*>(QTest::qData("scale", qMetaTypeId<QByteArray>())));
}

RowScale::~RowScale() {
    qunsetenv("LESSON_SCALE");
}

QString focusName(QWidget* w) {
    QWidget* f = w->window()->focusWidget();
    return f ? f->objectName() : QString();
}

bool pressByKeyboard(QWidget* control) {
    if (!tabTo(control)) return false;
    key(control->window(), Qt::Key_Space);
    return true;
}

bool typeByKeyboard(QWidget* edit, const QString& text) {
    if (!tabTo(edit)) return false;
    // Selects the old text so that the typing replaces it instead of adding to it.
    key(edit->window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    settle();
    return true;
}

namespace {
// A guide that exists but is hidden counts as none, so callers do not read the page of a closed
// guide.
QTextBrowser* guidePage() {
    QWidget* w = guideWindow();
    return w && w->isVisible() ? w->findChild<QTextBrowser*>("GuidePage") : nullptr;
}
} // namespace

QString guideText() {
    QTextBrowser* page = guidePage();
    return page ? page->toPlainText() : QString();
}

QStringList guideMissingPictures() {
    QStringList missing;
    QTextBrowser* page = guidePage();
    if (!page) return {"no guide"};
    static const QRegularExpression img("<img[^>]*src=\"([^\"]+)\"");
    for (auto m = img.globalMatch(page->toHtml()); m.hasNext();) {
        const QString src = m.next().captured(1);
        const QVariant data = page->loadResource(QTextDocument::ImageResource, QUrl(src));
        // The bytes are decoded, not just fetched, so a file that exists but holds no readable
        // picture is reported too.
        if (QImage::fromData(data.toByteArray()).isNull()) missing << src;
    }
    return missing;
}

QString guideRoadFault(QWidget* window) {
    key(window, Qt::Key_F1);
    // guideText is empty when no guide opened, so that case ends here and the lines below can rely
    // on the guide window.
    if (!guideText().contains("Порядок шагов") || !guideText().contains("Ctrl+Q"))
        return "the guide lacks its steps or its keys";
    if (const QStringList missing = guideMissingPictures(); !missing.isEmpty())
        return "pictures missing: " + missing.join(", ");
    key(guideWindow(), Qt::Key_Escape);
    if (guideWindow()->isVisible()) return "Escape left the guide open";
    return QString();
}

namespace {
// What a control shows of itself as text, blanks simplified.
QStringList shownTexts(QWidget* w) {
    QStringList out{w->toolTip(), w->accessibleName()};
    if (auto* l = qobject_cast<QLabel*>(w)) out << l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) out << b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) out << e->placeholderText();
    if (auto* p = qobject_cast<Picture*>(w)) out << p->stepCaption();
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        out << c->placeholderText() << c->currentText();
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
    }
    for (QString& t : out)
        t = t.simplified();
    return out;
}
} // namespace

// With no guide open the text is empty and so is the result; the caller has to make sure first
// that the guide is showing.
QStringList guideQuotesNotShown(const QList<QWidget*>& windows) {
    QStringList shown;
    for (QWidget* window : windows) {
        shown << shownTexts(window);
        for (QWidget* w : window->findChildren<QWidget*>())
            shown << shownTexts(w);
    }
    QStringList missing;
    static const QRegularExpression quote("«([^»]+)»");
    static const QRegularExpression letter("\\p{L}");
    for (auto m = quote.globalMatch(guideText()); m.hasNext();) {
        QString q = m.next().captured(1).simplified();
        // Quoted signs and numbers such as «+» or «12» are not captions and are skipped.
        if (!q.contains(letter)) continue;
        // A quote ending in the ellipsis character needs to match only the beginning: «Open…» fits
        // "Open file", while «Open» needs a text that is exactly "Open". Case counts in both.
        const bool prefix = q.endsWith(QChar(0x2026));
        if (prefix) q = q.chopped(1).trimmed();
        const bool found = std::any_of(shown.begin(), shown.end(), [&](const QString& t) {
            return prefix ? t.startsWith(q) : t == q;
        });
        if (!found) missing << q;
    }
    return missing;
}

QString guideCaptionsFault(QWidget* window, const QList<QWidget*>& forms) {
    key(window, Qt::Key_F1);
    QWidget* guide = guideWindow();
    if (!guide || !guide->isVisible()) return "F1 opened no guide";
    // The fault is kept rather than returned at once, so that Escape is sent to the guide whatever
    // was found.
    QString fault;
    if (!guide->screen()->availableGeometry().contains(guide->frameGeometry()))
        fault = "the guide runs off the screen";
    else if (const QStringList missing = guideQuotesNotShown(forms); !missing.isEmpty())
        fault = "captions the program does not show: " + missing.join(" | ");
    key(guide, Qt::Key_Escape);
    return fault;
}

QStringList unnamedButtons(QWidget* window) {
    QStringList out;
    QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        const bool button = qobject_cast<QAbstractButton*>(w) != nullptr;
        // isVisibleTo asks whether the control would show if the window did, so the window itself
        // need not be open.
        if ((!button && !isInteractive(w)) || !w->isVisibleTo(window)) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        // A control reported with any role but Button or Slider is listed even if it has a name.
        const bool pressable =
            a && (a->role() == QAccessible::Button || a->role() == QAccessible::Slider);
        if (!pressable || a->text(QAccessible::Name).trimmed().isEmpty()) out << w->objectName();
    }
    return out;
}

// Sets the focus directly instead of tabbing there. True means the keys were sent, not that the
// edit accepted the text.
bool typeInto(QWidget* edit, const QString& text) {
    auto* e = qobject_cast<QLineEdit*>(edit);
    if (!e || !reachable(e)) return false;
    e->setFocus();
    e->selectAll();
    // An empty text would send no keys and leave the selected text standing, so Delete removes it.
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, text);
    settle();
    return true;
}

QString textOf(QWidget* c) {
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
    if (auto* cb = qobject_cast<QComboBox*>(c)) return cb->currentText();
    return QString();
}

// The kit's own list answers for itself; any other list view is read through column 0 of its
// model. A control of another kind, or a view without a model, gives no lines.
QStringList linesOf(QWidget* c) {
    if (auto* list = qobject_cast<ListBox*>(c)) return list->lines();
    QStringList out;
    auto* v = qobject_cast<QListView*>(c);
    if (!v || !v->model()) return out;
    const QAbstractItemModel* m = v->model();
    for (int i = 0; i < m->rowCount(); ++i)
        out << m->index(i, 0).data().toString();
    return out;
}

// isHidden looks at the control's own state, so one on a hidden panel still counts as shown;
// reachable is stricter there.
bool isShown(QWidget* c) {
    return c && !c->isHidden() && c->window()->isVisible();
}

QColor windowPixel(QWidget* window, int x, int y) {
    // Paints the window with its children into an image instead of reading the screen, so windows
    // lying over it do not matter. The coordinates are image pixels: at a device pixel ratio of 2,
    // (10, 10) is the window's point (5, 5).
    const QImage shot = window->grab().toImage();
    return shot.pixelColor(x, y);
}

QColor overlayPixel(Form* form, int x, int y) {
    // Reads the form's canvas directly, so child controls lying over the point are not seen,
    // unlike in windowPixel.
    return form->canvas().pixel(x, y);
}

} // namespace kit::testing
