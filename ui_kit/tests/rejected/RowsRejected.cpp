// A window whose rows fit their controls. Each REJECT_CASE puts one fault into it, which the
// compiler must refuse (rejected-rows.cmake checks the message).
#include "ui_kit/ControlTable.h"
#include "ui_kit/Form.h"

namespace {

struct Window : kit::Form {
    kit::Picture* Image1 = nullptr;
    kit::Label* Label1 = nullptr;
    kit::ComboBox* ComboBox1 = nullptr;

    Window() : kit::Form("RejectForm", QSize(200, 100)) {
        using namespace kit;
        buildControls(this, {
#if REJECT_CASE == 1 // a misspelt member
            picture(KIT_NAMED(Imgae1), {0, 0, 10, 10}),
#elif REJECT_CASE == 2 // a member of another kind
                                label(KIT_NAMED(Image1), {0, 0, 10, 10}),
#elif REJECT_CASE == 3 // a setting the kind does not have
                                label(KIT_NAMED(Label1), {0, 0, 10, 10}).Svg("x.svg"),
#elif REJECT_CASE == 4 // an event the kind does not have
                                picture(KIT_NAMED(Image1), {0, 0, 10, 10}).OnChange(this, &Window::Image1Click),
#elif REJECT_CASE == 5 // a handler that takes what the event does not give
                                picture(KIT_NAMED(Image1), {0, 0, 10, 10}).OnClick(this, &Window::Label1Text),
#elif REJECT_CASE == 6 // a positional switch
                                comboBox(KIT_NAMED(ComboBox1), {0, 0, 10, 10}, {"a"}, false),
#else
                                picture(KIT_NAMED(Image1), {0, 0, 10, 10}).Stretch().OnClick(this, &Window::Image1Click),
                                label(KIT_NAMED(Label1), {0, 20, 10, 10}).Transparent().OnClick(this, &Window::Image1Click),
                                comboBox(KIT_NAMED(ComboBox1), {0, 40, 10, 10}, {"a"}).Editable(),
#endif
        });
    }
    void Image1Click() {}
    void Label1Text(const QString&) {}
};

} // namespace

void makeRejectWindow() {
    Window w;
}
