// Judging the child's answer to "how many chicks on the next page?", and what
// the book says and does about it: when the OK button is pressed, and when
// the next chick page shows the answered chicks. Plain values; the book plays
// the steps.
#pragma once

#include "repliques.h"

#include <cstdint>
#include <string>
#include <vector>

// One step of what the book does, in order.
struct Etape {
    enum class Genre {
        Attente,       // process the window messages `rondes` times
        Dire,          // play the cue `cue` to its end
        GrivonsBarre,  // bring the twelve bar chicks
        Tourner,       // turn to the next page
    };
    Genre genre;
    long rondes = 0;
    std::string cue;

    bool operator==(const Etape&) const = default;
};
using Script = std::vector<Etape>;

Etape attente(long rondes);
Etape dire(std::string cue);
Etape montrebarre();
Etape tourner();

// The keyboard part that the judge reads: the field's number when neither a
// number button nor the basket holds an answer, else the part as it was.
std::int32_t repclavierjugee(std::int32_t repbouton, std::int32_t reppanier, std::int32_t repclavier,
                             const std::string& chiffreschamp);

// The hint after a second wrong answer (its name is the catalogue's).
using repliques::cueindice;

struct Jugement {
    bool bonne = false;
    bool pasassez = false;       // after a wrong answer: smaller than expected
    std::int32_t nberreurs = 0;  // wrong answers since the panel opened, this one included
    Script script;               // what follows; ends with Tourner when the page turns
};

// total: the sum of the three answer parts; attendu: the chicks of the next
// chick page; nberreurs: wrong answers so far on this panel; numdouble: the
// double-page counter.
Jugement juge(std::int32_t total, std::int32_t attendu, std::int32_t nberreurs, std::int32_t numdouble);

// ---- On the chick page after the answer --------------------------------------
// How many answer chicks show for an answer: the answer, at most one a slot
// (NB_CASES_GRIVONS).
int grivonsmontres(std::int32_t nbreponse);

// What the chick page says about a judged answer, once its chicks show.
Script retour(bool bonne, bool pasassez);
