#pragma once
// Message boxes: the plain one-button box and the standard error box. A sink set by tests
// or tools receives the text instead of a modal dialog.
#include <QString>
#include <functional>

namespace kit {

void showMessage(const QString& text);
void showError(const QString& text);
// An empty function restores the dialogs.
void setMessageSink(std::function<void(const QString&)> sink);

} // namespace kit
