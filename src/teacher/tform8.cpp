#include "teacher/tform8.h"

#include "book/construction.h"
#include "book/parole.h"
#include "book/tform1.h"

#include "zones/repliques.h"

Ref<TForm8> Form8;

namespace {

// A picture of the help window: created and held, placed, loaded, shown,
// stretched, then its cursor and its click, in that order, so that a file
// that fails to load leaves the control placed and empty, and nothing after
// it is built.
void imageaide(TForm8* fenetre, Ref<TImage>& ref, int gauche, int haut, int largeur, int hauteur,
               const QString& fichier, TCursor curseur, TNotifyEvent clic) {
    auto* image = new TImage(fenetre);
    image->SetParent(fenetre);
    ref = image;
    image->SetBounds(gauche, haut, largeur, hauteur);
    image->Picture()->LoadFromFile(fichier, Affichage::etiree(QSize(largeur, hauteur)));
    image->SetVisible(true);
    image->SetStretch(true);
    image->SetCursor(curseur);
    image->OnClick = std::move(clic);
}

}  // namespace

TForm8::TForm8() {
    SetBorderStyle(bsSizeable);
    SetBounds(0, 0, 379, 598);
    SetCaption(QStringLiteral("Ajuda"));
    SetColor(clBtnFace);
    Font().SetName(QStringLiteral("MS Sans Serif"));
    Font().SetHeight(-11);
    OnCreate = GESTIONNAIRE(FormCreate);
    OnActivate = GESTIONNAIRE(FormActivate);
    OnClose = GESTIONNAIRE(FormClose);
}

void TForm8::FormCreate(TObject*) {
    SetLeft(Form1->Left() + 5);
    SetTop(Form1->Top() + 25);
}

void TForm8::FormActivate(TObject*) {
    if (construit_) return;
    construit_ = true;
    // The background shows the whole of fond.png (which the book also uses,
    // at its own size, for its top strip) stretched to the window.
    imageaide(this, fond, 0, 0, 370, 570, QStringLiteral("images\\fond.png"), crDefault, {});
    imageaide(this, aidecoin, 10, 10, 137, 177, QStringLiteral("images\\icotournpag.png"), crHelp,
              GESTIONNAIRE(coinOnclick));
    imageaide(this, aideeclore, 10, 197, 137, 177, QStringLiteral("images\\eclore.png"), crHelp,
              GESTIONNAIRE(ecloreOnclick));
    imageaide(this, aidenumpag, 10, 384, 137, 177, QStringLiteral("images\\numpag.png"), crHelp,
              GESTIONNAIRE(numOnclick));
    imageaide(this, sortie, 270, 10, 90, 45, QStringLiteral("images\\icoext.png"), crHandPoint,
              GESTIONNAIRE(sortieOnclick));

    auto* nombre = new TLabel(this);
    nombre->SetParent(this);
    label93 = nombre;
    nombre->SetAutoSize(false);
    nombre->SetCaption(QStringLiteral("93"));
    nombre->Font().SetColor(clRed);
    nombre->Font().SetSize(16);
    nombre->SetBounds(180, 540, 40, 50);
    nombre->SetTransparent(true);
    nombre->SetVisible(true);
    nombre->SetCursor(crHelp);
    nombre->OnClick = GESTIONNAIRE(dire93);

    zonenbre();
}

void TForm8::zonenbre() {
    auto* bouton = new TSpeedButton(this);
    bouton->SetParent(this);
    bouton5 = bouton;
    bouton->SetFlat(true);
    bouton->SetCaption(QString());
    bouton->SetBounds(68, 538, 15, 15);
    bouton->SetVisible(true);
    bouton->SetTransparent(true);
    bouton->OnClick = GESTIONNAIRE(dire5);
}

void TForm8::FormClose(TObject*, TCloseAction& Action) {
    Action = caFree;
}

void TForm8::coinOnclick(TObject*) {
    dit(repliques::coinenbas);
}

void TForm8::ecloreOnclick(TObject*) {
    dit(repliques::eclore);
}

void TForm8::numOnclick(TObject*) {
    dit(repliques::numpag);
}

void TForm8::dire93(TObject*) {
    dit(repliques::quatrvintreiz);
}

void TForm8::dire5(TObject*) {
    dit(motnombre(5));
}

void TForm8::sortieOnclick(TObject*) {
    dit(repliques::aurevoir);
    Close();
}
