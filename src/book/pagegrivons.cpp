// The chick page: its builders that page turning calls, the question gate and
// the chick-colour buttons. The chick page, the answer panel and the answer
// chicks are built in their own steps; until then a chick page is the book's
// background.
#include "lanceurs.h"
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

// The chick-colour buttons open the counting window of their colour.
void TForm1::envenementboutonpj(TObject*) {
    lance(lanceurs().fenetrejaune);
}

void TForm1::envenementboutonpb(TObject*) {
    lance(lanceurs().fenetrebleue);
}

void TForm1::envenementboutonpr(TObject*) {
    lance(lanceurs().fenetrerouge);
}

void TForm1::envenementboutonp(TObject*) {
    lance(lanceurs().fenetretous);
}
