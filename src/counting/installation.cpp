#include "installation.h"

#include "fenetrescouleur.h"
#include "tform2.h"
#include "tform9.h"

#include "book/lanceurs.h"

#include "platform/application.h"

namespace {

// A new window at each click, shown without blocking the book.
template <class T>
std::function<void()> ouvre(Ref<T>& variable) {
    return [&variable] {
        Application->CreateForm(variable);
        if (T* f = variable) f->Show();
    };
}

}  // namespace

void installecomptage() {
    Lanceurs& l = lanceurs();
    // The egg window is modal: the book waits until it closes.
    l.fenetreoeufs = [] {
        Application->CreateForm(Form2);
        if (TForm2* f = Form2) f->ShowModal();
    };
    l.fenetrejaune = ouvre(Form5);
    l.fenetrebleue = ouvre(Form6);
    l.fenetrerouge = ouvre(Form7);
    l.fenetretous = ouvre(Form9);
}
