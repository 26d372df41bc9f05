/*
 * Builds a window's controls from a table of rows and supplies the rows for several kinds of
 * control. A row function only stores how its control is to be made; the control itself appears
 * when buildControls calls create with the parent. The functions in detail pass the header
 * templates' calls on to the accessibility and keyboard code.
 */
#include "ui_kit/ControlTable.h"

#include "ui_kit/Accessibility.h"
#include "ui_kit/Keyboard.h"

namespace kit {

void showAll(std::initializer_list<Control*> controls) {
    setAllVisible(controls, true);
}

void hideAll(std::initializer_list<Control*> controls) {
    setAllVisible(controls, false);
}

void setAllVisible(std::initializer_list<Control*> controls, bool visible) {
    for (Control* c : controls)
        c->SetVisible(visible);
}

void buildControls(QWidget* parent, std::initializer_list<AnyRow> rows) {
    for (const AnyRow& row : rows)
        row.create(parent);
    // Needs its own pass: a LabelledBy step reads the label's member, which a later row may fill.
    // Event handlers are attached here too, so settings applied during creation do not reach them.
    for (const AnyRow& row : rows)
        row.finish();
}

namespace detail {
void speak(QWidget* w, const QString& name) {
    kit::speak(w, name);
}
void labelControl(QWidget* control, QLabel* label) {
    kit::labelBy(control, label);
}
void markExitControl(QWidget* control) {
    setExitControl(control);
}
} // namespace detail

Row<Picture> stepButton(Named<Picture> n, Bounds b, const QString& caption) {
    return Row<Picture>(n, b,
                        [caption](QWidget* parent, const char* name, const Bounds& p) {
                            auto* c = new Picture(parent, name, p.left, p.top, p.width, p.height);
                            c->setStepButton(caption);
                            return c;
                        })
        .HandCursor();
}

Row<Shape> shape(Named<Shape> n, Bounds b, ShapeKind kind) {
    return {n, b, [kind](QWidget* parent, const char* name, const Bounds& p) {
                return new Shape(parent, name, p.left, p.top, p.width, p.height, kind);
            }};
}

Row<ComboBox> comboBox(Named<ComboBox> n, Bounds b, const QStringList& items) {
    // The maker can stay empty because Row::build constructs a ComboBox directly, from the items
    // and the editable flag.
    return Row<ComboBox>(n, b, {}).Items(items);
}

Row<Panel> panel(Named<Panel> n, Bounds b, const QColor& color, const QString& caption) {
    return {n, b, [color, caption](QWidget* parent, const char* name, const Bounds& p) {
                auto* c = new Panel(parent, name, p.left, p.top, p.width, p.height, caption);
                c->setColor(color);
                return c;
            }};
}

Row<ListBox> listBox(Named<ListBox> n, Bounds b) {
    return {n, b, detail::construct<ListBox>()};
}

} // namespace kit
