#include "tform2.h"

#include "book/etat.h"
#include "book/imagespages.h"
#include "book/tform1.h"
#include "platform/creation.h"

#include "zones/paniers.h"
#include "zones/repliques.h"

Ref<TForm2> Form2;

namespace {

// Narrower than the other windows, at its opening as after a shrink.
constexpr int LARGEUR_OUVERTURE_OEUFS = 200;

const ParametresComptage PARAMETRES{
    .titre = QStringLiteral(" Quants ous ! "),
    .largeurpetite = LARGEUR_OUVERTURE_OEUFS,
    .decalagehaut = 180,
    .hauteurgrande = 320,
    .largeurretrecie = LARGEUR_OUVERTURE_OEUFS,
    .masque = QStringLiteral("99;0;_"),
    // A white field would vanish into the white window: a pale yellow one.
    .couleurchamp = 0xBEFAFF,
    .cueouverture = repliques::comboeufsnid,
    .indices = {repliques::bonreppanier, repliques::rdplacsuroe, repliques::oepaniernid, repliques::markoegom,
                repliques::gometoublioe, repliques::recom2},
    .fichiergomme = CheminImage("gomme.png"),
    .fichiersortie = CheminImage(imagespages::SORTIE),
    .nbpaniers = NB_PANIERS_OEUFS,
};

}  // namespace

TForm2::TForm2() : TFenetreComptage(PARAMETRES) {}

PageComptage TForm2::page() const {
    PageComptage p;
    p.reponsejuste = reponseoeufs(etatlivre.numpage);
    p.premierfichierpanier = CheminImage(PANIER_EN_ATTENTE);
    if (const PaniersOeufs* paniersdepage = paniersdelapage(etatlivre.numpage)) {
        for (int n : *paniersdepage) {
            p.fichierspaniers.push_back(CheminImage(QStringLiteral("panier%1.jpg").arg(n)));
            p.nombrespaniers.push_back(n);
        }
        // The nest the book shows, on the first egg page too.
        p.fichiergrandeimage = CheminImage(imagespages::nidoeufsjpeg(etatlivre.numnidoeufs));
    }
    return p;
}

int TForm2::numeropanier(const QObject* controle) const {
    for (std::size_t i = 0; i < paniers.size(); ++i)
        if (controle && paniers[i].get() == controle) return static_cast<int>(i) + 1;
    return 0;
}

void TForm2::NoImageOndragOver(TObject*, TObject*, int, int, TDragState, bool& Accept) {
    Accept = false;
}

bool TForm2::accepte(TObject* cible, TObject* source) const {
    // A sticker whose partner is pinned in the basket would pull it out to
    // the frame unseen: the basket does not take it.
    const int k = numerogommette(source);
    return !(numeropanier(cible) != 0 && k != 0 && epinglees_[static_cast<std::size_t>(partenaire(k))]);
}

void TForm2::extrasdepot(TObject* cible, int j) {
    const int panier = numeropanier(cible);
    if (panier == 0) return;
    for (int k = 1; k <= static_cast<int>(paniers.size()); ++k) {
        if (k == panier) continue;
        paniers[static_cast<std::size_t>(k - 1)]->OnDragOver = Gestionnaire(this, &TForm2::NoImageOndragOver);
    }
    const QPoint cadre = cadrenid(j);
    if (TImage* autre = gommettes[static_cast<std::size_t>(partenaire(j))]) {
        autre->SetLeft(cadre.x());
        autre->SetTop(cadre.y());
    }
    gommettes[static_cast<std::size_t>(j)]->DragMode = dmManual;
    epinglees_[static_cast<std::size_t>(j)] = true;
}

void TForm2::ouvrepaniers() {
    for (Ref<TImage>& p : paniers) {
        if (!p) continue;
        p->OnDragOver = Gestionnaire(this, &TForm2::ImageOnDragOver);
    }
}

void TForm2::extrasgomme() {
    epinglees_.fill(false);
    ouvrepaniers();
}

void TForm2::extrasfermeture() {
    if (Form1) Form1->finfenetreoeufs();
}
