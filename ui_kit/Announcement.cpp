#include "ui_kit/Announcement.h"

#include "ui_kit/FitHost.h"
#include "ui_kit/Form.h"

#include <QAccessible>
#include <QWidget>
#include <QtGlobal>

namespace kit {

namespace {
void tell(QWidget* w, const QString& text) {
    w->setAccessibleDescription(text);
    QAccessibleEvent changed(w, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent spoken(w, text);
    QAccessible::updateAccessibility(&spoken);
#endif
}
} // namespace

void announce(QWidget* window, const QString& text) {
    if (!window) return;
    tell(window, text);
    // A scaled form is shown inside its host, which is the window screen readers see.
    if (auto* form = qobject_cast<Form*>(window); form && form->fitHost())
        tell(form->fitHost(), text);
}

} // namespace kit
