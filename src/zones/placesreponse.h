// Places of the answer loop, in pixels: the answer panel and what it holds
// (panel pixels), the house, the chick nest, the answer chicks and the bar
// chicks of a chick page (window pixels). The book places its controls by
// them, the picture generator draws under them, the tests check both.
#pragma once

#include "pages.h"
#include "touches.h"

#include <array>

struct Place {
    int gauche, haut, largeur, hauteur;
};

// ---- Chick page (window pixels) ------------------------------------------
inline constexpr Place MAISON{428, 125, 350, 383};
// The house on the farewell page (24), over the place of the last chick page's nest.
inline constexpr Place MAISON_AUREVOIR{18, 125, 350, 383};
inline constexpr Place NID_GRIVONS{18, 218, 350, 230};
// The empty egg nest beside the twelve chicks on the last chick page (23).
inline constexpr Place NID_DERNIERE_PAGE{428, 218, 350, 230};
inline constexpr int TAILLE_GRIVON_REPONSE = 27;
// The answer chicks, the panel's chicks and the basket's: 14 slots each (the
// largest answer shown). The bar chicks are one a chick of the full nest:
// NB_OEUFS of them. Answer and bar chicks are 27 x 27.
inline constexpr int NB_CASES_GRIVONS = 14;

// Answer chick k (1..14), entry 0 unused. Slots 1..13 make an arc across the
// foot of the house, slot 14 stands above its middle.
struct PlaceGrivon {
    int gauche, haut;
    bool grivon2;  // "grivon2.png", else "grivon3.png"
};
inline constexpr std::array<PlaceGrivon, NB_CASES_GRIVONS + 1> placesgrivonsreponse = {{
    {0, 0, false},
    {747, 445, true},
    {435, 445, false},
    {722, 452, true},
    {455, 449, false},
    {695, 452, true},
    {479, 452, false},
    {668, 453, true},
    {506, 453, false},
    {641, 457, false},
    {533, 457, false},
    {614, 458, false},
    {560, 458, false},
    {587, 459, false},
    {537, 374, true},
}};

// Bar chick k (1..12), entry 0 unused; all at the same height.
inline constexpr int HAUT_GRIVONS_BARRE = 60;
inline constexpr std::array<int, NB_OEUFS + 1> gauchesgrivonsbarre = {0,   747, 435, 722, 455, 695, 479,
                                                                      668, 506, 641, 533, 614, 560};

// ---- Answer panel (its place in the window; the rest in panel pixels) -----
inline constexpr Place PANNEAU{429, 125, 348, 380};
inline constexpr Place BOUTON_OK{740, 517, 30, 30};  // window pixels, below the panel
inline constexpr int LARGEUR_GRIVON_PANNEAU = 20;
inline constexpr int HAUTEUR_GRIVON_PANNEAU = 25;

// Panel chick k (1..14): rows of 5, 4, 3 and 2 chicks.
constexpr Place placegrivonpanneau(int k) {
    const int debut[] = {1, 6, 10, 13, 15};
    int rang = 0;
    while (k >= debut[rang + 1]) ++rang;
    return {10 + 30 * (k - debut[rang]), 100 + 40 * rang, LARGEUR_GRIVON_PANNEAU, HAUTEUR_GRIVON_PANNEAU};
}

inline constexpr Place PANIER{175, 90, 160, 165};
// Basket chick k (1..14), entry 0 unused.
inline constexpr std::array<Place, 15> placesgrivonspanier = {{
    {0, 0, 0, 0},
    {300, 160, 20, 25},
    {293, 176, 20, 25},
    {173, 176, 20, 25},
    {277, 160, 20, 25},
    {245, 176, 20, 25},
    {261, 152, 20, 25},
    {261, 192, 20, 25},
    {277, 184, 20, 25},
    {197, 160, 20, 25},
    {237, 152, 20, 25},
    {221, 160, 20, 25},
    {245, 192, 20, 25},
    {221, 192, 20, 25},
    {197, 192, 20, 25},
}};

inline constexpr Place SAISIE{120, 345, 30, 30};
inline constexpr Place CLAVIER{10, 250, 100, 120};

// The keys of the keypad, in their order of creation: "0", delete, "1".."9".
struct PlaceTouche {
    char16_t caractere;  // '0'..'9' or CODE_RETOUR_ARRIERE
    Place p;
};
inline constexpr std::array<PlaceTouche, 11> touchesclavier = {{
    {'0', {15, 339, 52, 22}},
    {CODE_RETOUR_ARRIERE, {72, 339, 22, 22}},
    {'1', {16, 312, 22, 22}},
    {'2', {45, 312, 22, 22}},
    {'3', {72, 312, 22, 22}},
    {'4', {16, 284, 22, 22}},
    {'5', {46, 284, 22, 22}},
    {'6', {72, 284, 22, 22}},
    {'7', {16, 255, 22, 22}},
    {'8', {46, 255, 22, 22}},
    {'9', {72, 255, 20, 21}},
}};

// Number button n (1..19): two rows, 1..10 and 11..19.
inline constexpr int NB_BOUTONS_NOMBRE = 19;
constexpr Place placeboutonnombre(int n) {
    return n <= 10 ? Place{10 + 30 * (n - 1), 10, 20, 20} : Place{10 + 30 * (n - 11), 40, 20, 20};
}

// The bag of a number button; only 1..14 have one.
inline constexpr Place SAC{-2, 75, 180, 190};
inline constexpr int NB_SACS = 14;
