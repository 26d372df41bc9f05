#pragma once
// The one set-up of window tests: the program built, its main window shown and settled, the
// messages of the start cleared, and its forms found by objectName.
#include "ui_kit/testing/KitTest.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <memory>

namespace kit::testing {

// The forms made between the construction of this object and the call of made().
class NewForms {
public:
    NewForms();
    QHash<QString, QPointer<Form>> made() const;

private:
    QSet<QWidget*> before_;
};

template <class Program> class ProgramFixture {
public:
    enum class Start { Shown, Hidden };

    explicit ProgramFixture(Start start = Start::Shown) {
        const NewForms watch;
        program_ = std::make_unique<Program>();
        forms_ = watch.made();
        if (start == Start::Shown) program_->show();
        settle();
        clearMessages();
    }

    Program& program() const { return *program_; }
    Program* operator->() const { return program_.get(); }

    // A form of the program by objectName (nullptr when it has none of that name).
    Form* form(const QString& name = QStringLiteral("Form1")) const { return forms_.value(name); }
    // A control of one of the program's forms by objectName (nullptr when there is none).
    template <class T = QWidget>
    T* control(const QString& name, const QString& formName = QStringLiteral("Form1")) const {
        return find<T>(form(formName), name);
    }

private:
    std::unique_ptr<Program> program_;
    QHash<QString, QPointer<Form>> forms_;
};

} // namespace kit::testing
