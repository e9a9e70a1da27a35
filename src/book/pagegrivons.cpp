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
    repbouton = 0;
    reppanier = 0;
    repclavier = 0;
    reptotale = 0;
    nberreurs = 0;
    pagequestion = numpage;
    for (int i = 1; i <= 14; ++i) comptereponse[i] = 0;
    for (int i = 1; i <= 12; ++i) comptebarre[i] = 0;
    nbcomptes = 0;
    if (etatquestion != 0 && etatquestion != 2) return;
    etatquestion = 1;
}
