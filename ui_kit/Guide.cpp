/*
 * Shows one HTML help page in a single reusable top-level window. The caption and path are stored
 * first and read only when the first request to show the guide builds the window, so they must be
 * set before that. Closing the window merely hides it, and later requests show the same object
 * with the text it loaded then. Each request also fits the window to its screen, before and after
 * showing it.
 */
#include "ui_kit/Guide.h"

#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace kit {

namespace {

QString guideCaption, guidePath;

// The keys are the same in every lesson: one table, put where a guide says <!--keys-->.
const char* const KeysSection = R"(<h2>Клавиши</h2>
<table border="1" cellpadding="4" cellspacing="0">
<tr><td><b>Tab</b>, <b>Shift+Tab</b></td><td>следующая или предыдущая кнопка, поле ввода, список; выбранная кнопка обведена синей рамкой</td></tr>
<tr><td><b>Пробел</b> или <b>Enter</b></td><td>нажать выбранную кнопку, картинку или надпись</td></tr>
<tr><td><b>Стрелки</b></td><td>передвинуть выбранный предмет на 1 пиксель, с <b>Shift</b> — на 10; предмет отпускается, когда отпущена клавиша, и программа строит то же, что после перетаскивания мышью</td></tr>
<tr><td><b>Стрелки</b>, <b>Home</b>, <b>End</b> в экранной клавиатуре, панели инструментов, ряду одинаковых кнопок</td><td>каждая такая группа — одна остановка <b>Tab</b>; внутри неё кнопку выбирают стрелками, <b>Home</b> и <b>End</b> — первая и последняя</td></tr>
<tr><td><b>Клавиша контекстного меню</b>, <b>Shift+F10</b>, <b>Delete</b></td><td>на выбранном приборе — показать его команду (например, <b>Удалить</b>) и перейти к ней</td></tr>
<tr><td><b>Escape</b></td><td>вернуться из окна, как кнопкой закрытия окна; выйти из полноэкранного показа; закрыть эту справку</td></tr>
<tr><td><b>F11</b></td><td>показать окно на весь экран, увеличенным (для проектора или большой панели); ещё раз <b>F11</b> — обычный размер</td></tr>
<tr><td><b>Ctrl+S</b></td><td>сохранить изображение окна (всё, что в нём показано и нарисовано) в файл PNG; программа предложит имя с датой и временем</td></tr>
<tr><td><b>Ctrl+C</b></td><td>скопировать изображение окна, чтобы вставить его в документ или презентацию (в поле ввода с выделенным текстом — скопировать текст)</td></tr>
<tr><td><b>Ctrl+P</b></td><td>напечатать изображение окна на всю страницу, с заголовком окна над ним</td></tr>
<tr><td><b>Ctrl+Q</b></td><td>выйти из программы (как кнопка выхода)</td></tr>
<tr><td><b>F1</b></td><td>открыть эту справку</td></tr>
</table>
<p>После каждого шага выбор сам переходит к следующему шагу урока, а надпись, открывающая поле ввода, ставит курсор в это поле.</p>
<p>На небольшом экране (ноутбук, проектор) окно показывается целиком, немного уменьшенным; всё в нём работает как обычно.</p>
<p>Программа читается экранным диктором: у каждой кнопки-картинки есть название, надписи со значениями читаются вслух.</p>
)";

// Reads the page as UTF-8 and puts the shared key table in place of every marker; a page without
// the marker comes back unchanged. A file that can't be opened gives an empty string, so the
// window then opens blank.
QString pageText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    QString html = QString::fromUtf8(file.readAll());
    html.replace(QStringLiteral("<!--keys-->"), QString::fromUtf8(KeysSection));
    return html;
}

class GuideWindow : public QWidget {
public:
    GuideWindow() {
        setObjectName("GuideWindow");
        setWindowTitle(guideCaption);
        // Without this an open guide would count as a remaining window and keep the program
        // running after the last lesson window closed.
        setAttribute(Qt::WA_QuitOnClose, false);
        resize(860, 680);
        auto* layout = new QVBoxLayout(this);
        // The text's margin is set on the document below instead, so the scroll bar sits at the
        // window's edge.
        layout->setContentsMargins(0, 0, 0, 0);
        auto* page = new QTextBrowser(this);
        page->setObjectName("GuidePage");
        // A click on a link must not replace the guide with another page, as there is no button
        // here to go back.
        page->setOpenLinks(false);
        QFont f = page->font();
        f.setPixelSize(15);
        page->setFont(f);
        page->document()->setDocumentMargin(16);
        page->setHtml(pageText(guidePath));
        page->setAccessibleName(guideCaption);
        layout->addWidget(page);
    }

protected:
    // Escape goes back to the lesson, as the window's close box does.
    void keyPressEvent(QKeyEvent* e) override {
        // The text browser has the focus, and the keys it leaves unhandled come up to this window.
        if (e->key() == Qt::Key_Escape)
            close();
        else
            QWidget::keyPressEvent(e);
    }
};

// The window has no parent to delete it. The guarded pointer turns null if it is destroyed
// elsewhere, and the next request then builds a new one.
QPointer<GuideWindow> window_;

} // namespace

void setGuide(const QString& caption, const QString& htmlPath) {
    guideCaption = caption;
    guidePath = htmlPath;
}

// Keeps the guide, frame included, on the screen's free area (a small screen or a taskbar
// would otherwise cut off its bottom).
void keepOnScreen(QWidget* w) {
    const QScreen* screen = w->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = w->frameGeometry();
    // What the title bar and edges add to the client size; resize() takes the client size, while
    // the position is that of the frame.
    const QSize border = frame.size() - w->size();
    // Shrinks only, and must come before the clamp, which needs its lower bound not above its
    // upper one.
    w->resize(w->size().boundedTo(area.size() - border));
    const QSize outer = w->size() + border;
    // right() is left + width - 1, hence the + 1. On an area from 0 to 1365, a frame 876 wide may
    // start at 490 at most.
    const QPoint at(std::clamp(frame.left(), area.left(), area.right() + 1 - outer.width()),
                    std::clamp(frame.top(), area.top(), area.bottom() + 1 - outer.height()));
    w->move(at);
}

void showGuide() {
    if (guidePath.isEmpty()) return;
    if (!window_) window_ = new GuideWindow;
    keepOnScreen(window_);
    window_->show();
    keepOnScreen(window_); // the frame is known once the window is shown
    window_->raise();
    window_->activateWindow();
}

// Still returns the window after it was closed, so a caller who needs to know whether it is on
// screen must check its visibility.
QWidget* guideWindow() {
    return window_;
}

} // namespace kit
