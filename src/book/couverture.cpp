// The cover, the title page and the back cover.
#include "imagespages.h"
#include "tform1.h"

#include "platform/chargeimage.h"
#include "platform/creation.h"
#include "zones/repliques.h"

namespace {

// The same words are prepared ahead in textesdespages, so the two texts have to stay equal for the
// dedication's font and text to be ready before the title page shows.
const QString DEDICACE =
    QStringLiteral("Per a tots els infants que compten bitxols, i per a la Laia, el Biel i la Júlia.");

// A picture over the whole page area.
void fondPage(TForm1* fenetre, Ref<TImage>& fond, const QString& image) {
    // The page area runs from y 30, 801 x 550, stretched to fill it; under SiEchec::Continuer a
    // picture that fails leaves the control placed but empty.
    fond = Nouveau<TImage>(fenetre, {0, 30, 801, 550});
    fond->SetStretch(true);
    ChargeImage(fond->Picture(), image, SiEchec::Continuer);
}

}  // namespace

void TForm1::couvertur() {
    // Page 0 is the cover; litdavance reads ahead from this number.
    etatlivre.numpage = 0;

    fondPage(this, garde.couverture, CheminImage(imagespages::COUVERTURE));
    // The mouse-down notes the point that evenementcouv then tests on the click.
    garde.couverture->OnMouseDown = Gestionnaire(this, &TForm1::couvertureMouseDown);
    garde.couverture->OnClick = Gestionnaire(this, &TForm1::evenementcouv);

    // At 536..693 by 237..394 the chick lies inside the greeting region that evenementcouv tests.
    garde.grivoncouverture = Nouveau<TImage>(this, {536, 237, 157, 157});
    garde.grivoncouverture->SetStretch(true);
    garde.grivoncouverture->SetCursor(crHandPoint);
    ChargeImage(garde.grivoncouverture->Picture(), CheminImage(imagespages::GRIVON_COUVERTURE), SiEchec::Continuer);
    garde.grivoncouverture->OnClick = Gestionnaire(this, &TForm1::direcuic);

    // A fixed size keeps the 170 x 70 box, so the caption wraps inside it.
    auto* titrecouverture = Nouveau<TLabel>(this, {545, 400, 170, 70}, TLabel::TailleFixe);
    titrecouverture->SetWordWrap(true);
    titrecouverture->SetTransparent(true);
    titrecouverture->Font().SetName(QStringLiteral("Vazivo"));
    titrecouverture->Font().SetColor(clYellow);
    titrecouverture->Font().SetSize(18);
    titrecouverture->SetCursor(crHandPoint);
    titrecouverture->SetCaption(QStringLiteral("Rero Bitxols !"));
    titrecouverture->OnClick = Gestionnaire(this, &TForm1::ditb);
    // titre() later stores the title page's label in this same field.
    garde.titretxt = titrecouverture;

    // Only the cover's corner stays shown; the inner pages' corners come back with their own
    // builders.
    affichecoindroitcouv();
    // Only the cover's own corner turns the page here.
    coins.coindroit.Hide();
    coins.coingauche.Hide();
}

void TForm1::affichepagetitre() {
    // The cover is hidden first and freed only after the title page's controls are built.
    garde.couverture.Hide();
    fondtitr();
    hms();
    titre();
    garde.couverture.Free();
}

void TForm1::fondtitr() {
    etatlivre.numpage = 1;
    fondPage(this, garde.fondtitre, CheminImage(imagespages::FOND_LIVRE));
    garde.fondtitre->OnMouseDown = Gestionnaire(this, &TForm1::fondtitreMouseDown);
    garde.fondtitre->OnClick = Gestionnaire(this, &TForm1::evenementcouv);
}

void TForm1::fondlivr1() {
    fondPage(this, garde.fondlivre1, CheminImage(imagespages::FOND_LIVRE));
    garde.fondlivre1->OnMouseDown = Gestionnaire(this, &TForm1::fondlivre1MouseDown);
}

void TForm1::hms() {
    auto* label = Nouveau<TLabel>(this, {88, 180, 190, 300}, TLabel::TailleFixe);
    label->SetWordWrap(true);
    // Opaque and filled with the page colour, so the label's box reads as paper.
    label->SetTransparent(false);
    label->SetColor(clPapier);
    label->Font().SetName(QStringLiteral("Vazivo"));
    label->Font().SetColor(clPurple);
    label->Font().SetSize(24);
    label->SetCaption(DEDICACE);
    garde.dedicace = label;
}

void TForm1::titre() {
    auto* label = Nouveau<TLabel>(this, {480, 195, 240, 250}, TLabel::TailleFixe);
    label->SetWordWrap(true);
    label->SetTransparent(false);
    label->SetColor(clPapier);
    label->Font().SetName(QStringLiteral("Vazivo"));
    label->Font().SetColor(clPurple);
    label->Font().SetSize(42);
    label->SetCursor(crHandPoint);
    label->SetCaption(QStringLiteral("  Rero,   bitxols !"));
    label->OnMouseDown = Gestionnaire(this, &TForm1::titretxtMouseDown);
    label->OnClick = Gestionnaire(this, &TForm1::ditb);
    garde.titretxt = label;
}

void TForm1::couverturdos() {
    fondPage(this, garde.couverturedos, CheminImage(imagespages::DOS));
}

void TForm1::direcuic(TObject*) {
    dit(repliques::chicks);
}

void TForm1::evenementcouv(TObject*) {
    // The greeting region around the cover chick.
    if (etatlivre.sourisx > 490 && etatlivre.sourisx < 695 && etatlivre.sourisy > 215 && etatlivre.sourisy < 405)
        dit(repliques::bonjour);
}

// Each of the four mouse-down handlers below stores its point here.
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
