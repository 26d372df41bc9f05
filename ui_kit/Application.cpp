#include "ui_kit/Application.h"

#include "ui_kit/Accessibility.h"
#include "ui_kit/Chrome.h"
#include "ui_kit/FocusRing.h"
#include "ui_kit/Fonts.h"
#include "ui_kit/Form.h"
#include "ui_kit/Keyboard.h"
#include "ui_kit/Messages.h"
#include "ui_kit/ProgramIdentity.h"
#include "ui_kit/Touch.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTranslator>

namespace kit {

namespace {
bool quitFlag = false;

void substituteFonts() {
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans");
    QFont::insertSubstitution("Tahoma", "DejaVu Sans");
    QFont::insertSubstitution("Verdana", "DejaVu Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    // The script face of the captions: an italic serif is the nearest Debian face.
    QFont::insertSubstitution("Monotype Corsiva", "DejaVu Serif");
    QFont::insertSubstitution("Script", "DejaVu Serif");
}

// The toolkit's own texts (message box buttons, an entry's context menu, the usage text of
// --help) in Russian, from the translations the system installs with the toolkit.
void loadToolkitTranslations(QCoreApplication* app) {
    auto* translator = new QTranslator(app);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// The part of the form a child covers, in the form's coordinates.
QRect rectInForm(const QWidget* w, const Form* f, const QPoint& pos, const QSize& size) {
    const QWidget* parent = w->parentWidget();
    return parent ? QRect(parent->mapTo(f, pos), size) : QRect();
}
} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(prepareCommandLine(argc, argv), argv) {
    substituteFonts();
    loadToolkitTranslations(this);
    setFont(kit::font("MS Sans Serif", 11));
    setQuitOnLastWindowClosed(false);
    installEventFilter(this);
    installKeyboardAccess();
    installAccessibility();
    installTouchAccess();
}

Application::~Application() {
    removeEventFilter(this);
}

void reportError(const char* message) {
    showError(QString::fromUtf8(message));
}

void guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        reportError(e.what());
    } catch (...) {
        reportError("Unknown error");
    }
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        reportError(e.what());
    } catch (...) {
        reportError("Unknown error");
    }
    return true;
}

void Application::requestQuit() {
    quitFlag = true;
    QCoreApplication::quit();
}
bool Application::quitRequested() {
    return quitFlag;
}
void Application::resetQuitRequest() {
    quitFlag = false;
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if ((t == QEvent::Show || t == QEvent::Hide || t == QEvent::Move || t == QEvent::Resize) &&
        watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() && w->objectName() != QLatin1String("kitOverlay") &&
            w->objectName() != QLatin1String(FocusRing::Name) && !isChrome(w)) {
            Form* f = Form::of(w);
            // A hidden control repaints nothing when it moves or resizes (a grab of the
            // window sends such events to controls never shown); hiding always does.
            const bool repaints = t == QEvent::Hide || w->isVisible();
            if (f && f->isVisible() && repaints) {
                if (t == QEvent::Move) {
                    f->invalidate(
                        rectInForm(w, f, static_cast<QMoveEvent*>(event)->oldPos(), w->size()));
                } else if (t == QEvent::Resize) {
                    f->invalidate(
                        rectInForm(w, f, w->pos(), static_cast<QResizeEvent*>(event)->oldSize()));
                }
                f->invalidate(w);
            }
        }
    }
    return QApplication::eventFilter(watched, event);
}

} // namespace kit
