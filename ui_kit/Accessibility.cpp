#include "ui_kit/Accessibility.h"

#include "ui_kit/ComboBox.h"
#include "ui_kit/FitHost.h"
#include "ui_kit/Form.h"
#include "ui_kit/Keyboard.h"
#include "ui_kit/Label.h"
#include "ui_kit/ListAccessible.h"
#include "ui_kit/ListBox.h"
#include "ui_kit/Panel.h"
#include "ui_kit/Picture.h"
#include "ui_kit/Shape.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace kit {

namespace {

struct SliderValue {
    double minimum, maximum;
    std::function<double()> value;
};

QHash<const QWidget*, SliderValue>& sliders() {
    static QHash<const QWidget*, SliderValue> table;
    return table;
}

const SliderValue* sliderOf(const QWidget* w) {
    auto it = sliders().constFind(w);
    return it == sliders().constEnd() ? nullptr : &*it;
}

class ControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ControlAccessible(QWidget* w) : QAccessibleWidget(w) {}

    QAccessible::Role role() const override {
        QWidget* w = widget();
        if (sliderOf(w)) return QAccessible::Slider;
        if (isInteractive(w)) return QAccessible::Button;
        if (qobject_cast<Label*>(w)) return QAccessible::StaticText;
        if (qobject_cast<Panel*>(w)) return QAccessible::Pane;
        return QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return spokenName(widget());
        if (t == QAccessible::Value)
            if (const SliderValue* s = sliderOf(widget())) return QString::number(s->value());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (isInteractive(widget())) s.focusable = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface && sliderOf(widget()))
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override {
        const SliderValue* s = sliderOf(widget());
        return s ? QVariant(s->value()) : QVariant();
    }
    // The pupil sets the value with the pointer or the arrow keys, as the lesson asks.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override {
        const SliderValue* s = sliderOf(widget());
        return s ? QVariant(s->maximum) : QVariant();
    }
    QVariant minimumValue() const override {
        const SliderValue* s = sliderOf(widget());
        return s ? QVariant(s->minimum) : QVariant();
    }
    QVariant minimumStepSize() const override { return QVariant(); }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (isInteractive(widget()) && widget()->isEnabled())
            names.prepend(QAccessibleActionInterface::pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name == QAccessibleActionInterface::pressAction())
            activate(widget());
        else
            QAccessibleWidget::doAction(name);
    }
};

// A window: named by its caption without the blanks that centre it on the title bar.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}

    QAccessible::Role role() const override {
        // Shown inside a scaled host, the form is the host's content; the host is the window.
        if (auto* f = qobject_cast<Form*>(widget()); f && f->fitHost()) return QAccessible::Client;
        return QAccessible::Window;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle().trimmed();
        return QAccessibleWidget::text(t);
    }

    QAccessibleInterface* parent() const override {
        if (auto* f = qobject_cast<Form*>(widget()); f && f->fitHost())
            return QAccessible::queryAccessibleInterface(f->fitHost());
        return QAccessibleWidget::parent();
    }
};

// The scaled host of a form: a window whose one child is the form it shows.
class HostAccessible : public WindowAccessible {
public:
    explicit HostAccessible(FitHost* host) : WindowAccessible(host) {}

    Form* form() const { return static_cast<FitHost*>(widget())->form(); }

    int childCount() const override { return form() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && form() ? QAccessible::queryAccessibleInterface(form()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return c && form() && c->object() == form() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* c = child(0);
        return c && c->rect().contains(x, y) ? c : nullptr;
    }
};

// A drop-down box: named by the program (or by its label), its value the text it shows;
// its list is its child, read only while it is open.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        if (!c) return -1;
        if (c->object() == box()->view()) return 0;
        if (box()->lineEdit() && c->object() == box()->lineEdit()) return 1;
        return -1;
    }

    QStringList actionNames() const override {
        return {QAccessibleActionInterface::showMenuAction(),
                QAccessibleActionInterface::pressAction()};
    }
    void doAction(const QString& name) override {
        if (name != QAccessibleActionInterface::showMenuAction() &&
            name != QAccessibleActionInterface::pressAction())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
};

bool isPlainWindow(QWidget* w) {
    return w->isWindow() && (qobject_cast<Form*>(w) || w->objectName() == "GuideWindow");
}

// The list a drop-down box opens lives in a pop-up of the box.
bool isDropDownList(QObject* o) {
    auto* view = qobject_cast<QListView*>(o);
    if (!view) return false;
    for (QObject* p = view->parent(); p; p = p->parent())
        if (auto* box = qobject_cast<QComboBox*>(p)) return box->view() == view;
    return false;
}

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (auto* host = qobject_cast<FitHost*>(w)) return new HostAccessible(host);
    if (isPlainWindow(w)) return new WindowAccessible(w);
    if (auto* box = qobject_cast<ComboBox*>(w)) return new ComboAccessible(box);
    if (qobject_cast<ListBox*>(w) || isDropDownList(w))
        return new ListAccessible(static_cast<QListView*>(w));
    return graphicControl(w) ? new ControlAccessible(w) : nullptr;
}

// ---- one announcement per change, a few a second at most ----

QAccessible::UpdateHandler sink_ = nullptr;
void filterEvent(QAccessibleEvent* event);

void deliver(QAccessibleEvent* event) {
    if (sink_) {
        sink_(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&filterEvent);
}

// Holds back the changes of one control until the interval since its last announcement
// has passed, then announces the latest once.
class Announcer : public QObject {
public:
    Announcer(QObject* control, QAccessible::Event type) : QObject(control), type_(type) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { send(); });
    }
    QAccessible::Event type() const { return type_; }

    void changed(int child) {
        child_ = child;
        if (timer_.isActive()) return;
        const qint64 wait =
            since_.isValid() ? std::max<qint64>(0, AnnounceIntervalMs - since_.elapsed()) : 0;
        timer_.start(int(wait));
    }

private:
    void send() {
        since_.start();
        if (type_ == QAccessible::ValueChanged) {
            const SliderValue* s = sliderOf(static_cast<QWidget*>(parent()));
            QAccessibleValueChangeEvent event(parent(), s ? s->value() : QVariant());
            deliver(&event);
            return;
        }
        QAccessibleEvent event(parent(), type_);
        if (child_ >= 0) event.setChild(child_);
        if (event.accessibleInterface()) deliver(&event);
    }

    QAccessible::Event type_;
    int child_ = -1;
    QTimer timer_;
    QElapsedTimer since_;
};

void announceHeldBack(QObject* o, QAccessible::Event type, int child) {
    Announcer* announcer = nullptr;
    for (QObject* c : o->children())
        if (auto* a = dynamic_cast<Announcer*>(c); a && a->type() == type) announcer = a;
    if (!announcer) announcer = new Announcer(o, type);
    announcer->changed(child);
}

// Label texts, slider values and new list lines are the changes that can come in bursts.
void filterEvent(QAccessibleEvent* event) {
    QObject* o = event->object();
    const QAccessible::Event type = event->type();
    if (o && type == QAccessible::NameChanged && qobject_cast<Label*>(o)) {
        announceHeldBack(o, type, event->child());
    } else if (o && type == QAccessible::ValueChanged && o->isWidgetType() &&
               sliderOf(static_cast<QWidget*>(o))) {
        announceHeldBack(o, type, -1);
    } else if (o && type == QAccessible::TableModelChanged && qobject_cast<ListBox*>(o)) {
        // A list's lines are read on demand: only a new line is worth telling, as the newest
        // child of the list (a fill tells its last line, a few times a second at most).
        const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
        if (change->modelChangeType() == QAccessibleTableModelChangeEvent::RowsInserted)
            announceHeldBack(o, QAccessible::ObjectCreated, change->lastRow());
    } else {
        deliver(event);
    }
}

// An editable drop-down box reads its text through its own entry, which bears its name too.
void setSpokenName(QWidget* w, const QString& name) {
    w->setAccessibleName(name);
    if (auto* box = qobject_cast<QComboBox*>(w); box && box->lineEdit())
        box->lineEdit()->setAccessibleName(name);
}

} // namespace

QString spokenName(QWidget* w) {
    if (!w) return {};
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    if (auto* l = qobject_cast<Label*>(w)) return l->text();
    if (auto* p = qobject_cast<Panel*>(w)) return p->caption();
    if (auto* p = qobject_cast<Picture*>(w); p && !p->stepCaption().isEmpty())
        return p->stepCaption();
    // The hint the program gives a device says what it is.
    return w->toolTip();
}

void speak(QWidget* control, const QString& name) {
    setSpokenName(control, name);
}

void labelBy(QWidget* control, QLabel* label) {
    label->setBuddy(control);
    setSpokenName(control, spokenLine(label->text()));
}

// A plain scan rather than a regular expression: it runs for every labelled control while
// the windows are built, and the expression engine would be loaded and compiled for it.
QString spokenLine(const QString& caption) {
    QString line = caption.simplified();
    const auto wordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    for (qsizetype i = line.indexOf(QLatin1String("- ")); i > 0;
         i = line.indexOf(QLatin1String("- "), i + 1)) {
        if (i + 2 < line.size() && wordChar(line[i - 1]) && line[i + 2].isLower())
            line.remove(i, 2);
    }
    return line;
}

void announceTextChange(QWidget* w) {
    QAccessibleEvent event(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// A slider or knob changes its value as the pupil moves it: each move is a value change.
class SliderMoves : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Move) announceValueChange(static_cast<QWidget*>(watched));
        return false;
    }
};

void describeAsSlider(QWidget* w, double minimum, double maximum, std::function<double()> value) {
    static SliderMoves moves;
    if (!sliders().contains(w)) {
        QObject::connect(w, &QObject::destroyed, [w] { sliders().remove(w); });
        w->installEventFilter(&moves);
    }
    sliders().insert(w, {minimum, maximum, std::move(value)});
}

void announceValueChange(QWidget* w) {
    const SliderValue* s = sliderOf(w);
    QAccessibleValueChangeEvent event(w, s ? s->value() : QVariant());
    QAccessible::updateAccessibility(&event);
}

void setAccessibilitySink(QAccessible::UpdateHandler sink) {
    sink_ = sink;
}

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(controlFactory);
    QAccessible::installUpdateHandler(&filterEvent);
}

} // namespace kit
