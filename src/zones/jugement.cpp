// Judging the child's answer and what the book says about it.
#include "jugement.h"

#include "placesreponse.h"
#include "saisie.h"

#include <algorithm>

Etape attente(long rondes) {
    return {Etape::Genre::Attente, rondes, {}};
}
Etape dire(std::string cue) {
    return {Etape::Genre::Dire, 0, std::move(cue)};
}
Etape montrebarre() {
    return {Etape::Genre::GrivonsBarre, 0, {}};
}
Etape tourner() {
    return {Etape::Genre::Tourner, 0, {}};
}

std::int32_t repclavierjugee(std::int32_t repbouton, std::int32_t reppanier, std::int32_t repclavier,
                             const std::string& chiffreschamp) {
    // When a number button or the basket holds an answer, the keyboard part is kept; only
    // otherwise does the typed field count.
    if (repbouton != 0 || reppanier != 0) return repclavier;
    return nombresaisie(chiffreschamp);
}

Jugement juge(std::int32_t total, std::int32_t attendu, std::int32_t nberreurs, std::int32_t numdouble) {
    Jugement j;
    j.nberreurs = nberreurs;
    if (total == attendu) {
        j.bonne = true;
        // A right answer leaves nberreurs unchanged and ends by turning the page.
        j.script = {dire(repliques::bravo), attente(50000), tourner()};
        return j;
    }
    // pasassez is only set for a wrong answer, which is what retour needs.
    j.pasassez = total < attendu;
    j.nberreurs = nberreurs + 1;
    // Wrong answers cycle in threes. The count after this answer picks the script: 1 gives bonrep,
    // 2 adds the double-page hint, and 3, 6 and so on turn the page at once. For example,
    // nberreurs 2 becomes 3, which gives Tourner.
    switch (j.nberreurs % 3) {
        case 1:
            j.script = {attente(20000), dire(repliques::bonrep)};
            break;
        case 2:
            j.script = {attente(20000), dire(repliques::bonrep), attente(20000), dire(cueindice(numdouble))};
            break;
        default:
            j.script = {tourner()};
            break;
    }
    return j;
}

int grivonsmontres(std::int32_t nbreponse) {
    // A negative answer shows no chicks, and an answer above the slot count is capped at
    // NB_CASES_GRIVONS.
    return std::clamp<std::int32_t>(nbreponse, 0, NB_CASES_GRIVONS);
}

Script retour(bool bonne, bool pasassez) {
    if (bonne) return {attente(20000), dire(repliques::autant)};
    Script s = {attente(20000), dire(repliques::repons), dire(pasassez ? repliques::pasac : repliques::troppan),
                attente(10000), dire(repliques::deplacgriv)};
    // Only an answer that was too small brings the bar chicks and their cue after deplacgriv.
    if (pasassez) s.insert(s.end(), {montrebarre(), attente(10000), dire(repliques::grivbar)});
    return s;
}
