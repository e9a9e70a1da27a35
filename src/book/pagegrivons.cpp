// The chick page: the nest with the chicks hatched so far, the house and the
// four chick-colour buttons. The chicks of an answer can be dragged onto the
// nest, where each is counted aloud at its first drop, or into the house.
#include "construction.h"
#include "parole.h"
#include "tform1.h"

#include "zones/placesreponse.h"

namespace {

// The chicks that a drop on the nest or on the house can move: the dragged
// control and the counted-aloud flag of its slot, or nothing.
struct Poussin {
    TImage* image = nullptr;
    std::int32_t* compte = nullptr;
};

Poussin trouvepoussin(TObject* source, bool barreaussi) {
    for (int k = 1; k <= 14; ++k)
        if (source && grivonsreponse[k].get() == source) return {grivonsreponse[k].get(), &comptereponse[k]};
    if (barreaussi) {
        for (int k = 1; k <= 12; ++k)
            if (source && grivonsbarre[k].get() == source) return {grivonsbarre[k].get(), &comptebarre[k]};
    }
    return {};
}

}  // namespace

void TForm1::affichepaggrivons(std::int32_t n) {
    affichemaison();
    effacecherchesi();
    boutongrivonjaune();
    boutongrivonbleu();
    boutongrivonrouge();
    boutongrivonblanc();
    affichenidgrivs(n);
}

void TForm1::affichemaison() {
    maison = Nouveau<TImage>(this, MAISON.gauche, MAISON.haut, MAISON.largeur, MAISON.hauteur);
    maison->Picture()->LoadFromFile(QStringLiteral("images\\exteri.png"));
    maison->SetStretch(true);
    maison->OnDragOver = GESTIONNAIRE(nidgrivonsDragOver);
    maison->OnDragDrop = GESTIONNAIRE(maisonDragDrop);
}

void TForm1::affichenidgrivs(std::int32_t n) {
    nidgrivons = Nouveau<TImage>(this, NID_GRIVONS.gauche, NID_GRIVONS.haut, NID_GRIVONS.largeur, NID_GRIVONS.hauteur);
    nidgrivons->Picture()->LoadFromFile(QStringLiteral("images\\griv%1.png").arg(n));
    nidgrivons->OnDragDrop = GESTIONNAIRE(nidgrivonsDragDrop);
    nidgrivons->OnDragOver = GESTIONNAIRE(nidgrivonsDragOver);
}

namespace {

Ref<TSpeedButton> boutoncouleur(TForm1* fenetre, int gauche, const QString& glyphe) {
    auto* bouton = Nouveau<TSpeedButton>(fenetre, gauche, 34, 30, 30);
    bouton->SetCursor(crHandPoint);
    bouton->Glyph()->LoadFromFile(glyphe);
    return bouton;
}

}  // namespace

void TForm1::boutongrivonjaune() {
    boutonjaune = boutoncouleur(this, 30, QStringLiteral(".\\images\\pjicon.bmp"));
}

void TForm1::boutongrivonbleu() {
    boutonbleu = boutoncouleur(this, 90, QStringLiteral(".\\images\\pbicon.bmp"));
}

void TForm1::boutongrivonrouge() {
    boutonrouge = boutoncouleur(this, 150, QStringLiteral(".\\images\\pricon.bmp"));
}

void TForm1::boutongrivonblanc() {
    boutonblanc = boutoncouleur(this, 210, QStringLiteral(".\\images\\pblicon.bmp"));
}

void TForm1::nidgrivonsDragOver(TObject*, TObject*, int, int, TDragState, bool& Accept) {
    Accept = true;
}

void TForm1::nidgrivonsDragDrop(TObject*, TObject* Source, int X, int Y) {
    const Poussin p = trouvepoussin(Source, true);
    if (!p.image) return;
    p.image->SetLeft(X);
    p.image->SetTop(Y + 196);
    if (*p.compte != 0) return;
    nbcomptes = nbcomptes + 1;
    direnombre(static_cast<std::uint32_t>(nbcomptes));
    *p.compte = 1;
}

void TForm1::maisonDragDrop(TObject*, TObject* Source, int X, int Y) {
    const Poussin p = trouvepoussin(Source, false);
    if (!p.image) return;
    p.image->SetLeft(X + 427);
    p.image->SetTop(Y + 111);
}
