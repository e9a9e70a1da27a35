// The answer chicks on the chick page after an answer: as many as the child
// answered (at most 14) over the foot of the house, twelve bar chicks more
// after a too-small answer, and what the page says about the answer.
#include "etapes.h"
#include "imagespages.h"
#include "tform1.h"

#include "platform/chargeimage.h"
#include "platform/creation.h"
#include "zones/pages.h"
#include "zones/placesreponse.h"

namespace {

// A draggable chick at its place. A chick of an earlier answer in the same
// slot is freed: it has been hidden since and takes no further part.
TImage* nouveaugrivon(TForm1* fenetre, Ref<TImage>& slot, int gauche, int haut) {
    slot.Free();
    auto* grivon = Nouveau<TImage>(fenetre, {gauche, haut, TAILLE_GRIVON_REPONSE, TAILLE_GRIVON_REPONSE});
    slot = grivon;
    grivon->SetStretch(true);
    grivon->SetTransparent(true);
    grivon->DragMode = dmAutomatic;
    grivon->SetEnabled(true);
    return grivon;
}

}  // namespace

void TForm1::afficherep() {
    for (int k = 1; k <= NB_CASES_GRIVONS; ++k) {
        const PlaceGrivon& g = placesgrivonsreponse[static_cast<std::size_t>(k)];
        TImage* grivon = nouveaugrivon(this, reponse.grivonsreponse[k], g.gauche, g.haut);
        grivon->Hide();
        ChargeImage(grivon->Picture(),
                    CheminImage(g.grivon2 ? imagespages::GRIVON_REPONSE_2 : imagespages::GRIVON_REPONSE_3),
                    SiEchec::Continuer);
    }
    for (int k = 1; k <= grivonsmontres(etatreponse.nbreponse); ++k) reponse.grivonsreponse[k].Show();
    joue(this, retour(etatreponse.bonnereponse != 0, etatreponse.pasassez != 0));
    etatreponse = {};
    etatlivre.nbrtrouves = 0;
}

void TForm1::affichegrivbar() {
    for (int k = 1; k <= NB_OEUFS; ++k) {
        TImage* grivon = nouveaugrivon(this, reponse.grivonsbarre[k], gauchesgrivonsbarre[static_cast<std::size_t>(k)],
                                       HAUT_GRIVONS_BARRE);
        ChargeImage(grivon->Picture(), CheminImage(imagespages::GRIVON_BARRE), SiEchec::Continuer);
    }
}
