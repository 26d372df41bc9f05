#pragma once
// Typed control rows: one declaration per control. A row names the window's member that
// receives the control (its objectName is the member's name), the bounds, the look, the
// spoken name and every event the control answers, as the window's member functions. A
// setting or an event the control's kind does not have is a compile error.
#include "runtime/Bounds.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/ComboBox.h"
#include "ui_kit/Edit.h"
#include "ui_kit/Label.h"
#include "ui_kit/ListBox.h"
#include "ui_kit/Panel.h"
#include "ui_kit/Picture.h"
#include "ui_kit/Shape.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace kit {

void showAll(std::initializer_list<Control*> controls);
void hideAll(std::initializer_list<Control*> controls);
void setAllVisible(std::initializer_list<Control*> controls, bool visible);

using Bounds = runtime::Bounds;

// The member a row fills and the objectName the control gets.
template <class S> struct Named {
    S*& slot;
    const char* name;
};
template <class S> Named<S> named(S*& slot, const char* name) {
    return {slot, name};
}
// The member and its own name as the objectName: `KIT_NAMED(Image3)`.
#define KIT_NAMED(member) ::kit::named(member, #member)
// A member of a component or group: `KIT_NAMED_IN(tools, Image1)` fills `tools.Image1` and
// names it "Image1".
#define KIT_NAMED_IN(owner, member) ::kit::named((owner).member, #member)

namespace detail {

void speak(QWidget* w, const QString& name);
void labelControl(QWidget* control, QLabel* label);
void markExitControl(QWidget* control);

template <class T, class... K> constexpr bool isAny = (std::is_base_of_v<K, T> || ...);

template <class> constexpr bool alwaysFalse = false;

// Calls a handler with what it takes of (control, event arguments…): the control and all the
// arguments, the arguments alone, or the same with leading arguments left out (a handler of
// a press may want only the point, or nothing).
template <class G, class C, class First, class... A> void dropFirst(G& g, C* c, First, A... a);
template <class G, class C, class... A> void dispatch(G& g, C* c, A... a) {
    if constexpr (std::is_invocable_v<G&, C*, A...>)
        g(c, a...);
    else if constexpr (std::is_invocable_v<G&, A...>)
        g(a...);
    else if constexpr (sizeof...(A) > 0)
        dropFirst(g, c, a...);
    else
        static_assert(alwaysFalse<G>, "the handler does not take this event's arguments");
}
template <class G, class C, class First, class... A> void dropFirst(G& g, C* c, First, A... a) {
    dispatch(g, c, a...);
}

// A member function bound to its window, callable with whatever the function takes.
template <class W, class H> auto bind(W* w, H h) {
    return [w, h](auto&&... a) -> decltype(std::invoke(h, w, a...)) {
        return std::invoke(h, w, a...);
    };
}

} // namespace detail

// The kinds of control and what they have.
template <class T>
concept PictureKind = std::is_base_of_v<Picture, T>;
template <class T>
concept LabelKind = std::is_base_of_v<Label, T>;
template <class T>
concept ButtonKind = std::is_base_of_v<PushButton, T>;
template <class T>
concept Coloured = detail::isAny<T, Label, PushButton, Edit, Shape, Panel, ListBox>;
template <class T>
concept HasText = detail::isAny<T, Label, PushButton, Edit, Panel, ListBox, Shape>;

// A row before its kind is forgotten: what every table holds (see `buildControls`).
class AnyRow {
public:
    std::function<void(QWidget* parent)> create; // makes the control and fills the member
    std::function<void()> finish;                // wiring that needs every row of the table made
};

template <class T> class Row {
public:
    using Make = std::function<T*(QWidget* parent, const char* name, const Bounds& b)>;
    template <class S>
    Row(Named<S> n, Bounds b, Make make) : name_(n.name), bounds_(b), make_(std::move(make)) {
        static_assert(std::is_base_of_v<S, T>, "the member must be able to hold the control");
        S** slot = &n.slot;
        fill_ = [slot](T* c) { *slot = c; };
    }

    // Look.
    Row&& Font(const QFont& f) && { return set(font_, f); }
    // Background of a label, button, edit, panel or list; brush of a shape.
    Row&& Color(const QColor& c) && requires Coloured<T> { return set(color_, c); }
    // Text of a label, button, edit, panel or list; pen of a shape.
    Row&& FontColor(const QColor& c) && requires HasText<T> { return set(fontColor_, c); }
    Row&& PenWidth(int w) && requires std::is_base_of_v<Shape, T> { return set(penWidth_, w); }
    // An SVG resource: the picture's content or the speed button's glyph.
    Row&& Svg(const QString& path) &&
        requires(PictureKind<T> || std::is_base_of_v<SpeedButton, T>) {
        return set(svg_, path);
    }
    Row&& Align(Qt::Alignment a) && requires LabelKind<T> { return set(alignment_, a); }
    Row&& Transparent() && requires(PictureKind<T> || LabelKind<T>) { return on(transparent_); }
    Row&& Stretch() && requires PictureKind<T> { return on(stretch_); }
    Row&& Proportional() && requires PictureKind<T> { return on(proportional_); }
    // A picture or label as large as its content.
    Row&& AutoSize() && requires(PictureKind<T> || LabelKind<T>) { return on(autoSize_); }
    Row&& WordWrap() && requires(LabelKind<T> || ButtonKind<T>) { return set(wordWrap_, true); }
    Row&& NoWrap() && requires ButtonKind<T> { return set(wordWrap_, false); }
    Row&& Bevel(kit::Bevel b) && requires std::is_base_of_v<Panel, T> { return set(bevel_, b); }
    Row&& Sunken() && requires std::is_base_of_v<StaticText, T> { return on(sunken_); }
    Row&& Frameless() && requires std::is_base_of_v<ListBox, T> { return on(frameless_); }
    Row&& Editable() && requires std::is_base_of_v<ComboBox, T> { return on(editable_); }
    // Items of a drop-down box.
    Row&& Items(const QStringList& items) && requires std::is_base_of_v<ComboBox, T> {
        return set(items_, items);
    }
    // The drop-down box's text: the prompt of a list-only box, the text of an editable one.
    Row&& Text(const QString& text) && requires std::is_base_of_v<ComboBox, T> {
        return set(text_, text);
    }
    Row&& Hint(const QString& h) && { return set(hint_, h); }
    // Created hidden, shown by a handler.
    Row&& Hidden() && { return on(hidden_); }
    // The pointer shows a hand over a clickable control.
    Row&& HandCursor() && { return on(handCursor_); }
    // The pointer's shape over the control (a hand: `HandCursor`).
    Row&& Cursor(Qt::CursorShape shape) && { return set(cursor_, shape); }
    // Moves reach onMouseMove while no button is held, too.
    Row&& TrackPointer() && { return on(trackPointer_); }
    // The pointer passes through to what lies beneath.
    Row&& ClickThrough() && { return on(clickThrough_); }
    Row&& NoFocus() && { return set(focus_, Qt::NoFocus); }
    // Takes the focus by Tab only (a click leaves it where it was).
    Row&& TabFocus() && { return set(focus_, Qt::TabFocus); }

    // What assistive technology reads for the control.
    Row&& Speak(const QString& name) && { return set(spoken_, name); }
    // Named by a label of its window: the label's caption on one line, and the label is its
    // buddy. The label may come later in the table.
    template <class L> Row&& LabelledBy(L*& label) && requires std::is_base_of_v<QLabel, L> {
        L** slot = &label;
        return then([slot](T* c) { detail::labelControl(c, *slot); });
    }
    // Ctrl+Q clicks it: the window's way out.
    Row&& ExitControl() && {
        return then([](T* c) { detail::markExitControl(c); });
    }
    // Anything else done to the control once the table is made.
    template <class F> Row&& Then(F f) && { return then(std::function<void(T*)>(f)); }

    // Events, answered by a member function of the window `w`, or by a callable. A handler
    // may take the control first, the event's arguments, only the trailing ones (the point),
    // or nothing. An event the kind does not have does not compile.
    template <class W, class H> Row&& OnClick(W* w, H h) && {
        return wire(&T::onClick, detail::bind(w, h));
    }
    template <class G> Row&& OnClick(G g) && { return wire(&T::onClick, g); }
    template <class W, class H> Row&& OnDblClick(W* w, H h) && {
        return wire(&T::onDblClick, detail::bind(w, h));
    }
    template <class G> Row&& OnDblClick(G g) && { return wire(&T::onDblClick, g); }
    template <class W, class H> Row&& OnMouseDown(W* w, H h) && {
        return wire(&T::onMouseDown, detail::bind(w, h));
    }
    template <class G> Row&& OnMouseDown(G g) && { return wire(&T::onMouseDown, g); }
    template <class W, class H> Row&& OnMouseMove(W* w, H h) && {
        return wire(&T::onMouseMove, detail::bind(w, h));
    }
    template <class G> Row&& OnMouseMove(G g) && { return wire(&T::onMouseMove, g); }
    template <class W, class H> Row&& OnMouseUp(W* w, H h) && {
        return wire(&T::onMouseUp, detail::bind(w, h));
    }
    template <class G> Row&& OnMouseUp(G g) && { return wire(&T::onMouseUp, g); }
    template <class W, class H> Row&& OnContextPopup(W* w, H h) && {
        return wire(&T::onContextPopup, detail::bind(w, h));
    }
    template <class G> Row&& OnContextPopup(G g) && { return wire(&T::onContextPopup, g); }
    template <class W, class H> Row&& OnChange(W* w, H h) && {
        return wire(&T::onChange, detail::bind(w, h));
    }
    template <class G> Row&& OnChange(G g) && { return wire(&T::onChange, g); }
    template <class W, class H> Row&& OnSelect(W* w, H h) && {
        return wire(&T::onSelect, detail::bind(w, h));
    }
    template <class G> Row&& OnSelect(G g) && { return wire(&T::onSelect, g); }
    template <class W, class H> Row&& OnEnter(W* w, H h) && {
        return wire(&T::onEnter, detail::bind(w, h));
    }
    template <class G> Row&& OnEnter(G g) && { return wire(&T::onEnter, g); }
    template <class W, class H> Row&& OnExit(W* w, H h) && {
        return wire(&T::onExit, detail::bind(w, h));
    }
    template <class G> Row&& OnExit(G g) && { return wire(&T::onExit, g); }
    template <class W, class H> Row&& OnReturn(W* w, H h) && {
        return wire(&T::onReturn, detail::bind(w, h));
    }
    template <class G> Row&& OnReturn(G g) && { return wire(&T::onReturn, g); }

    operator AnyRow() && {
        auto self = std::make_shared<Row>(std::move(*this));
        auto made = std::make_shared<T*>(nullptr);
        return {[self, made](QWidget* parent) { *made = self->build(parent); },
                [self, made] {
                    for (const auto& f : self->after_)
                        f(*made);
                }};
    }

private:
    template <class V, class A> Row&& set(V& field, A&& value) {
        field = std::forward<A>(value);
        return std::move(*this);
    }
    Row&& on(bool& field) {
        field = true;
        return std::move(*this);
    }
    Row&& then(std::function<void(T*)> f) {
        after_.push_back(std::move(f));
        return std::move(*this);
    }
    // The event member of the control (a kind without it does not compile) gets a call of
    // the handler with the control and the event's arguments.
    template <class M, class E, class G> Row&& wire(std::function<E> M::*event, G g) {
        static_assert(std::is_base_of_v<M, T>);
        return then([event, g](T* c) {
            c->*event = [g, c](auto... a) mutable { detail::dispatch(g, c, a...); };
        });
    }
    T* build(QWidget* parent) const;

    const char* name_;
    Bounds bounds_;
    Make make_;
    std::function<void(T*)> fill_;
    std::vector<std::function<void(T*)>> after_;
    std::optional<QFont> font_;
    std::optional<QColor> color_, fontColor_;
    std::optional<int> penWidth_;
    std::optional<bool> wordWrap_;
    std::optional<Qt::FocusPolicy> focus_;
    std::optional<Qt::CursorShape> cursor_;
    std::optional<kit::Bevel> bevel_;
    QString svg_, hint_, text_;
    std::optional<QString> spoken_;
    QStringList items_;
    Qt::Alignment alignment_{};
    bool transparent_ = false, stretch_ = false, proportional_ = false, autoSize_ = false,
         sunken_ = false, frameless_ = false, editable_ = false, hidden_ = false,
         handCursor_ = false, clickThrough_ = false, trackPointer_ = false;
};

// Creates the rows' controls on `parent` in table order (later rows lie over earlier ones,
// and creation order is Tab order), then wires their events and names.
void buildControls(QWidget* parent, std::initializer_list<AnyRow> rows);

namespace detail {
template <class T> typename Row<T>::Make construct(const QString& caption = {}) {
    return [caption](QWidget* parent, const char* name, const Bounds& b) -> T* {
        if constexpr (std::is_constructible_v<T, QWidget*, QString, int, int, int, int, QString>)
            return new T(parent, name, b.left, b.top, b.width, b.height, caption);
        else
            return new T(parent, name, b.left, b.top, b.width, b.height);
    };
}
} // namespace detail

// Each setting goes to the kind that has it, in one order: the look, then the content, then
// the size that follows the content, then pointer, focus and visibility.
template <class T> T* Row<T>::build(QWidget* parent) const {
    T* c;
    if constexpr (std::is_base_of_v<ComboBox, T>)
        c = new T(parent, name_, bounds_.left, bounds_.top, bounds_.width, bounds_.height, items_,
                  !editable_);
    else
        c = make_(parent, name_, bounds_);
    if constexpr (std::is_base_of_v<ComboBox, T>)
        if (!text_.isEmpty()) c->setText(text_);
    fill_(c);
    if (font_) {
        if constexpr (LabelKind<T>)
            c->setLabelFont(*font_);
        else if constexpr (ButtonKind<T>)
            c->setButtonFont(*font_);
        else
            c->setFont(*font_);
    }
    if constexpr (std::is_base_of_v<Shape, T>) {
        if (color_) c->setBrushColor(*color_);
        if (fontColor_) c->setPenColor(*fontColor_);
        if (penWidth_) c->setPenWidth(*penWidth_);
    } else if constexpr (Coloured<T>) {
        if (color_) c->setColor(*color_);
        if (fontColor_) c->setFontColor(*fontColor_);
    }
    if constexpr (std::is_base_of_v<Panel, T>)
        if (bevel_) c->setBevel(*bevel_);
    if constexpr (std::is_base_of_v<ListBox, T>)
        if (frameless_) c->setFrameShape(QFrame::NoFrame);
    if constexpr (std::is_base_of_v<StaticText, T>)
        if (sunken_) c->setSunken(true);
    if constexpr (LabelKind<T>) {
        if (alignment_) c->setAlignment(alignment_);
        if (wordWrap_) c->setWordWrap(*wordWrap_);
        if (transparent_) c->setTransparent(true);
    }
    if constexpr (ButtonKind<T>)
        if (wordWrap_) c->setWordWrap(*wordWrap_);
    if constexpr (PictureKind<T>) {
        if (transparent_) c->setTransparent(true);
        if (stretch_) c->setStretch(true);
        if (proportional_) c->setProportional(true);
        if (!svg_.isEmpty()) c->loadSvg(svg_);
        if (autoSize_) c->setAutoSize(true);
    }
    if constexpr (std::is_base_of_v<SpeedButton, T>)
        if (!svg_.isEmpty()) c->setGlyphSvg(svg_);
    if constexpr (LabelKind<T>)
        if (autoSize_) c->setAutoSize(true);
    if (!hint_.isEmpty()) c->SetHint(hint_);
    if (handCursor_) c->SetHandCursor(true);
    if (clickThrough_) c->SetClickThrough(true);
    if (cursor_) c->SetCursorShape(*cursor_);
    if (trackPointer_) c->SetTrackPointer(true);
    if (focus_) c->setFocusPolicy(*focus_);
    if (spoken_) detail::speak(c, *spoken_);
    if (hidden_) c->Hide();
    return c;
}

// A picture (T: a class derived from Picture, if the window needs one).
template <class T = Picture, class S> Row<T> picture(Named<S> n, Bounds b) {
    return {n, b, detail::construct<T>()};
}
// A picture that draws itself as a construction-step button with the caption.
Row<Picture> stepButton(Named<Picture> n, Bounds b, const QString& caption);
template <class T = Label, class S>
Row<T> label(Named<S> n, Bounds b, const QString& caption = {}) {
    return {n, b, detail::construct<T>(caption)};
}
// A label at a point, as large as its caption.
inline Row<Label> fitLabel(Named<Label> n, int left, int top, const QString& caption = {}) {
    return label(n, {left, top, 0, 0}, caption).AutoSize();
}
template <class T = StaticText, class S>
Row<T> staticText(Named<S> n, Bounds b, const QString& caption = {}) {
    return {n, b, detail::construct<T>(caption)};
}
template <class T = Edit, class S> Row<T> edit(Named<S> n, Bounds b, const QString& text = {}) {
    return {n, b, detail::construct<T>(text)};
}
template <class T = PushButton, class S>
Row<T> button(Named<S> n, Bounds b, const QString& caption) {
    return {n, b, detail::construct<T>(caption)};
}
Row<Shape> shape(Named<Shape> n, Bounds b, ShapeKind kind = ShapeKind::Rectangle);
// A drop-down box, list-only unless `.Editable()`; its text is the prompt (list-only) or the
// text (editable).
Row<ComboBox> comboBox(Named<ComboBox> n, Bounds b, const QStringList& items);
// A panel in its colour; keys and other controls may be built onto it afterwards.
Row<Panel> panel(Named<Panel> n, Bounds b, const QColor& color, const QString& caption = {});
Row<ListBox> listBox(Named<ListBox> n, Bounds b);

// One handler of a window's table: the event of the form or a timer (onClose, onShow,
// onTimer …) and the window's member function that answers it. Controls name their events
// in their rows.
template <class F> struct HandlerRow {
    std::function<void()>* event;
    void (F::*handler)();
};

template <class F> void wireHandlers(F* window, std::initializer_list<HandlerRow<F>> rows) {
    for (const HandlerRow<F>& r : rows)
        *r.event = [window, h = r.handler] { (window->*h)(); };
}

} // namespace kit
