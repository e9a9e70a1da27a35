// Builders of the chick page and of the answer that page turning calls.
// The chick page, the answer panel and the answer chicks are built in
// their own steps; until then a chick page is the book's background.
#include "tform1.h"

void TForm1::affichepaggrivons(std::int32_t) {
    effacecherchesi();
}

void TForm1::affichemaison() {}

void TForm1::affichenidgrivs(std::int32_t) {}

void TForm1::afficherep() {}

void TForm1::combiengrivpgsuiv() {
    etatreponse.repbouton = 0;
    etatreponse.reppanier = 0;
    etatreponse.repclavier = 0;
    etatreponse.reptotale = 0;
    etatreponse.nberreurs = 0;
    etatlivre.pagequestion = etatlivre.numpage;
    etatcomptine = {};
    if (etatlivre.etatquestion != 0 && etatlivre.etatquestion != 2) return;
    etatlivre.etatquestion = 1;
}
