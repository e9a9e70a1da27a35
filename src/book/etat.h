// The book state, in plain structs with one instance each, one struct for each
// lifetime: what lasts the run, what lasts one question of an egg page, what
// lasts one answer entered on its panel. Every field starts as it is when the
// program loads, so that each reset is one assignment of `{}` (`etatlivre =
// {};` and the same for the others puts the book back as it was loaded).
#pragma once

#include "zones/pages.h"
#include "zones/placesreponse.h"
#include "zones/tablesoeufs.h"

#include <cstdint>

// What lasts the run: the pages, the selections and the eggs.
struct EtatLivre {
    std::int32_t numpage = 0;                   // page index 0..25
    std::int32_t livrechoisi = 0;               // page selection 0..6
    std::int32_t livrepage = -1;                // the selection the egg page on screen was built under; -1: none
    std::int32_t varianteoeufs = 0;             // egg layout variant 0..9
    std::int32_t variantecouvee = 0;            // chick-nest variant 1..3
    std::int32_t numdouble = 0;                 // double-page counter of the printed numbers
    std::int32_t oeufeclos[NB_OEUFS + 1] = {};  // egg n (1..12) has hatched in this run
    std::uint16_t trousnid[NUMEROS_NIDS] = {};  // by nest picture: bit n set when its saved copy holds egg n's hole
    std::int32_t nbrtrouves = 0;                // hatched eggs of the current page's batch
    std::int32_t nbratrouver = 0;               // chicks to find on the current egg page
    std::int32_t pagequestion = 0;              // page where the answer panel opened last
    std::int32_t etatquestion = 0;              // 0 not asked, 1 panel open, 2 last question's page again
    std::int32_t numnidoeufs = 0;               // nest picture of the current egg page
    std::int32_t numnidgrivons = 0;             // chick-nest picture of the current chick page
    std::int32_t sourisx = 0;                   // last mouse-down point
    std::int32_t sourisy = 0;
    std::uint8_t consignesdites = 0;  // the first answer panel has said how to answer
};

// What lasts one answer: the number entered on the answer panel, by one of
// three ways. Each way replaces the whole entry, so that the answer is what
// the child sees.
struct EtatSaisie {
    std::int32_t repbouton = 0;   // the number button pressed last
    std::int32_t reppanier = 0;   // the chicks put into the basket
    std::int32_t repclavier = 0;  // the number of the answer field
};

// What lasts one question of an egg page: from the opening of its answer panel
// (or the building of its page) until the next chick page has shown the
// answer judged last.
struct EtatReponse {
    EtatSaisie saisie;
    std::int32_t reptotale = 0;  // the answer judged last
    std::int32_t nbreponse = 0;  // the same, until the chick page shows it
    std::int32_t nberreurs = 0;  // wrong answers since the panel opened
    std::uint8_t bonnereponse = 0;
    std::uint8_t pasassez = 0;  // the wrong answer was too small
};

// What lasts one question too, but outlives the showing of its answer: the
// answer chicks counted aloud on the nest of the chick page.
struct EtatComptine {
    std::int32_t comptereponse[NB_CASES_GRIVONS + 1] = {};  // slots 1..14
    std::int32_t comptebarre[NB_OEUFS + 1] = {};            // slots 1..12
    std::int32_t nbcomptes = 0;
};

extern EtatLivre etatlivre;
extern EtatReponse etatreponse;
extern EtatComptine etatcomptine;
