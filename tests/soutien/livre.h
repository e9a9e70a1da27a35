// The book window as a child meets it: the places of its buttons, page
// corners and answer panel, in window coordinates, and the turns of its pages.
#pragma once

#include "soutien/banc.h"

#include "book/etat.h"
#include "book/tform1.h"
#include "zones/placesreponse.h"

#include <QPoint>

#include <cstddef>

// The page corners, the question of an egg page and the answer panel's "Ok".
inline const QPoint COIN_DROIT(775, 555);
inline const QPoint COIN_GAUCHE(20, 555);
inline const QPoint QUESTION(600, 400);
inline const QPoint OK(BOUTON_OK.gauche + BOUTON_OK.largeur / 2, BOUTON_OK.haut + BOUTON_OK.hauteur / 2);

// The strip and the chick page's buttons.
inline const QPoint BOUTON_AIDE(462, 14);
inline const QPoint BOUTON_ENSEIGNANT(632, 14);
inline const QPoint BOUTON_APROPOS(742, 14);
inline const QPoint BOUTON_JAUNE(45, 49);
inline const QPoint BOUTON_BLEU(105, 49);
inline const QPoint BOUTON_ROUGE(165, 49);
inline const QPoint BOUTON_TOUS(225, 49);
inline const QPoint BOUTON_OEUFS(345, 49);
inline const QPoint RETOUR_APROPOS(160, 185);

// The centre of a place of the answer panel, in window pixels.
inline QPoint DansPanneau(const place& p) {
    return {PANNEAU.gauche + p.gauche + p.largeur / 2, PANNEAU.haut + p.haut + p.hauteur / 2};
}
inline QPoint BoutonNombre(int n) {
    return DansPanneau(placeboutonnombre(n));
}
inline QPoint GrivonPanneau(int k) {
    return DansPanneau(placegrivonpanneau(k));
}
inline QPoint GrivonPanier(int k) {
    return DansPanneau(placesgrivonspanier[static_cast<std::size_t>(k)]);
}
inline QPoint Touche(char c) {
    for (const touche& t : touchesclavier)
        if (t.caractere == c) return DansPanneau(t.p);
    return {};
}

inline void TournerAvant() {
    Banc::Cliquer(Form1.get(), COIN_DROIT);
}
inline void TournerArriere() {
    Banc::Cliquer(Form1.get(), COIN_GAUCHE);
}
// Turns from the page shown until the book shows page p (at most 30 turns).
inline bool AllerA(int p) {
    for (int i = 0; i < 30 && etatlivre.numpage != p; ++i) {
        if (etatlivre.numpage > p)
            TournerArriere();
        else
            TournerAvant();
    }
    return etatlivre.numpage == p;
}
