/*
 * Sets up the all-chicks window and its answer for the current page, and counts the stickers
 * dropped on the nest picture. Each sticker's first drop on the big picture adds one to the count
 * and says the new number. extrasgomme clears the marks and the count.
 */
#include "tform9.h"

#include "book/etat.h"
#include "book/imagespages.h"
#include "book/parole.h"

#include "zones/repliques.h"

Ref<TForm9> Form9;

namespace {

const ParametresComptage PARAMETRES{
    .titre = QStringLiteral("  Quants bitxols ?"),
    .couleur = 15269353,
    .largeurpetite = 220,
    .videicone = false,
    .largeurgrande = 490,
    .hauteurgrande = 250,
    .cueouverture = repliques::combgriv,
    .indices = {repliques::gometoubligriv, repliques::deplacsurgriv, repliques::markgrivgom},
    .remetapresfaute = true,
    .fichiergomme = CheminImage("gommefv.jpg"),
    .gommegauche = 250,
    .fichiersortie = CheminImage("icoextfv.jpg"),
    .placesortie = {390, 3},
    .gommettesdispersees = true,
    .placegrandeimage = {280, 56, 201, 129},
    .decalagegrandeimage = {269, 48},
};

}  // namespace

TForm9::TForm9() : TFenetreComptage(PARAMETRES) {}

// Only forwards to direnombre.
void TForm9::direcomptine(std::uint32_t n) {
    direnombre(n);
}

PageComptage TForm9::page() const {
    PageComptage p;
    p.reponsejuste = reponsetous(etatlivre.numpage);
    // The nest picture is set only when the page has an answer.
    if (p.reponsejuste) p.fichiergrandeimage = CheminImage(imagespages::nidgrivonsjpeg(etatlivre.numnidgrivons));
    return p;
}

void TForm9::extrasdepot(TObject* cible, int k) {
    // Drops anywhere else are ignored, and a sticker already counted is skipped, so moving it
    // again on the picture does not count it twice.
    if (cible != grandeimage.get() || dejacomptee_[static_cast<std::size_t>(k)]) return;
    ++nbgommettescomptees_;
    dejacomptee_[static_cast<std::size_t>(k)] = true;
    direcomptine(static_cast<std::uint32_t>(nbgommettescomptees_));
}

// Clears the marks and the count together, so the next drop says 1 again.
void TForm9::extrasgomme() {
    dejacomptee_.fill(false);
    nbgommettescomptees_ = 0;
}
