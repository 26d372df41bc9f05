#pragma once
// Walks the laboratory through the states a teacher would show (lens built, lamp and screen
// placed, a sharp image with the entry fields, a finished series) and hands each to `save`.
#include <QString>
#include <QWidget>
#include <functional>

namespace lens_optics {

class TForm8;

void laboratoryScreenshots(TForm8& lab,
                           const std::function<void(QWidget&, const QString& state)>& save);

} // namespace lens_optics
