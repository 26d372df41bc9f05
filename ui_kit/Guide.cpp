#include "ui_kit/Guide.h"

#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kit {

namespace {

QString guideCaption, guidePath;

class GuideWindow : public QWidget {
public:
    GuideWindow() {
        setObjectName("GuideWindow");
        setWindowTitle(guideCaption);
        setAttribute(Qt::WA_QuitOnClose, false);
        resize(860, 680);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* page = new QTextBrowser(this);
        page->setObjectName("GuidePage");
        page->setOpenLinks(false);
        QFont f = page->font();
        f.setPixelSize(15);
        page->setFont(f);
        page->document()->setDocumentMargin(16);
        QFile file(guidePath);
        if (file.open(QIODevice::ReadOnly)) page->setHtml(QString::fromUtf8(file.readAll()));
        page->setAccessibleName(guideCaption);
        layout->addWidget(page);
    }

protected:
    // Escape goes back to the lesson, as the window's close box does.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) close();
        else QWidget::keyPressEvent(e);
    }
};

QPointer<GuideWindow> window_;

} // namespace

void setGuide(const QString& caption, const QString& htmlPath) {
    guideCaption = caption;
    guidePath = htmlPath;
}

void showGuide() {
    if (guidePath.isEmpty()) return;
    if (!window_) window_ = new GuideWindow;
    window_->show();
    window_->raise();
    window_->activateWindow();
}

QWidget* guideWindow() { return window_; }

} // namespace kit
