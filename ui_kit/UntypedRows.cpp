/*
 * Describes window controls as rows and turns those rows into live widgets. A row function only
 * packs a maker, a name, bounds and settings; nothing is created until buildControls runs the
 * maker and then hands the new control to apply, which sets the remaining options. The makers hold
 * the caller's member pointer by reference and fill it while building, so that member has to
 * outlive the rows.
 */
#include "ui_kit/UntypedRows.h"

namespace kit {

// The caption stays in the row until the picture exists; apply then passes it to setStepButton.
// Flags adds bits rather than replacing them, so a further Flags call on the returned row keeps
// HandCursor.
ControlRow stepButton(Picture*& slot, const char* name, Bounds b, const QString& caption) {
    return ControlRow(detail::maker<Picture>(slot), name, b).Caption(caption).Flags(HandCursor);
}

ControlRow shape(Shape*& slot, const char* name, Bounds b, ShapeKind kind) {
    // The slot is captured by reference because the lambda must write the caller's pointer later,
    // while kind is copied since the parameter is gone by then.
    return {[&slot, kind](QWidget* parent, const ControlRow& r) -> Control* {
                const Bounds& p = r.bounds();
                slot = new Shape(parent, r.name(), p.left, p.top, p.width, p.height, kind);
                return slot;
            },
            name, b};
}

ControlRow comboBox(ComboBox*& slot, const char* name, Bounds b, const QStringList& items,
                    bool listOnly) {
    // The items are copied into the maker, since the caller's list may be a temporary that ends
    // before the row is built.
    return {[&slot, items, listOnly](QWidget* parent, const ControlRow& r) -> Control* {
                const Bounds& p = r.bounds();
                slot = new ComboBox(parent, r.name(), p.left, p.top, p.width, p.height, items,
                                    listOnly);
                return slot;
            },
            name, b};
}

// The maker sets the slot before apply runs, and each row is finished before the next begins.
void buildControls(QWidget* parent, std::initializer_list<ControlRow> rows) {
    for (const ControlRow& row : rows)
        row.apply(row.make_(parent, row));
}

// Each setting goes to the control classes that have it; the caption was given at creation
// (a step button draws it, a drop-down box shows it as its text).
void ControlRow::apply(Control* c) const {
    QWidget* w = c->widget();
    // A cast gives null when the control is not of that class, so a setting that does not fit the
    // control is passed over silently.
    auto* picture = dynamic_cast<Picture*>(c);
    auto* label = dynamic_cast<Label*>(c);
    auto* button = dynamic_cast<PushButton*>(c);
    auto* edit = dynamic_cast<Edit*>(c);
    auto* shape = dynamic_cast<Shape*>(c);
    auto* combo = dynamic_cast<ComboBox*>(c);

    if (picture && !caption_.isEmpty()) picture->setStepButton(caption_);
    if (combo && !caption_.isEmpty()) combo->setText(caption_);
    // Labels and buttons take the font through their own setters; any other control gets it
    // straight on its widget.
    if (font_) {
        if (label)
            label->setLabelFont(*font_);
        else if (button)
            button->setButtonFont(*font_);
        else
            w->setFont(*font_);
    }
    if (color_) {
        if (label) label->setColor(*color_);
        if (button) button->setColor(*color_);
        if (edit) edit->setColor(*color_);
        if (shape) shape->setBrushColor(*color_);
    }
    if (fontColor_) {
        if (label) label->setFontColor(*fontColor_);
        if (button) button->setFontColor(*fontColor_);
        if (edit) edit->setFontColor(*fontColor_);
        if (shape) shape->setPenColor(*fontColor_);
    }
    // The default of -1 means no width was given, so 0 still reaches the shape as a real width.
    if (shape && penWidth_ >= 0) shape->setPenWidth(penWidth_);
    if (label && alignment_) label->setAlignment(alignment_);
    if (label && (flags_ & WordWrap)) label->setWordWrap(true);
    // With neither flag the button keeps its own setting. NoWrap alone gives 64 & 32 = 0, so
    // wrapping goes off; with both flags WordWrap wins.
    if (button && (flags_ & (WordWrap | NoWrap))) button->setWordWrap(flags_ & WordWrap);
    if (flags_ & Transparent) {
        if (label) label->setTransparent(true);
        if (picture) picture->setTransparent(true);
    }
    if (picture) {
        if (flags_ & Stretch) picture->setStretch(true);
        if (flags_ & Proportional) picture->setProportional(true);
        if (!svg_.isEmpty()) picture->loadSvg(svg_);
        // Comes after loadSvg because the size is to follow the content just loaded.
        if (flags_ & AutoSize) picture->setAutoSize(true);
    }
    if (auto* speed = dynamic_cast<SpeedButton*>(c); speed && !svg_.isEmpty())
        speed->setGlyphSvg(svg_);
    if (label && (flags_ & AutoSize)) label->setAutoSize(true);
    if (!hint_.isEmpty()) c->SetHint(hint_);
    if (flags_ & HandCursor) c->SetHandCursor(true);
    if (flags_ & NoFocus) w->setFocusPolicy(Qt::NoFocus);
    // Each call replaces the policy, so a row with both NoFocus and TabFocus ends up with
    // TabFocus.
    if (flags_ & TabFocus) w->setFocusPolicy(Qt::TabFocus);
    if (flags_ & Hidden) c->Hide();
}

ControlRow panel(Panel*& slot, const char* name, Bounds b, const QColor& color, Bevel bevel) {
    return {[&slot, color, bevel](QWidget* parent, const ControlRow& r) -> Control* {
                const Bounds& p = r.bounds();
                slot = new Panel(parent, r.name(), p.left, p.top, p.width, p.height, r.caption());
                // Colour and bevel are set here because apply has no Panel case.
                slot->setColor(color);
                slot->setBevel(bevel);
                return slot;
            },
            name, b};
}

ControlRow listBox(ListBox*& slot, const char* name, Bounds b, std::optional<QColor> fontColor,
                   std::optional<QColor> color, bool framed) {
    return {[&slot, fontColor, color, framed](QWidget* parent, const ControlRow& r) -> Control* {
                const Bounds& p = r.bounds();
                slot = new ListBox(parent, r.name(), p.left, p.top, p.width, p.height);
                if (!framed) slot->setFrameShape(QFrame::NoFrame);
                // An empty optional skips the setter and leaves the list's own colour.
                if (fontColor) slot->setFontColor(*fontColor);
                if (color) slot->setColor(*color);
                return slot;
            },
            name, b};
}

ControlRow staticText(StaticText*& slot, const char* name, Bounds b, const QString& caption,
                      bool sunken) {
    // The caption is read from the row when the maker runs, so it is found although Caption is
    // chained on after the maker was made.
    const auto make = [&slot, sunken](QWidget* parent, const ControlRow& r) -> Control* {
        const Bounds& p = r.bounds();
        slot = new StaticText(parent, r.name(), p.left, p.top, p.width, p.height, r.caption());
        if (sunken) slot->setSunken(true);
        return slot;
    };
    return ControlRow(make, name, b).Caption(caption);
}

} // namespace kit
