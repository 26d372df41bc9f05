#include "ui_kit/Accessibility.h"

#include "ui_kit/Keyboard.h"
#include "ui_kit/Label.h"
#include "ui_kit/Panel.h"
#include "ui_kit/Picture.h"
#include "ui_kit/Shape.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace kit {

namespace {

class ControlAccessible : public QAccessibleWidget {
public:
    explicit ControlAccessible(QWidget* w) : QAccessibleWidget(w) {}

    QAccessible::Role role() const override {
        QWidget* w = widget();
        if (isInteractive(w)) return QAccessible::Button;
        if (qobject_cast<Label*>(w)) return QAccessible::StaticText;
        if (qobject_cast<Panel*>(w)) return QAccessible::Pane;
        return QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return spokenName(widget());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (isInteractive(widget())) s.focusable = true;
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (isInteractive(widget()) && widget()->isEnabled())
            names.prepend(QAccessibleActionInterface::pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name == QAccessibleActionInterface::pressAction())
            activate(widget());
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    return graphicControl(w) ? new ControlAccessible(w) : nullptr;
}

} // namespace

QString spokenName(QWidget* w) {
    if (!w) return {};
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    if (auto* l = qobject_cast<Label*>(w)) return l->text();
    if (auto* p = qobject_cast<Panel*>(w)) return p->caption();
    if (auto* p = qobject_cast<Picture*>(w); p && !p->stepCaption().isEmpty())
        return p->stepCaption();
    // The hint the program gives a device says what it is.
    return w->toolTip();
}

void nameControls(QWidget* window, std::initializer_list<std::pair<const char*, QString>> names) {
    for (const auto& [objectName, spoken] : names) {
        auto* w = window->objectName() == QLatin1String(objectName)
                      ? window
                      : window->findChild<QWidget*>(QLatin1String(objectName));
        Q_ASSERT_X(w, "nameControls", objectName);
        if (w) w->setAccessibleName(spoken);
    }
}

void announceTextChange(QWidget* w) {
    QAccessibleEvent event(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(controlFactory);
}

} // namespace kit
