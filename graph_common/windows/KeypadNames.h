#pragma once
// The spoken names of a keypad's keys, given to the keys a window built on its keypad panel.
#include "graph_common/KeypadKeys.h"

#include <QWidget>

namespace graph_common::windows {

inline void nameKeypadKeys(QWidget* keypad) {
    for (QWidget* key : keypad->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (const char* spoken = spokenKeyName(key->objectName().toLatin1().constData()))
            key->setAccessibleName(QString::fromUtf8(spoken));
}

} // namespace graph_common::windows
