// Window class TForm1: its construction order and the window-wide steps.
#include "oscilloscope_sim/windows/BenchWindow.h"

#include "oscilloscope_sim/logic/FrontPanel.h"
#include "runtime/NumberText.h"
#include "runtime/Round.h"
#include "ui_kit/ArrowGroup.h"

namespace oscilloscope_sim {

QString asset(const char* name) {
    return QStringLiteral(":/oscilloscope_sim/") + name;
}

TForm1::TForm1() : kit::Form("Form1", QSize(1226, 812)) {
    setCaption(QString(75, QLatin1Char(' ')) +
               "Компьютерная имитация осциллографа и осциллограмм электрических колебаний");
    setColor(QColor(255, 255, 255)); // clBtnHighlight
    setFont(kit::font("MS Sans Serif", 13, kit::Bold));
    setBorder(kit::Border::Single);
    placeAt(13, 105);

    // Creation order is painting order: panel, oscilloscope, devices, eraser, buttons.
    createToolPanel();
    createScope();
    createDevices();
    createButtons();

    connectBench();
    connectScope();
    connectLampCircuit();
    connectGenerator();
    nameControlsForKeyboard();
    groupControlsForKeyboard();
}

// One Tab stop each, the arrow keys moving inside: the tool panel, the positions of the
// frequency knob and the oscilloscope's inputs. The wire removers undo the wiring.
void TForm1::groupControlsForKeyboard() {
    kit::arrowGroup({Image1, ImagLastik, Image17, Image26, Image50, Image41, Image69, Image73,
                     Image68, Image86});
    kit::arrowGroup({Image51, Image52, Image44, Image46, Image43, Image42, Image56, Image57});
    kit::arrowGroup(QList<QWidget*>(std::begin(KnobLabels), std::end(KnobLabels)));
    for (QWidget* w : std::initializer_list<QWidget*>{Button5, Button6, Button7})
        kit::markUndoing(w);
}

// Keyboard and screen reader: names of the devices, knobs, switches and terminals (the tool
// panel's devices are named by their hints), the way out last.
void TForm1::nameControlsForKeyboard() {
    kit::nameControls(this, {{"ImagVykl", "Включить осциллограф"},
                             {"ImagVkluch", "Выключить осциллограф"},
                             {"Image7", "Ползунок внутренней частоты"},
                             {"Image8", "Ползунок цвета осциллограммы"},
                             {"Image9", "Ползунок усиления по Y"},
                             {"Image51", "Вход X, верхняя клемма"},
                             {"Image52", "Вход X, нижняя клемма"},
                             {"Image44", "Вход Y1, левая клемма"},
                             {"Image46", "Вход Y1, правая клемма"},
                             {"Image43", "Вход Y2, левая клемма"},
                             {"Image42", "Вход Y2, правая клемма"},
                             {"Image56", "Вход Y3, левая клемма"},
                             {"Image57", "Вход Y3, правая клемма"},
                             {"Image67", "Панель для диодов"},
                             {"Image74", "Диод"},
                             {"Image96", "Диод, включённый обратно"},
                             {"Image87", "Диодный мостик"},
                             {"Image97", "Диодный мостик, включённый обратно"},
                             {"Image82", "Левая клемма панели для диодов"},
                             {"Image77", "Клемма панели у левого конца диода"},
                             {"Image75", "Клемма панели у правого конца диода"},
                             {"Image83", "Правая клемма панели для диодов"},
                             {"Image84", "Верхняя клемма панели для диодов"},
                             {"Image85", "Нижняя клемма панели для диодов"},
                             {"Image59", "Ручка частоты генератора"},
                             {"Image4", "Ручка частоты генератора"},
                             {"Image45", "Ручка частоты генератора"},
                             {"Image88", "Ручка частоты генератора"},
                             {"Image95", "Ручка частоты генератора"},
                             {"Image6", "Выключить генератор"},
                             {"Image11", "Включить генератор"},
                             {"Image93", "Выключить генератор"},
                             {"Image94", "Включить генератор"},
                             {"Image91", "Выключить генератор"},
                             {"Image92", "Включить генератор"},
                             {"Image47", "Генератор низкой частоты"},
                             {"Image48", "Верхняя клемма генератора"},
                             {"Image49", "Нижняя клемма генератора"},
                             {"Image31", "Источник переменного напряжения"},
                             {"Image34", "Верхняя клемма источника"},
                             {"Image35", "Нижняя клемма источника"},
                             {"Image40", "Ручка напряжения источника"},
                             {"Image16", "Ручка напряжения источника"},
                             {"Image54", "Включить источник"},
                             {"Image53", "Выключить источник"},
                             {"Image33", "Включить источник"},
                             {"Image32", "Выключить источник"},
                             {"Image25", "Реостат"},
                             {"Image3", "Ползунок реостата"},
                             {"Image27", "Ползунок реостата"},
                             {"Image28", "Левая клемма реостата"},
                             {"Image29", "Правая клемма реостата"},
                             {"Image18", "Ключ замкнут"},
                             {"Image21", "Ключ разомкнут"},
                             {"Image15", "Замкнуть ключ"},
                             {"Image12", "Разомкнуть ключ"},
                             {"Image24", "Замкнуть ключ"},
                             {"Image23", "Разомкнуть ключ"},
                             {"Image19", "Левая клемма ключа"},
                             {"Image20", "Правая клемма ключа"},
                             {"Image70", "Низковольтная лампочка"},
                             {"Image71", "Правая клемма низковольтной лампочки"},
                             {"Image72", "Левая клемма низковольтной лампочки"},
                             {"Image2", "Лампочка"},
                             {"Image13", "Левая клемма лампочки"},
                             {"Image14", "Правая клемма лампочки"},
                             {"Image58", "Ластик"}});
    nameToolsAndSliders();
    kit::setExitControl(Button1);
}

// The tools say that they put a device on the bench (the device itself bears the device's
// name); sliders and knobs are read as sliders with their value; the delete command under
// the lamp says "Удалить" whatever its caption.
void TForm1::nameToolsAndSliders() {
    kit::nameControls(this, {{"Image1", "Поставить на стол лампочку"},
                             {"ImagLastik", "Взять ластик"},
                             {"Image17", "Поставить на стол ключ"},
                             {"Image26", "Поставить на стол реостат"},
                             {"Image50", "Поставить на стол генератор низкой частоты"},
                             {"Image41", "Поставить на стол источник переменного напряжения"},
                             {"Image69", "Поставить на стол панель для диодов"},
                             {"Image73", "Поставить на стол низковольтную лампочку"},
                             {"Image68", "Поставить на стол диод"},
                             {"Image86", "Поставить на стол диодный мостик"},
                             {"Label1", "Удалить лампочку"},
                             {"Label22", "Удалить реостат"},
                             {"Label23", "Удалить ключ"},
                             {"Label10", "Удалить источник"},
                             {"Label40", "Удалить генератор"},
                             {"Label48", "Удалить панель для диодов"},
                             {"Label50", "Удалить низковольтную лампочку"},
                             {"Label51", "Удалить диод"},
                             {"Label53", "Удалить диодный мостик"}});
    kit::describeAsSlider(Image7, 1, 171, [this] { return double(InternalFrequency()); });
    kit::describeAsSlider(Image9, 0, 40, [this] { return double(Gain); });
    kit::describeAsSlider(Image8, 0, ColourSlider.maxLeft - ColourSlider.minLeft,
                          [this] { return double(Image8->Left() - ColourSlider.minLeft); });
    for (kit::Picture* knob : {Image40, Image16})
        kit::describeAsSlider(knob, 0, 24.18, [this] { return SourceVoltage; });
    // The rheostat's slider: how far it stands from the start of its winding (0 … 150).
    for (kit::Picture* slider : {Image3, Image27})
        kit::describeAsSlider(slider, 0, 150, [this, slider] {
            return double(slider->Left() - (Image28->Left() + 32));
        });
    for (kit::Picture* knob : {Image59, Image4, Image45, Image88, Image95})
        kit::describeAsSlider(knob, 1, 201, [this] { return double(GeneratorFrequency); });
}

TForm1::~TForm1() = default;

kit::Control* TForm1::control(const QString& name) const {
    return dynamic_cast<kit::Control*>(findChild<QWidget*>(name));
}

int TForm1::InternalFrequency() const {
    return runtime::StrToInt(Label37->caption().toStdString());
}

void TForm1::SetInternalFrequency(int f) {
    Label37->setCaption(QString::fromStdString(runtime::IntToStr(f)));
}

PixelPoint TForm1::anchorOf(const kit::Control* t) const {
    return anchorPoint(t->Left(), t->Top(), t->Width(), t->Height());
}

void TForm1::wire(const kit::Control* from, const kit::Control* to) {
    const PixelPoint a = anchorOf(from), b = anchorOf(to);
    canvas().moveTo(a.x, a.y);
    canvas().lineTo(b.x, b.y);
}

void TForm1::repaintWindow() {
    forceRepaint();
}

} // namespace oscilloscope_sim
