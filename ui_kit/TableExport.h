#pragma once
// A window that keeps a table of results (the laboratory's measurements) lets the teacher
// save it as a CSV file that a spreadsheet opens.
#include <QByteArray>
#include <QString>
#include <functional>

namespace kit {

class Form;

struct TableExport {
    QString caption;                     // the save dialog's title
    QString baseName;                    // the suggested file name before its date and time
    std::function<QByteArray()> content; // the file's bytes; empty while there is nothing yet
    QString emptyMessage;                // shown instead of the dialog while there is nothing
};

void setTableExport(Form* form, TableExport table);
bool hasTableExport(const Form* form);
// Asks for a file name and saves the form's table; says the outcome as savePicture does.
void saveTable(Form* form);

} // namespace kit
