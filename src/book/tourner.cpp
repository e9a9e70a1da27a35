// Page turning: the page corners turn the book forward and back along the
// path of the page selection; each turn builds the new page over the old one
// and clears the controls of the page it leaves.
#include "imagespages.h"
#include "tform1.h"

#include "platform/chargeimage.h"
#include "platform/creation.h"
#include "zones/couvees.h"
#include "zones/pages.h"
#include "zones/parcours.h"
#include "zones/placesreponse.h"
#include "zones/repliques.h"
#include "zones/tablesoeufs.h"

namespace {

void coin(TForm1* fenetre, Ref<TImage>& ref, const QString& image, int gauche, int haut) {
    ref = Nouveau<TImage>(fenetre, {gauche, haut, 50, 50});
    ref->SetStretch(true);
    ref->SetCursor(crHandPoint);
    ChargeImage(ref->Picture(), image, SiEchec::Continuer);
}

std::int32_t nidDePage(int p) {
    return nidpage(p, etatlivre.varianteoeufs);
}

std::int32_t couveeDePage(int p) {
    return numerocouvee(p, etatlivre.variantecouvee);
}

// The opening of a turn either way: leaves the page on screen for
// `nouvelle`, which is built next. Every page of the book has a step each
// way; should one ever have none, the book stays on the page it shows rather
// than build it over itself, and the turn is not made.
bool tourne(TForm1* fenetre, int nouvelle) {
    if (nouvelle == etatlivre.numpage) return false;
    PageRefaite(fenetre);
    fenetre->oubliepagequittee();
    etatlivre.numpage = nouvelle;
    etatlivre.etatquestion = 0;
    // The printed numbers, and the hint that names a page by them, follow
    // the path of the selection in force, whatever path led here.
    etatlivre.numdouble = placedepage(etatlivre.numpage, etatlivre.livrechoisi);
    return true;
}

}  // namespace

void TForm1::affichecoindroitcouv() {
    coin(this, coins.coindroitcouv, CheminImage(imagespages::COIN_DROIT_COUVERTURE), 749, 527);
    coins.coindroitcouv->OnClick = Gestionnaire(this, &TForm1::Evenementcoindroit);
}

void TForm1::affichecoindroit() {
    coin(this, coins.coindroit, CheminImage(imagespages::COIN_DROIT), 750, 530);
    coins.coindroit->OnClick = Gestionnaire(this, &TForm1::Evenementcoindroit);
}

void TForm1::affichecoingauche() {
    coin(this, coins.coingauche, CheminImage(imagespages::COIN_GAUCHE), -1, 530);
    coins.coingauche->OnClick = Gestionnaire(this, &TForm1::Evenementcoingauche);
}

void TForm1::Evenementcoindroit(TObject*) {
    if (!tourne(this, pagsuiv(etatlivre.numpage))) return;
    switch (genrepage(etatlivre.numpage)) {
        case GenrePage::Titre:
            affichepagetitre();
            affichecoindroit();
            affichecoingauche();
            coins.coindroitcouv.Hide();
            break;
        case GenrePage::Oeufs:
            etatlivre.numnidoeufs = nidDePage(etatlivre.numpage);
            affichepagoeufs(etatlivre.numnidoeufs);
            if (estpremierepageoeufs(etatlivre.numpage)) {
                // The first double page of the book proper: its page numbers
                // start, and the title page's texts go.
                affichenumpagegauche();
                affichenumpagedroite();
                affichepagenum(etatlivre.numdouble);
                garde.dedicace.Free();
                garde.titretxt.Free();
            } else {
                videpagegrivons();
                affichepagenum(etatlivre.numdouble);
                numeros.numpagedroite.BringToFront();
            }
            break;
        case GenrePage::Grivons:
            etatlivre.numnidgrivons = couveeDePage(etatlivre.numpage);
            affichepaggrivons(etatlivre.numnidgrivons);
            videpageoeufs();
            affichepagenum(etatlivre.numdouble);
            if (etatreponse.nbreponse > 0) afficherep();
            break;
        case GenrePage::DernierNid:
            videpageoeufs();
            etatlivre.numnidoeufs = 0;
            affichenid(0);
            oeufs.nidoeufs->SetLeft(NID_DERNIERE_PAGE.gauche);
            oeufs.nidoeufs->SetTop(NID_DERNIERE_PAGE.haut);
            effacecherchesi();
            etatlivre.numnidgrivons = couveeDePage(etatlivre.numpage);
            affichenidgrivs(etatlivre.numnidgrivons);
            affichepagenum(etatlivre.numdouble);
            break;
        case GenrePage::Aurevoir:
            oeufs.nidoeufs.Hide();
            affichemaison();
            if (grivons.maison) {
                grivons.maison->SetLeft(MAISON_AUREVOIR.gauche);
                grivons.maison->SetTop(MAISON_AUREVOIR.haut);
            }
            affichaurevoir();
            affichepagenum(etatlivre.numdouble);
            break;
        case GenrePage::Dos:
            couverturdos();
            Application->ProcessMessages(1000000);
            Application->Terminate();
            return;
        case GenrePage::Couverture:
        case GenrePage::Aucune:
            break;
    }
    litdavance();
}

void TForm1::Evenementcoingauche(TObject*) {
    const int quittee = etatlivre.numpage;
    if (!tourne(this, pagpreced(etatlivre.numpage))) return;
    switch (genrepage(etatlivre.numpage)) {
        case GenrePage::Couverture:
            couvertur();
            break;
        case GenrePage::Titre:
            videpageoeufs();
            numeros.numpagegauche.Free();
            numeros.numpagedroite.Free();
            garde.fondlivre1.Free();
            fondlivr1();
            hms();
            titre();
            coins.coindroit.BringToFront();
            coins.coingauche.BringToFront();
            break;
        case GenrePage::Oeufs:
            if (genrepage(quittee) == GenrePage::DernierNid) {
                oeufs.nidoeufs.Free();
                grivons.nidgrivons.Free();
            } else {
                videpagegrivons();
            }
            etatlivre.numnidoeufs = nidDePage(etatlivre.numpage);
            affichepagoeufs(etatlivre.numnidoeufs);
            affichepagenum(etatlivre.numdouble);
            numeros.numpagedroite.BringToFront();
            break;
        case GenrePage::Grivons:
            videpageoeufs();
            etatlivre.numnidgrivons = couveeDePage(etatlivre.numpage);
            affichepaggrivons(etatlivre.numnidgrivons);
            affichepagenum(etatlivre.numdouble);
            break;
        case GenrePage::DernierNid:
            grivons.maison.Free();
            garde.aurevoirtxt.Free();
            etatlivre.numnidoeufs = 0;
            affichenid(0);
            oeufs.nidoeufs->SetLeft(NID_DERNIERE_PAGE.gauche);
            oeufs.nidoeufs->SetTop(NID_DERNIERE_PAGE.haut);
            affichenidgrivs(couveeDePage(etatlivre.numpage));
            affichepagenum(etatlivre.numdouble);
            break;
        case GenrePage::Aurevoir:  // no turn back reaches the last two pages
        case GenrePage::Dos:
        case GenrePage::Aucune:
            break;
    }
    litdavance();
}

void TForm1::videpageoeufs() {
    oeufs.nidoeufs.Free();
    oeufs.cachecombien.Free();
    oeufs.boutoncboeufs.Free();
    oeufs.txtcachecombien.Free();
    if (reponse.panneaureponse) transitoires->Remove(reponse.panneaureponse.get());
    reponse.boutonok.Hide();
}

void TForm1::videpagegrivons() {
    grivons.nidgrivons.Free();
    grivons.maison.Free();
    grivons.boutonjaune.Free();
    grivons.boutonbleu.Free();
    grivons.boutonrouge.Free();
    grivons.boutonblanc.Free();
}

void TForm1::affichaurevoir() {
    auto* label = Nouveau<TLabel>(this, {530, 280, 150, 45});
    label->SetTransparent(true);
    label->Font().SetName(QStringLiteral("vazivo"));
    label->Font().SetSize(38);
    label->Font().SetColor(clGreen);
    label->SetCursor(crHandPoint);
    label->SetCaption(QStringLiteral("Adéu"));
    label->OnClick = Gestionnaire(this, &TForm1::OnclickAurevoir);
    garde.aurevoirtxt = label;
}

void TForm1::OnclickAurevoir(TObject*) {
    dit(repliques::aurevoir);
    Evenementcoindroit(this);
}
