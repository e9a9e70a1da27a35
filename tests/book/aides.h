// Helpers of the book tests: the places a child clicks.
#pragma once

#include "soutien/banc.h"

#include "book/tform1.h"

#include <QPoint>

inline const QPoint COIN_DROIT(775, 555);
inline const QPoint COIN_GAUCHE(20, 555);

inline void TournerAvant() {
    Banc::Cliquer(Form1.get(), COIN_DROIT);
}
inline void TournerArriere() {
    Banc::Cliquer(Form1.get(), COIN_GAUCHE);
}

// Turns forward from the page shown until the book shows page p (at most 30 turns).
inline bool AllerA(int p) {
    for (int i = 0; i < 30 && etatlivre.numpage != p; ++i) {
        if (etatlivre.numpage > p)
            TournerArriere();
        else
            TournerAvant();
    }
    return etatlivre.numpage == p;
}

// The centre of a control, in window coordinates.
inline QPoint Centre(const QWidget* c) {
    return c->geometry().center();
}
