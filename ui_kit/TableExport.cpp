/*
 * Keeps one table description per form and saves it as CSV on request. saveTable looks the form
 * up, asks its content function for bytes, and either announces that there is nothing yet or hands
 * them to the shared saving routine.
 */
#include "ui_kit/TableExport.h"

#include "ui_kit/Announcement.h"
#include "ui_kit/Form.h"
#include "ui_kit/Messages.h"
#include "ui_kit/PictureExport.h"
#include "ui_kit/SavedFile.h"

#include <QHash>

namespace kit {

namespace {
QHash<const Form*, TableExport>& tables() {
    static QHash<const Form*, TableExport> t;
    return t;
}
} // namespace

void setTableExport(Form* form, TableExport table) {
    // Connected only on first registration, so replacing a table adds no second handler. Removal
    // on destruction keeps a dead form's address from lingering as a key.
    if (!tables().contains(form))
        QObject::connect(form, &QObject::destroyed, [form] { tables().remove(form); });
    tables().insert(form, std::move(table));
}

bool hasTableExport(const Form* form) {
    return tables().contains(form);
}

void saveTable(Form* form) {
    if (!hasTableExport(form)) return;
    const TableExport table = tables().value(form);
    const QByteArray bytes = table.content ? table.content() : QByteArray();
    if (bytes.isEmpty()) {
        announce(form, table.emptyMessage);
        showMessage(table.emptyMessage);
        return;
    }
    SaveRequest request;
    request.caption = table.caption;
    request.baseName = table.baseName;
    request.filter = "Таблица CSV (*.csv)";
    request.suffix = "csv";
    request.firstFolder = QStandardPaths::DocumentsLocation;
    saveChosenFile(
        form, request, [&] { return bytes; }, "таблицу", "Таблица сохранена");
}

} // namespace kit
