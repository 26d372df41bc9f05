/*
 * Marks widgets with a dynamic property that `isChrome` looks for on the widget and its parents,
 * stopping before the window.
 */
#include "ui_kit/Chrome.h"

#include <QVariant>
#include <QWidget>

namespace kit {

namespace {
constexpr const char* ChromeProperty = "kitChrome";
} // namespace

void markAsChrome(QWidget* w) {
    w->setProperty(ChromeProperty, true);
}

void withoutRepaint(QWidget* w, const std::function<void()>& change) {
    const QVariant was = w->property(ChromeProperty);
    w->setProperty(ChromeProperty, true);
    change();
    // An unmarked widget gave an invalid value, and setting that removes the property again; a
    // lasting mark survives.
    w->setProperty(ChromeProperty, was);
}

bool isChrome(const QWidget* w) {
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (w->property(ChromeProperty).toBool()) return true;
    return false;
}

} // namespace kit
