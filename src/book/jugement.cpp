// Judging the answer when the OK button is pressed: praise and the turn to
// the chick page, or spoken hints in a cycle of three wrong answers, the
// third of which turns the page all the same.
#include "etapes.h"
#include "tform1.h"

void TForm1::validation(TObject*) {
    // An OK button whose panel is gone (its page was left) judges nothing.
    if (!panneaureponse) return;
    repclavier = repclavierjugee(repbouton, reppanier, repclavier, chiffreschamp().toStdString());
    reptotale = repbouton + reppanier + repclavier;
    nbreponse = reptotale;
    const Jugement j = juge(reptotale, nbrgrivpagsuiv(numpage), nberreurs, numdouble);
    nberreurs = j.nberreurs;
    if (j.bonne) {
        bonnereponse = 1;
    } else {
        bonnereponse = 0;
        pasassez = j.pasassez ? 1 : 0;
    }
    joue(this, j.script);
}
