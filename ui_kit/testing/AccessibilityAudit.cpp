/*
 * Reads a window through Qt's accessibility interfaces and reports what would confuse a screen
 * reader. accessibilityFaults checks the root's role and title, lets Walk descend the tree
 * collecting faults and the objects it met, and then compares those objects with the window's
 * usable widgets to find the ones the tree lacks. AccessEvents separately records events through
 * the kit's sink; its static callback finds the live recorder through one file-wide pointer.
 */
#include "ui_kit/testing/AccessibilityAudit.h"

#include "ui_kit/Accessibility.h"
#include "ui_kit/Keyboard.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QHash>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QWidget>

namespace kit::testing {

namespace {

// Long lists are read as far as a pupil would look before moving on.
constexpr int LinesRead = 30;

QString roleName(QAccessible::Role r) {
    // valueToKey returns null for a value without an enumerator, such as a custom role; the number
    // is shown then.
    const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(r);
    return key ? QString::fromLatin1(key) : QString::number(r);
}

// Lines are exempt from the name checks in Walk, so two rows with the same text are no fault.
bool isLine(QAccessible::Role r) {
    return r == QAccessible::ListItem || r == QAccessible::Cell || r == QAccessible::Row ||
           r == QAccessible::ColumnHeader || r == QAccessible::RowHeader;
}

bool isList(QAccessible::Role r) {
    return r == QAccessible::List || r == QAccessible::Table;
}

// An object that offers only other actions, such as increase and decrease, does not count here;
// Walk still checks its name if it is focusable.
bool pressable(QAccessibleInterface* a) {
    QAccessibleActionInterface* actions = a->actionInterface();
    if (!actions) return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction()) ||
           names.contains(QAccessibleActionInterface::toggleAction()) ||
           names.contains(QAccessibleActionInterface::showMenuAction());
}

// A name a developer gave the control, not one a pupil can understand: its own objectName,
// or a kind followed by a number ("Image3", "Label_12").
bool objectNameLike(const QString& name, const QObject* object) {
    // The pattern wants at least three Latin letters directly before the digits: "Step 2" passes
    // as a spoken name because of the blank, and "No1" because it has two letters.
    static const QRegularExpression kindAndNumber("^[A-Za-z]{3,}_?\\d+$");
    if (object && !object->objectName().isEmpty() &&
        name.compare(object->objectName(), Qt::CaseInsensitive) == 0)
        return true;
    return kindAndNumber.match(name).hasMatch();
}

QString describe(QAccessibleInterface* a) {
    QString s = roleName(a->role()) + " '" + a->text(QAccessible::Name) + "'";
    if (QObject* o = a->object(); o && !o->objectName().isEmpty())
        s += " (" + o->objectName() + ")";
    return s;
}

struct Walk {
    QStringList faults;
    QSet<const QObject*> seen;
    QHash<QString, QString> named; // spoken name → the first object with it

    // Depth first. The path is carried along only to tell in a fault where the object sits;
    // parentShowing and parentName let a child be judged against its parent.
    void visit(QAccessibleInterface* a, const QString& path, bool parentShowing,
               const QString& parentName = QString()) {
        const QAccessible::State st = a->state();
        const QString here = path + " / " + describe(a);
        QObject* object = a->object();
        // Noted before any check and even when invisible, because the later search for widgets
        // outside the tree asks only whether the object was met.
        if (object) seen.insert(object);
        auto* w = qobject_cast<QWidget*>(object);
        const bool showing = !st.invisible;
        // A widget is compared with its own visibility. An object without one, such as a list
        // line, can only be showing if its parent is.
        if (showing && ((w && !w->isVisible()) || (!w && !parentShowing)))
            faults << "hidden but showing: " + here;
        if (showing && !st.disabled && !isLine(a->role()) && (st.focusable || pressable(a))) {
            const QString name = a->text(QAccessible::Name);
            if (name.trimmed().isEmpty())
                faults << "no spoken name: " + here;
            else if (objectNameLike(name, object))
                faults << "named like an objectName: " + here;
            // A part of a control (the entry of a drop-down box) may bear the control's name.
            else if (const QString key = name.simplified().toLower();
                     named.contains(key) && name != parentName)
                faults << "named like " + named.value(key) + ": " + here;
            else
                named.insert(key, describe(a));
        }
        const int n = a->childCount();
        // Objects past the limit are neither checked nor added to seen: of 100 lines in a list,
        // the first 30 are visited.
        const int read = isList(a->role()) ? std::min(n, LinesRead) : n;
        for (int i = 0; i < read; ++i)
            if (QAccessibleInterface* c = a->child(i))
                visit(c, here, showing, a->text(QAccessible::Name));
    }
};

// A control a pupil can use: shown, enabled, and reached by Tab or by a click.
bool usable(QWidget* w) {
    if (!w->isVisible() || !w->isEnabled()) return false;
    // A scroll area's viewport is the area itself to the reader.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
        area && area->viewport() == w)
        return false;
    // Tests the Tab bit, which StrongFocus contains and ClickFocus does not; a widget with
    // ClickFocus alone counts only if it is interactive or a button.
    return (w->focusPolicy() & Qt::TabFocus) || isInteractive(w) ||
           qobject_cast<QAbstractButton*>(w);
}

void lines(QAccessibleInterface* a, int depth, QString& out) {
    // Leaves out the whole branch below a hidden object, whereas Walk goes on into its children.
    if (a->state().invisible) return;
    out += QString(depth * 2, ' ') + describe(a);
    // A value interface, as a slider has, takes precedence over the value text, so one object
    // never prints both.
    if (QAccessibleValueInterface* v = a->valueInterface())
        out += " value " + v->currentValue().toString();
    else if (const QString value = a->text(QAccessible::Value); !value.isEmpty())
        out += " = '" + value + "'";
    out += '\n';
    const int n = a->childCount();
    for (int i = 0; i < (isList(a->role()) ? std::min(n, LinesRead) : n); ++i)
        if (QAccessibleInterface* c = a->child(i)) lines(c, depth + 1, out);
}

// The sink is a plain function without an object, so record needs this pointer to reach the
// current recorder. Null while none lives.
AccessEvents* recorder = nullptr;

} // namespace

QStringList accessibilityFaults(QWidget* window) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    // Without a root there is nothing to walk, so this is the only fault returned.
    if (!root) return {"no accessible interface: " + window->objectName()};
    Walk walk;
    const QAccessible::Role role = root->role();
    if (role != QAccessible::Window && role != QAccessible::Dialog)
        walk.faults << "window role " + roleName(role) + ": " + window->objectName();
    // A window the program gave no caption is named by the program's name, which tests lack.
    const QString title = root->text(QAccessible::Name);
    // An empty spoken title is a fault only if the window does have a caption; " Lesson" is one
    // because trimming changes it.
    if (title != title.trimmed() || (title.isEmpty() && !window->windowTitle().trimmed().isEmpty()))
        walk.faults << "window title '" + title + "': " + window->objectName();
    // The root has no parent to be hidden by, hence true.
    walk.visit(root, QString(), true);
    for (QWidget* w : window->findChildren<QWidget*>())
        if (usable(w) && !walk.seen.contains(w))
            walk.faults << "not in the tree: " + w->objectName() + " (" +
                               w->metaObject()->className() + ")";
    return walk.faults;
}

QString accessibleTreeText(QWidget* window) {
    QString out;
    if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window))
        lines(root, 0, out);
    return out;
}

QString spokenNameOf(QWidget* control) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    return a ? a->text(QAccessible::Name) : QString();
}

// The sink and the pointer are single, so a second recorder would take over the first one's
// events; the assertion stops that in debug builds.
AccessEvents::AccessEvents() {
    Q_ASSERT(!recorder);
    recorder = this;
    kit::setAccessibilitySink(&AccessEvents::record);
}

AccessEvents::~AccessEvents() {
    kit::setAccessibilitySink(nullptr);
    recorder = nullptr;
}

// Without the variable it returns at once, so ordinary runs do not spend the five seconds waiting.
bool bridgeActive() {
    if (!qEnvironmentVariableIsSet("LESSON_A11Y_SESSION")) return false;
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
}

void AccessEvents::record(QAccessibleEvent* event) {
    // Copies out the two values needed instead of keeping the event. The object pointer serves
    // only for comparison in count and is never followed.
    if (recorder) recorder->events_.append({event->object(), event->type()});
}

// InvalidEvent stands for any type here; in countAll it has no such meaning and is compared like
// the others.
int AccessEvents::count(const QObject* object, QAccessible::Event type) const {
    int n = 0;
    for (const Sent& e : events_)
        if (e.object == object && (type == QAccessible::InvalidEvent || e.type == type)) ++n;
    return n;
}

int AccessEvents::countAll(QAccessible::Event type) const {
    int n = 0;
    for (const Sent& e : events_)
        if (e.type == type) ++n;
    return n;
}

} // namespace kit::testing
