// The cover, the title page and the back cover.
#include "chargement.h"
#include "construction.h"
#include "tform1.h"

#include "zones/repliques.h"

namespace {

const QString DEDICACE =
    QStringLiteral("Per a tots els infants que compten bitxols, i per a la Laia, el Biel i la Júlia.");

// A picture over the whole page area.
void fondPage(TForm1* fenetre, Ref<TImage>& fond, const QString& image) {
    fond = Nouveau<TImage>(fenetre, 0, 30, 801, 550);
    fond->SetStretch(true);
    chargeimage(fond->Picture(), image);
}

}  // namespace

void TForm1::couvertur() {
    etatlivre.numpage = 0;

    fondPage(this, garde.couverture, QStringLiteral("images\\couvertursanstitre.png"));
    garde.couverture->OnMouseDown = GESTIONNAIRE(couvertureMouseDown);
    garde.couverture->OnClick = GESTIONNAIRE(evenementcouv);

    garde.grivoncouverture = Nouveau<TImage>(this, 536, 237, 157, 157);
    garde.grivoncouverture->SetStretch(true);
    garde.grivoncouverture->SetCursor(crHandPoint);
    chargeimage(garde.grivoncouverture->Picture(), QStringLiteral("images\\grivoncouverture.png"));
    garde.grivoncouverture->OnClick = GESTIONNAIRE(direcuic);

    auto* titrecouverture = NouveauLabel(this, 545, 400, 170, 70, false);
    titrecouverture->SetWordWrap(true);
    titrecouverture->SetTransparent(true);
    titrecouverture->Font().SetName(QStringLiteral("Vazivo"));
    titrecouverture->Font().SetColor(clYellow);
    titrecouverture->Font().SetSize(18);
    titrecouverture->SetCursor(crHandPoint);
    titrecouverture->SetCaption(QStringLiteral("Rero Bitxols !"));
    titrecouverture->OnClick = GESTIONNAIRE(ditb);
    garde.titretxt = titrecouverture;

    affichecoindroitcouv();
    // Only the cover's own corner turns the page here.
    coins.coindroit.Hide();
    coins.coingauche.Hide();
}

void TForm1::affichepagetitre() {
    garde.couverture.Hide();
    fondtitr();
    hms();
    titre();
    garde.couverture.Free();
}

void TForm1::fondtitr() {
    etatlivre.numpage = 1;
    fondPage(this, garde.fondtitre, QStringLiteral("images\\blivr3.png"));
    garde.fondtitre->OnMouseDown = GESTIONNAIRE(fondtitreMouseDown);
    garde.fondtitre->OnClick = GESTIONNAIRE(evenementcouv);
}

void TForm1::fondlivr1() {
    fondPage(this, garde.fondlivre1, QStringLiteral("images\\blivr3.png"));
    garde.fondlivre1->OnMouseDown = GESTIONNAIRE(fondlivre1MouseDown);
}

void TForm1::hms() {
    auto* label = NouveauLabel(this, 88, 180, 190, 300, false);
    label->SetWordWrap(true);
    label->SetTransparent(false);
    label->SetColor(clPapier);
    label->Font().SetName(QStringLiteral("Vazivo"));
    label->Font().SetColor(clPurple);
    label->Font().SetSize(24);
    label->SetCaption(DEDICACE);
    garde.dedicace = label;
}

void TForm1::titre() {
    auto* label = NouveauLabel(this, 480, 195, 240, 250, false);
    label->SetWordWrap(true);
    label->SetTransparent(false);
    label->SetColor(clPapier);
    label->Font().SetName(QStringLiteral("Vazivo"));
    label->Font().SetColor(clPurple);
    label->Font().SetSize(42);
    label->SetCursor(crHandPoint);
    label->SetCaption(QStringLiteral("  Rero,   bitxols !"));
    label->OnMouseDown = GESTIONNAIRE(titretxtMouseDown);
    label->OnClick = GESTIONNAIRE(ditb);
    garde.titretxt = label;
}

void TForm1::couverturdos() {
    fondPage(this, garde.couverturedos, QStringLiteral("images\\couvdos.png"));
}

void TForm1::direcuic(TObject*) {
    dit(repliques::chicks);
}

void TForm1::evenementcouv(TObject*) {
    // The greeting region around the cover chick.
    if (etatlivre.sourisx > 490 && etatlivre.sourisx < 695 && etatlivre.sourisy > 215 && etatlivre.sourisy < 405)
        dit(repliques::bonjour);
}

void TForm1::notesouris(int x, int y) {
    etatlivre.sourisx = x;
    etatlivre.sourisy = y;
}

void TForm1::couvertureMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    notesouris(X, Y);
}

void TForm1::fondtitreMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    notesouris(X, Y);
}

void TForm1::titretxtMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    notesouris(X, Y);
}

void TForm1::fondlivre1MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    notesouris(X, Y);
}
