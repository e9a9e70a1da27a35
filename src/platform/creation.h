// Creating a control and wiring its events: every window makes its controls
// with Nouveau and turns its methods into event handlers with Gestionnaire.
#pragma once

#include <QRect>
#include <QWidget>

#include <type_traits>
#include <utility>

// A control of type T, owned and shown by `parent`, at `place` in the
// parent's client area. Further arguments go to T's constructor after its
// owner (a label that keeps the size it is given, for one), so the control
// is whole before it is placed.
template <class T, class... Arguments>
T* Nouveau(QWidget* parent, const QRect& place, Arguments&&... arguments) {
    auto* controle = new T(parent, std::forward<Arguments>(arguments)...);
    controle->SetParent(parent);
    controle->SetBounds(place.x(), place.y(), place.width(), place.height());
    return controle;
}

// A method of an object as an event handler:
//     bouton->OnClick = Gestionnaire(this, &TForm1::cboeufs);
// The handler takes the arguments the method declares, so a method whose
// signature does not fit the event does not compile.
template <class Objet, class Classe, class... Arguments>
auto Gestionnaire(Objet* objet, void (Classe::*methode)(Arguments...)) {
    static_assert(std::is_base_of_v<Classe, Objet>, "the method is not one of the object's");
    return [objet, methode](Arguments... arguments) { (objet->*methode)(std::forward<Arguments>(arguments)...); };
}
