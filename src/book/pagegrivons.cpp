// The chick page: the nest with the chicks hatched so far, the house and the
// four chick-colour buttons. The chicks of an answer can be dragged onto the
// nest, where each is counted aloud at its first drop, or into the house.
#include "imagespages.h"
#include "lanceurs.h"
#include "parole.h"
#include "tform1.h"

#include "platform/chargeimage.h"
#include "platform/creation.h"
#include "zones/pages.h"
#include "zones/placesreponse.h"

namespace {

// The chicks that a drop on the nest or on the house can move: the dragged
// control and the counted-aloud flag of its slot, or nothing.
struct Poussin {
    TImage* image = nullptr;
    std::int32_t* compte = nullptr;
};

Poussin trouvepoussin(TForm1::Reponse& reponse, TObject* source, bool barreaussi) {
    for (int k = 1; k <= NB_CASES_GRIVONS; ++k)
        if (source && reponse.grivonsreponse[k].get() == source)
            return {reponse.grivonsreponse[k].get(), &etatcomptine.comptereponse[k]};
    if (barreaussi) {
        for (int k = 1; k <= NB_OEUFS; ++k)
            if (source && reponse.grivonsbarre[k].get() == source)
                return {reponse.grivonsbarre[k].get(), &etatcomptine.comptebarre[k]};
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
    grivons.maison = Nouveau<TImage>(this, {MAISON.gauche, MAISON.haut, MAISON.largeur, MAISON.hauteur});
    ChargeImage(grivons.maison->Picture(), CheminImage(imagespages::MAISON), SiEchec::Continuer);
    grivons.maison->SetStretch(true);
    grivons.maison->OnDragOver = Gestionnaire(this, &TForm1::nidgrivonsDragOver);
    grivons.maison->OnDragDrop = Gestionnaire(this, &TForm1::maisonDragDrop);
}

void TForm1::affichenidgrivs(std::int32_t n) {
    grivons.nidgrivons =
        Nouveau<TImage>(this, {NID_GRIVONS.gauche, NID_GRIVONS.haut, NID_GRIVONS.largeur, NID_GRIVONS.hauteur});
    ChargeImage(grivons.nidgrivons->Picture(), CheminImage(imagespages::nidgrivons(n)), SiEchec::Continuer);
    grivons.nidgrivons->OnDragDrop = Gestionnaire(this, &TForm1::nidgrivonsDragDrop);
    grivons.nidgrivons->OnDragOver = Gestionnaire(this, &TForm1::nidgrivonsDragOver);
}

namespace {

// The reference is set before the glyph loads, so that a button whose glyph
// is missing is still freed with its page; it keeps its click all the same.
void boutoncouleur(TForm1* fenetre, Ref<TSpeedButton>& ref, int gauche, const QString& glyphe) {
    auto* bouton = Nouveau<TSpeedButton>(fenetre, {gauche, 34, 30, 30});
    ref = bouton;
    bouton->SetCursor(crHandPoint);
    ChargeImage(bouton->Glyph(), glyphe, SiEchec::Continuer);
}

}  // namespace

void TForm1::boutongrivonjaune() {
    boutoncouleur(this, grivons.boutonjaune, 30, CheminImage(imagespages::ICONE_JAUNE));
    grivons.boutonjaune->OnClick = Gestionnaire(this, &TForm1::envenementboutonpj);
}

void TForm1::boutongrivonbleu() {
    boutoncouleur(this, grivons.boutonbleu, 90, CheminImage(imagespages::ICONE_BLEU));
    grivons.boutonbleu->OnClick = Gestionnaire(this, &TForm1::envenementboutonpb);
}

void TForm1::boutongrivonrouge() {
    boutoncouleur(this, grivons.boutonrouge, 150, CheminImage(imagespages::ICONE_ROUGE));
    grivons.boutonrouge->OnClick = Gestionnaire(this, &TForm1::envenementboutonpr);
}

void TForm1::boutongrivonblanc() {
    boutoncouleur(this, grivons.boutonblanc, 210, CheminImage(imagespages::ICONE_TOUS));
    grivons.boutonblanc->OnClick = Gestionnaire(this, &TForm1::envenementboutonp);
}

void TForm1::nidgrivonsDragOver(TObject*, TObject*, int, int, TDragState, bool& Accept) {
    Accept = true;
}

void TForm1::nidgrivonsDragDrop(TObject*, TObject* Source, int X, int Y) {
    const Poussin p = trouvepoussin(reponse, Source, true);
    if (!p.image) return;
    p.image->SetLeft(X);
    p.image->SetTop(Y + 196);
    if (*p.compte != 0) return;
    etatcomptine.nbcomptes = etatcomptine.nbcomptes + 1;
    direnombre(static_cast<std::uint32_t>(etatcomptine.nbcomptes));
    *p.compte = 1;
}

void TForm1::maisonDragDrop(TObject*, TObject* Source, int X, int Y) {
    const Poussin p = trouvepoussin(reponse, Source, false);
    if (!p.image) return;
    p.image->SetLeft(X + 427);
    p.image->SetTop(Y + 111);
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
