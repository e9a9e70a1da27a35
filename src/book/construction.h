// Small helpers of the page builders: a control created on the book window at
// its place. The builders then set its picture and its events, in that order,
// so that a picture that fails to load leaves the control placed but empty
// and without its events.
#pragma once

#include "platform/controles.h"

// The paper of the open book's picture (red 255, green 248, blue 230). The
// labels that write on the pages in a box of their own are filled with it, so
// that their boxes are the page itself.
inline constexpr TColor clPapier = 0xE6F8FF;

template <class T>
T* Nouveau(QWidget* fenetre, int gauche, int haut, int largeur, int hauteur) {
    auto* controle = new T(fenetre);
    controle->SetParent(fenetre);
    controle->SetBounds(gauche, haut, largeur, hauteur);
    return controle;
}

// A label at its place. Its automatic sizing is set first, so that a label
// that does not size itself keeps the size it is given.
inline TLabel* NouveauLabel(QWidget* fenetre, int gauche, int haut, int largeur, int hauteur, bool autoTaille) {
    auto* label = new TLabel(fenetre);
    label->SetAutoSize(autoTaille);
    label->SetParent(fenetre);
    label->SetBounds(gauche, haut, largeur, hauteur);
    return label;
}

// A method of the book window as an event handler.
#define GESTIONNAIRE(methode) [this](auto&&... a) { methode(std::forward<decltype(a)>(a)...); }
