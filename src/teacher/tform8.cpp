#include "teacher/tform8.h"

#include "book/imagespages.h"
#include "book/parole.h"
#include "book/tform1.h"
#include "platform/chargeimage.h"
#include "platform/creation.h"

#include "zones/repliques.h"

Ref<TForm8> Form8;

namespace {

// A picture of the help window: created, held, loaded, shown, stretched,
// then its cursor and its click. A picture that cannot be read leaves its
// control empty but in place, and the window is built whole around it.
void imageaide(TForm8* fenetre, Ref<TImage>& ref, int gauche, int haut, int largeur, int hauteur,
               const QString& fichier, TCursor curseur, TNotifyEvent clic) {
    auto* image = Nouveau<TImage>(fenetre, {gauche, haut, largeur, hauteur});
    ref = image;
    ChargeImage(image->Picture(), fichier, SiEchec::Continuer, Affichage::etiree(QSize(largeur, hauteur)));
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
    OnCreate = Gestionnaire(this, &TForm8::FormCreate);
    OnActivate = Gestionnaire(this, &TForm8::FormActivate);
    OnClose = Gestionnaire(this, &TForm8::FormClose);
}

void TForm8::FormCreate(TObject*) {
    SetLeft(Form1->Left() + 5);
    SetTop(Form1->Top() + 25);
}

void TForm8::FormActivate(TObject*) {
    if (construit_) return;
    construit_ = true;
    // The background covers the whole client area, so that no band of the
    // window's own face shows along its edges; its picture is drawn at that
    // size.
    imageaide(this, fond, 0, 0, ClientWidth(), ClientHeight(), CheminImage("fondaide.png"), crDefault, {});
    imageaide(this, aidecoin, 10, 10, 137, 177, CheminImage("icotournpag.png"), crHelp,
              Gestionnaire(this, &TForm8::coinOnclick));
    imageaide(this, aideeclore, 10, 197, 137, 177, CheminImage("eclore.png"), crHelp,
              Gestionnaire(this, &TForm8::ecloreOnclick));
    imageaide(this, aidenumpag, 10, 384, 137, 177, CheminImage("numpag.png"), crHelp,
              Gestionnaire(this, &TForm8::numOnclick));
    imageaide(this, sortie, 270, 10, 90, 45, CheminImage(imagespages::SORTIE), crHandPoint,
              Gestionnaire(this, &TForm8::sortieOnclick));

    auto* nombre = Nouveau<TLabel>(this, {180, 540, 40, 50}, TLabel::TailleFixe);
    label93 = nombre;
    nombre->SetCaption(QStringLiteral("93"));
    nombre->Font().SetColor(clRed);
    nombre->Font().SetSize(16);
    nombre->SetTransparent(true);
    nombre->SetVisible(true);
    nombre->SetCursor(crHelp);
    nombre->OnClick = Gestionnaire(this, &TForm8::dire93);

    zonenbre();
}

void TForm8::zonenbre() {
    auto* bouton = Nouveau<TSpeedButton>(this, {68, 538, 15, 15});
    bouton5 = bouton;
    bouton->SetFlat(true);
    bouton->SetCaption(QString());
    bouton->SetVisible(true);
    bouton->SetTransparent(true);
    bouton->OnClick = Gestionnaire(this, &TForm8::dire5);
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
