#pragma once
// Text between the graphing windows and their Qt-free logic, which speaks UTF-8 std::string.
// Read by the windows only: the graph_common library itself stays Qt-free.
#include <QLineEdit>
#include <QString>

#include <string>

namespace graph_common::windows {

inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
inline QString qs(const char* s) {
    return QString::fromUtf8(s);
}
inline std::string textOf(const QLineEdit* e) {
    return e->text().toStdString();
}

} // namespace graph_common::windows
