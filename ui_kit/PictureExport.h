#pragma once
// The window's picture leaves the program: saved as a PNG file, copied to the clipboard or
// printed. The picture is what the pupil sees: controls and the drawings on them, at the
// window's logical size, or at the screen's density when that is higher.
#include "ui_kit/SavedFile.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace kit {

class Form;

QImage windowPicture(Form* form);

// Each asks what it needs (a file name, a printer), does it, and tells the outcome: a screen
// reader hears it, a failure also shows in a message box. Nothing on the window changes.
void savePicture(Form* form);
void copyPicture(Form* form);
void printPicture(Form* form);

// The page of a printed picture: the window's title in a band at the top, the picture under
// it as large as the rest of the page allows, its proportions kept, centred across.
struct PrintLayout {
    QRectF title;
    QRectF picture;
};
PrintLayout printLayout(const QRectF& page, const QSizeF& picture, qreal titleHeight);

// Paints the printed page (title and picture) on any device: the printer, or an image.
void paintPrintedPage(QPainter& p, const QRectF& page, const QImage& picture, const QString& title);

// The title printed above the picture: the window's caption, else the program's name.
QString pictureTitle(const Form* form);

// The window a dialog about the form belongs to: its scaling host when it has one.
QWidget* shownWindow(Form* form);

// Asks where to save (the dialog belongs to the form's shown window), then writes the bytes
// there whole and tells the outcome as savePicture does: `saved` when written, else
// "Не удалось сохранить <what> в файл «…»: <reason>.". Cancelling does nothing.
void saveChosenFile(Form* form, const SaveRequest& request,
                    const std::function<QByteArray()>& bytes, const QString& what,
                    const QString& saved);

// Test hook: sets up the printer instead of the print dialog; false cancels. An empty
// function restores the dialog.
void setPrintChooser(std::function<bool(QPrinter&)> chooser);

} // namespace kit
