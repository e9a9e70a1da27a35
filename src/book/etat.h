// The book state: module-level variables shared by the book window, the egg
// zones and the other windows. Every one is 0, false or empty when the program
// loads; TForm1::FormCreate sets those that start otherwise.
#pragma once

#include <cstdint>

extern std::int32_t numpage;           // page index 0..25
extern std::int32_t livrechoisi;       // page selection 0..6
extern std::int32_t varianteoeufs;     // egg layout variant 0..9
extern std::int32_t variantecouvee;    // chick-nest variant 1..3
extern std::int32_t pasavant;          // last forward step, 0 after a backward turn
extern std::int32_t pasarriere;        // last backward step, 0 after a forward turn
extern std::int32_t numdouble;         // double-page counter of the printed numbers
extern std::int32_t oeufeclos[13];     // egg n (1..12) has hatched in this run
extern std::int32_t nbrtrouves;        // hatched eggs of the current page's batch
extern std::int32_t nbratrouver;       // chicks to find on the current egg page
extern std::int32_t pagequestion;      // page where the answer panel opened last
extern std::int32_t etatquestion;      // 0 not asked, 1 panel open, 2 last question's page again
extern std::int32_t numnidoeufs;       // nest picture of the current egg page
extern std::int32_t numnidgrivons;     // chick-nest picture of the current chick page
extern std::int32_t sourisx, sourisy;  // last mouse-down point

// The answer state.
extern std::int32_t repbouton, reppanier, repclavier, reptotale;
extern std::int32_t nbreponse, nberreurs;
extern std::uint8_t bonnereponse, pasassez, consignesdites;

// Chicks counted aloud on the nest of a chick page.
extern std::int32_t comptereponse[15];  // slots 1..14
extern std::int32_t comptebarre[13];    // slots 1..12
extern std::int32_t nbcomptes;
