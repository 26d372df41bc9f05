#pragma once
// Untyped control rows (the member and its objectName apart, settings as flags), kept until
// every window is built from the typed rows of ControlTable.h.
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
#include <optional>
#include <type_traits>

namespace kit {

using Bounds = runtime::Bounds;

// Switches of a row; any combination.
enum ControlFlag : unsigned {
    Hidden = 1 << 0,       // created hidden, shown by a handler
    Transparent = 1 << 1,  // picture or label lets what lies beneath show through
    Stretch = 1 << 2,      // picture fills its bounds
    Proportional = 1 << 3, // picture keeps its aspect
    AutoSize = 1 << 4,     // picture or label takes the size of its content
    WordWrap = 1 << 5,     // label or button caption wraps
    NoWrap = 1 << 6,       // button caption on one line
    HandCursor = 1 << 7,   // the pointer shows a hand over a clickable control
    NoFocus = 1 << 8,      // never takes the keyboard focus
    TabFocus = 1 << 9,     // takes the focus by Tab only (a click leaves it where it was)
};

// One control of a window's table. Made by the row functions below (picture, stepButton,
// label, edit, button, shape, comboBox) and completed with the chained setters.
class ControlRow {
public:
    using Maker = std::function<Control*(QWidget* parent, const ControlRow& row)>;
    ControlRow(Maker make, const char* name, Bounds bounds)
        : make_(std::move(make)), name_(name), bounds_(bounds) {}

    ControlRow&& Caption(const QString& c) && {
        caption_ = c;
        return std::move(*this);
    }
    ControlRow&& Font(const QFont& f) && {
        font_ = f;
        return std::move(*this);
    }
    // Background of a label, button or edit; brush of a shape.
    ControlRow&& Color(const QColor& c) && {
        color_ = c;
        return std::move(*this);
    }
    // Text of a label, button or edit; pen of a shape.
    ControlRow&& FontColor(const QColor& c) && {
        fontColor_ = c;
        return std::move(*this);
    }
    ControlRow&& PenWidth(int w) && {
        penWidth_ = w;
        return std::move(*this);
    }
    // An SVG resource: the picture's content or the speed button's glyph.
    ControlRow&& Svg(const QString& path) && {
        svg_ = path;
        return std::move(*this);
    }
    ControlRow&& Align(Qt::Alignment a) && {
        alignment_ = a;
        return std::move(*this);
    }
    ControlRow&& Hint(const QString& h) && {
        hint_ = h;
        return std::move(*this);
    }
    ControlRow&& Flags(unsigned f) && {
        flags_ |= f;
        return std::move(*this);
    }

    const char* name() const { return name_; }
    const Bounds& bounds() const { return bounds_; }
    const QString& caption() const { return caption_; }

private:
    friend void buildControls(QWidget* parent, std::initializer_list<ControlRow> rows);
    void apply(Control* c) const;

    Maker make_;
    const char* name_;
    Bounds bounds_;
    QString caption_, svg_, hint_;
    std::optional<QFont> font_;
    std::optional<QColor> color_, fontColor_;
    int penWidth_ = -1;
    Qt::Alignment alignment_{};
    unsigned flags_ = 0;
};

// Creates the rows' controls on `parent` in table order (later rows lie over earlier ones).
void buildControls(QWidget* parent, std::initializer_list<ControlRow> rows);

namespace detail {
template <class T, class S> ControlRow::Maker maker(S*& slot) {
    static_assert(std::is_base_of_v<S, T>, "the member must be able to hold the control");
    return [&slot](QWidget* parent, const ControlRow& r) -> Control* {
        const Bounds& b = r.bounds();
        T* c;
        if constexpr (std::is_constructible_v<T, QWidget*, QString, int, int, int, int, QString>)
            c = new T(parent, r.name(), b.left, b.top, b.width, b.height, r.caption());
        else
            c = new T(parent, r.name(), b.left, b.top, b.width, b.height);
        slot = c;
        return c;
    };
}
} // namespace detail

// A picture (T: a class derived from Picture, if the window needs one).
template <class T = Picture, class S> ControlRow picture(S*& slot, const char* name, Bounds b) {
    return {detail::maker<T>(slot), name, b};
}
// A picture that draws itself as a construction-step button with the caption.
ControlRow stepButton(Picture*& slot, const char* name, Bounds b, const QString& caption);
template <class T = Label, class S>
ControlRow label(S*& slot, const char* name, Bounds b, const QString& caption = {}) {
    return ControlRow(detail::maker<T>(slot), name, b).Caption(caption);
}
// A label at a point, as large as its caption.
inline ControlRow fitLabel(Label*& slot, const char* name, int left, int top,
                           const QString& caption = {}) {
    return label(slot, name, {left, top, 0, 0}, caption).Flags(AutoSize);
}
template <class T = Edit, class S>
ControlRow edit(S*& slot, const char* name, Bounds b, const QString& text = {}) {
    return ControlRow(detail::maker<T>(slot), name, b).Caption(text);
}
template <class T = PushButton, class S>
ControlRow button(S*& slot, const char* name, Bounds b, const QString& caption) {
    return ControlRow(detail::maker<T>(slot), name, b).Caption(caption);
}
ControlRow shape(Shape*& slot, const char* name, Bounds b, ShapeKind kind = ShapeKind::Rectangle);
// A drop-down box; its caption is the prompt (list-only) or the text (editable).
ControlRow comboBox(ComboBox*& slot, const char* name, Bounds b, const QStringList& items,
                    bool listOnly = true);

// A panel in its colour and bevel; keys and other controls may be built onto it afterwards.
ControlRow panel(Panel*& slot, const char* name, Bounds b, const QColor& color,
                 Bevel bevel = Bevel::None);
// A list box; the colours left empty keep the list's own, `framed` false draws no frame.
ControlRow listBox(ListBox*& slot, const char* name, Bounds b, std::optional<QColor> fontColor = {},
                   std::optional<QColor> color = {}, bool framed = true);
// A static text, with a sunken border when `sunken` holds.
ControlRow staticText(StaticText*& slot, const char* name, Bounds b, const QString& caption = {},
                      bool sunken = false);

} // namespace kit
