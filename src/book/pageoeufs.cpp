// The egg page: the nest to search, the question picture and its label, the
// search label and the egg button. A click on the question picture opens the
// answer panel once the eggs of the page are found.
#include "imagespages.h"
#include "lanceurs.h"
#include "tform1.h"

#include "platform/chargeimage.h"
#include "platform/creation.h"
#include "zones/casoeufs.h"
#include "zones/pages.h"
#include "zones/placesreponse.h"
#include "zones/repliques.h"
#include "zones/tablesoeufs.h"

void TForm1::affichepagoeufs(std::int32_t n) {
    for (int i = 1; i <= NB_CASES_GRIVONS; ++i) reponse.grivonsreponse[i].Hide();
    for (int i = 1; i <= NB_OEUFS; ++i) reponse.grivonsbarre[i].Hide();
    etatreponse = {};
    // The page is built, and will be finished, under the selection in force
    // now: its batch, its count to find, its question and its answer.
    etatlivre.livrepage = etatlivre.livrechoisi;
    affichecachecombien();
    affichetxtcachecombien();
    boutonoeuf();
    const bool nidsauve = affichenid(n);
    cherchesi();
    // The flags and the counts of the question say what the nest shows: the
    // eggs hatched before the page are gone from its picture, and those found
    // on it earlier have their holes in its saved copy. The question of a
    // page whose eggs all show their holes can be asked at once.
    eclosdelapage(nidsauve);
    const LotOeufs lot = oeufspage(etatlivre.livrepage, etatlivre.numpage, etatlivre.varianteoeufs);
    etatlivre.nbratrouver = comptepage(etatlivre.livrepage, etatlivre.numpage);
    etatlivre.nbrtrouves = nombreeclos(lot, etatlivre.oeufeclos);
}

void TForm1::affichecachecombien() {
    oeufs.cachecombien = Nouveau<TImage>(this, {435, 128, 340, 425});
    oeufs.cachecombien->SetTransparent(true);
    oeufs.cachecombien->SetStretch(true);
    ChargeImage(oeufs.cachecombien->Picture(), CheminImage(imagespages::QUESTION), SiEchec::Continuer);
    oeufs.cachecombien->OnClick = Gestionnaire(this, &TForm1::direpastrouv);
}

void TForm1::affichetxtcachecombien() {
    auto* label = Nouveau<TLabel>(this, {450, 130, 265, 50}, TLabel::TailleFixe);
    label->SetEnabled(true);
    label->SetTransparent(true);
    label->SetWordWrap(true);
    label->Font().SetName(QStringLiteral("Arial"));
    label->Font().SetColor(clPurple);
    label->Font().SetSize(16);
    label->SetCursor(crHandPoint);
    label->SetCaption(QStringLiteral("A la pàgina següent, quants bitxols hi sortiran ?"));
    // On the first egg page the labels speak as soon as the mouse is over them.
    if (estpremierepageoeufs(etatlivre.numpage))
        label->OnMouseEnter = Gestionnaire(this, &TForm1::direcombienps);
    else
        label->OnClick = Gestionnaire(this, &TForm1::direcombienps);
    label->OnMouseLeave = Gestionnaire(this, &TForm1::chgtcurseur);
    oeufs.txtcachecombien = label;
}

void TForm1::boutonoeuf() {
    oeufs.boutoncboeufs = Nouveau<TSpeedButton>(this, {330, 34, 30, 30});
    oeufs.boutoncboeufs->SetEnabled(true);
    oeufs.boutoncboeufs->SetTransparent(true);
    oeufs.boutoncboeufs->SetCursor(crHandPoint);
    ChargeImage(oeufs.boutoncboeufs->Glyph(), CheminImage(imagespages::ICONE_OEUF), SiEchec::Continuer);
    oeufs.boutoncboeufs->OnClick = Gestionnaire(this, &TForm1::cboeufs);
}

void TForm1::cherchesi() {
    auto* label = Nouveau<TLabel>(this, {30, 465, 320, 30}, TLabel::TailleFixe);
    label->SetEnabled(true);
    label->SetColor(clPapier);
    label->Font().SetColor(clPurple);
    label->Font().SetSize(16);
    label->SetCursor(crHandPoint);
    label->SetCaption(QStringLiteral("Busca si hi ha ous que s'obriran !"));
    if (estpremierepageoeufs(etatlivre.numpage))
        label->OnMouseEnter = Gestionnaire(this, &TForm1::direcherchesi);
    else
        label->OnClick = Gestionnaire(this, &TForm1::direcherchesi);
    label->OnMouseLeave = Gestionnaire(this, &TForm1::chgtcurseur);
    oeufs.cherchesitxt = label;
}

void TForm1::direpastrouv(TObject*) {
    const bool trouves = etatlivre.nbrtrouves != 0 && etatlivre.nbrtrouves >= etatlivre.nbratrouver;
    if (trouves)
        combiengrivpgsuiv();
    else if (etatlivre.etatquestion != 2)
        dit(repliques::patrouv);
    if (etatlivre.etatquestion == 2) combiengrivpgsuiv();
}

void TForm1::direcombienps(TObject*) {
    dit(repliques::apagsuivcbps);
}

void TForm1::direcherchesi(TObject*) {
    dit(repliques::ana9);
}

void TForm1::chgtcurseur(TObject*) {
    SetCursor(crDefault);
}

void TForm1::effacecherchesi() {
    oeufs.cherchesitxt.Free();
}

void TForm1::cboeufs(TObject*) {
    oeufs.txtcachecombien.Hide();
    oeufs.cherchesitxt.Hide();
    lance(lanceurs().fenetreoeufs);
}

void TForm1::finfenetreoeufs() {
    oeufs.txtcachecombien.Show();
    oeufs.cherchesitxt.Show();
}
