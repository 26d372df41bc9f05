/*
 * Renders a form into an image and sends it to a PNG file, the clipboard or a printer. Saving and
 * printing take the picture before their dialog opens, then do the work and announce the outcome;
 * a failure is also shown as an error message. Errors travel as text, with an empty string meaning
 * success. Page layout and page painting are kept apart from the printer, so they work with any
 * painter.
 */
#include "ui_kit/PictureExport.h"

#include "ui_kit/Announcement.h"
#include "ui_kit/FitHost.h"
#include "ui_kit/FocusRing.h"
#include "ui_kit/Form.h"
#include "ui_kit/Messages.h"
#include "ui_kit/ProgramIdentity.h"
#include "ui_kit/SavedFile.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace kit {

namespace {
std::function<bool(QPrinter&)>& printChooser() {
    static std::function<bool(QPrinter&)> c;
    return c;
}

// 96 dots per inch in the dots per metre that QImage expects: about 3779.5.
constexpr double ScreenDotsPerMetre = 96 / 0.0254;

void failed(Form* form, const QString& text) {
    announce(form, text);
    showError(text);
}

// Returns empty bytes when encoding fails, which saveChosenFile reports as a fault.
QByteArray pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) return {};
    return bytes;
}

bool choosePrinter(QPrinter& printer, QWidget* parent) {
    // An installed chooser takes the place of the dialog, and its result counts as the user's
    // answer.
    if (printChooser()) return printChooser()(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle("Печать изображения окна");
    return dialog.exec() == QDialog::Accepted;
}

// Prints the page; empty on success, else what went wrong.
QString printPage(QPrinter& printer, const QImage& picture, const QString& title) {
    QPainter p;
    if (!p.begin(&printer)) return "принтер недоступен";
    // Only the size of the page rectangle is used, because the painter's origin is already the
    // corner of the printable area.
    paintPrintedPage(p, QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()),
                     picture, title);
    // end() is checked too, since a job may fail only when it is finished.
    if (!p.end()) return "страница не напечаталась";
    return {};
}
} // namespace

QImage windowPicture(Form* form) {
    // The focus ring marks the keyboard's place, not the lesson: it stays out of the picture.
    QWidget* ring = FocusRing::instance();
    // Only a ring visible in this very form is hidden, so that the line after rendering never
    // shows one that was hidden before.
    const bool hideRing = ring && ring->isVisible() && ring->window() == form;
    if (hideRing) ring->setVisible(false);
    // At ratio 1.5 a form of 800 x 600 gives 1200 x 900 pixels that still measure 800 x 600
    // logically; below 1 it is rendered at full size.
    const qreal ratio = std::max<qreal>(1, form->devicePixelRatioF());
    QPixmap pixmap(form->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    form->render(&pixmap, QPoint(), QRegion(form->rect()),
                 QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    if (hideRing) ring->setVisible(true);
    QImage picture = pixmap.toImage();
    // Printed or put on a worksheet, the picture keeps the size it has on the screen.
    picture.setDotsPerMeterX(qRound(ScreenDotsPerMetre * ratio));
    picture.setDotsPerMeterY(qRound(ScreenDotsPerMetre * ratio));
    return picture;
}

QString pictureTitle(const Form* form) {
    const QString caption = form->caption().trimmed(); // bench captions start with blanks
    if (!caption.isEmpty()) return caption;
    return programName().isEmpty() ? QString("Окно программы") : programName();
}

QWidget* shownWindow(Form* form) {
    if (form->fitHost()) return form->fitHost();
    return form;
}

void saveChosenFile(Form* form, const SaveRequest& request,
                    const std::function<QByteArray()>& bytes, const QString& what,
                    const QString& saved) {
    const QString path = chooseSavePath(shownWindow(form), request);
    if (path.isEmpty()) return;
    // The bytes are made only once a path is chosen, so cancelling costs no encoding. They come
    // from the callback after the dialog has closed, so a caller that needs an earlier state must
    // capture it beforehand, as savePicture does.
    const QByteArray data = bytes();
    const QString fault =
        data.isEmpty() ? what + " не удалось закодировать" : writeWholeFile(path, data);
    if (fault.isEmpty()) {
        announce(form, saved);
        return;
    }
    failed(form, QString("Не удалось сохранить %1 в файл «%2»: %3.")
                     .arg(what, QDir::toNativeSeparators(path), fault));
}

void savePicture(Form* form) {
    // The picture is taken first: it is what the pupil saw when asking for it.
    const QImage picture = windowPicture(form);
    SaveRequest request;
    request.caption = "Сохранить изображение окна";
    request.baseName = programName().isEmpty() ? pictureTitle(form) : programName();
    request.filter = "Изображение PNG (*.png)";
    request.suffix = "png";
    saveChosenFile(
        form, request, [&] { return pngBytes(picture); }, "изображение", "Изображение сохранено");
}

void copyPicture(Form* form) {
    QGuiApplication::clipboard()->setImage(windowPicture(form));
    announce(form, "Изображение скопировано");
}

void printPicture(Form* form) {
    const QImage picture = windowPicture(form);
    const QString title = pictureTitle(form);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    // A square picture is printed in portrait.
    printer.setPageOrientation(picture.width() > picture.height() ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
    // The document name and orientation are set before this call, so the dialog starts from them.
    // Cancelling ends here without an announcement.
    if (!choosePrinter(printer, shownWindow(form))) return;
    const QString fault = printPage(printer, picture, title);
    if (fault.isEmpty()) {
        announce(form, "Изображение отправлено на печать");
        return;
    }
    failed(form, QString("Не удалось напечатать изображение: %1.").arg(fault));
}

void paintPrintedPage(QPainter& p, const QRectF& page, const QImage& picture,
                      const QString& title) {
    QFont font(QApplication::font().family());
    // A size in points follows the device's resolution, so the title is equally large on paper at
    // any printer density.
    font.setPointSizeF(14);
    font.setBold(true);
    p.setFont(font);
    // The metrics must be read after setFont. The band is two title lines high, and the one line
    // drawn is centred in it.
    const PrintLayout layout =
        printLayout(page, picture.deviceIndependentSize(), 2 * p.fontMetrics().height());
    p.drawText(layout.title, Qt::AlignCenter,
               p.fontMetrics().elidedText(title, Qt::ElideRight, int(layout.title.width())));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(layout.picture, picture);
}

PrintLayout printLayout(const QRectF& page, const QSizeF& picture, qreal titleHeight) {
    PrintLayout layout;
    // Keeps the band within the page, so the room left below it cannot become negative.
    titleHeight = std::clamp<qreal>(titleHeight, 0, page.height());
    layout.title = QRectF(page.left(), page.top(), page.width(), titleHeight);
    const QRectF room(page.left(), page.top() + titleHeight, page.width(),
                      page.height() - titleHeight);
    // With nothing to place or no room left, the picture rectangle stays empty; this also avoids
    // scaling from an empty size.
    if (picture.isEmpty() || room.isEmpty()) return layout;
    // On a 1000 x 1400 page with a band of 100 the room is 1000 x 1300. A 600 x 1200 picture grows
    // to 650 x 1300 and starts at x = 175, directly under the band.
    const QSizeF size = picture.scaled(room.size(), Qt::KeepAspectRatio);
    layout.picture = QRectF(room.left() + (room.width() - size.width()) / 2, room.top(),
                            size.width(), size.height());
    return layout;
}

void setPrintChooser(std::function<bool(QPrinter&)> c) {
    printChooser() = std::move(c);
}

} // namespace kit
