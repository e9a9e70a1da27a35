#include "tform9.h"

#include "book/etat.h"
#include "book/parole.h"

Ref<TForm9> Form9;

namespace {

const ParametresComptage PARAMETRES = [] {
    ParametresComptage p;
    p.titre = QStringLiteral("  Quants bitxols ?");
    p.couleur = 15269353;
    p.largeurpetite = 220;
    p.decalagehaut = 174;
    p.videicone = false;
    p.largeurgrande = 490;
    p.hauteurgrande = 250;
    p.largeurretrecie = 0;
    p.masque = QStringLiteral("9;0;_");
    p.cueouverture = QStringLiteral("combgriv");
    p.indices = {QStringLiteral("gometoubligriv"), QStringLiteral("deplacsurgriv"), QStringLiteral("markgrivgom")};
    p.remetapresfaute = true;
    p.fichiergomme = QStringLiteral("images\\gommefv.jpg");
    p.gommegauche = 250;
    p.fichiersortie = QStringLiteral("images\\icoextfv.jpg");
    p.placesortie = {390, 3};
    p.gommettesdispersees = true;
    p.placegrandeimage = {280, 56, 201, 129};
    p.decalagegrandeimage = {269, 48};
    p.nbpaniers = 0;
    return p;
}();

}  // namespace

TForm9::TForm9() : TFenetreComptage(PARAMETRES) {}

void TForm9::direcomptine(std::uint32_t n) {
    direnombre(n);
}

PageComptage TForm9::page() const {
    PageComptage p;
    p.reponsejuste = reponsetous(etatlivre.numpage);
    if (p.reponsejuste) p.fichiergrandeimage = QStringLiteral("images\\griv%1.jpg").arg(etatlivre.numnidgrivons);
    return p;
}

void TForm9::extrasdepot(TObject* cible, int k) {
    if (cible != grandeimage.get() || dejacomptee_[static_cast<std::size_t>(k)]) return;
    ++nbgommettescomptees_;
    dejacomptee_[static_cast<std::size_t>(k)] = true;
    direcomptine(static_cast<std::uint32_t>(nbgommettescomptees_));
}

void TForm9::extrasgomme() {
    dejacomptee_.fill(false);
    nbgommettescomptees_ = 0;
}
