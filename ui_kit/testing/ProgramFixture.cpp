/*
 * Finds new forms by set difference: the widgets alive at construction are remembered, and made()
 * keeps the forms that are not among them.
 */
#include "ui_kit/testing/ProgramFixture.h"

#include <QApplication>

namespace kit::testing {

NewForms::NewForms() {
    const QWidgetList all = QApplication::allWidgets();
    before_ = QSet<QWidget*>(all.begin(), all.end());
}

QHash<QString, QPointer<Form>> NewForms::made() const {
    QHash<QString, QPointer<Form>> forms;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* form = qobject_cast<Form*>(w); form && !before_.contains(w))
            forms.insert(form->objectName(), form);
    return forms;
}

} // namespace kit::testing
