// Judging the answer when the OK button is pressed: praise and the turn to
// the chick page, or spoken hints in a cycle of three wrong answers, the
// third of which turns the page all the same.
#include "etapes.h"
#include "tform1.h"

void TForm1::validation(TObject*) {
    // An OK button whose panel is gone (its page was left) judges nothing.
    if (!reponse.panneaureponse) return;
    EtatSaisie& s = etatreponse.saisie;
    s.repclavier = repclavierjugee(s.repbouton, s.reppanier, s.repclavier, chiffreschamp().toStdString());
    etatreponse.reptotale = s.repbouton + s.reppanier + s.repclavier;
    etatreponse.nbreponse = etatreponse.reptotale;
    const Jugement j =
        juge(etatreponse.reptotale, nbrgrivpagsuiv(etatlivre.numpage), etatreponse.nberreurs, etatlivre.numdouble);
    etatreponse.nberreurs = j.nberreurs;
    if (j.bonne) {
        etatreponse.bonnereponse = 1;
    } else {
        etatreponse.bonnereponse = 0;
        etatreponse.pasassez = j.pasassez ? 1 : 0;
    }
    joue(this, j.script);
}
