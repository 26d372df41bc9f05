#pragma once
// What a screen reader finds in a window: its accessible tree read through Qt's
// accessibility interfaces, as the platform bridge reads it, and the events it is sent.
#include <QAccessible>
#include <QList>
#include <QStringList>

class QWidget;

namespace kit::testing {

// Faults of a window's accessible tree, one line each: the window without a window role or
// with a title padded by blanks; a focusable or pressable object without a spoken name,
// named like a control's objectName or like another such object of the window; a hidden object
// reported as showing; a control the pupil can use that is not in the tree.
QStringList accessibilityFaults(QWidget* window);

// The tree as lines "role 'name' = value", indented by depth, hidden objects left out
// (for messages of failing tests).
QString accessibleTreeText(QWidget* window);

// The spoken name of a control, as assistive technology reads it.
QString spokenNameOf(QWidget* control);

// Whether the platform's accessibility bridge is on (waits for it a few seconds): only then
// are events sent. It is on inside scripts/a11y-session.
bool bridgeActive();

// Records the accessibility events that pass the kit while it lives (one recorder at a time).
class AccessEvents {
public:
    AccessEvents();
    ~AccessEvents();
    AccessEvents(const AccessEvents&) = delete;
    AccessEvents& operator=(const AccessEvents&) = delete;

    // Events about `object`, of `type` (any type when omitted).
    int count(const QObject* object, QAccessible::Event type = QAccessible::InvalidEvent) const;
    // Events of `type` about any object.
    int countAll(QAccessible::Event type) const;
    void clear() { events_.clear(); }

private:
    struct Sent {
        const QObject* object;
        QAccessible::Event type;
    };
    static void record(QAccessibleEvent* event);
    QList<Sent> events_;
};

} // namespace kit::testing

// Fails the test with every fault of the window's tree, one a line.
#define KIT_VERIFY_ACCESSIBLE(window)                                                              \
    do {                                                                                           \
        const QStringList faults_ = kit::testing::accessibilityFaults(window);                     \
        QVERIFY2(faults_.isEmpty(), qPrintable("\n" + faults_.join('\n')));                        \
    } while (false)
